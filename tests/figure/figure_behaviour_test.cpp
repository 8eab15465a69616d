// What the figure does with its inputs: refusals with reasons, gaps on Log10 axes, data cut at a
// fixed view, the legend's best place, the order parts are left out in, annotations and the
// pixel mapping of the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using figure_test::ExpectInsideAndApart;
using figure_test::TextBoxDevice;

// SegmentsIn finds the series by this pen colour alone, so the tests that count or bound its
// segments rely on nothing else in the figure being stroked in it.
constexpr QJ_Color kSeries = QJ_Color::Rgb(10, 120, 230);

// The line segments drawn with a pen of the colour (MoveTo / LineTo pairs and polylines).
struct Segment {
    loc from;
    loc to;
};
// Replays the recorded calls while tracking two things: whether the last pen had the wanted
// colour, and where the current position is. Pen in the colour, MoveTo(1,1), LineTo(4,1),
// LineTo(4,6) gives the segments (1,1)-(4,1) and (4,1)-(4,6).
std::vector<Segment> SegmentsIn(const QJ_RecordingDevice &device, QJ_Color color)
{
    std::vector<Segment> segments;
    bool selected = false;
    loc position;
    for (const QJ_Call &call : device.Calls()) {
        switch (call.kind) {
            case QJ_CallKind::Pen:
                // The comparison is between COLORREFs, which carry no alpha, so colours differing
                // only in alpha would count as the same pen.
                selected = static_cast<unsigned long>(call.ints[0]) == color.Colorref();
                break;
            case QJ_CallKind::MoveTo:
                position = loc(call.ints[0], call.ints[1]);
                break;
            case QJ_CallKind::LineTo:
                if (selected) {
                    segments.push_back({position, loc(call.ints[0], call.ints[1])});
                }
                // The position moves on under other pens too; otherwise the first segment after a
                // pen change would start at a stale point.
                position = loc(call.ints[0], call.ints[1]);
                break;
            default:
                break;
        }
    }
    return segments;
}

TEST(FigureBehaviourTest, RefusesWhatItCannotDrawWithAReasonAndDrawsNothing)
{
    // The reason is a fragment looked for inside the error text, so the wording around it may
    // change without breaking the test.
    struct Bad {
        const char *name;
        QJ_Figure figure;
        const char *reason;
    };
    std::vector<Bad> cases;
    cases.push_back({"no width", QJ_Figure(0, 100), "output size"});
    cases.push_back({"too large", QJ_Figure(40000, 100), "output size"});
    cases.push_back({"uneven series", QJ_Figure().AddSeries("odd", {1, 2, 3}, {1, 2}), "2 y values"});
    cases.push_back({"empty view", QJ_Figure().SetView(QJ_AxisSide::Left, 5, 5), "left axis"});
    // The view runs downwards from 10 to 0, so the zero is its second end. Together with the case
    // of 0 to 10 this shows that both ends are checked on a Log10 axis, not just the first.
    cases.push_back({"reversed log view to zero",
                     QJ_Figure().SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10).SetView(QJ_AxisSide::Left, 10, 0),
                     "Log10"});
    cases.push_back({"date pattern on numbers",
                     QJ_Figure().SetLabelFormat(QJ_AxisSide::Bottom, QJ_LabelFormat::Parse("%Y").format),
                     "label format of the bottom axis: a date pattern"});
    cases.push_back({"format on categories",
                     QJ_Figure().SetCategories({"a", "b"}).SetLabelFormat(QJ_AxisSide::Bottom, QJ_LabelFormat::Si()),
                     "category axis"});
    cases.push_back({"infinite view", QJ_Figure().SetView(QJ_AxisSide::Bottom, 0, INFINITY), "bottom axis"});
    cases.push_back({"log view at zero",
                     QJ_Figure().SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10).SetView(QJ_AxisSide::Left, 0, 10),
                     "Log10"});
    // A series may choose the sides it is measured against, but its x values need a horizontal
    // one; Left is vertical.
    QJ_SeriesStyle sideways;
    sideways.xAxis = QJ_AxisSide::Left;
    cases.push_back(
        {"x on a vertical side", QJ_Figure().AddSeries("s", {1}, {1}, QJ_SeriesKind::Line, sideways), "vertical side"});
    for (const Bad &bad : cases) {
        // A new device for each case, so that the check for no calls covers this figure alone.
        QJ_RecordingDevice device;
        const QJ_DrawResult result = bad.figure.Draw(device);
        EXPECT_FALSE(result.ok) << bad.name;
        EXPECT_NE(result.error.find(bad.reason), std::string::npos) << bad.name << ": " << result.error;
        // Check gives the same text as Draw without needing a device, so callers can ask
        // beforehand and get the same answer.
        EXPECT_EQ(bad.figure.Check(), result.error) << bad.name;
        // The refusal has to come before the first device call: an error after some drawing would
        // leave a partial picture behind.
        EXPECT_TRUE(device.Calls().empty()) << bad.name;
    }
}

TEST(FigureBehaviourTest, ValuesAtOrBelowZeroAreGapsOnLog10Axes)
{
    QJ_Figure figure(500, 300);
    figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10).SetLegend(QJ_LegendPlace::None);
    // In order of x the values read 1, 10, gap, 100, gap, 1000. Neither 100 nor 1000 has a usable
    // neighbour, and bridging a gap would add a second joined segment.
    figure.AddSeries("s", {0, 1, 2, 3, 4, 5}, {1, 10, -1, 100, 0, 1000}, QJ_SeriesKind::Line, {.color = kSeries});
    QJ_RecordingDevice device;
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    // Only 1 to 10 joins: every other point has a missing neighbour.
    int joined = 0;
    for (const Segment &segment : SegmentsIn(device, kSeries)) {
        // A segment that ends where it starts joins no two points, so it is not counted.
        joined += segment.from == segment.to ? 0 : 1;
    }
    EXPECT_EQ(joined, 1);
    // The automatic range has to come from the positive values alone, as -1 and 0 have no
    // logarithm. The bounds are inequalities, which leaves room for a range wider than the data.
    EXPECT_LE(result.layout.Axis(QJ_AxisSide::Left).ticks.viewMin, 1);
    EXPECT_GE(result.layout.Axis(QJ_AxisSide::Left).ticks.viewMax, 1000);
}

TEST(FigureBehaviourTest, DataOutsideAFixedViewIsCutAtThePlotEdge)
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i <= 100; ++i) {
        x.push_back(i * 0.1);
        y.push_back(std::sin(i * 0.1) * 5);
    }
    for (const QJ_SeriesKind kind : {QJ_SeriesKind::Line, QJ_SeriesKind::LinePoints}) {
        QJ_Figure figure(600, 400);
        figure.AddSeries("wave", x, y, kind, {.color = kSeries, .marker = QJ_MarkerShape::Pixel});
        // The wave spans x 0 to 10 and y of about -5 to 5, so it overshoots this view on all four
        // sides. Inside it, the curve comes in through the top near x = 2.5 and leaves through the
        // bottom near x = 3.34.
        figure.SetView(QJ_AxisSide::Bottom, 2, 4).SetView(QJ_AxisSide::Left, -1, 3);
        QJ_RecordingDevice device;
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        const QJ_AxisLayout &bottom = result.layout.Axis(QJ_AxisSide::Bottom);
        // A fixed view is kept exactly as given, not widened to round tick values.
        EXPECT_EQ(bottom.ticks.viewMin, 2);
        EXPECT_EQ(bottom.ticks.viewMax, 4);
        const QJ_Rect plot = result.layout.plot;
        const std::vector<Segment> segments = SegmentsIn(device, kSeries);
        // Without this, a figure that drew no line at all would pass the loop below.
        EXPECT_FALSE(segments.empty());
        for (const Segment &segment : segments) {
            for (const loc point : {segment.from, segment.to}) {
                EXPECT_GE(point.x, plot.left);
                EXPECT_LE(point.x, plot.right);
                EXPECT_GE(point.y, plot.top - 1);
                EXPECT_LE(point.y, plot.bottom);
            }
        }
        // Markers of the Pixel shape are looked for here, since they leave no segments. The check
        // takes in SetPixel calls of whatever colour, with the same one pixel of slack at the top
        // as for the lines.
        for (const QJ_Call &call : device.CallsOf(QJ_CallKind::SetPixel)) {
            EXPECT_TRUE(call.ints[0] >= plot.left && call.ints[0] <= plot.right && call.ints[1] >= plot.top - 1 &&
                        call.ints[1] <= plot.bottom)
                << call.ints[0] << "," << call.ints[1];
        }
    }
}

TEST(FigureBehaviourTest, BestLegendTakesTheFirstFreeCornerElseGoesOutside)
{
    struct Case {
        const char *name;
        std::vector<double> x;
        std::vector<double> y;
        QJ_LegendPlace expected;
    };
    std::vector<Case> cases = {
        // Points in the lower left and upper right leave the upper left first free.
        {"lower left and upper right", {0, 1, 9, 10}, {0, 1, 9, 10}, QJ_LegendPlace::UpperLeft},
        {"lower half only", {0, 5, 10}, {0, 1, 0}, QJ_LegendPlace::UpperRight},
        {"every corner", {}, {}, QJ_LegendPlace::OutsideRight},
    };
    // Each case is copied because the one with empty vectors is filled in below, with 11 by 11 =
    // 121 points.
    for (Case one : cases) {
        if (one.x.empty()) {
            // A point every tenth of the range each way: every corner covers some.
            for (int i = 0; i <= 10; ++i) {
                for (int j = 0; j <= 10; ++j) {
                    one.x.push_back(i);
                    one.y.push_back(j);
                }
            }
        }
        // No legend place is set, so this also pins down that the default is to look for the best
        // one.
        QJ_Figure figure(640, 480);
        figure.AddSeries("points", one.x, one.y, QJ_SeriesKind::Points);
        QJ_RecordingDevice device;
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        // In the second case both upper corners are free, as the peak (5, 1) sits in the middle of
        // the top, and the right one wins. So the upper right is tried before the upper left,
        // which is taken in the first case only because (10, 10) fills the right.
        EXPECT_EQ(result.layout.legendPlace, one.expected) << one.name;
    }
}

TEST(FigureBehaviourTest, PartsAreLeftOutInTheDocumentedOrderAsTheOutputShrinks)
{
    QJ_RecordingDevice measure(14, 8);
    bool droppedSomething = false;
    // The widths go from 640 down to exactly 40 in 26 steps, with heights from 480 to 30.
    for (int width = 640; width >= 40; width -= 24) {
        const int height = width * 3 / 4;
        QJ_Figure figure(width, height);
        figure.SetTitle("Title", "Subtitle").SetLegend(QJ_LegendPlace::UpperRight);
        figure.SetAxisTitle(QJ_AxisSide::Bottom, "x").SetAxisTitle(QJ_AxisSide::Left, "y");
        figure.AddSeries("one", {0, 1, 2}, {3, 1, 2}).AddSeries("two", {0, 1, 2}, {1, 2, 3});
        TextBoxDevice device(measure);
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        const QJ_DroppedParts &d = result.layout.dropped;
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // Each of these four lines says that a part may be missing only if the one before it in
        // the order is missing too: legend, subtitle, axis titles, title, tick labels. A lost
        // title with the axis titles still there would fail, for example.
        EXPECT_TRUE(!d.subtitle || d.legend) << size;
        EXPECT_TRUE(!d.axisTitles || d.subtitle) << size;
        EXPECT_TRUE(!d.title || d.axisTitles) << size;
        EXPECT_TRUE(!d.tickLabels || d.title) << size;
        // The figure asks for the upper right, so a place of None can come only from the legend
        // having been dropped.
        EXPECT_EQ(d.legend, result.layout.legendPlace == QJ_LegendPlace::None) << size;
        EXPECT_GE(result.layout.plot.Width(), 0) << size;
        EXPECT_GE(result.layout.plot.Height(), 0) << size;
        ExpectInsideAndApart(device.Texts(), width, height, size);
        // The legend goes first, so watching it alone is enough to notice that anything was
        // dropped.
        droppedSomething = droppedSomething || d.legend;
        if (width >= 400) {
            EXPECT_EQ(d, QJ_DroppedParts{}) << size;
        }
    }
    // If nothing were ever dropped, the order checks above would hold trivially.
    EXPECT_TRUE(droppedSomething);
}

TEST(FigureBehaviourTest, AnnotationsStayInsideThePlotAndArrowsPointAtTheirData)
{
    QJ_Figure figure(500, 350);
    figure.SetLegend(QJ_LegendPlace::None).AddSeries("s", {0, 10}, {0, 10});
    // The point is the largest x and y of the data, so a long text beside it has to be shifted
    // inwards to stay within the plot. The last argument asks for the arrow, which the second note
    // goes without.
    figure.Annotate(10, 10, "the top right corner, with a long note", true);
    figure.Annotate(5, 5, "middle");
    QJ_RecordingDevice measure;
    TextBoxDevice device(measure);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok);
    int notes = 0;
    for (const QJ_TextBox &text : result.layout.texts) {
        if (text.role == QJ_TextRole::Annotation) {
            ++notes;
            EXPECT_TRUE(result.layout.plot.Contains(text.box)) << text.text;
        }
    }
    // Guards the loop above, which would also pass if the notes had been left out.
    EXPECT_EQ(notes, 2);
    // The arrow ends next to the data point.
    const double px = result.layout.PixelOf(QJ_AxisSide::Bottom, 10);
    const double py = result.layout.PixelOf(QJ_AxisSide::Left, 10);
    bool reaches = false;
    for (const Segment &segment : SegmentsIn(device, QJ_DARK_GREY)) {
        // Only the end of a segment is compared, so the arrow must be drawn towards its data
        // point. The 3 pixels leave room for whole device coordinates and a tip that stops just
        // short.
        reaches = reaches || std::hypot(segment.to.x - px, segment.to.y - py) <= 3;
    }
    EXPECT_TRUE(reaches);
}

TEST(FigureBehaviourTest, LayoutMapsPixelsAndValuesBothWays)
{
    QJ_Figure figure(800, 500);
    figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10);
    figure.AddSeries("s", {-3, 7}, {0.5, 2000});
    QJ_RecordingDevice device;
    const QJ_FigureLayout layout = figure.Layout(device);
    const QJ_Rect plot = layout.plot;
    EXPECT_DOUBLE_EQ(layout.PixelOf(QJ_AxisSide::Bottom, layout.Axis(QJ_AxisSide::Bottom).ticks.viewMin), plot.left);
    EXPECT_DOUBLE_EQ(layout.PixelOf(QJ_AxisSide::Bottom, layout.Axis(QJ_AxisSide::Bottom).ticks.viewMax), plot.right);
    for (const double value : {-3.0, 0.0, 2.5, 7.0}) {
        // The tolerance is absolute here because zero is among the values; the Log10 check below
        // scales it with the value, from 5e-10 at 0.5 to 2e-6 at 2000.
        EXPECT_NEAR(layout.ValueAt(QJ_AxisSide::Bottom, layout.PixelOf(QJ_AxisSide::Bottom, value)), value, 1e-9);
    }
    for (const double value : {0.5, 1.0, 30.0, 2000.0}) {
        EXPECT_NEAR(layout.ValueAt(QJ_AxisSide::Left, layout.PixelOf(QJ_AxisSide::Left, value)), value, value * 1e-9);
    }
    // Ten times the value is the same distance up anywhere on a Log10 axis.
    const double decade = layout.PixelOf(QJ_AxisSide::Left, 1) - layout.PixelOf(QJ_AxisSide::Left, 10);
    EXPECT_NEAR(layout.PixelOf(QJ_AxisSide::Left, 10) - layout.PixelOf(QJ_AxisSide::Left, 100), decade, 1e-9);
    // Pixel rows grow downwards, so the smaller value has the larger pixel and the difference is
    // positive.
    EXPECT_GT(decade, 0);
    // A value without a logarithm maps to NaN rather than to an edge pixel, so callers have to
    // test for it before converting to a whole pixel.
    EXPECT_TRUE(std::isnan(layout.PixelOf(QJ_AxisSide::Left, -1)));
    // Drawing gives the same layout as asking for it.
    QJ_RecordingDevice drawn;
    EXPECT_EQ(figure.Draw(drawn).layout.plot, plot);
}

TEST(FigureBehaviourTest, TopAndRightAxesRepeatTheirOppositeWithoutSeriesOfTheirOwn)
{
    QJ_Figure figure(640, 480);
    figure.ShowAxis(QJ_AxisSide::Top).ShowAxis(QJ_AxisSide::Right);
    figure.AddSeries("s", {3, 17}, {-40, 90});
    QJ_RecordingDevice device;
    const QJ_FigureLayout layout = figure.Layout(device);
    for (const auto &[side, opposite] :
         {std::pair{QJ_AxisSide::Top, QJ_AxisSide::Bottom}, std::pair{QJ_AxisSide::Right, QJ_AxisSide::Left}}) {
        const QJ_AxisTicks &a = layout.Axis(side).ticks;
        const QJ_AxisTicks &b = layout.Axis(opposite).ticks;
        EXPECT_TRUE(layout.Axis(side).shown);
        EXPECT_EQ(a.viewMin, b.viewMin);
        EXPECT_EQ(a.viewMax, b.viewMax);
        // Stops the test on unequal counts, since the loop indexes both tick lists by the size of
        // the first.
        ASSERT_EQ(a.major.size(), b.major.size());
        for (std::size_t i = 0; i < a.major.size(); ++i) {
            EXPECT_EQ(a.major[i].label, b.major[i].label);
        }
    }
    // A series of its own gives the right axis its own range.
    figure.AddSeries("r", {3, 17}, {1000, 5000}, QJ_SeriesKind::Line, {.yAxis = QJ_AxisSide::Right});
    const QJ_FigureLayout own = figure.Layout(device);
    // The left data ends at 90 and the right at 5000, so a range still shared between the two
    // sides would fail one of these checks.
    EXPECT_GE(own.Axis(QJ_AxisSide::Right).ticks.viewMax, 5000);
    EXPECT_LT(own.Axis(QJ_AxisSide::Left).ticks.viewMax, 1000);
}

}  // namespace
