// Figures of awkward data and sizes: each draws, or refuses with a reason, without a fault (the
// suite also runs under AddressSanitizer and UndefinedBehaviorSanitizer), and whatever it draws
// keeps its texts inside the output and apart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "figure_test_support.h"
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

// Draws the 15 figures at four sizes each. Either outcome is accepted for any of them; what is
// checked is that a refusal is explained and drew nothing, and that a drawing has its texts in
// place and a plot area that is not negative.
TEST(FigureExtremesTest, AwkwardFiguresDrawOrRefuseWithAReason)
{
    QJ_RecordingDevice measure(14, 8);
    const int sizes[][2] = {{1, 1}, {37, 23}, {200, 150}, {1200, 800}};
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

}  // namespace
