// The fast rendering of lines against the reference rendering, segment by segment: dense random
// walks reduced to runs per pixel row and column, with pen changes, gaps, points far outside the
// surface and other figures in between.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cairo_fast_support.h"

namespace {

using namespace cairo_fast_test;

constexpr int width = 320;
constexpr int height = 240;
constexpr unsigned long blue = 0xFF0000;
constexpr unsigned long red = 0x0000FF;
constexpr unsigned long green = 0x00A000;

// count points, x spread evenly over the columns left to right (several points per column when
// count is larger than the width), y a random walk of normal steps of the given size starting in
// the middle; every jumpEvery-th point (when not 0) jumps by jump rows up or down.
std::vector<loc> RandomWalk(int count, double step, unsigned seed, int jumpEvery = 0, int jump = 0)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0.0, step);
    std::vector<loc> points;
    points.reserve(static_cast<std::size_t>(count));
    const int left = 8;
    const int right = width - 9;
    double y = height / 2.0;
    for (int i = 0; i < count; ++i) {
        y += normal(random);
        if (jumpEvery > 0 && i % jumpEvery == jumpEvery - 1) {
            y += (i / jumpEvery) % 2 == 0 ? jump : -jump;
        }
        const long long x = left + static_cast<long long>(i) * (right - left) / std::max(count - 1, 1);
        points.emplace_back(static_cast<int>(x), static_cast<int>(std::lround(y)));
    }
    return points;
}

// How a series reaches the device.
enum class Calls {
    // As a chart's line connector does: the pen and brush selected again, MoveTo the previous
    // point and LineTo the next, for every point.
    Connector,
    // MoveTo the first point, then LineTo every other.
    LineToChain,
    // Polylines of up to 97 points, each starting at the last point of the one before.
    Polylines,
    // MoveTo the first point, then chains of up to 97 points from the current position, as a
    // chart's own line pass hands them over.
    PolylineTo,
};

const char *CallsName(Calls calls)
{
    switch (calls) {
        case Calls::Connector:
            return "connector calls";
        case Calls::LineToChain:
            return "LineTo chain";
        case Calls::Polylines:
            return "polylines";
        case Calls::PolylineTo:
            return "PolylineTo chains";
    }
    return "?";
}

void DrawSeries(QJ_CairoDevice &device, const std::vector<loc> &points, Calls calls, const QJ_Pen &pen)
{
    device.SelectPen(pen);
    if (points.empty()) {
        return;
    }
    switch (calls) {
        case Calls::Connector:
            for (std::size_t i = 1; i < points.size(); ++i) {
                device.SelectPen(pen);
                device.SelectBrush({pen.color, QJ_HATCH_VERTICAL});
                device.MoveTo(points[i - 1].x, points[i - 1].y);
                device.LineTo(points[i].x, points[i].y);
            }
            break;
        case Calls::LineToChain:
            device.MoveTo(points[0].x, points[0].y);
            for (std::size_t i = 1; i < points.size(); ++i) {
                device.LineTo(points[i].x, points[i].y);
            }
            break;
        case Calls::Polylines:
            for (std::size_t start = 0; start + 1 < points.size(); start += 96) {
                const std::size_t count = std::min<std::size_t>(97, points.size() - start);
                device.Polyline(points.data() + start, static_cast<int>(count));
            }
            break;
        case Calls::PolylineTo:
            device.MoveTo(points[0].x, points[0].y);
            for (std::size_t start = 0; start < points.size(); start += 97) {
                const std::size_t count = std::min<std::size_t>(97, points.size() - start);
                device.PolylineTo(points.data() + start, static_cast<int>(count));
            }
            break;
    }
}

struct WalkCase {
    const char *name;
    std::vector<loc> points;
    int minimumPainted;
};

std::vector<WalkCase> WalkCases()
{
    std::vector<WalkCase> cases = {
        {"1000 points, steep", RandomWalk(1000, 8.0, 11), 2000},
        {"10000 points, steep", RandomWalk(10000, 3.0, 12), 2000},
        {"10000 points, flat", RandomWalk(10000, 0.05, 13), 300},
        {"5000 points, long vertical spans", RandomWalk(5000, 1.0, 14, 37, 150), 3000},
        {"3000 points, leaving the surface", RandomWalk(3000, 25.0, 15), 200},
        {"300 points, sparse", RandomWalk(300, 4.0, 16), 400},
    };
    // Points at the ends of the int range, in and between runs.
    std::vector<loc> extreme = RandomWalk(2000, 2.0, 17);
    for (std::size_t i = 100; i < extreme.size(); i += 150) {
        extreme[i].y = i % 300 == 100 ? INT_MIN : INT_MAX;
        extreme[i + 1].x = i % 450 == 100 ? INT_MIN : extreme[i + 1].x;
    }
    cases.push_back({"2000 points, some at the ends of the int range", extreme, 1000});
    return cases;
}

TEST(CairoFastLines, DenseSeriesPaintWhatTheirSegmentsPaint)
{
    const QJ_Pen pen = {blue, QJ_PEN_SOLID, 1};
    for (const WalkCase &walk : WalkCases()) {
        SCOPED_TRACE(walk.name);
        for (const Calls calls : {Calls::Connector, Calls::LineToChain, Calls::Polylines, Calls::PolylineTo}) {
            SCOPED_TRACE(CallsName(calls));
            // Every target with the connector's calls and the chains; the other ways on the image.
            for (const Target target : allTargets) {
                if (calls != Calls::Connector && calls != Calls::PolylineTo && target != Target::Image) {
                    continue;
                }
                ExpectSameAsReference(
                    target, width, height, [&](QJ_CairoDevice &device) { DrawSeries(device, walk.points, calls, pen); },
                    walk.minimumPainted);
            }
        }
    }
}

TEST(CairoFastLines, AHundredThousandPointSeriesPaintsWhatItsSegmentsPaint)
{
    const std::vector<loc> points = RandomWalk(100000, 1.0, 21);
    for (const Calls calls : {Calls::Connector, Calls::PolylineTo}) {
        SCOPED_TRACE(CallsName(calls));
        ExpectSameAsReference(
            Target::Image, width, height,
            [&](QJ_CairoDevice &device) {
                DrawSeries(device, points, calls, {red, QJ_PEN_SOLID, 1});
            },
            2000);
    }
}

// Chains in pens that make no runs (wider, dashed, null) and chains after pen changes: the same
// lines as the LineTo calls, and the current position at the end of the chain.
TEST(CairoFastLines, ChainsInEveryPenPaintWhatTheirLinesPaint)
{
    const std::vector<loc> points = RandomWalk(3000, 2.0, 23);
    const QJ_Pen pens[] = {{blue, QJ_PEN_SOLID, 1},
                           {green, QJ_PEN_SOLID, 3},
                           {red, QJ_PEN_DASH, 1},
                           {blue, QJ_PEN_NULL, 1},
                           {red, QJ_PEN_SOLID, 1}};
    const auto draw = [&](QJ_CairoDevice &device) {
        EXPECT_FALSE(device.ObservesCalls());
        device.MoveTo(points[0].x, points[0].y);
        for (std::size_t start = 0; start < points.size(); start += 211) {
            device.SelectPen(pens[(start / 211) % std::size(pens)]);
            const std::size_t count = std::min<std::size_t>(211, points.size() - start);
            device.PolylineTo(points.data() + start, static_cast<int>(count));
            EXPECT_EQ(device.CurrentPosition(), points[start + count - 1]);
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 1000);
    }
}

// A series whose pen changes every so often: colour, width, dashes and the null pen, so that runs
// end in the middle and lines that do not make runs come between them.
TEST(CairoFastLines, PenChangesInTheMiddleOfASeries)
{
    const std::vector<loc> points = RandomWalk(6000, 2.0, 31);
    const QJ_Pen pens[] = {{blue, QJ_PEN_SOLID, 1}, {red, QJ_PEN_SOLID, 1}, {green, QJ_PEN_SOLID, 2},
                           {blue, QJ_PEN_DASH, 1},  {red, 77, 1},           {green, QJ_PEN_NULL, 1},
                           {red, QJ_PEN_SOLID, 0},  {blue, QJ_PEN_DOT, 3}};
    const auto draw = [&](QJ_CairoDevice &device) {
        device.MoveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Pens change at irregular places, often inside a pixel column.
            device.SelectPen(pens[(i / 331 + i / 97) % std::size(pens)]);
            device.LineTo(points[i].x, points[i].y);
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 1000);
    }
}

// MoveTo away from the end of the run: the next line starts elsewhere, sometimes in the same
// column or row, sometimes exactly where the run ended.
TEST(CairoFastLines, GapsMadeByMoveTo)
{
    const std::vector<loc> points = RandomWalk(8000, 1.5, 41);
    const auto draw = [&](QJ_CairoDevice &device) {
        device.SelectPen({red, QJ_PEN_SOLID, 1});
        device.MoveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (i % 53 == 0) {
                device.MoveTo(points[i].x, points[i].y + 9);
            } else if (i % 71 == 0) {
                device.MoveTo(points[i - 1].x, points[i - 1].y);
            } else if (i % 89 == 0) {
                device.MoveTo(points[i].x + 4, points[i].y);
            }
            device.LineTo(points[i].x, points[i].y);
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 1000);
    }
}

// Lines going back and forth over the same columns and rows, crossing each other, with
// zero-length lines and lines along rows and columns among the slanted ones.
TEST(CairoFastLines, ScribblesCrossingThemselves)
{
    std::mt19937 random(51);
    std::uniform_int_distribution<int> column(-20, width + 20);
    std::uniform_int_distribution<int> row(-20, height + 20);
    std::uniform_int_distribution<int> kind(0, 5);
    std::vector<loc> points = {{width / 2, height / 2}};
    for (int i = 0; i < 1500; ++i) {
        const loc last = points.back();
        switch (kind(random)) {
            case 0:
                points.emplace_back(last.x, row(random));
                break;
            case 1:
                points.emplace_back(column(random), last.y);
                break;
            case 2:
                points.push_back(last);
                break;
            default:
                points.emplace_back(column(random), row(random));
                break;
        }
    }
    for (const Target target : allTargets) {
        ExpectSameAsReference(
            target, width, height,
            [&](QJ_CairoDevice &device) {
                DrawSeries(device, points, Calls::LineToChain, {green, QJ_PEN_SOLID, 1});
            },
            3000);
    }
}

// Other figures drawn between the lines of a run, in other colours and on the run's pixels: the
// run must be painted before each of them, as its lines were.
TEST(CairoFastLines, OtherFiguresBetweenTheLinesOfARun)
{
    const std::vector<loc> points = RandomWalk(4000, 1.0, 61);
    const auto draw = [&](QJ_CairoDevice &device) {
        device.SelectPen({blue, QJ_PEN_SOLID, 1});
        device.MoveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            device.LineTo(points[i].x, points[i].y);
            const loc at = points[i];
            if (i % 101 == 0) {
                device.SetPixel(at.x, at.y, red);
            } else if (i % 211 == 0) {
                device.SelectBrush({green, QJ_BRUSH_SOLID});
                const loc square[4] = {
                    {at.x - 2, at.y - 2}, {at.x + 2, at.y - 2}, {at.x + 2, at.y + 2}, {at.x - 2, at.y + 2}};
                device.Polygon(square, 4);
            } else if (i % 307 == 0) {
                const loc triangle[3] = {{at.x, at.y - 6}, {at.x + 5, at.y + 4}, {at.x - 5, at.y + 4}};
                device.SelectBrush({red, QJ_HATCH_CROSS});
                device.Polygon(triangle, 3);
            } else if (i % 503 == 0) {
                device.TextOut(at.x, at.y, "x", 1);
            }
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 1000);
    }
}

}  // namespace
