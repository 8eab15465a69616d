// Random lines, curves and filled polygons drawn on the Qt device and on the cairo device,
// aliased, figure by figure: the same pixels where the Qt device draws through cairo, nearly the
// same where it draws through QPainter.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "qt_compare_support.h"

namespace {

constexpr int width = 160;
constexpr int height = 120;

struct Stroke {
    enum class Kind { Line, Curves, Polygon } kind;
    QJ_Pen pen;
    QJ_Brush brush;
    std::vector<loc> points;  // a line's two ends, a chain of cubic curves, or a polygon's corners
};

std::string Describe(const Stroke &stroke)
{
    std::string text = "pen width " + std::to_string(stroke.pen.width) + " style " + std::to_string(stroke.pen.style);
    for (const loc &p : stroke.points) {
        text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    }
    return text;
}

void Draw(QJ_DeviceContext &device, const Stroke &stroke)
{
    device.SelectPen(stroke.pen);
    device.SelectBrush(stroke.brush);
    const int count = static_cast<int>(stroke.points.size());
    switch (stroke.kind) {
        case Stroke::Kind::Line:
            device.MoveTo(stroke.points[0].x, stroke.points[0].y);
            device.LineTo(stroke.points[1].x, stroke.points[1].y);
            break;
        case Stroke::Kind::Curves:
            device.PolyBezier(stroke.points.data(), count);
            break;
        case Stroke::Kind::Polygon:
            device.Polygon(stroke.points.data(), count);
            break;
    }
}

// Lines of every style and width 1 to 9, some reaching far off the picture; chains of one or two
// curves of every style and width 1 to 7, some with control points on their ends; polygons of 3 to 8
// corners, filled solid or hatched, outlined 1 to 3 wide or not at all.
std::vector<Stroke> RandomStrokes(int count)
{
    std::mt19937 random(20261223);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<Stroke> strokes;
    for (int i = 0; i < count; ++i) {
        Stroke stroke;
        if (i % 3 == 0) {
            stroke.kind = Stroke::Kind::Line;
            stroke.pen = {0x202080, uniform(QJ_PEN_SOLID, QJ_PEN_DASHDOTDOT), uniform(1, 9)};
            const int reach = i % 10 == 0 ? 100000 : 0;
            stroke.points = {loc(uniform(-10 - reach, width + 10), uniform(-10, height + 10)),
                             loc(uniform(-10, width + 10 + reach), uniform(-10 - reach, height + 10))};
        } else if (i % 3 == 1) {
            stroke.kind = Stroke::Kind::Curves;
            stroke.pen = {0x208020, uniform(QJ_PEN_SOLID, QJ_PEN_DASHDOTDOT), uniform(1, 7)};
            const int pieces = 1 + uniform(0, 1);
            stroke.points.push_back(loc(uniform(0, width), uniform(0, height)));
            for (int k = 0; k < 3 * pieces; ++k) {
                stroke.points.push_back(loc(uniform(-20, width + 20), uniform(-20, height + 20)));
            }
            if (i % 7 == 1) {
                stroke.points[1] = stroke.points[0];
            }
            if (i % 9 == 4) {
                stroke.points[2] = stroke.points[3];
            }
        } else {
            stroke.kind = Stroke::Kind::Polygon;
            const int penWidth = uniform(0, 3);
            stroke.pen = {0x802020, penWidth == 0 ? QJ_PEN_NULL : QJ_PEN_SOLID, std::max(penWidth, 1)};
            stroke.brush = {0x20A0A0, uniform(QJ_BRUSH_SOLID, QJ_HATCH_DIAGCROSS)};
            const int corners = uniform(3, 8);
            for (int k = 0; k < corners; ++k) {
                stroke.points.push_back(loc(uniform(-30, width + 30), uniform(-30, height + 30)));
            }
        }
        strokes.push_back(stroke);
    }
    return strokes;
}

TEST(QtAgainstCairo, RandomLinesCurvesAndPolygonsPaintTheSamePixels)
{
    int painted = 0;
    for (const Stroke &stroke : RandomStrokes(3000)) {
        const auto draw = [&](QJ_DeviceContext &device) { Draw(device, stroke); };
        const QImage qt = DrawOnDevice(Renderer::Qt, false, width, height, draw);
        const QImage cairo = DrawOnDevice(Renderer::Cairo, false, width, height, draw);
        if (qt != cairo) {
            DifferencePicture(qt, cairo).save(QString::fromStdString(OutputPath("difference_random_stroke.png")));
            ADD_FAILURE() << Describe(stroke) << ": the pictures differ (difference_random_stroke.png)";
            return;
        }
        painted += InkOf(cairo).empty() ? 0 : 1;
    }
    EXPECT_GT(painted, 2500) << "most strokes reach the picture";
}

// Through QPainter, the share of the painted pixels that differ from the cairo device's, by kind
// of figure: a tie broken otherwise on an edge here and there, and on curves the steps of Qt's
// one-pixel stroker and dashes placed by Qt's measure of the curve's length.
TEST(QtAgainstCairo, RandomLinesCurvesAndPolygonsThroughQPainterDifferInFewPixels)
{
    struct Tally {
        const char *kind;
        long long differing = 0;
        long long painted = 0;
        int strokes = 0;
        double bound;  // the largest share of differing pixels allowed
    };
    Tally tallies[] = {{"lines", 0, 0, 0, 0.015}, {"curves", 0, 0, 0, 0.08}, {"polygons", 0, 0, 0, 0.005}};
    for (const Stroke &stroke : RandomStrokes(3000)) {
        const auto draw = [&](QJ_DeviceContext &device) { Draw(device, stroke); };
        const QImage qt = DrawOnDevice(Renderer::Qt, false, width, height, draw, QImage::Format_RGB888);
        const QImage cairo = DrawOnDevice(Renderer::Cairo, false, width, height, draw);
        Tally &tally = tallies[static_cast<int>(stroke.kind)];
        std::string first;
        tally.differing += DifferingPixels(qt, cairo, first);
        tally.painted += PaintedPixels(cairo);
        tally.strokes += PaintedPixels(qt) > 0 ? 1 : 0;
    }
    for (const Tally &tally : tallies) {
        SCOPED_TRACE(tally.kind);
        EXPECT_GT(tally.painted, 100000) << "the strokes reach the picture";
        EXPECT_GT(tally.strokes, 800) << "the Qt device draws most of them";
        EXPECT_LE(static_cast<double>(tally.differing), tally.bound * static_cast<double>(tally.painted))
            << tally.differing << " of " << tally.painted << " pixels differ";
    }
}

}  // namespace
