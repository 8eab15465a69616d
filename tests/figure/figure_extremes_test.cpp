// Figures of awkward data and sizes: each draws, or refuses with a reason, without a fault (the
// suite also runs under AddressSanitizer and UndefinedBehaviorSanitizer), and whatever it draws
// keeps its texts inside the output and apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figure_aliased_support.h"
#include "figure_test_support.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using figure_test::ExpectInsideAndApart;
using figure_test::TextBoxDevice;

// None of these four can take part in plain range arithmetic unharmed: NaN fails every ordered
// comparison, the infinities swallow differences, kMax overflows when doubled, and kDenormal
// rounds to zero when halved.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

// One recipe for a figure. build runs on a new QJ_Figure for each output size, so a recipe must
// set everything it needs itself and keep nothing between runs.
struct Awkward {
    const char *name;
    std::function<void(QJ_Figure &)> build;
};

std::vector<Awkward> AwkwardFigures()
{
    return {
        {"no series", [](QJ_Figure &) {}},
        {"empty series", [](QJ_Figure &f) { f.AddSeries("empty", std::vector<double>{}); }},
        {"only missing values",
         [](QJ_Figure &f) {
             // Each of the three points lacks at least one finite value: (NaN, NaN), (inf, 1) and
             // (-inf, NaN). The series has points, yet none that can be placed.
             f.AddSeries("nan", {kNaN, kInf, -kInf}, {kNaN, 1, kNaN});
         }},
        {"the double range",
         [](QJ_Figure &f) {
             // The span kMax - (-kMax) overflows to infinity, so a scale computed by simple
             // subtraction would no longer be finite.
             f.AddSeries("wide", {-kMax, kMax}, {-kMax, kMax});
         }},
        {"a range of denormals",
         [](QJ_Figure &f) {
             // The y span is one denorm_min, which becomes 0 when divided by two or more, so a
             // tick step derived by division can vanish.
             f.AddSeries("tiny", {0, kDenormal, 2 * kDenormal}, {kDenormal, 0, kDenormal});
         }},
        {"one point", [](QJ_Figure &f) { f.AddSeries("one", {5}, {5}, QJ_SeriesKind::LinePoints); }},
        {"log axis with nothing positive",
         [](QJ_Figure &f) {
             f.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10).AddSeries("neg", {1, 2}, {-1, 0});
         }},
        {"bars on a log axis",
         [](QJ_Figure &f) {
             // Stacked bars grow from zero, which has no logarithm, so on this axis their feet
             // need some other place.
             f.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10)
                 .SetCategories({"a", "b"})
                 .AddSeries("b", {10, 1000}, QJ_SeriesKind::StackedBars3D);
         }},
        {"calendar outside the calendar",
         [](QJ_Figure &f) {
             f.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar).AddSeries("far", {-1e9, 1e12}, {1, 2});
         }},
        {"bars at one x value",
         [](QJ_Figure &f) {
             // With a single x value there is no distance between neighbours to take a bar width
             // from; the heights 2 and -2 also put the bars on opposite sides of zero.
             f.AddSeries("a", {3}, {2}, QJ_SeriesKind::Bars).AddSeries("b", {3}, {-2}, QJ_SeriesKind::Bars);
         }},
        {"many categories",
         [](QJ_Figure &f) {
             std::vector<std::string> names;
             std::vector<double> values;
             for (int i = 0; i < 5000; ++i) {
                 names.push_back("category number " + std::to_string(i));
                 // Runs through -8 to 8 again and again: i = 0 gives -8, i = 8 gives 0 and i = 16
                 // gives 8. Bars go up, down and have no height, and 5000 of them outnumber the
                 // pixel columns of even the widest output.
                 values.push_back(i % 17 - 8);
             }
             f.SetCategories(names).AddSeries("v", values, QJ_SeriesKind::Bars3D);
         }},
        {"a very long title and names",
         [](QJ_Figure &f) {
             // One word of 3000 letters without a blank, so breaking lines at blanks cannot
             // shorten it.
             const std::string longText(3000, 'W');
             f.SetTitle(longText, longText + "\n" + longText)
                 .SetAxisTitle(QJ_AxisSide::Left, longText)
                 .AddSeries(longText, {1, 2}, {3, 4})
                 .Annotate(1, 3, longText, true);
         }},
        {"huge marker and line",
         [](QJ_Figure &f) {
             // 1 << 30 still fits a 32-bit int, but twice that does not, so integer arithmetic
             // that doubles or adds these sizes overflows.
             f.AddSeries("big", {1, 2, 3}, {3, 1, 2}, QJ_SeriesKind::LinePoints,
                         {.markerSize = 1 << 30, .lineWidth = 1 << 30});
         }},
        {"annotation at a missing point",
         [](QJ_Figure &f) {
             f.AddSeries("s", {1, 2}, {1, 2}).Annotate(kNaN, 1, "x", true);
         }},
        {"tiny font",
         [](QJ_Figure &f) {
             f.SetFont({"Liberation Sans", -5}).SetTitle("t").AddSeries("s", {1, 2}, {1, 2});
         }},
    };
}

TEST(FigureExtremesTest, AwkwardFiguresDrawOrRefuseWithAReason)
{
    QJ_RecordingDevice measure(14, 8);
    const int sizes[][2] = {{1, 1}, {400, 1}, {1, 300}, {37, 23}, {200, 150}, {1200, 800}};
    for (const Awkward &awkward : AwkwardFigures()) {
        for (const auto &size : sizes) {
            QJ_Figure figure(size[0], size[1]);
            awkward.build(figure);
            TextBoxDevice device(measure);
            const QJ_DrawResult result = figure.Draw(device);
            const std::string context =
                std::string(awkward.name) + " at " + std::to_string(size[0]) + "x" + std::to_string(size[1]);
            if (!result.ok) {
                EXPECT_FALSE(result.error.empty()) << context;
                // Texts may have been measured for the layout; nothing was drawn.
                for (const QJ_Call &call : device.Calls()) {
                    EXPECT_TRUE(call.kind == QJ_CallKind::Font || call.kind == QJ_CallKind::TextWidth ||
                                call.kind == QJ_CallKind::TextHeight)
                        << context << ": " << QJ_FormatCall(call);
                }
                continue;
            }
            ExpectInsideAndApart(device.Texts(), size[0], size[1], context);
            EXPECT_GE(result.layout.plot.Width(), 0) << context;
            EXPECT_GE(result.layout.plot.Height(), 0) << context;
            // Where the margins take more than the output has, the plot area is empty at its edge.
            EXPECT_TRUE((QJ_Rect{0, 0, size[0], size[1]}.Contains(result.layout.plot))) << context;
        }
    }
}

// Log axes over the whole range of positive doubles: the room the layout leaves beyond the data
// must not run past the largest double or below the smallest.
TEST(FigureExtremesTest, LogAxesAcrossTheDoubleRangeDraw)
{
    // The pair from kDenormal to kMax covers about 632 decades. One decade further on either side
    // is no longer a positive finite double: kMax * 10 is infinity and kDenormal / 10 is 0.
    const double ranges[][2] = {{1e-300, 1e300}, {1e-307, 1e307}, {kDenormal, kMax}, {1, kMax}};
    for (const auto &range : ranges) {
        QJ_Figure figure(640, 480);
        figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10).AddSeries("wide", {1, 2}, {range[0], range[1]});
        QJ_RecordingDevice device(14, 8);
        const QJ_DrawResult result = figure.Draw(device);
        // Here a refusal is a failure, unlike in the test above: all these values are positive and
        // finite.
        ASSERT_TRUE(result.ok) << range[0] << " to " << range[1] << ": " << result.error;
        EXPECT_FALSE(device.CallsOf(QJ_CallKind::TextOut).empty());
    }
}

using figure_test::DrawAliased;
using figure_test::Drawn;

// How many pixels of the plot area have the colour.
int PixelsOf(Drawn &drawn, QJ_Color color)
{
    const QJ_Rect plot = drawn.result.layout.plot;
    int count = 0;
    for (int y = plot.top; y < plot.bottom; ++y) {
        for (int x = plot.left; x < plot.right; ++x) {
            count += drawn.output.PixelAt(x, y) == color.Colorref() ? 1 : 0;
        }
    }
    return count;
}

// The axis has at least three labels, each different from its neighbours (calendar labels repeat
// the time of day), at pixels inside the plot area and at least 10 pixels apart.
void ExpectDistinctLabels(const QJ_DrawResult &result, QJ_AxisSide side, const std::string &context)
{
    const QJ_FigureLayout &layout = result.layout;
    const std::vector<QJ_Tick> &major = layout.Axis(side).ticks.major;
    ASSERT_GE(major.size(), 3u) << context;
    double previous = kNaN;
    std::string previousLabel;
    const bool horizontal = side == QJ_AxisSide::Bottom || side == QJ_AxisSide::Top;
    const QJ_Rect plot = layout.plot;
    for (const QJ_Tick &tick : major) {
        EXPECT_TRUE(std::isfinite(tick.value)) << context;
        EXPECT_FALSE(tick.label.empty()) << context << ": the tick at " << tick.value;
        EXPECT_NE(tick.label, previousLabel) << context << ": the tick at " << tick.value;
        previousLabel = tick.label;
        const double pixel = layout.PixelOf(side, tick.value);
        ASSERT_TRUE(std::isfinite(pixel)) << context << ": the tick at " << tick.value;
        EXPECT_GE(pixel, horizontal ? plot.left : plot.top - 1) << context;
        EXPECT_LE(pixel, horizontal ? plot.right : plot.bottom) << context;
        if (!std::isnan(previous)) {
            EXPECT_GE(std::fabs(pixel - previous), 10) << context << ": the tick at " << tick.value;
        }
        previous = pixel;
    }
}

// Every major tick of the left axis strictly inside the plot area has its grid line: a fifth of its
// row at least (bars may hide the rest) is drawn in a colour other than the background and the
// series colours.
void ExpectGridRows(Drawn &drawn, const QJ_Figure &figure, const std::string &context)
{
    const QJ_FigureLayout &layout = drawn.result.layout;
    const QJ_Rect plot = layout.plot;
    std::set<unsigned long> plain = {figure.Background().Colorref()};
    for (int i = 0; i < static_cast<int>(figure.Series().size()); ++i) {
        plain.insert(figure.SeriesColor(i).Colorref());
    }
    int rows = 0;
    for (const QJ_Tick &tick : layout.Axis(QJ_AxisSide::Left).ticks.major) {
        // The row the chart draws the value in: its offset from the axis' start, truncated (a
        // value on a pixel's edge may land on either side).
        const int start = layout.Axis(QJ_AxisSide::Left).startPixel;
        const int row = start - static_cast<int>(start - layout.PixelOf(QJ_AxisSide::Left, tick.value));
        if (row <= plot.top + 1 || row >= plot.bottom - 3) {
            continue;
        }
        int lined = 0;
        for (const int y : {row - 1, row, row + 1}) {
            int here = 0;
            for (int x = plot.left + 1; x < plot.right; ++x) {
                here += plain.count(drawn.output.PixelAt(x, y)) == 0 ? 1 : 0;
            }
            lined = std::max(lined, here);
        }
        EXPECT_GE(5 * lined, plot.Width()) << context << ": no grid line at " << tick.value << " (row " << row << ")";
        ++rows;
    }
    EXPECT_GE(rows, 2) << context;
}

// Ranges up to the largest doubles: the view's width is beyond the largest double, yet the axis
// spreads its ticks, the grid and the series over the plot area.
TEST(FigureExtremesTest, HugeRangesDrawDistinctLabelsTheGridAndTheSeries)
{
    struct Huge {
        const char *name;
        std::function<void(QJ_Figure &)> build;
        bool bars;
    };
    const Huge cases[] = {
        {"0 to 1.7e308",
         [](QJ_Figure &f) {
             f.AddSeries("up", {1, 2, 3}, {0, 1e308, 1.7e308});
         },
         false},
        {"-1e308 to 1e308",
         [](QJ_Figure &f) {
             f.AddSeries("across", {1, 2}, {-1e308, 1e308});
         },
         false},
        {"-1.7e308 to 1.7e308 on both axes",
         [](QJ_Figure &f) {
             f.AddSeries("both", {-1.7e308, 1.7e308}, {-1.7e308, 1.7e308});
         },
         false},
        {"the whole double range",
         [](QJ_Figure &f) {
             f.AddSeries("all", {-kMax, kMax}, {-kMax, kMax});
         },
         false},
        {"two stacked 8e307 bars",
         [](QJ_Figure &f) {
             f.SetCategories({"a", "b"})
                 .AddSeries("low", {8e307, 1e307}, QJ_SeriesKind::StackedBars)
                 .AddSeries("high", {8e307, 2e307}, QJ_SeriesKind::StackedBars);
         },
         true},
        {"grouped bars of -1e308 and 1e308",
         [](QJ_Figure &f) {
             f.AddSeries("down", {1, 2}, {-1e308, 5e307}, QJ_SeriesKind::Bars)
                 .AddSeries("up", {1, 2}, {1e308, -5e307}, QJ_SeriesKind::Bars3D);
         },
         true},
    };
    for (const Huge &huge : cases) {
        QJ_Figure figure(640, 480);
        huge.build(figure);
        Drawn drawn = DrawAliased(figure);
        ASSERT_TRUE(drawn.result.ok) << huge.name << ": " << drawn.result.error;
        ExpectDistinctLabels(drawn.result, QJ_AxisSide::Left, huge.name);
        ExpectGridRows(drawn, figure, huge.name);
        const QJ_Rect plot = drawn.result.layout.plot;
        for (int i = 0; i < static_cast<int>(figure.Series().size()); ++i) {
            // A line crosses the plot area; a bar stands a tenth of its height at least.
            const int least = huge.bars ? plot.Height() / 10 * 5 : plot.Width() / 2;
            EXPECT_GE(PixelsOf(drawn, figure.SeriesColor(i)), least) << huge.name << ": series " << i;
        }
    }
}

// The two stacked 8e307 bars meet at 8e307 and reach 1.6e308, as the axis maps them.
TEST(FigureExtremesTest, StackedBarsNearTheLargestDoubleMeetAtTheirTotals)
{
    QJ_Figure figure(400, 300);
    figure.SetCategories({"a"})
        .AddSeries("low", {8e307}, QJ_SeriesKind::StackedBars)
        .AddSeries("high", {8e307}, QJ_SeriesKind::StackedBars);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const int column = static_cast<int>(layout.PixelOf(QJ_AxisSide::Bottom, 0));
    auto rows = [&](QJ_Color color) {
        std::pair<int, int> found{INT_MAX, INT_MIN};
        for (int y = layout.plot.top; y < layout.plot.bottom; ++y) {
            if (drawn.output.PixelAt(column, y) == color.Colorref()) {
                found = {std::min(found.first, y), std::max(found.second, y)};
            }
        }
        return found;
    };
    const auto low = rows(figure.SeriesColor(0));
    const auto high = rows(figure.SeriesColor(1));
    const double zero = layout.PixelOf(QJ_AxisSide::Left, 0);
    const double middle = layout.PixelOf(QJ_AxisSide::Left, 8e307);
    const double top = layout.PixelOf(QJ_AxisSide::Left, 1.6e308);
    // Faces inside their outlines, a pixel or two from the bars' ends.
    EXPECT_NEAR(low.second, zero, 3);
    EXPECT_NEAR(low.first, middle, 3);
    EXPECT_NEAR(high.second, middle, 3);
    EXPECT_NEAR(high.first, top, 3);
}

// Dates at the calendar's ends: the room the layout leaves beyond the data stays within the
// calendar, so every date it holds draws.
TEST(FigureExtremesTest, DatesAtTheCalendarsEndsDraw)
{
    constexpr double kLast = QJ_LAST_DAY;
    struct Dates {
        const char *name;
        std::vector<double> days;
    };
    const Dates cases[] = {
        {"0001-01-01 and 0001-01-05", {1, 5}},
        {"9999-12-01 and 9999-12-31", {kLast - 30, kLast}},
        {"days 1, 2 and 3", {1, 2, 3}},
        {"the whole calendar", {1, kLast}},
        {"the first day alone", {1}},
        {"the last day alone", {kLast}},
        {"the last moment", {kLast - 1, kLast + 0.99999}},
    };
    for (const Dates &dates : cases) {
        QJ_Figure figure(640, 400);
        std::vector<double> values(dates.days.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<double>(i % 3);
        }
        figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
            .AddSeries("dates", dates.days, values, QJ_SeriesKind::LinePoints);
        Drawn drawn = DrawAliased(figure);
        ASSERT_TRUE(drawn.result.ok) << dates.name << ": " << drawn.result.error;
        ExpectDistinctLabels(drawn.result, QJ_AxisSide::Bottom, dates.name);
        EXPECT_GT(PixelsOf(drawn, figure.SeriesColor(0)), 20) << dates.name;
    }
}

// A fixed view on a category axis: labels are chosen for the length the categories take in the
// view, so a view far wider than the categories (all on a few pixels) labels fewer of them, and a
// narrow one labels those it shows; the texts stay inside and apart (found by fuzzing).
TEST(FigureExtremesTest, CategoryLabelsUnderFixedViewsStayApart)
{
    QJ_RecordingDevice measure(14, 8);
    std::vector<std::string> names;
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
        names.push_back("category " + std::to_string(i));
        values.push_back(i % 7);
    }
    const double views[][2] = {{-3.25e218, 3.25e218}, {-19, 2147483648.0}, {-100, 100}, {0.9, 1.1}, {-0.5, 49.5}};
    for (const auto &view : views) {
        for (const QJ_AxisSide side : {QJ_AxisSide::Bottom, QJ_AxisSide::Left}) {
            QJ_Figure figure(500, 300);
            QJ_SeriesStyle style;
            if (side == QJ_AxisSide::Left) {
                style.xAxis = QJ_AxisSide::Top;
                style.yAxis = QJ_AxisSide::Left;
            }
            figure.SetCategories(side, names).SetView(side, view[0], view[1]);
            if (side == QJ_AxisSide::Bottom) {
                figure.AddSeries("v", values, QJ_SeriesKind::Bars);
            } else {
                std::vector<double> index(values.size());
                for (std::size_t i = 0; i < index.size(); ++i) {
                    index[i] = static_cast<double>(i);
                }
                figure.AddSeries("v", values, index, QJ_SeriesKind::Points, style);
            }
            TextBoxDevice device(measure);
            const QJ_DrawResult result = figure.Draw(device);
            std::ostringstream context;
            context << view[0] << " to " << view[1] << (side == QJ_AxisSide::Bottom ? " bottom" : " left");
            ASSERT_TRUE(result.ok) << context.str() << ": " << result.error;
            ExpectInsideAndApart(device.Texts(), 500, 300, context.str());
        }
    }
}

// An offset label ("×10⁶") wider than what the output leaves beside its axis: the layout drops
// parts as for an output too small instead of drawing it past the output's edge (found by
// fuzzing).
TEST(FigureExtremesTest, AnOffsetLabelWiderThanItsRoomIsLeftOutWithTheTickLabels)
{
    QJ_RecordingDevice measure(14, 12);
    QJ_Figure figure(108, 1094);
    figure.SetFont({"Liberation Sans", 1}).AddSeries("one", {1.1e6, 1.5e6, 2.9e6}, QJ_SeriesKind::Points);
    TextBoxDevice device(measure);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    ExpectInsideAndApart(device.Texts(), 108, 1094, "108 x 1094");
    EXPECT_TRUE(result.layout.dropped.tickLabels);
}

// An offset label wider than the plot area ("×10⁻²³⁴" in 17-pixel characters above a 171-pixel
// plot) reaches over the end labels of the vertical axes: it stands above them (found by fuzzing).
TEST(FigureExtremesTest, AnOffsetLabelWiderThanThePlotStandsClearOfTheEndLabels)
{
    QJ_RecordingDevice measure(24, 17);
    for (const QJ_AxisSide side : {QJ_AxisSide::Left, QJ_AxisSide::Right}) {
        QJ_Figure figure(288, 288);
        QJ_SeriesStyle style;
        style.yAxis = side;
        figure.ShowAxis(QJ_AxisSide::Left)
            .ShowAxis(QJ_AxisSide::Right)
            .SetView(side, -9.9261575707946013e-234, 0)
            .AddSeries("", {0, 1}, {-5e-234, -2e-234}, QJ_SeriesKind::Line, style);
        TextBoxDevice device(measure);
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        ExpectInsideAndApart(device.Texts(), 288, 288, side == QJ_AxisSide::Left ? "left" : "right");
    }
}

}  // namespace
