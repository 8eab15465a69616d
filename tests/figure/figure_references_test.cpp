// Reference lines and spans: lines across the plot at their values, spans beneath the series,
// labels inside the plot area clear of the legend and of each other, the view including the values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "qj_divo/device/recording_device.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

constexpr QJ_Color kLine = QJ_Color::Rgb(200, 0, 0);
constexpr QJ_Color kSpan = QJ_Color::Rgb(250, 230, 160);

TEST(FigureReferences, LinesCrossThePlotAtTheirValuesAndSpansLieBeneathTheSeries)
{
    QJ_Figure figure(400, 300);
    figure.SetGrid(QJ_Grid::None)
        .SetZeroLines(false)
        .AddSeries("walk", {0, 1, 2, 3, 4}, {1, 3, 2, 4, 3}, QJ_SeriesKind::Line, {.color = QJ_BLUE, .lineWidth = 1})
        .AddReferenceLine(QJ_AxisSide::Left, 3.5, "limit", kLine)
        .AddReferenceLine(QJ_AxisSide::Left, 6, {}, kLine)
        .AddSpan(QJ_AxisSide::Bottom, 1.5, 2.5, "window", kSpan);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    // The view reaches the line's value.
    EXPECT_GE(layout.Axis(QJ_AxisSide::Left).ticks.viewMax, 6);
    const int row = static_cast<int>(std::floor(layout.PixelOf(QJ_AxisSide::Left, 3.5)));
    int across = 0;
    for (int x = layout.plot.left; x < layout.plot.right; ++x) {
        across +=
            drawn.output.PixelAt(x, row) == kLine.Colorref() || drawn.output.PixelAt(x, row + 1) == kLine.Colorref();
    }
    // Across the plot but where the series crosses it.
    EXPECT_GE(across, layout.plot.Width() - 8);
    // The span fills its columns from top to bottom, and the series is drawn over it.
    const double middle = layout.PixelOf(QJ_AxisSide::Bottom, 2);
    EXPECT_EQ(drawn.output.PixelAt(static_cast<int>(middle), layout.plot.bottom - 3), kSpan.Colorref());
    EXPECT_EQ(drawn.output.PixelAt(static_cast<int>(layout.PixelOf(QJ_AxisSide::Bottom, 0.5)), layout.plot.bottom - 3),
              QJ_WHITE.Colorref());
    const int lineRow = static_cast<int>(std::floor(layout.PixelOf(QJ_AxisSide::Left, 2)));
    bool seriesOverSpan = false;
    for (int dy = -2; dy <= 2; ++dy) {
        seriesOverSpan =
            seriesOverSpan || drawn.output.PixelAt(static_cast<int>(middle), lineRow + dy) == QJ_BLUE.Colorref();
    }
    EXPECT_TRUE(seriesOverSpan);
}

TEST(FigureReferences, LabelsStayInsideThePlotClearOfTheLegendAndEachOther)
{
    QJ_Figure figure(480, 320);
    figure.AddSeries("one", {0, 1, 2, 3}, {1, 2, 1, 2}).AddSeries("two", {0, 1, 2, 3}, {2, 1, 2, 1});
    for (int i = 0; i < 6; ++i) {
        figure.AddReferenceLine(QJ_AxisSide::Left, 1 + 0.02 * i, "threshold " + std::to_string(i));
        figure.AddReferenceLine(QJ_AxisSide::Bottom, 0.5 + 0.01 * i, "event " + std::to_string(i));
    }
    QJ_RecordingDevice device(13, 7);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    std::vector<QJ_Rect> labels;
    for (const QJ_TextBox &text : result.layout.texts) {
        if (text.role == QJ_TextRole::ReferenceLabel) {
            EXPECT_TRUE(result.layout.plot.Contains(text.box)) << text.text;
            EXPECT_FALSE(text.box.Overlaps(result.layout.legend)) << text.text;
            labels.push_back(text.box);
        }
    }
    // Lines close together: some labels find no room, those placed never overlap.
    EXPECT_GE(labels.size(), 2u);
    EXPECT_LT(labels.size(), 12u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(labels[i].Overlaps(labels[j])) << i << " " << j;
        }
    }
}

TEST(FigureReferences, ValuesTheAxisCannotShowDrawNothing)
{
    QJ_Figure figure(400, 300);
    figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10)
        .AddSeries("one", {1, 2}, {10, 100})
        .AddReferenceLine(QJ_AxisSide::Left, -5, "below zero")
        .AddReferenceLine(QJ_AxisSide::Bottom, NAN, "missing");
    QJ_RecordingDevice device(13, 7);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    for (const QJ_TextBox &text : result.layout.texts) {
        EXPECT_NE(text.role, QJ_TextRole::ReferenceLabel) << text.text;
    }
}

}  // namespace
