// Grouped bars over categories with a legend and a title, written as PNG.
// Usage: grouped_bars OUTPUT.png
#include <iostream>

#include "qj_divo/figure/qj_figure_files.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: grouped_bars OUTPUT.png\n";
        return 2;
    }
    QJ_Figure figure(640, 400);
    figure.SetTitle("Sales by quarter")
        .SetAxisTitle(QJ_AxisSide::Left, "thousand units")
        .SetCategories({"Q1", "Q2", "Q3", "Q4"})
        .AddSeries("north", {12, 15, 9, 17}, QJ_SeriesKind::Bars)
        .AddSeries("south", {7, 9, 11, 8}, QJ_SeriesKind::Bars)
        .AddSeries("west", {5, 6, 10, 12}, QJ_SeriesKind::Bars);
    const QJ_WriteResult written = QJ_WriteFigure(figure, argv[1]);
    std::cerr << written.Message();
    return written.ok ? 0 : 1;
}
