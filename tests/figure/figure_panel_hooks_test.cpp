// What a figure offers the panels of a grid: least margins, tick labels left out of one side, and
// the device that moves a panel's calls into its box.
#include <gtest/gtest.h>

#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/figure_panel_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

QJ_Figure Simple()
{
    QJ_Figure figure(400, 300);
    figure.AddSeries("", std::vector<double>{0, 10}, std::vector<double>{0, 5});
    return figure;
}

TEST(FigureHooks, LeastMarginsWidenThePlotAreasMarginsOnly)
{
    QJ_RecordingDevice device;
    const QJ_Rect natural = Simple().Layout(device).plot;
    QJ_Figure wide = Simple();
    // Left and top asked wider than they are; right and bottom narrower, which changes nothing.
    wide.SetMinimumMargins({1, natural.left + 40, natural.top + 25, 1});
    const QJ_Rect plot = wide.Layout(device).plot;
    EXPECT_EQ(plot.left, natural.left + 40);
    EXPECT_EQ(plot.top, natural.top + 25);
    EXPECT_EQ(plot.right, natural.right);
    EXPECT_EQ(plot.bottom, natural.bottom);
    // Negative margins are taken as none.
    wide.SetMinimumMargins({-50, -50, -50, -50});
    EXPECT_EQ(wide.Layout(device).plot, natural);
}

TEST(FigureHooks, TickLabelsLeftOutOfOneSideKeepTheTicks)
{
    QJ_RecordingDevice device;
    QJ_Figure figure = Simple();
    figure.ShowTickLabels(QJ_AxisSide::Bottom, false);
    const QJ_FigureLayout layout = figure.Layout(device);
    int below = 0;
    int beside = 0;
    for (const QJ_TextBox &text : layout.texts) {
        below += text.role == QJ_TextRole::TickLabel && text.box.top >= layout.plot.bottom ? 1 : 0;
        beside += text.role == QJ_TextRole::TickLabel && text.box.right <= layout.plot.left ? 1 : 0;
    }
    EXPECT_EQ(below, 0);
    EXPECT_GT(beside, 0);
    const QJ_AxisLayout &axis = layout.Axis(QJ_AxisSide::Bottom);
    EXPECT_TRUE(axis.shown);
    ASSERT_FALSE(axis.ticks.major.empty());
    // The room the labels took goes to the plot area.
    EXPECT_GT(layout.plot.bottom, Simple().Layout(device).plot.bottom);
}

TEST(PanelDevice, MovesEveryCallIntoTheBox)
{
    QJ_RecordingDevice target(14, 8);
    qj_figure::PanelDevice panel(target, 100, 50);
    const loc points[2] = {{1, 2}, {3, 4}};
    panel.Polyline(points, 2);
    panel.MoveTo(5, 6);
    panel.LineTo(7, 8);
    panel.TextOut(9, 10, "ab", 2);
    panel.SetPixel(-100, -50, 0xFF);
    EXPECT_EQ(panel.CurrentPosition(), loc(7, 8));
    EXPECT_EQ(panel.TextWidth("abc", 3), 24);
    const std::vector<QJ_Call> expected = {
        {QJ_CallKind::Polyline, {101, 52, 103, 54}},
        {QJ_CallKind::MoveTo, {105, 56}},
        {QJ_CallKind::LineTo, {107, 58}},
        {QJ_CallKind::TextOut, {109, 60}, "ab"},
        {QJ_CallKind::SetPixel, {0, 0, 0xFF}},
        {QJ_CallKind::TextWidth, {24}, "abc"},
    };
    EXPECT_EQ(target.Calls(), expected) << QJ_FormatCalls(target.Calls());
}

}  // namespace
