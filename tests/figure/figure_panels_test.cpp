// Grids of panels on the recording device: plot areas line up across rows and columns whatever the
// widths of their tick labels (1 x 2, 2 x 2, 3 x 1 and 4 x 5 grids, spans, relative sizes), no text
// touches another, shared axes show their labels and titles on the outer panels only, one legend
// serves the grid, the panels leave out the same parts, and pixels map to data per panel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure_grid.h"

namespace {

using figure_test::ExpectInsideAndApart;
using figure_test::TextBoxDevice;

// A panel whose tick labels are as wide as its number k makes them: values from 1e-4 to 1e7.
QJ_Figure Panel(int k)
{
    // The scale goes round with a period of four: k of 0, 1, 2 and 3 gives 1e-4, 0.1, 100 and 1e5,
    // and k of 4 is back at 1e-4. Neighbouring panels thus get tick labels of different widths.
    const double scale = std::pow(10.0, (k * 3) % 12 - 4);
    std::vector<double> x, y;
    for (int i = 0; i < 20; ++i) {
        // The x step is 1, 2 or 3, so the last of the 20 points lies at 19, 38 or 57.
        x.push_back(i * (k % 3 + 1));
        // The factor 1.5 plus a sine stays between 0.5 and 2.5, so the values of a panel share one
        // sign. Odd k makes them negative, which adds a minus sign to the labels.
        y.push_back(scale * (1.5 + std::sin(0.4 * i + k)) * (k % 2 == 0 ? 1 : -1));
    }
    QJ_Figure figure;
    figure.SetTitle("Panel " + std::to_string(k));
    if (k % 2 == 0) {
        // Only even panels have a left title and only every third a bottom one, so the margins the
        // panels want differ by more than their tick labels.
        figure.SetAxisTitle(QJ_AxisSide::Left, "value");
    }
    if (k % 3 == 0) {
        figure.SetAxisTitle(QJ_AxisSide::Bottom, "step");
    }
    // The number makes the series name unique in a grid, so a shared legend has one entry per
    // panel.
    figure.AddSeries("s" + std::to_string(k), x, y);
    return figure;
}

// The cell a panel starts in, counted from zero, and how many rows and columns it covers.
struct Span {
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// One grid to build. An empty rowHeights or columnWidths names no relative sizes; a filled one
// needs one number per row or column, or Check refuses the grid.
struct GridCase {
    const char *name;
    int rows;
    int columns;
    int width;
    int height;
    std::vector<Span> spans;  // the panels beyond single cells; every other cell gets a panel
    std::vector<double> rowHeights;
    std::vector<double> columnWidths;
};

// Adds the spanning panels first and then fills the free cells row by row, so the k of a panel is
// also its index in grid.Panels().
QJ_FigureGrid Build(const GridCase &c)
{
    QJ_FigureGrid grid(c.rows, c.columns, c.width, c.height);
    grid.SetTitle(std::string("Grid ") + c.name).SetRowHeights(c.rowHeights).SetColumnWidths(c.columnWidths);
    // One flag per cell, row after row: cell (r, col) is at r * columns + col. In the 4 x 5 grid
    // the span {1, 1, 2, 2} sets flags 6, 7, 11 and 12.
    std::vector<bool> taken(static_cast<std::size_t>(c.rows * c.columns), false);
    int k = 0;
    for (const Span &span : c.spans) {
        grid.AddPanel(Panel(k++), span.row, span.column, span.rowSpan, span.columnSpan);
        for (int r = span.row; r < span.row + span.rowSpan; ++r) {
            for (int col = span.column; col < span.column + span.columnSpan; ++col) {
                taken[static_cast<std::size_t>(r * c.columns + col)] = true;
            }
        }
    }
    // In the 4 x 5 grid the spans cover 4 + 2 + 3 = 9 cells, so 11 single panels follow and the
    // grid has 14.
    for (int r = 0; r < c.rows; ++r) {
        for (int col = 0; col < c.columns; ++col) {
            if (!taken[static_cast<std::size_t>(r * c.columns + col)]) {
                grid.AddPanel(Panel(k++), r, col);
            }
        }
    }
    return grid;
}

// The spans of a case must not overlap or leave the grid, since Build does not check them and
// would write outside its flags.
std::vector<GridCase> Cases()
{
    return {
        {"1x2", 1, 2, 800, 400, {}, {}, {}},
        {"2x2", 2, 2, 800, 640, {}, {}, {}},
        {"3x1", 3, 1, 600, 900, {}, {}, {}},
        {"4x5 with spans", 4, 5, 1600, 1200, {{1, 1, 2, 2}, {0, 3, 1, 2}, {3, 0, 1, 3}}, {}, {}},
        {"2x2 relative sizes and a span", 2, 2, 900, 700, {{1, 0, 1, 2}}, {1, 2}, {3, 1}},
        {"2x3 relative sizes", 2, 3, 1000, 600, {{0, 1, 2, 1}}, {2, 1}, {1, 2, 1}},
    };
}

// Each side's edges of the plot areas, by the track edge the panel's box lies on.
void ExpectAligned(const QJ_FigureGrid &grid, const std::vector<QJ_Rect> &plots, bool expected,
                   const std::string &context)
{
    // plots[p] must belong to panels[p], with all rectangles in the same pixels, those of the
    // grid.
    const std::vector<QJ_GridPanel> &panels = grid.Panels();
    bool aligned = true;
    for (std::size_t p = 0; p < panels.size(); ++p) {
        for (std::size_t q = p + 1; q < panels.size(); ++q) {
            const QJ_GridPanel &a = panels[p];
            const QJ_GridPanel &b = panels[q];
            if (a.column == b.column) {
                aligned = aligned && plots[p].left == plots[q].left;
            }
            // Far edges are matched by where a panel ends, not where it starts: one at column 0
            // spanning two and one at column 1 spanning one both end at 2, so their right edges
            // have to agree.
            if (a.column + a.columnSpan == b.column + b.columnSpan) {
                aligned = aligned && plots[p].right == plots[q].right;
            }
            if (a.row == b.row) {
                aligned = aligned && plots[p].top == plots[q].top;
            }
            if (a.row + a.rowSpan == b.row + b.rowSpan) {
                aligned = aligned && plots[p].bottom == plots[q].bottom;
            }
        }
    }
    // With expected false a single pair that differs is enough; with true every pair sharing an
    // edge must match exactly.
    EXPECT_EQ(aligned, expected) << context;
}

TEST(FigureGrid, PlotAreasLineUpAcrossRowsAndColumns)
{
    for (const GridCase &c : Cases()) {
        const QJ_FigureGrid grid = Build(c);
        ASSERT_EQ(grid.Check(), std::nullopt) << c.name;
        QJ_RecordingDevice device;
        const QJ_FigureGridLayout layout = grid.Layout(device);
        // The loop below uses one index for the layout's panels and the grid's, so their counts
        // have to agree first.
        ASSERT_EQ(layout.panels.size(), grid.Panels().size()) << c.name;
        std::vector<QJ_Rect> plots, alone;
        for (std::size_t p = 0; p < layout.panels.size(); ++p) {
            const QJ_PanelLayout &panel = layout.panels[p];
            plots.push_back(panel.Plot());
            EXPECT_FALSE(panel.layout.plot.Empty()) << c.name << " panel " << p;
            // Each panel laid out alone in its box, as the grid's first pass does.
            const QJ_Rect own = grid.Panels()[p].figure.Layout(device, panel.box.Width(), panel.box.Height()).plot;
            // A panel laid out alone starts at 0, 0, so its box's left and top are added to make
            // it comparable with Plot(), which is in the grid's pixels.
            alone.push_back({own.left + panel.box.left, own.top + panel.box.top, own.right + panel.box.left,
                             own.bottom + panel.box.top});
        }
        // This is the control for the next check: if the plot areas already lined up when laid out
        // alone, the aligned result would show nothing about the grid's work.
        ExpectAligned(grid, alone, false, std::string(c.name) + ": the panels alone differ");
        ExpectAligned(grid, plots, true, c.name);
    }
}

// The font selected when the device draws the text: the last Font call before its TextOut.
std::vector<int> FontOf(const std::vector<QJ_Call> &calls, const std::string &text)
{
    std::vector<int> font;
    for (const QJ_Call &call : calls) {
        // Each Font call replaces the one before, so at a TextOut this holds the font in force.
        if (call.kind == QJ_CallKind::Font) {
            font = call.ints;
        }
        if (call.kind == QJ_CallKind::TextOut && call.text == text) {
            // The first drawing of exactly this text decides; "Panel 1" is not taken for "1".
            return font;
        }
    }
    // A text that was not drawn gives an empty list, which differs from the fonts the callers
    // expect, so they fail.
    return {};
}

TEST(FigureGrid, TheGridsTextsAreDrawnInTheirOwnFontsAfterThePanels)
{
    // Panels in a larger font, which is what the device holds once they are drawn; the grid's
    // title (alone) and legend entries (alone) are each the last text the grid measured.
    QJ_Figure large = Panel(0);
    large.SetFont({"Liberation Sans", 21});
    // Taken from a default grid's theme, which the two grids below use as well, as they set none
    // of their own.
    const QJ_ThemeFonts fonts = QJ_FigureGrid().Theme().fonts;
    {
        QJ_FigureGrid grid(1, 2, 800, 400);
        grid.SetTitle("Grid title").AddPanel(large, 0, 0).AddPanel(large, 0, 1);
        QJ_RecordingDevice device;
        ASSERT_TRUE(grid.Draw(device).ok);
        EXPECT_EQ(FontOf(device.Calls(), "Grid title"), (std::vector<int>{fonts.title, 700, 1}));
    }
    {
        QJ_FigureGrid grid(1, 2, 800, 400);
        // The second panel keeps its normal font and is named s1, so s1 is the last entry of the
        // legend under the panels.
        grid.SetLegend(QJ_GridLegend::Below).AddPanel(large, 0, 0).AddPanel(Panel(1), 0, 1);
        QJ_RecordingDevice device;
        ASSERT_TRUE(grid.Draw(device).ok);
        EXPECT_EQ(FontOf(device.Calls(), "s1"), (std::vector<int>{fonts.legend, 400, 1}));
    }
}

TEST(FigureGrid, PanelBoxesFollowRelativeSizes)
{
    QJ_FigureGrid grid(2, 2, 800, 600);
    grid.SetRowHeights({1, 3}).SetColumnWidths({3, 1});
    grid.AddPanel(Panel(0), 0, 0).AddPanel(Panel(1), 0, 1).AddPanel(Panel(2), 1, 0, 1, 2);
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = grid.Layout(device);
    ASSERT_EQ(layout.panels.size(), 3u);
    // Rows of 1 to 3 share 600 pixels as 150 and 450, and columns of 3 to 1 share 800 as 600 and
    // 200. The grid has no title and no legend of its own, so the panels take the whole output.
    EXPECT_EQ(layout.panels[0].box, (QJ_Rect{0, 0, 600, 150}));
    EXPECT_EQ(layout.panels[1].box, (QJ_Rect{600, 0, 800, 150}));
    // The last panel spans both columns, so its box runs the full 800 across the lower row.
    EXPECT_EQ(layout.panels[2].box, (QJ_Rect{0, 150, 800, 600}));
}

TEST(FigureGrid, NoTextTouchesAnotherAnywhere)
{
    for (const GridCase &c : Cases()) {
        for (const QJ_GridLegend legend : {QJ_GridLegend::PerPanel, QJ_GridLegend::Right, QJ_GridLegend::Below}) {
            QJ_FigureGrid grid = Build(c);
            grid.SetLegend(legend);
            // A fresh pair of devices for each legend keeps the texts of one drawing from being
            // compared with those of another.
            QJ_RecordingDevice measure;
            TextBoxDevice device(measure);
            const QJ_GridDrawResult drawn = grid.Draw(device);
            ASSERT_TRUE(drawn.ok) << c.name << ": " << drawn.error;
            const std::string context = std::string(c.name) + " legend " + std::to_string(static_cast<int>(legend));
            ExpectInsideAndApart(device.Texts(), c.width, c.height, context);
            // What was drawn is what the layout says, and each panel's texts stay in its box.
            EXPECT_EQ(device.Texts().size(), drawn.layout.AllTexts().size()) << context;
            for (const QJ_PanelLayout &panel : drawn.layout.panels) {
                for (const QJ_TextBox &text : panel.layout.texts) {
                    // A panel's texts are in the pixels of its own box, so the rectangle starts at
                    // 0, 0 and not at the box's place in the grid.
                    EXPECT_TRUE((QJ_Rect{0, 0, panel.box.Width(), panel.box.Height()}.Contains(text.box)))
                        << context << ": " << text.text;
                }
            }
        }
    }
}

// The tick labels and titles of a panel's side: those beyond its plot area on that side.
int TextsBeside(const QJ_PanelLayout &panel, QJ_AxisSide side, QJ_TextRole role)
{
    const QJ_Rect plot = panel.layout.plot;
    int count = 0;
    for (const QJ_TextBox &text : panel.layout.texts) {
        // A text that just touches the plot area's edge counts as beside it. Any side other than
        // Bottom is treated as Left, so callers may pass only those two.
        const bool beside = side == QJ_AxisSide::Bottom ? text.box.top >= plot.bottom : text.box.right <= plot.left;
        count += text.role == role && beside ? 1 : 0;
    }
    return count;
}

// Two columns of two panels: the left column's x data reach 10 and 100, the right column's y data
// 1 and 1000.
QJ_FigureGrid SharingGrid(QJ_SharedAxes shared)
{
    // Panels are added row by row, so panel p is at row p / 2 and column p % 2. The tests that use
    // this grid rely on that order.
    QJ_FigureGrid grid(2, 2, 900, 700);
    grid.SetShared(shared);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // In panel order the x data end at 10, 50, 100 and 50, and the y data at 5, 1, 5 and
            // 1000. Each shared view therefore has one panel whose data reach furthest, which
            // shows whether the others took it over.
            const double xEnd = c == 0 ? (r == 0 ? 10 : 100) : 50;
            const double yEnd = c == 1 ? (r == 0 ? 1 : 1000) : 5;
            QJ_Figure figure;
            figure.SetAxisTitle(QJ_AxisSide::Bottom, "x").SetAxisTitle(QJ_AxisSide::Left, "y");
            figure.AddSeries("", std::vector<double>{0, xEnd}, std::vector<double>{0, yEnd});
            grid.AddPanel(figure, r, c);
        }
    }
    return grid;
}

TEST(FigureGrid, ColumnsSharingXLabelOnlyTheLowestPanel)
{
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = SharingGrid(QJ_SharedAxes::ColumnX).Layout(device);
    ASSERT_EQ(layout.panels.size(), 4u);
    // Both ends of the view are compared, so two axes count as equal only when they show the same
    // range.
    const auto view = [&](std::size_t p, QJ_AxisSide side) {
        const QJ_AxisTicks &ticks = layout.panels[p].layout.Axis(side).ticks;
        return std::pair(ticks.viewMin, ticks.viewMax);
    };
    // The left column shows the union of its panels' x views; its panels' y views are their own.
    EXPECT_EQ(view(0, QJ_AxisSide::Bottom), view(2, QJ_AxisSide::Bottom));
    // Panel 0's own data stop at 10, so a view reaching 100 comes from panel 2 below it.
    EXPECT_GE(view(0, QJ_AxisSide::Bottom).second, 100);
    // Only x is shared here: the y data of panels 1 and 3 end at 1 and 1000, so their views have
    // to stay apart.
    EXPECT_NE(view(1, QJ_AxisSide::Left), view(3, QJ_AxisSide::Left));
    for (std::size_t p = 0; p < 4; ++p) {
        // Panels 2 and 3 form the lowest row, the only one to keep its x labels and titles.
        const bool outer = p >= 2;
        const QJ_PanelLayout &panel = layout.panels[p];
        EXPECT_EQ(TextsBeside(panel, QJ_AxisSide::Bottom, QJ_TextRole::TickLabel) > 0, outer) << p;
        EXPECT_EQ(TextsBeside(panel, QJ_AxisSide::Bottom, QJ_TextRole::AxisTitle), outer ? 1 : 0) << p;
        // The y side is not shared, so each panel still labels its left axis.
        EXPECT_GT(TextsBeside(panel, QJ_AxisSide::Left, QJ_TextRole::TickLabel), 0) << p;
        // Leaving out the labels must not remove the axis itself.
        EXPECT_TRUE(panel.layout.Axis(QJ_AxisSide::Bottom).shown) << p;
    }
}

TEST(FigureGrid, RowsSharingYLabelOnlyTheLeftmostPanel)
{
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = SharingGrid(QJ_SharedAxes::RowY).Layout(device);
    ASSERT_EQ(layout.panels.size(), 4u);
    for (std::size_t p = 0; p < 4; ++p) {
        // Even indices are the left column, which keeps the y labels and titles for its row.
        const bool outer = p % 2 == 0;
        const QJ_PanelLayout &panel = layout.panels[p];
        EXPECT_EQ(TextsBeside(panel, QJ_AxisSide::Left, QJ_TextRole::TickLabel) > 0, outer) << p;
        EXPECT_EQ(TextsBeside(panel, QJ_AxisSide::Left, QJ_TextRole::AxisTitle), outer ? 1 : 0) << p;
        EXPECT_GT(TextsBeside(panel, QJ_AxisSide::Bottom, QJ_TextRole::TickLabel), 0) << p;
    }
    // The lower row's y view covers the 1000 of its right panel.
    EXPECT_EQ(layout.panels[2].layout.Axis(QJ_AxisSide::Left).ticks.viewMax,
              layout.panels[3].layout.Axis(QJ_AxisSide::Left).ticks.viewMax);
    // Panel 2's own y data end at 5, so the 1000 can only have come from its neighbour.
    EXPECT_GE(layout.panels[2].layout.Axis(QJ_AxisSide::Left).ticks.viewMax, 1000);
}

TEST(FigureGrid, SharingAllGivesOneViewAndOneTitleEachWay)
{
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = SharingGrid(QJ_SharedAxes::All).Layout(device);
    ASSERT_EQ(layout.panels.size(), 4u);
    int xTitles = 0;
    int yTitles = 0;
    int xLabelled = 0;
    int yLabelled = 0;
    for (const QJ_PanelLayout &panel : layout.panels) {
        // Panel 0 serves as the reference, so equality with it makes the view the same across the
        // grid.
        EXPECT_EQ(panel.layout.Axis(QJ_AxisSide::Bottom).ticks.viewMax,
                  layout.panels[0].layout.Axis(QJ_AxisSide::Bottom).ticks.viewMax);
        EXPECT_EQ(panel.layout.Axis(QJ_AxisSide::Left).ticks.viewMax,
                  layout.panels[0].layout.Axis(QJ_AxisSide::Left).ticks.viewMax);
        xTitles += TextsBeside(panel, QJ_AxisSide::Bottom, QJ_TextRole::AxisTitle);
        yTitles += TextsBeside(panel, QJ_AxisSide::Left, QJ_TextRole::AxisTitle);
        xLabelled += TextsBeside(panel, QJ_AxisSide::Bottom, QJ_TextRole::TickLabel) > 0 ? 1 : 0;
        yLabelled += TextsBeside(panel, QJ_AxisSide::Left, QJ_TextRole::TickLabel) > 0 ? 1 : 0;
    }
    // Panel 0's data end at 10 and 5. It reaches 100 only through panel 2 and 1000 only through
    // panel 3, so the view spans both rows and columns.
    EXPECT_GE(layout.panels[0].layout.Axis(QJ_AxisSide::Bottom).ticks.viewMax, 100);
    EXPECT_GE(layout.panels[0].layout.Axis(QJ_AxisSide::Left).ticks.viewMax, 1000);
    // Titles and labels are treated differently when all axes are shared: one title serves the
    // whole grid each way, while both panels of the lowest row and of the left column keep their
    // tick labels.
    EXPECT_EQ(xTitles, 1);
    EXPECT_EQ(yTitles, 1);
    EXPECT_EQ(xLabelled, 2);
    EXPECT_EQ(yLabelled, 2);
}

// Both figures have a series named b, which must give one entry and not two.
TEST(FigureGrid, OneLegendHasAnEntryPerNameOutsideThePanels)
{
    QJ_Figure left;
    left.AddSeries("a", std::vector<double>{0, 1}, std::vector<double>{0, 1})
        .AddSeries("b", std::vector<double>{0, 1}, std::vector<double>{1, 0});
    QJ_Figure right;
    right.AddSeries("b", std::vector<double>{0, 1}, std::vector<double>{2, 0})
        .AddSeries("c", std::vector<double>{0, 1}, std::vector<double>{0, 2});
    for (const QJ_GridLegend place : {QJ_GridLegend::Right, QJ_GridLegend::Below}) {
        QJ_FigureGrid grid(1, 2, 800, 400);
        grid.SetLegend(place).AddPanel(left, 0, 0).AddPanel(right, 0, 1);
        QJ_RecordingDevice device;
        const QJ_FigureGridLayout layout = grid.Layout(device);
        std::vector<std::string> entries;
        for (const QJ_TextBox &text : layout.texts) {
            if (text.role == QJ_TextRole::LegendEntry) {
                entries.push_back(text.text);
            }
        }
        // The order is checked too: names stand where they first occur, going through the panels
        // as they were added.
        EXPECT_EQ(entries, (std::vector<std::string>{"a", "b", "c"}));
        ASSERT_FALSE(layout.legend.Empty());
        for (const QJ_PanelLayout &panel : layout.panels) {
            // With a grid legend the panels must not draw their own, or the names would appear
            // twice.
            EXPECT_EQ(panel.layout.legendPlace, QJ_LegendPlace::None);
            EXPECT_FALSE(panel.box.Overlaps(layout.legend));
            if (place == QJ_GridLegend::Right) {
                EXPECT_GE(layout.legend.left, panel.box.right);
            } else {
                EXPECT_GE(layout.legend.top, panel.box.bottom);
            }
        }
    }
    // A legend per panel: each panel's own.
    QJ_FigureGrid grid(1, 2, 800, 400);
    // SetLegend is not called on this grid, so this also pins the default, a legend in each panel
    // and none for the grid.
    grid.AddPanel(left, 0, 0).AddPanel(right, 0, 1);
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = grid.Layout(device);
    EXPECT_TRUE(layout.legend.Empty());
    for (const QJ_PanelLayout &panel : layout.panels) {
        EXPECT_NE(panel.layout.legendPlace, QJ_LegendPlace::None);
    }
}

bool HasRole(const QJ_FigureLayout &layout, QJ_TextRole role)
{
    for (const QJ_TextBox &text : layout.texts) {
        if (text.role == role) {
            return true;
        }
    }
    return false;
}

TEST(FigureGrid, EveryPanelLeavesOutWhatOneLeavesOut)
{
    // The first panel's three title lines leave no room for its subtitle in a short box; the
    // second alone keeps its own.
    QJ_Figure crowded;
    // The line breaks make a title of three lines, and the second argument is the subtitle that no
    // longer fits in a box at most 120 pixels tall.
    crowded.SetTitle("One\nTwo\nThree", "crowded").AddSeries("", std::vector<double>{0, 1}, std::vector<double>{0, 1});
    QJ_Figure plain;
    plain.SetTitle("Plain", "kept alone").AddSeries("", std::vector<double>{0, 1}, std::vector<double>{0, 1});
    QJ_FigureGrid grid(1, 2, 600, 120);
    grid.AddPanel(crowded, 0, 0).AddPanel(plain, 0, 1);
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = grid.Layout(device);
    ASSERT_EQ(layout.panels.size(), 2u);
    const QJ_Rect box = layout.panels[1].box;
    // Without this the final check could pass for the wrong reason: the plain figure has to keep
    // its subtitle when laid out alone in the very same box.
    ASSERT_TRUE(HasRole(plain.Layout(device, box.Width(), box.Height()), QJ_TextRole::Subtitle));
    // The crowded figure has to lose something by itself, since that is what the grid then applies
    // to both panels.
    ASSERT_FALSE(crowded.Layout(device, layout.panels[0].box.Width(), box.Height()).dropped == QJ_DroppedParts{});
    EXPECT_TRUE(layout.dropped.subtitle);
    for (const QJ_PanelLayout &panel : layout.panels) {
        EXPECT_FALSE(HasRole(panel.layout, QJ_TextRole::Subtitle));
    }
}

TEST(FigureGrid, PixelsMapToDataPerPanel)
{
    QJ_FigureGrid grid(1, 2, 800, 400);
    grid.AddPanel(Panel(0), 0, 0).AddPanel(Panel(1), 0, 1);
    QJ_RecordingDevice device;
    const QJ_FigureGridLayout layout = grid.Layout(device);
    for (std::size_t p = 0; p < 2; ++p) {
        const QJ_Rect plot = layout.panels[p].Plot();
        // Dividing by 2.0 keeps the half pixel when the edges add up to an odd number.
        const double cx = (plot.left + plot.right) / 2.0;
        const double cy = (plot.top + plot.bottom) / 2.0;
        EXPECT_EQ(layout.PanelAt(cx, cy), p);
        // The value read at the centre is mapped back below, so the two directions are checked as
        // inverses of each other, within a millionth of a pixel.
        const double x = layout.ValueAt(p, QJ_AxisSide::Bottom, cx);
        const double y = layout.ValueAt(p, QJ_AxisSide::Left, cy);
        EXPECT_NEAR(layout.PixelOf(p, QJ_AxisSide::Bottom, x), cx, 1e-6);
        EXPECT_NEAR(layout.PixelOf(p, QJ_AxisSide::Left, y), cy, 1e-6);
        // The panel's own layout, in its box's pixels.
        EXPECT_DOUBLE_EQ(x, layout.panels[p].layout.ValueAt(QJ_AxisSide::Bottom, cx - layout.panels[p].box.left));
    }
    // The corner 0, 0 lies in the first panel's box but in its margin, so PanelAt goes by plot
    // areas and finds no panel there.
    EXPECT_EQ(layout.PanelAt(0, 0), std::nullopt);
    // The panels are 0 and 1, so 2 is the first index past the end; it gives NaN in both
    // directions.
    EXPECT_TRUE(std::isnan(layout.ValueAt(2, QJ_AxisSide::Bottom, 10)));
    EXPECT_TRUE(std::isnan(layout.PixelOf(2, QJ_AxisSide::Bottom, 1)));
}

TEST(FigureGrid, CheckNamesTheProblem)
{
    const QJ_Figure figure = Panel(0);
    QJ_Figure uneven;
    // Two x values against one y value: a fault inside a panel's figure, which the grid's Check
    // has to report as well.
    uneven.AddSeries("", std::vector<double>{0, 1}, std::vector<double>{0});
    // A grid with one fault and a piece of the message that must name it.
    struct Case {
        QJ_FigureGrid grid;
        const char *expected;
    };
    // The limits are met from both sides: 21 x 20 is 420 cells and refused, while 20 x 20 is
    // exactly 400 and passes at the end. A panel at row 1 spanning two rows ends at 3 in a grid of
    // 2. Messages count panels from 1 but series from 0, so the only panel of the last grid is
    // "panel 1" and its only series is "series 0".
    const std::vector<Case> cases = {
        {QJ_FigureGrid(0, 2), "1 to 400 cells"},
        {QJ_FigureGrid(21, 20), "1 to 400 cells"},
        {QJ_FigureGrid(1, 1, 0, 10), "outside 1 to"},
        {QJ_FigureGrid(1, 2).AddPanel(figure, 0, 2), "beyond the grid"},
        {QJ_FigureGrid(2, 2).AddPanel(figure, 1, 0, 2, 1), "beyond the grid"},
        {QJ_FigureGrid(2, 2).AddPanel(figure, 0, 0, 2, 1).AddPanel(figure, 1, 0), "covers a cell of panel 1"},
        {QJ_FigureGrid(2, 2).SetRowHeights({1}), "2 rows but 1 relative sizes"},
        {QJ_FigureGrid(1, 2).SetColumnWidths({1, -1}), "not a positive number"},
        {QJ_FigureGrid(1, 2).SetColumnWidths({1, NAN}), "not a positive number"},
        {QJ_FigureGrid(1, 2).AddPanel(uneven, 0, 1), "panel 1: series 0"},
    };
    for (const Case &c : cases) {
        const std::optional<std::string> problem = c.grid.Check();
        ASSERT_TRUE(problem.has_value()) << c.expected;
        // Only a piece of the message is looked for, so its other words can change without
        // breaking the test.
        EXPECT_NE(problem->find(c.expected), std::string::npos) << *problem;
        QJ_RecordingDevice device;
        const QJ_GridDrawResult drawn = c.grid.Draw(device);
        EXPECT_FALSE(drawn.ok);
        EXPECT_EQ(drawn.error, *problem);
        // Draw has to refuse before it touches the device. The recording device notes measuring
        // calls as well as drawing ones, so not even a text may have been measured.
        EXPECT_TRUE(device.Calls().empty());
    }
    EXPECT_EQ(QJ_FigureGrid(20, 20).Check(), std::nullopt);
}

}  // namespace
