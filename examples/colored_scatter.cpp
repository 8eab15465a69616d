// 50,000 points, each in a colour of its own, written as PNG and SVG from one drawing.
// Usage: colored_scatter OUTPUT_STEM  (writes OUTPUT_STEM.png and OUTPUT_STEM.svg)
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_files.h"

// Generates correlated points, derives a colour for each from its distance to the origin, and
// passes both to one figure that is written to two paths. The exit status is 2 for wrong usage, 1
// when writing fails and 0 otherwise.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: colored_scatter OUTPUT_STEM\n";
        return 2;
    }
    // The fixed seed repeats the same generator sequence on every run.
    std::mt19937 random(7);
    std::normal_distribution<double> normal;
    std::vector<double> x, y;
    std::vector<QJ_Color> colors;
    for (int i = 0; i < 50000; ++i) {
        x.push_back(normal(random));
        // Since 0.36 + 0.64 = 1, y has unit variance like x, and their correlation is 0.6.
        y.push_back(0.6 * x.back() + 0.8 * normal(random));
        // Capped at 1 so the products below fit a byte: the origin gives (0, 60, 255), and
        // distances from 3 up give (255, 60, 0).
        const double distance = std::min(1.0, std::hypot(x.back(), y.back()) / 3);
        colors.push_back(QJ_Color::Rgb(static_cast<std::uint8_t>(255 * distance), 60,
                                       static_cast<std::uint8_t>(255 * (1 - distance))));
    }

    QJ_Figure figure(700, 560);
    figure.SetTitle("50,000 correlated points", "coloured by distance from the centre")
        .SetAxisTitle(QJ_AxisSide::Bottom, "x")
        .SetAxisTitle(QJ_AxisSide::Left, "y")
        .AddSeries("", x, y, QJ_SeriesKind::Points, {.marker = QJ_MarkerShape::Pixel, .pointColors = colors});
    const std::string stem = argv[1];
    const QJ_WriteResult written = QJ_WriteFigure(figure, {stem + ".png", stem + ".svg"});
    std::cerr << written.Message();
    return written.ok ? 0 : 1;
}
