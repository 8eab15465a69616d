// Every point marker: one row each over a category axis of their names, and a crowd of pixels.
#include <string>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"

// Draws one series per marker shape, using the row number both as the y value and as the index of
// the shape's name on the left axis. Names are collected in the same loop that adds the series,
// which keeps labels and rows in step when the table changes. The fixed seed makes every run give
// the same scatter.
QJ_Figure MarkerCatalogue(int width, int height)
{
    struct Shape {
        const char *name;
        QJ_MarkerShape shape;
    };
    const Shape shapes[] = {
        {"square", QJ_MarkerShape::Square},
        {"hexagon", QJ_MarkerShape::Hexagon},
        {"triangle", QJ_MarkerShape::Triangle},
        {"star", QJ_MarkerShape::Star},
        {"six-pointed star", QJ_MarkerShape::Star6},
        {"plus", QJ_MarkerShape::Plus},
        {"cross", QJ_MarkerShape::Cross},
        {"diamond", QJ_MarkerShape::Diamond},
        {"open triangle", QJ_MarkerShape::OpenTriangle},
        {"open square", QJ_MarkerShape::OpenSquare},
        {"open hexagon", QJ_MarkerShape::OpenHexagon},
        {"arrow up", QJ_MarkerShape::ArrowUp},
        {"arrow down", QJ_MarkerShape::ArrowDown},
        {"pixel", QJ_MarkerShape::Pixel},
    };
    const QJ_Color colors[] = {QJ_BLUE, QJ_RED, QJ_GREEN, QJ_ORANGE, QJ_PURPLE, QJ_TEAL, QJ_MAGENTA, QJ_NAVY, QJ_GOLD};
    std::vector<std::string> names;
    QJ_Figure figure(width, height);
    DemoRandom random(18);
    const int rows = static_cast<int>(std::size(shapes));
    for (int row = 0; row < rows; ++row) {
        names.push_back(shapes[row].name);
        std::vector<double> x, y;
        // Single pixels show only in a crowd: the pixel row gets many points.
        const int count = shapes[row].shape == QJ_MarkerShape::Pixel ? 600 : 10;
        for (int i = 0; i < count; ++i) {
            // A count of 10 stands for an ordinary row here and in the next line, so that number
            // must change in all three places. Ordinary points sit at x = 1 to 10; pixels spread
            // over 0.6 to 10.4.
            x.push_back(count == 10 ? i + 1 : 0.6 + 9.8 * random.Uniform());
            // The jitter stays within 0.15 of the row, or 0.35 for pixels, so neighbouring rows, 1
            // apart, never mix.
            y.push_back(row + (count == 10 ? 0.3 : 0.7) * (random.Uniform() - 0.5));
        }
        // Nine colours serve 14 rows by wrapping: row 9 is blue again, like row 0.
        figure.AddSeries("", x, y, QJ_SeriesKind::Points,
                         {.color = colors[row % std::size(colors)], .marker = shapes[row].shape, .markerSize = 13});
    }
    figure.SetTitle("Every marker").SetCategories(QJ_AxisSide::Left, names).SetLegend(QJ_LegendPlace::None);
    return figure;
}
