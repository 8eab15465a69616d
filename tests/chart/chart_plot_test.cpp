// Series plotting: connector and marker calls, clustered and stacked bars, per-point colours, the
// zero cross, missing and far points, and the installation of markers and connectors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "chart_test_support.h"
#include "qj_divo/device/recording_device.h"
#include "support/list_readers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A chart over the example area with a recording marker of size 10 and a recording connector.
class ChartPlot : public testing::Test {
protected:
    // The entry at index n of seriesTypes is the type the marker reports for series n. With the
    // default empty list, series plot as plain points.
    explicit ChartPlot(std::vector<int> seriesTypes = {})
    {
        SetExampleArea(chart);
        // SetMarker and SetConnector hand ownership to the chart, so the fixture keeps plain
        // pointers for reading the recorded calls and must not delete them.
        marker = new RecordingMarker(&gdi, 10, std::move(seriesTypes));
        connector = new RecordingConnector(&gdi);
        chart.SetMarker(marker);
        chart.SetConnector(connector);
    }

    // Plots one point of series at (x, y) with the shared bar offsets.
    void PlotPoint(int series, double x, double y) { chart.PlotData(series, &x, &y, 1, barOffsets); }

    // The order of these members matters. Members are destroyed in reverse, so the chart goes
    // first, taking its marker and connector with it, while the gdi and the device they point to
    // still exist.
    QJ_RecordingDevice device;
    QJ_GDI gdi{&device};
    QJ_Chart chart{&gdi};
    RecordingMarker *marker;
    RecordingConnector *connector;
    // One pair for one point: slot 0 is for bars below zero, slot 1 for bars at or above it.
    // Clustered series count bars here and stacked series add up signed pixels, so a test that
    // mixes both kinds has to allow for the units.
    int barOffsets[2] = {0, 0};
};

// The example area has 10 pixels per x unit and 2 per y unit, so (5, 25) falls on column 100 + 15
// * 10 = 250 and row 349 - 75 * 2 = 199. The zero row is 349 - 50 * 2 = 249.
TEST_F(ChartPlot, PlainSeriesJoinsConsecutivePointsThenMarksEach)
{
    const double x[] = {0, 5, 10};
    const double y[] = {0, 25, 50};
    chart.PlotData(3, x, y, 3, nullptr);

    // The first point has no predecessor and is joined to itself. Three points therefore give
    // three connector calls, not two.
    EXPECT_THAT(connector->calls, ElementsAre(ConnectorCall{{200, 249}, {200, 249}, 3, nullptr},
                                              ConnectorCall{{200, 249}, {250, 199}, 3, nullptr},
                                              ConnectorCall{{250, 199}, {300, 149}, 3, nullptr}));
    EXPECT_THAT(marker->calls,
                ElementsAre(MarkerCall{{200, 249}, 3, {}, nullptr}, MarkerCall{{250, 199}, 3, {}, nullptr},
                            MarkerCall{{300, 149}, 3, {}, nullptr}));
    // The type is asked once per point, not once per call.
    EXPECT_THAT(marker->typeQueries, ElementsAre(3, 3, 3));
    EXPECT_EQ(marker->shortFormCalls, 0);
    EXPECT_THAT(device.Calls(), IsEmpty()) << "the chart itself sets no pen and draws nothing";
}

// Series 0 to 2 are clustered and 3 to 6 stacked. A series number beyond this list, such as 7, is
// reported as plain.
class ChartPlotBars : public ChartPlot {
protected:
    ChartPlotBars()
        : ChartPlot({SERIES_CLUSTERED, SERIES_CLUSTERED, SERIES_CLUSTERED, SERIES_STACKED, SERIES_STACKED,
                     SERIES_STACKED, SERIES_STACKED})
    {
    }
};

// A bar's centre is moved half a marker size, 5 pixels, away from the point: right at or above
// zero, left below it. Each earlier bar on the same side adds a full 10 pixels. Series 1 thus
// lands on 250 - 5 = 245 and series 2 on 250 - 5 - 10 = 235, while series 0 is alone on its side
// at 255.
TEST_F(ChartPlotBars, ClusteredBarsGoSideBySideAndCountTheirSide)
{
    PlotPoint(0, 5, 25);
    PlotPoint(1, 5, -25);
    PlotPoint(2, 5, -10);

    // The record in braces starts with the side, 1 or -1, and ends with the row the bar stands on,
    // here the zero row 249. Its second number drops to 0 for the second bar below zero.
    EXPECT_THAT(marker->calls, ElementsAre(MarkerCall{{255, 199}, 0, {1, 1, 1, 249}, nullptr},
                                           MarkerCall{{245, 299}, 1, {-1, 1, 1, 249}, nullptr},
                                           MarkerCall{{235, 269}, 2, {-1, 0, 1, 249}, nullptr}));
    // Two bars were counted below zero and one above.
    EXPECT_THAT(barOffsets, ElementsAre(2, 1));
    // Connectors join the points where they fall, not where the bars are moved to.
    EXPECT_THAT(connector->calls, ElementsAre(ConnectorCall{{250, 199}, {250, 199}, 0, nullptr},
                                              ConnectorCall{{250, 299}, {250, 299}, 1, nullptr},
                                              ConnectorCall{{250, 269}, {250, 269}, 2, nullptr}));
}

// Two bars are taken as already present on the upper side, so this one is centred on 250 + 5 + 2 *
// 10 = 275 and the count goes to 3.
TEST_F(ChartPlotBars, FurtherClusteredBarsMoveOneBarWidthEach)
{
    barOffsets[1] = 2;
    PlotPoint(0, 5, 0);  // exactly 0 counts as the side at or above zero
    EXPECT_THAT(marker->calls, ElementsAre(MarkerCall{{275, 249}, 0, {1, 1, 1, 249}, nullptr}));
    EXPECT_THAT(barOffsets, ElementsAre(0, 3));
}

// Stacked bars keep the half-bar shift but move along y instead of sideways. The value 10 alone
// falls on row 229, 20 pixels above zero. On top of the 50 pixels of series 3 it reaches row 179
// and stands on row 199. Below zero the stack grows downwards: row 269 becomes 319, with its base
// on 299.
TEST_F(ChartPlotBars, StackedBarsRestOnWhatIsStackedOnTheirSide)
{
    PlotPoint(3, 5, 25);
    PlotPoint(4, 5, 10);
    // 50 pixels for the value 25 plus 20 for the value 10.
    EXPECT_EQ(barOffsets[1], 70);
    PlotPoint(5, 5, -25);
    PlotPoint(6, 5, -10);
    // Heights below zero are stored as negative pixels: -50 - 20.
    EXPECT_EQ(barOffsets[0], -70);

    EXPECT_THAT(marker->calls, ElementsAre(MarkerCall{{255, 199}, 3, {1, 1, 1, 249}, nullptr},
                                           MarkerCall{{255, 179}, 4, {1, 1, 1, 199}, nullptr},
                                           MarkerCall{{245, 299}, 5, {-1, 1, 1, 249}, nullptr},
                                           MarkerCall{{245, 319}, 6, {-1, 1, 0, 299}, nullptr}));
}

// Point i uses slots 2 * i and 2 * i + 1, so the array needs two ints per point. The value -25 at
// index 1 therefore writes -50 to slot 2, and 50 at index 2 writes 100 to slot 5.
TEST_F(ChartPlotBars, BarOffsetsArePerPoint)
{
    const double x[] = {0, 5, 10};
    const double y[] = {25, -25, 50};
    int offsets[6] = {0, 0, 0, 0, 0, 0};
    chart.PlotData(3, x, y, 3, offsets);
    EXPECT_THAT(offsets, ElementsAre(0, 50, -50, 0, 0, 100));
}

TEST_F(ChartPlotBars, BarRecordIsPassedOnToPlainPointsOfTheSameCall)
{
    // Series 7 reports plain; the record starts as four zeros.
    PlotPoint(7, 5, 25);
    // A plain point stays on its own column, 250, without the half-bar shift.
    EXPECT_THAT(marker->calls, ElementsAre(MarkerCall{{250, 199}, 7, {0, 0, 0, 0}, nullptr}));
    EXPECT_THAT(barOffsets, ElementsAre(0, 0)) << "plain series leave the offsets alone";
}

// Both points share column 250, yet neither is moved for the other. Without an array nothing is
// carried from point to point or from one call to the next, so bars behave as if their offsets
// were 0.
TEST_F(ChartPlotBars, WithoutBarOffsetsEveryBarIsTheFirstAtItsPoint)
{
    const double x[] = {5, 5};
    const double y[] = {25, -25};
    chart.PlotData(0, x, y, 2, nullptr);
    chart.PlotData(3, x, y, 2, nullptr);
    EXPECT_THAT(marker->calls, ElementsAre(MarkerCall{{255, 199}, 0, {1, 1, 1, 249}, nullptr},
                                           MarkerCall{{245, 299}, 0, {-1, 1, 1, 249}, nullptr},
                                           MarkerCall{{255, 199}, 3, {1, 1, 1, 249}, nullptr},
                                           MarkerCall{{245, 299}, 3, {-1, 1, 1, 249}, nullptr}));
}

// Each step starts from an offset at the end of the int range, where ordinary int arithmetic would
// overflow, which is undefined behaviour. The results have to stop at the nearest end instead.
TEST_F(ChartPlotBars, BarArithmeticSaturatesAtTheEndsOfTheIntRange)
{
    barOffsets[0] = intMin;
    barOffsets[1] = intMax;
    PlotPoint(0, 5, 25);  // clustered: moved by 5 + intMax * 10 pixels
    EXPECT_THAT(marker->calls.back(), (MarkerCall{{intMax, 199}, 0, {1, 1, 1, 249}, nullptr}));
    // The count is already at the top, and adding one more bar leaves it there.
    EXPECT_EQ(barOffsets[1], intMax);

    PlotPoint(3, 5, 25);  // stacked on intMax pixels
    // 199 - intMax and 249 - intMax still fit in an int, so these two rows are exact. Only the new
    // offset, intMax + 50, has to be held back.
    EXPECT_THAT(marker->calls.back(), (MarkerCall{{255, 199 - intMax}, 3, {1, 1, 1, 249 - intMax}, nullptr}));
    EXPECT_EQ(barOffsets[1], intMax);

    PlotPoint(5, 5, -25);  // hanging below intMin pixels
    // Subtracting intMin from rows 299 and 249 goes beyond intMax, so the bar's end and its base
    // both become intMax.
    EXPECT_THAT(marker->calls.back(), (MarkerCall{{245, intMax}, 5, {-1, 1, 0, intMax}, nullptr}));
    EXPECT_EQ(barOffsets[0], intMin);
}

// While pointColors is set, markers and connectors receive the index of the point in place of the
// series number, together with the list itself. Nothing is added to the list here, as the expected
// calls name only its address.
TEST_F(ChartPlot, PointColorsGiveEveryCallThePointIndexForOneCall)
{
    QJ_List colors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    const double x[] = {0, 5, 10};
    const double y[] = {0, 25, 50};
    chart.pointColors = &colors;
    chart.PlotData(4, x, y, 3, nullptr);
    // PlotData clears the pointer when it is done, so a caller must set it again before each call
    // that should colour by point.
    EXPECT_EQ(chart.pointColors, nullptr);

    EXPECT_THAT(connector->calls, ElementsAre(ConnectorCall{{200, 249}, {200, 249}, 0, &colors},
                                              ConnectorCall{{200, 249}, {250, 199}, 1, &colors},
                                              ConnectorCall{{250, 199}, {300, 149}, 2, &colors}));
    EXPECT_THAT(marker->calls,
                ElementsAre(MarkerCall{{200, 249}, 0, {}, &colors}, MarkerCall{{250, 199}, 1, {}, &colors},
                            MarkerCall{{300, 149}, 2, {}, &colors}));
    EXPECT_THAT(marker->typeQueries, ElementsAre(4, 4, 4)) << "the series type is asked for the series";

    // With the pointer cleared, the next call passes series 4 again and no list.
    chart.PlotData(4, x, y, 1, nullptr);
    EXPECT_EQ(marker->calls.back(), (MarkerCall{{200, 249}, 4, {}, nullptr}));
    EXPECT_EQ(connector->calls.back(), (ConnectorCall{{200, 249}, {200, 249}, 4, nullptr}));
}

// An early return must still clear pointColors. Otherwise the list meant for this call would
// colour the next one.
TEST_F(ChartPlot, NothingIsDrawnOrReadWithoutPointsButPointColorsAreCleared)
{
    // Zero-length arrays: the sanitizer reports any read of them.
    const auto none = std::make_unique<double[]>(0);
    QJ_List colors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    // The pointer is set afresh in each pass because the previous call cleared it. The most
    // negative int is included because negating or doubling it would overflow.
    for (const int count : {0, -1, intMin}) {
        SCOPED_TRACE(count);
        chart.pointColors = &colors;
        chart.PlotData(0, none.get(), none.get(), count, nullptr);
        EXPECT_EQ(chart.pointColors, nullptr);
    }
    // Either array may be null even with a positive count. The other one holds real values, so a
    // check of just one pointer would not be enough.
    const double values[] = {1, 2};
    chart.PlotData(0, nullptr, values, 2, nullptr);
    chart.PlotData(0, values, nullptr, 2, nullptr);
    EXPECT_THAT(marker->calls, IsEmpty());
    EXPECT_THAT(connector->calls, IsEmpty());
    // The marker is not even asked for the series type, so the call ends before it looks at a
    // point.
    EXPECT_THAT(marker->typeQueries, IsEmpty());
}

// In turn, the x range is empty, the y range is empty, a limit is NaN and a limit is infinite. One
// bad axis is enough to stop the drawing, though the points themselves are finite.
TEST_F(ChartPlot, NothingIsDrawnOverAnEmptyOrNonFiniteRange)
{
    const double x[] = {0, 5};
    const double y[] = {0, 25};
    const struct {
        double xMin, yMin, xMax, yMax;
    } ranges[] = {{5, -50, 5, 100}, {-10, 3, 30, 3}, {nan, -50, 30, 100}, {-10, -50, 30, inf}};
    QJ_List colors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const auto &r : ranges) {
        SCOPED_TRACE(testing::Message() << r.xMin << " " << r.yMin << " " << r.xMax << " " << r.yMax);
        chart.SetDivoScale(r.xMin, r.yMin, r.xMax, r.yMax);
        chart.pointColors = &colors;
        chart.PlotData(0, x, y, 2, nullptr);
        EXPECT_EQ(chart.pointColors, nullptr);
        // The recorded calls are not cleared between passes, so a single drawing in an early pass
        // also fails the later ones.
        EXPECT_THAT(marker->calls, IsEmpty());
        EXPECT_THAT(connector->calls, IsEmpty());
    }
}

// A marker and a connector are installed and the plot area is one pixel, so the data range is what
// stops the drawing: it is NaN until SetDivoScale or CalcScale sets it.
TEST(ChartPlotUnset, ANewChartHasNoRangeToDrawOver)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    auto *marker = new RecordingMarker(&gdi, 10);
    auto *connector = new RecordingConnector(&gdi);
    chart.SetMarker(marker);
    chart.SetConnector(connector);
    const double x[] = {0};
    chart.PlotData(0, x, x, 1, nullptr);
    chart.DrawCross(3, 2);
    EXPECT_THAT(marker->calls, IsEmpty());
    EXPECT_THAT(connector->calls, IsEmpty());
    EXPECT_THAT(device.Calls(), IsEmpty());
}

// PlotData needs both objects and draws nothing with just one of them. The arrays have no elements
// although the count is 3, so looking at the first point would already read out of bounds.
TEST(ChartPlotUninstalled, NothingIsDrawnOrReadWithoutMarkerOrConnector)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto none = std::make_unique<double[]>(0);
    QJ_List colors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const bool withMarker : {false, true}) {
        SCOPED_TRACE(withMarker);
        // The chart is created inside the loop, so it owns just the one object of this pass and
        // keeps it alive until the checks at the end of the pass are done.
        QJ_Chart chart(&gdi);
        SetExampleArea(chart);
        RecordingMarker *marker = nullptr;
        RecordingConnector *connector = nullptr;
        if (withMarker) {
            chart.SetMarker(marker = new RecordingMarker(&gdi, 10));
        } else {
            chart.SetConnector(connector = new RecordingConnector(&gdi));
        }
        chart.pointColors = &colors;
        chart.PlotData(0, none.get(), none.get(), 3, nullptr);
        EXPECT_EQ(chart.pointColors, nullptr);
        if (marker != nullptr) {
            EXPECT_THAT(marker->calls, IsEmpty());
            EXPECT_THAT(marker->typeQueries, IsEmpty());
        }
        if (connector != nullptr) {
            EXPECT_THAT(connector->calls, IsEmpty());
        }
    }
    EXPECT_THAT(device.Calls(), IsEmpty());
}

// The points at indices 1, 3 and 6 have a NaN or infinite coordinate and are skipped without
// asking for a marker or connector. The point after a gap starts a new line and is joined to
// itself, as at (250, 199) and (350, 149). The points at x 15 and 20 are neighbours, so they are
// joined.
TEST_F(ChartPlot, NonFinitePointsAreMissingAndBreakTheLine)
{
    const double x[] = {0, 2, 5, 10, 15, 20, nan};
    const double y[] = {0, nan, 25, inf, 50, 75, 10};
    chart.PlotData(1, x, y, 7, nullptr);

    EXPECT_THAT(connector->calls, ElementsAre(ConnectorCall{{200, 249}, {200, 249}, 1, nullptr},
                                              ConnectorCall{{250, 199}, {250, 199}, 1, nullptr},
                                              ConnectorCall{{350, 149}, {350, 149}, 1, nullptr},
                                              ConnectorCall{{350, 149}, {400, 99}, 1, nullptr}));
    EXPECT_THAT(marker->calls,
                ElementsAre(MarkerCall{{200, 249}, 1, {}, nullptr}, MarkerCall{{250, 199}, 1, {}, nullptr},
                            MarkerCall{{350, 149}, 1, {}, nullptr}, MarkerCall{{400, 99}, 1, {}, nullptr}));
}

// Indices count array positions, not drawn points. With index 0 missing, the first drawn point
// still gets 1, so colours stay with their data.
TEST_F(ChartPlot, MissingPointsKeepTheirIndexForPointColors)
{
    QJ_List colors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    const double x[] = {nan, 5, 10};
    const double y[] = {0, 25, 50};
    chart.pointColors = &colors;
    chart.PlotData(0, x, y, 3, nullptr);
    EXPECT_THAT(connector->calls, ElementsAre(ConnectorCall{{250, 199}, {250, 199}, 1, &colors},
                                              ConnectorCall{{250, 199}, {300, 149}, 2, &colors}));
    EXPECT_THAT(marker->calls,
                ElementsAre(MarkerCall{{250, 199}, 1, {}, &colors}, MarkerCall{{300, 149}, 2, {}, &colors}));
}

// The missing point leaves slots 0 and 1 alone, and the bar at index 1 is counted in slot 3. The
// type is asked just once, for the point that is present.
TEST_F(ChartPlotBars, MissingBarPointsLeaveTheirOffsets)
{
    const double x[] = {5, 10};
    const double y[] = {nan, 25};
    int offsets[4] = {0, 0, 0, 0};
    chart.PlotData(0, x, y, 2, offsets);
    EXPECT_THAT(offsets, ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(marker->typeQueries, ElementsAre(0));
}

TEST_F(ChartPlot, FarPointsAreClampedIntoTheIntRange)
{
    const double x[] = {1e300, -1e300, 5};
    const double y[] = {-1e300, 1e300, 25};
    chart.PlotData(0, x, y, 3, nullptr);
    // A large x saturates at intMax. A very low y also gives intMax, since rows grow downwards.
    const loc far(intMax, intMax);
    // On the low side the offset saturates at intMin first and the left edge, 100, is added
    // afterwards, so the column is not intMin itself. The row is the bottom edge, 349, minus a
    // saturated offset.
    const loc farOther(intMin + 100, 349 - intMax);
    EXPECT_THAT(connector->calls,
                ElementsAre(ConnectorCall{far, far, 0, nullptr}, ConnectorCall{far, farOther, 0, nullptr},
                            ConnectorCall{farOther, {250, 199}, 0, nullptr}));
    EXPECT_THAT(marker->calls, ElementsAre(MarkerCall{far, 0, {}, nullptr}, MarkerCall{farOther, 0, {}, nullptr},
                                           MarkerCall{{250, 199}, 0, {}, nullptr}));
}

// The pen DrawCross sets: SetPen16(color, 0, width).
QJ_Call PenCall(int paletteIndex, int width)
{
    // The colour comes from the palette function rather than a literal, so the expectation follows
    // the palette.
    return {QJ_CallKind::Pen, {static_cast<int>(QJ_PaletteColor(paletteIndex)), 0, width}, ""};
}

// A zero line whose value is outside the range is drawn on the nearest edge of the plot area. A y
// range of 20 to 100 puts it on the bottom row, 349, and an x range of -30 to -10 on the right
// column, 499. No marker or connector is installed, as the cross needs neither.
TEST(ChartCross, DrawsTheZeroLinesAcrossThePlotArea)
{
    const struct {
        double xMin, yMin, xMax, yMax;
        int zeroColumn, zeroRow;
    } cases[] = {
        {-10, -50, 30, 100, 200, 249},
        {-10, 20, 30, 100, 200, 349},
        {-30, -50, -10, 100, 499, 249},
        {5, -100, 30, -20, 100, 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMin << " " << c.yMin << " " << c.xMax << " " << c.yMax);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        QJ_Chart chart(&gdi);
        chart.SetDivoClip(100, 50, 499, 349);
        chart.SetDivoScale(c.xMin, c.yMin, c.xMax, c.yMax);
        chart.DrawCross(3, 2);
        // The whole sequence is compared: the pen comes first, since lines use the pen current
        // when they are drawn, then the horizontal line and then the vertical one.
        const std::vector<QJ_Call> expected = {
            PenCall(3, 2),
            {QJ_CallKind::MoveTo, {100, c.zeroRow}, ""},
            {QJ_CallKind::LineTo, {499, c.zeroRow}, ""},
            {QJ_CallKind::MoveTo, {c.zeroColumn, 50}, ""},
            {QJ_CallKind::LineTo, {c.zeroColumn, 349}, ""},
        };
        EXPECT_EQ(device.Calls(), expected) << QJ_FormatCalls(device.Calls());
    }
}

// Not even the pen is set, so a refused cross leaves the device's state as it was. In the second
// range both y limits are 0; zero lies on it, but a range without length still gives no scale.
TEST(ChartCross, DrawsNothingOverAnEmptyOrNonFiniteRange)
{
    const struct {
        double xMin, yMin, xMax, yMax;
    } ranges[] = {{5, -50, 5, 100}, {-10, 0, 30, 0}, {nan, -50, 30, 100}, {-10, -inf, 30, 100}};
    for (const auto &r : ranges) {
        SCOPED_TRACE(testing::Message() << r.xMin << " " << r.yMin << " " << r.xMax << " " << r.yMax);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        QJ_Chart chart(&gdi);
        chart.SetDivoClip(100, 50, 499, 349);
        chart.SetDivoScale(r.xMin, r.yMin, r.xMax, r.yMax);
        chart.DrawCross(3, 2);
        EXPECT_THAT(device.Calls(), IsEmpty()) << QJ_FormatCalls(device.Calls());
    }
}

TEST(ChartInstall, ReplacingDestroysTheOldObjectOnce)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // These counters are declared outside the block because the chart's destructor still changes
    // them when the block ends.
    int firstMarkerGone = 0, secondMarkerGone = 0, firstConnectorGone = 0, secondConnectorGone = 0;
    {
        QJ_Chart chart(&gdi);
        auto *firstMarker = new RecordingMarker(&gdi, 10, {}, &firstMarkerGone);
        auto *firstConnector = new RecordingConnector(&gdi, &firstConnectorGone);
        chart.SetMarker(firstMarker);
        chart.SetConnector(firstConnector);

        // Installing the same pointer again must not delete it first, or the chart would be left
        // holding a destroyed object.
        chart.SetMarker(firstMarker);
        chart.SetConnector(firstConnector);
        EXPECT_EQ(firstMarkerGone, 0) << "installing the installed marker keeps it";
        EXPECT_EQ(firstConnectorGone, 0);
        EXPECT_EQ(chart.marker, firstMarker);
        EXPECT_EQ(chart.connector, firstConnector);

        auto *secondMarker = new RecordingMarker(&gdi, 10, {}, &secondMarkerGone);
        auto *secondConnector = new RecordingConnector(&gdi, &secondConnectorGone);
        chart.SetMarker(secondMarker);
        chart.SetConnector(secondConnector);
        EXPECT_EQ(firstMarkerGone, 1);
        EXPECT_EQ(firstConnectorGone, 1);
        EXPECT_EQ(chart.marker, secondMarker);
        EXPECT_EQ(chart.connector, secondConnector);
    }
    // The first pair stays at 1 after the chart is gone, which shows that replaced objects are not
    // deleted a second time.
    EXPECT_EQ(firstMarkerGone, 1);
    EXPECT_EQ(firstConnectorGone, 1);
    EXPECT_EQ(secondMarkerGone, 1) << "the chart destroys its marker";
    EXPECT_EQ(secondConnectorGone, 1) << "the chart destroys its connector";
}

// A chart owns its marker, connector and axes, so it is never copied.
static_assert(!std::is_copy_constructible_v<QJ_Chart> && !std::is_copy_assignable_v<QJ_Chart>);

TEST(ChartInstall, InstallingNullDestroysAndLeavesNone)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    int markerGone = 0, connectorGone = 0;
    QJ_Chart chart(&gdi);
    chart.SetMarker(new RecordingMarker(&gdi, 10, {}, &markerGone));
    chart.SetConnector(new RecordingConnector(&gdi, &connectorGone));
    // Null is how a caller removes the installed object: the old one is destroyed at once, not
    // when the chart goes.
    chart.SetMarker(nullptr);
    chart.SetConnector(nullptr);
    EXPECT_EQ(markerGone, 1);
    EXPECT_EQ(connectorGone, 1);
    EXPECT_EQ(chart.marker, nullptr);
    EXPECT_EQ(chart.connector, nullptr);
    // With nothing installed there is nothing left to destroy, and the count stays at 1.
    chart.SetMarker(nullptr);
    EXPECT_EQ(markerGone, 1);
}

// The chart is held by pointer so that its destructor can be run before the last check. With no
// marker, connector or axis set, the destructor has to cope with null in all of them and draw
// nothing.
TEST(ChartInstall, ANewChartHoldsNothingAndIsDestroyedCleanly)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    auto chart = std::make_unique<QJ_Chart>(&gdi);
    EXPECT_EQ(chart->errorCode, 0);
    EXPECT_EQ(chart->gdi, &gdi);
    EXPECT_EQ(chart->pointColors, nullptr);
    EXPECT_EQ(chart->marker, nullptr);
    EXPECT_EQ(chart->connector, nullptr);
    EXPECT_EQ(chart->bottomAxis, nullptr);
    EXPECT_EQ(chart->leftAxis, nullptr);
    EXPECT_EQ(chart->topAxis, nullptr);
    EXPECT_EQ(chart->rightAxis, nullptr);
    EXPECT_EQ(chart->clipLeft, 0);
    EXPECT_EQ(chart->clipTop, 0);
    EXPECT_EQ(chart->clipRight, 0);
    EXPECT_EQ(chart->clipBottom, 0);
    chart.reset();
    EXPECT_THAT(device.Calls(), IsEmpty());
}

// The first argument goes to the marker's list and the second to the connector's. An object
// installed later does not receive earlier styles: the connector misses the pair (14, 1), so its
// list is shorter and its entries no longer line up with the marker's. Values such as -7 are
// stored without a range check.
TEST(ChartInstall, AddSeriesStyleAppendsToWhatIsInstalled)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    chart.AddSeriesStyle(1, 1);  // nothing installed: nothing happens

    auto *marker = new RecordingMarker(&gdi, 10);
    chart.SetMarker(marker);
    chart.AddSeriesStyle(14, 1);
    auto *connector = new RecordingConnector(&gdi);
    chart.SetConnector(connector);
    chart.AddSeriesStyle(3, 0);
    chart.AddSeriesStyle(-7, 9);

    EXPECT_THAT(qj_test::IntsOf(marker->markerTypes), ElementsAre(14, 3, -7));
    EXPECT_THAT(qj_test::IntsOf(connector->connectorTypes), ElementsAre(0, 9));
}

// The call leaves the installed objects, the area, the range and the style list alone. The checks
// sample each of these groups.
TEST(ChartInstall, SetCurrentColorChangesNothing)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    SetExampleArea(chart);
    auto *marker = new RecordingMarker(&gdi, 10);
    chart.SetMarker(marker);
    chart.SetCurrentColor();
    EXPECT_EQ(chart.marker, marker);
    EXPECT_EQ(chart.connector, nullptr);
    EXPECT_EQ(chart.clipLeft, 100);
    EXPECT_EQ(chart.clipBottom, 349);
    EXPECT_EQ(chart.xMin, -10);
    EXPECT_EQ(chart.yMax, 100);
    EXPECT_EQ(marker->markerTypes->itemCount, 0);
    EXPECT_THAT(device.Calls(), IsEmpty());
}

}  // namespace
