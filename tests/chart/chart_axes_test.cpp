// The chart's axes: SetAxe over the plot size and range, and DrawAxes with its grid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/recording_device.h"

namespace {

using ::testing::IsEmpty;

// Plot area 100, 50, 499, 349: 400 x 300 pixels.
class ChartAxes : public testing::Test {
protected:
    // The corner pixels belong to the plot area, so its width is 499 - 100 + 1 = 400. The scale
    // takes both minima before both maxima. An axis widens 3 to 97 into 0 to 100, which reveals
    // which of the chart's ranges a call has touched.
    ChartAxes()
    {
        chart.SetDivoClip(100, 50, 499, 349);
        chart.SetDivoScale(3, 3, 97, 97);
    }

    // Replaces the computed minor ticks with chosen offsets from the start of the axis, so that a
    // test decides where grid lines fall. It has to follow SetAxe, which creates the axis and
    // would fill the list again.
    static void SetSubmarks(QJ_Axe &axis, std::initializer_list<int> positions)
    {
        axis.submarks->CleanList();
        for (const int position : positions) {
            axis.submarks->Add(position);
        }
    }

    // What QJ_Axes::DrawAxes itself records for these arguments, on the same chart.
    std::vector<QJ_Call> AxesCalls(loc origin, int mask, int xLength, int yLength)
    {
        // The record is emptied before and after, so the result holds just these calls and the
        // test's own drawing starts from nothing. Anything recorded earlier is lost.
        device.Clear();
        // The qualified name bypasses QJ_Chart::DrawAxes, which would put the grid in front.
        chart.QJ_Axes::DrawAxes(origin, mask, 0, 1, 1, 4, xLength, yLength, 0);
        std::vector<QJ_Call> calls = device.Calls();
        device.Clear();
        return calls;
    }

    static QJ_Call Pen(int paletteIndex, int style, int width)
    {
        return {QJ_CallKind::Pen, {static_cast<int>(QJ_PaletteColor(paletteIndex)), style, width}, ""};
    }
    static QJ_Call MoveTo(int x, int y) { return {QJ_CallKind::MoveTo, {x, y}, ""}; }
    static QJ_Call LineTo(int x, int y) { return {QJ_CallKind::LineTo, {x, y}, ""}; }

    // The declaration order matters: gdi is built on device and chart on gdi, and destruction runs
    // the other way round.
    QJ_RecordingDevice device;
    QJ_GDI gdi{&device};
    QJ_Chart chart{&gdi};
};

TEST_F(ChartAxes, HorizontalAxesTakeThePlotWidthAndTheXRange)
{
    for (const int type : {AXIS_BOTTOM, AXIS_TOP}) {
        SCOPED_TRACE(type);
        // The previous pass widened x to 0 to 100; without this reset the second pass could not
        // show that its axis widens anything.
        chart.SetDivoScale(3, 3, 97, 97);
        EXPECT_EQ(chart.SetAxe(type, 1, 0, LABELS_NUMERIC), 0);
        const QJ_Axe *axis = type == AXIS_BOTTOM ? chart.bottomAxis : chart.topAxis;
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->length, 400);
        EXPECT_EQ(axis->marks->itemCount, 11);
        EXPECT_EQ(chart.xMin, 0) << "the axis widens the chart's own range";
        EXPECT_EQ(chart.xMax, 100);
        EXPECT_EQ(chart.yMin, 3);
        EXPECT_EQ(chart.yMax, 97);
    }
}

TEST_F(ChartAxes, EveryOtherTypeTakesThePlotHeightAndTheYRange)
{
    // Type 3 has no slot, yet it goes the same way as left and right: the call returns 0 and
    // widens the y range.
    for (const int type : {AXIS_LEFT, AXIS_RIGHT, 3}) {
        SCOPED_TRACE(type);
        chart.SetDivoScale(3, 3, 97, 97);
        EXPECT_EQ(chart.SetAxe(type, 1, 0, LABELS_NUMERIC), 0);
        EXPECT_EQ(chart.yMin, 0);
        EXPECT_EQ(chart.yMax, 100);
        EXPECT_EQ(chart.xMin, 3);
        EXPECT_EQ(chart.xMax, 97);
    }
    ASSERT_NE(chart.leftAxis, nullptr);
    ASSERT_NE(chart.rightAxis, nullptr);
    EXPECT_EQ(chart.leftAxis->length, 300);
    EXPECT_EQ(chart.rightAxis->length, 300);
    EXPECT_EQ(chart.bottomAxis, nullptr) << "type 3 fills no slot";
    EXPECT_EQ(chart.topAxis, nullptr);
}

TEST_F(ChartAxes, ReturnsWhatTheAxisSetReturns)
{
    chart.SetDivoScale(5, 3, 5, 97);
    EXPECT_EQ(chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC), -1);
    EXPECT_EQ(chart.errorCode, 0) << "a rejected axis does not mark the chart";
    // Equal x bounds, 5 and 5, are refused, but the axis object is in its slot all the same,
    // without marks.
    ASSERT_NE(chart.bottomAxis, nullptr);
    EXPECT_EQ(chart.bottomAxis->marks->itemCount, 0);

    chart.SetDivoClip(100, 50, 99, 349);  // no pixel wide
    chart.SetDivoScale(3, 3, 97, 97);
    // The width is now 99 - 100 + 1 = 0, which rules out a horizontal axis only; a vertical one
    // takes its length from the 300 rows.
    EXPECT_EQ(chart.SetAxe(AXIS_TOP, 1, 0, LABELS_NUMERIC), -1);
    EXPECT_EQ(chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC), 0);
}

TEST_F(ChartAxes, DrawsTheGridAtTheMinorTicksThenTheAxes)
{
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    SetSubmarks(*chart.bottomAxis, {0, 100, 200, 300});
    SetSubmarks(*chart.leftAxis, {0, 60, 120});
    // Taken before the drawing under test, since AxesCalls empties the record.
    const std::vector<QJ_Call> axes = AxesCalls(loc(100, 350), 3, 400, 300);

    chart.DrawAxes(0, 1, QJ_PEN_DOT, 7, 1, 4, 3, 0);

    // One pen serves all grid lines, the vertical ones first. A bottom tick of 100 gives column
    // 100 + 100 = 200, and a left tick of 60 gives row 350 - 60 = 290. Ticks at 0 get no line, as
    // it would fall on an axis.
    std::vector<QJ_Call> expected = {
        Pen(7, QJ_PEN_DOT, 1), MoveTo(200, 50),  LineTo(200, 349), MoveTo(300, 50),  LineTo(300, 349), MoveTo(400, 50),
        LineTo(400, 349),      MoveTo(100, 290), LineTo(499, 290), MoveTo(100, 230), LineTo(499, 230),
    };
    expected.insert(expected.end(), axes.begin(), axes.end());
    EXPECT_EQ(device.Calls(), expected) << QJ_FormatCalls(device.Calls());

    // The origin lies one row below the plot area: the bottom axis line runs along row 350.
    const auto lines = device.CallsOf({QJ_CallKind::MoveTo, QJ_CallKind::LineTo});
    // The five grid lines take entries 0 to 9, so the first axis line is found at 10 and 11.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[10], MoveTo(100, 350));
    EXPECT_EQ(lines[11], LineTo(500, 350));
}

TEST_F(ChartAxes, GridStyleMinusOneDrawsOnlyTheAxes)
{
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_TOP, 1, 0, LABELS_NUMERIC);
    const std::vector<QJ_Call> axes = AxesCalls(loc(100, 350), 15, 400, 300);
    // Two empty records would also compare equal, so the expected one must hold something.
    ASSERT_FALSE(axes.empty());
    chart.DrawAxes(0, 1, -1, 7, 1, 4, 15, 0);
    EXPECT_EQ(device.Calls(), axes) << QJ_FormatCalls(device.Calls());
}

TEST_F(ChartAxes, WithoutABottomOrLeftAxisTheOthersAreDrawnWithoutGrid)
{
    const struct {
        bool bottom, left;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "bottom " << c.bottom << " left " << c.left);
        // A fresh chart for each case, because an axis set in an earlier pass would stay in its
        // slot and bring the grid back.
        QJ_Chart partial(&gdi);
        partial.SetDivoClip(100, 50, 499, 349);
        partial.SetDivoScale(3, 3, 97, 97);
        if (c.bottom) {
            partial.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
        }
        if (c.left) {
            partial.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
        }
        partial.SetAxe(AXIS_TOP, 1, 0, LABELS_NUMERIC);
        partial.SetAxe(AXIS_RIGHT, 1, 0, LABELS_NUMERIC);

        device.Clear();
        partial.QJ_Axes::DrawAxes(loc(100, 350), 15, 0, 1, 1, 4, 400, 300, 0);
        const std::vector<QJ_Call> expected = device.Calls();
        device.Clear();
        partial.DrawAxes(0, 1, QJ_PEN_DOT, 7, 1, 4, 15, 0);
        EXPECT_EQ(device.Calls(), expected) << QJ_FormatCalls(device.Calls());

        // The top axis runs along row 50 and the right axis along column 500.
        const auto lines = device.CallsOf({QJ_CallKind::MoveTo, QJ_CallKind::LineTo});
        EXPECT_NE(std::find(lines.begin(), lines.end(), MoveTo(100, 50)), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), MoveTo(500, 350)), lines.end());
    }
}

// With the left edge at INT_MAX - 10, tick 5 gives INT_MAX - 5, while tick 100 would overflow and
// stops at INT_MAX. On the left axis the row 350 + INT_MAX stops there too.
TEST_F(ChartAxes, GridPositionsSaturateAtTheEndOfTheIntRange)
{
    constexpr int intMax = std::numeric_limits<int>::max();
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    SetSubmarks(*chart.bottomAxis, {0, 5, 100});
    SetSubmarks(*chart.leftAxis, {0, -intMax});
    chart.SetDivoClip(intMax - 10, 50, intMax, 349);
    // The axis mask is 0 here, which leaves the axes out, so the record holds the grid alone.
    chart.DrawAxes(0, 1, QJ_PEN_DOT, 7, 1, 4, 0, 0);
    const std::vector<QJ_Call> expected = {
        Pen(7, QJ_PEN_DOT, 1), MoveTo(intMax - 5, 50),      LineTo(intMax - 5, 349), MoveTo(intMax, 50),
        LineTo(intMax, 349),   MoveTo(intMax - 10, intMax), LineTo(intMax, intMax),
    };
    EXPECT_EQ(device.Calls(), expected) << QJ_FormatCalls(device.Calls());
}

TEST_F(ChartAxes, WithoutAnyAxisNothingIsDrawn)
{
    // Not even the grid pen may be selected, although a grid style and all four axes are asked
    // for.
    chart.DrawAxes(0, 1, QJ_PEN_DOT, 7, 1, 4, 15, 0);
    EXPECT_THAT(device.Calls(), IsEmpty());
}

}  // namespace
