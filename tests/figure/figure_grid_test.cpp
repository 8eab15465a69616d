// The grid on the recording device: by default lines across the plot at the major ticks only; with
// MajorAndMinor at the minor ticks too, in a pen of their own under the major ones; none when off;
// no lines through the centres of categories.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

// A line across the whole plot area, off its frame: a grid line (zero lines are turned off).
struct GridLine {
    bool vertical;  // at a column of the bottom axis, else at a row of the left axis
    int at;
    int pen;  // the colour of the pen it was drawn with
};

// Walks the recorded calls in order, remembering the latest pen. A line counts only as a MoveTo
// directly followed by a LineTo, so later segments of a longer path are ignored. The bound i + 1 <
// size also holds for an empty recording, where size - 1 would wrap around.
std::vector<GridLine> GridLinesOf(const std::vector<QJ_Call> &calls, const QJ_Rect &plot)
{
    std::vector<GridLine> lines;
    // Stays -1 for a line drawn before any pen was set.
    int pen = -1;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].kind == QJ_CallKind::Pen) {
            pen = calls[i].ints[0];
        }
        if (calls[i].kind != QJ_CallKind::MoveTo || calls[i + 1].kind != QJ_CallKind::LineTo) {
            continue;
        }
        const int x0 = calls[i].ints[0];
        const int y0 = calls[i].ints[1];
        const int x1 = calls[i + 1].ints[0];
        const int y1 = calls[i + 1].ints[1];
        // Three pixels of slack let a line stop just short of the frame: in a plot 300 high, 297
        // is enough.
        const bool acrossHeight = x0 == x1 && std::abs(y1 - y0) >= plot.Height() - 3;
        const bool acrossWidth = y0 == y1 && std::abs(x1 - x0) >= plot.Width() - 3;
        // Leaves out the frame, at columns left and right - 1. With a plot from 50 to 600, columns
        // 51 to 598 are taken.
        if (acrossHeight && x0 > plot.left && x0 < plot.right - 1) {
            lines.push_back({true, x0, pen});
        } else if (acrossWidth && y0 > plot.top && y0 < plot.bottom - 1) {
            lines.push_back({false, y0, pen});
        }
    }
    return lines;
}

// The pixels of values along one axis that lie at least two pixels inside the plot area.
std::vector<double> InnerPixels(const QJ_FigureLayout &layout, QJ_AxisSide side, const std::vector<double> &values)
{
    // True when the axis itself runs up and down. That is the opposite of GridLine::vertical,
    // since the left axis has horizontal grid lines.
    const bool vertical = side == QJ_AxisSide::Left;
    const double low = vertical ? layout.plot.top : layout.plot.left;
    const double high = vertical ? layout.plot.bottom : layout.plot.right;
    std::vector<double> pixels;
    for (const double value : values) {
        const double pixel = layout.PixelOf(side, value);
        // Matched to GridLinesOf and the one pixel of slack in Near. In a plot from 50 to 600 this
        // keeps 52 to 597, so a line drawn one pixel off lies in 51 to 598 and is still collected.
        // A wider range would demand lines that are taken for the frame.
        if (pixel >= low + 2 && pixel <= high - 3) {
            pixels.push_back(pixel);
        }
    }
    return pixels;
}

std::vector<double> MajorValues(const QJ_FigureLayout &layout, QJ_AxisSide side)
{
    std::vector<double> values;
    for (const QJ_Tick &tick : layout.Axis(side).ticks.major) {
        values.push_back(tick.value);
    }
    return values;
}

// One pixel of slack covers the rounding from the fractional position PixelOf gives to the whole
// pixel a line is drawn at.
bool Near(const std::vector<double> &pixels, int at)
{
    for (const double pixel : pixels) {
        if (std::fabs(pixel - at) <= 1.0) {
            return true;
        }
    }
    return false;
}

struct Drawn {
    QJ_DrawResult result;
    std::vector<GridLine> lines;
};

// Draws on a recorder and picks the grid lines out with the plot area of the same layout. The
// lines mean something only if result.ok holds, so callers assert that first.
Drawn DrawRecorded(const QJ_Figure &figure)
{
    QJ_RecordingDevice device;
    Drawn drawn;
    drawn.result = figure.Draw(device);
    drawn.lines = GridLinesOf(device.Calls(), drawn.result.layout.plot);
    return drawn;
}

QJ_Figure NumericFigure(QJ_ScaleKind yScale)
{
    QJ_Figure figure(640, 420);
    // A zero line would cross the whole plot and be collected as a grid line.
    figure.SetZeroLines(false).SetLegend(QJ_LegendPlace::None).SetScale(QJ_AxisSide::Left, yScale);
    // All y values are positive, so the same figure serves the Log10 case, where 1 to 900 spans
    // nearly three decades.
    figure.AddSeries("s", {0, 2.5, 7, 13}, {1, 40, 7, 900});
    return figure;
}

struct ScaleCase {
    const char *name;
    QJ_ScaleKind yScale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScaleCase; without it a parameter is printed as raw bytes.
void PrintTo(const ScaleCase &scale, std::ostream *out)
{
    *out << scale.name;
}

class FigureGridTest : public ::testing::TestWithParam<ScaleCase> {};

// Checks both directions: each line lies at a major tick, and each major tick inside the plot has
// its line.
TEST_P(FigureGridTest, DefaultGridLiesAtEveryMajorTickAndNowhereElse)
{
    const Drawn drawn = DrawRecorded(NumericFigure(GetParam().yScale));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    for (const QJ_AxisSide side : {QJ_AxisSide::Bottom, QJ_AxisSide::Left}) {
        const bool vertical = side == QJ_AxisSide::Bottom;
        const std::vector<double> majors = InnerPixels(layout, side, MajorValues(layout, side));
        ASSERT_GE(majors.size(), 2u) << "too few ticks to show the grid";
        // Without minor ticks a grid that wrongly followed them too would go unnoticed.
        ASSERT_FALSE(layout.Axis(side).ticks.minor.empty()) << "no minor ticks a wrong grid could follow";
        int lines = 0;
        for (const GridLine &line : drawn.lines) {
            if (line.vertical == vertical) {
                ++lines;
                EXPECT_TRUE(Near(majors, line.at)) << "grid line at " << line.at << " off the major ticks";
            }
        }
        for (const double pixel : majors) {
            bool found = false;
            for (const GridLine &line : drawn.lines) {
                found = found || (line.vertical == vertical && std::fabs(line.at - pixel) <= 1.0);
            }
            EXPECT_TRUE(found) << "no grid line at the major tick at pixel " << pixel;
        }
        // Compared with all major ticks, not only the inner ones, because a line close to the
        // frame can be collected although InnerPixels left its tick out.
        EXPECT_LE(lines, static_cast<int>(layout.Axis(side).ticks.major.size()));
    }
}

TEST_P(FigureGridTest, MajorAndMinorGridAddsTheMinorTicksInAPenOfTheirOwn)
{
    QJ_Figure figure = NumericFigure(GetParam().yScale);
    figure.SetGrid(QJ_Grid::MajorAndMinor);
    const Drawn drawn = DrawRecorded(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    for (const QJ_AxisSide side : {QJ_AxisSide::Bottom, QJ_AxisSide::Left}) {
        const bool vertical = side == QJ_AxisSide::Bottom;
        const std::vector<double> majors = InnerPixels(layout, side, MajorValues(layout, side));
        const std::vector<double> minors = InnerPixels(layout, side, layout.Axis(side).ticks.minor);
        ASSERT_FALSE(minors.empty());
        std::vector<int> majorPens;
        std::vector<int> minorPens;
        for (const GridLine &line : drawn.lines) {
            if (line.vertical != vertical) {
                continue;
            }
            // Major ticks are tried first, so a line within a pixel of both kinds counts as major;
            // only what remains must match a minor tick.
            if (Near(majors, line.at)) {
                majorPens.push_back(line.pen);
            } else {
                EXPECT_TRUE(Near(minors, line.at)) << "grid line at " << line.at << " off every tick";
                minorPens.push_back(line.pen);
            }
        }
        for (const double pixel : minors) {
            bool found = false;
            for (const GridLine &line : drawn.lines) {
                found = found || (line.vertical == vertical && std::fabs(line.at - pixel) <= 1.0);
            }
            EXPECT_TRUE(found) << "no grid line at the minor tick at pixel " << pixel;
        }
        ASSERT_FALSE(majorPens.empty());
        // An empty list would let the loop below pass without comparing a single pen.
        ASSERT_FALSE(minorPens.empty());
        for (const int pen : minorPens) {
            EXPECT_NE(pen, majorPens.front()) << "minor grid lines in the major grid's pen";
        }
    }
}

TEST_P(FigureGridTest, NoGridDrawsNoLinesAcrossThePlot)
{
    QJ_Figure figure = NumericFigure(GetParam().yScale);
    figure.SetGrid(QJ_Grid::None);
    const Drawn drawn = DrawRecorded(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // line.
    EXPECT_TRUE(drawn.lines.empty()) << drawn.lines.size() << " lines across the plot, the first at "
                                     << drawn.lines.front().at;
}

INSTANTIATE_TEST_SUITE_P(Scales, FigureGridTest,
                         ::testing::Values(ScaleCase{"linear", QJ_ScaleKind::Linear},
                                           ScaleCase{"log10", QJ_ScaleKind::Log10}),
                         [](const ::testing::TestParamInfo<ScaleCase> &param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a new ScaleCase needs a name of that form.
                             return std::string(param.param.name);
                         });

// A plain TEST beside the parameterised ones: those are registered as Scales/FigureGridTest, so
// the two suites do not clash.
TEST(FigureGridTest, CategoriesGetNoGridLinesThroughTheirCentres)
{
    QJ_Figure figure(640, 420);
    figure.SetZeroLines(false).SetLegend(QJ_LegendPlace::None).SetCategories({"a", "b", "c", "d"});
    figure.AddSeries("s", {3, 1, 4, 2}, QJ_SeriesKind::Bars);
    const Drawn drawn = DrawRecorded(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const std::vector<double> rows =
        InnerPixels(drawn.result.layout, QJ_AxisSide::Left, MajorValues(drawn.result.layout, QJ_AxisSide::Left));
    ASSERT_FALSE(rows.empty());
    int horizontal = 0;
    for (const GridLine &line : drawn.lines) {
        EXPECT_FALSE(line.vertical) << "grid line through the categories at column " << line.at;
        if (!line.vertical) {
            ++horizontal;
            EXPECT_TRUE(Near(rows, line.at)) << "grid line at row " << line.at << " off the major ticks";
        }
    }
    // At least, not exactly, as many: a line near the frame may be collected although its tick is
    // missing from rows.
    EXPECT_GE(horizontal, static_cast<int>(rows.size()));
}

}  // namespace
