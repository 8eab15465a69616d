// Heatmaps in pixels and calls: each cell in its value's colour, missing cells empty, many cells
// as one image, value texts readable or left out; the colour bar's colours and ticks on its
// scale, linear and Log10, beside or below the plot; two-dimensional histograms; points coloured
// and sized by value.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "figure/figure_test_support.h"
#include "qj_divo/figure/qj_color_contrast.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

// Stands for a missing value throughout these tests. NaN compares unequal even to itself, so
// results are checked with std::isnan and not with EXPECT_EQ.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// With no grid and no zero lines, a background pixel inside the plot means that no series painted
// it. The missing-cell, gap and marker-width checks rely on that.
QJ_Figure Plain(int width = 400, int height = 300)
{
    QJ_Figure figure(width, height);
    figure.SetGrid(QJ_Grid::None).SetZeroLines(false);
    return figure;
}

// The pixel of a value along an axis of the layout, as a fraction of its view.
double PixelOf(const QJ_AxisLayout &axis, double value)
{
    // t is 0 at viewMin and 1 at viewMax, so an axis whose endPixel lies below its startPixel
    // needs no special case. With a view of 0 to 4 over pixels 50 to 350, the value 1 gives t =
    // 0.25 and pixel 125. The mapping is linear in the value, so it does not hold on a Log10 axis;
    // the view must not be empty, as its width is the divisor.
    const double t = (value - axis.ticks.viewMin) / (axis.ticks.viewMax - axis.ticks.viewMin);
    return axis.startPixel + t * (axis.endPixel - axis.startPixel);
}

// Whether two colours differ by at most one in each channel.
bool Near(unsigned long pixel, QJ_Color expected)
{
    const QJ_Color got = QJ_Color::FromColorref(pixel);
    return std::abs(got.r() - expected.r()) <= 1 && std::abs(got.g() - expected.g()) <= 1 &&
           std::abs(got.b() - expected.b()) <= 1;
}

// The entry of the map a pixel shows, or -1.
int EntryOf(const QJ_ColorMap &map, unsigned long pixel)
{
    // The first match wins, and neighbouring entries can lie within Near's tolerance of each
    // other. On a grey map the pixel (5, 5, 5) already matches entry 4. Callers therefore allow an
    // entry or more of slack instead of asking for an exact index.
    for (int e = 0; e < map.Size(); ++e) {
        if (Near(pixel, map.Entry(e))) {
            return e;
        }
    }
    return -1;
}

// Checks every cell's centre pixel: its value's colour, or the background for a missing cell.
void ExpectCells(Drawn &drawn, const QJ_Figure &figure, const QJ_HeatCells &cells, const QJ_ColorMap &map,
                 const QJ_ColorNorm &norm)
{
    const QJ_AxisLayout &x = drawn.result.layout.axes[0];
    const QJ_AxisLayout &y = drawn.result.layout.axes[1];
    for (int j = 0; j < cells.Rows(); ++j) {
        for (int i = 0; i < cells.Columns(); ++i) {
            // xs and ys hold cell centres, so the pixel sampled is as far from the cell's edges as
            // it can be; the cast only drops the fraction of a pixel.
            const int px = static_cast<int>(PixelOf(x, cells.xs[static_cast<std::size_t>(i)]));
            const int py = static_cast<int>(PixelOf(y, cells.ys[static_cast<std::size_t>(j)]));
            // A missing cell takes the same path as the others: its NaN passes through the norm,
            // and the map answers with an empty optional, which selects the background check
            // below.
            const std::optional<QJ_Color> expected = map.At(norm.Fraction(cells.At(i, j)));
            const unsigned long pixel = drawn.output.PixelAt(px, py);
            if (expected) {
                EXPECT_TRUE(Near(pixel, *expected)) << "cell " << i << "," << j << " at " << px << "," << py;
            } else {
                // The background must match exactly, without Near's tolerance, so that a faint
                // fill in a missing cell is still noticed.
                EXPECT_EQ(pixel, figure.Background().Colorref()) << "missing cell " << i << "," << j;
            }
        }
    }
}

TEST(Heatmap, EachCellTakesItsValuesColourAndMissingCellsStayEmpty)
{
    // Rows as written, the first at the top; one missing cell.
    const std::vector<double> matrix = {0, 1, 2, 3, 4, kNaN, 6, 7, 8, 9, 10, 11};
    QJ_HeatmapStyle style;
    style.coloring.map = QJ_ColorMap::Magma();
    QJ_Figure figure = Plain();
    figure.SetColorBar(QJ_ColorBarPlace::None);
    // AddMatrix reports success as an empty string. The assertion stops the test here on a
    // refusal, because Series()[0] below needs the series to exist.
    ASSERT_EQ(figure.AddMatrix("m", matrix, 4, 3, {"a", "b", "c", "d"}, {"top", "middle", "bottom"}, style), "");
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_HeatCells &cells = figure.Series()[0].cells;
    // The first row of the matrix is the highest y: value 0 in the top left cell.
    EXPECT_EQ(cells.At(0, 2), 0);
    // At takes the column and then the row counted from the bottom. The NaN is element 5 of the
    // matrix, 1 × 4 + 1, so it lies in column 1 of row 1 from the top, which with three rows is
    // also row 1 from the bottom.
    EXPECT_TRUE(std::isnan(cells.At(1, 1)));
    // 0 and 11 are the least and greatest finite values, the span the figure picks by itself when
    // the style sets no limits. The expected colours are right only while the two agree.
    const QJ_ColorNorm norm = QJ_ColorNorm::Linear(0, 11).norm;
    ExpectCells(drawn, figure, cells, style.coloring.map, norm);
    // The cells reach the plot's edges: no axis padding around them.
    const QJ_Rect plot = drawn.result.layout.plot;
    // The right and bottom of a rectangle are one past its last pixel, so right - 2 is as far
    // inside the plot as left + 1. The corners hold the values 0 and 11, the two ends of the map.
    EXPECT_TRUE(Near(drawn.output.PixelAt(plot.left + 1, plot.top + 1), *style.coloring.map.At(0)));
    EXPECT_TRUE(Near(drawn.output.PixelAt(plot.right - 2, plot.bottom - 2), *style.coloring.map.At(1)));
}

TEST(Heatmap, ManyCellsAreOneImageWithTheSameColours)
{
    const int columns = 150;
    const int rows = 90;  // 13,500 cells, above the rectangles' limit
    std::vector<double> values(static_cast<std::size_t>(columns * rows));
    for (std::size_t k = 0; k < values.size(); ++k) {
        // 97 does not divide the row length, so the missing cells shift from row to row. They are
        // k = 0, 97, ... 13483, 140 in all; the last element, 13499, stays finite, which the
        // corner check at the end needs.
        values[k] = k % 97 == 0 ? kNaN : std::sin(0.37 * static_cast<double>(k));
    }
    QJ_Figure figure = Plain(600, 400);
    figure.SetColorBar(QJ_ColorBarPlace::None);
    // With the first row at the bottom, cell (i, j) is values[j * 150 + i] and the last value
    // belongs to the top right cell.
    const QJ_HeatCellsResult cells = QJ_MatrixCells(values, columns, rows, QJ_MatrixRows::FirstAtBottom);
    ASSERT_TRUE(cells.ok) << cells.error;
    figure.AddHeatmap({}, cells.cells);

    QJ_RecordingDevice recording;
    ASSERT_TRUE(figure.Draw(recording).ok);
    EXPECT_EQ(recording.CallsOf(QJ_CallKind::Image).size(), 1u);
    // The background's polygon alone.
    EXPECT_EQ(recording.CallsOf(QJ_CallKind::Polygon).size(), 1u);

    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    // Cells span 3 or 4 pixels: their centres show them.
    const QJ_ColorNorm norm = QJ_NormFor({}, values);
    ExpectCells(drawn, figure, cells.cells, QJ_ColorMap::Viridis(), norm);
    // On numeric axes too the cells reach the plot's edges: the top right corner is the last cell.
    const QJ_Rect plot = drawn.result.layout.plot;
    // Dereferencing is allowed only because the last value is finite; a NaN there would give an
    // empty optional.
    const QJ_Color corner = *QJ_ColorMap::Viridis().At(norm.Fraction(values.back()));
    EXPECT_TRUE(Near(drawn.output.PixelAt(plot.right - 2, plot.top + 1), corner));
}

TEST(Heatmap, ALog10AxisShowsTheCellsWhoseEdgeItCannot)
{
    // 120 x 100 cells from x = 0.2 by 1: the first column's left edge lies below 0.
    std::vector<double> xs(120);
    std::vector<double> ys(100);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Centres at 0.2, 1.2, ... with a width of 1 put the first column between -0.3 and 0.7,
        // and a logarithm exists for only part of that span.
        xs[i] = 0.2 + static_cast<double>(i);
    }
    for (std::size_t j = 0; j < ys.size(); ++j) {
        ys[j] = static_cast<double>(j);
    }
    std::vector<double> values(xs.size() * ys.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The value is the column's index, so colour depends on x alone and any row of pixels can
        // be sampled. 120 × 100 makes 12,000 cells, enough to be drawn as an image.
        values[k] = static_cast<double>(k % 120);
    }
    QJ_HeatCells cells{xs, ys, values, 1, 1};
    QJ_Figure figure = Plain(500, 400);
    figure.SetColorBar(QJ_ColorBarPlace::None).SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Log10).AddHeatmap({}, cells);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    // The first column fills the plot's left side, and cells reach its right side (a few a pixel
    // there, on Log10).
    const QJ_ColorMap map;
    const int middle = (plot.top + plot.bottom) / 2;
    EXPECT_TRUE(Near(drawn.output.PixelAt(plot.left + 1, middle), *map.At(0)));
    // Values run from 0 to 119, so entry 240 of 255 stands for about 112. The pixel has to come
    // from one of the last few columns, without saying which, as several share it.
    EXPECT_GE(EntryOf(map, drawn.output.PixelAt(plot.right - 2, middle)), 240);
}

TEST(Heatmap, AnImageOfCellsLeavesNoPixelBetweenThem)
{
    // Cell edges at round values, which pixel centres meet exactly, belong to the upper cell.
    const int columns = 2000;
    const int rows = 500;
    // The cells are made only for their shape and values; the centres and the cell size are
    // replaced below. Those four fields must change together, or the centres and the widths
    // describe different grids. Every value is 1, so a background pixel can only be a gap.
    QJ_HeatCells cells = QJ_MatrixCells(std::vector<double>(columns * rows, 1.0), columns, rows).cells;
    std::vector<double> xs(columns);
    std::vector<double> ys(rows);
    for (int i = 0; i < columns; ++i) {
        // Centres at 0.0025, 0.0075, ... put the edges on multiples of 0.005, from 0 to 10. The
        // rows likewise get edges on multiples of 8, from 0 to 4000.
        xs[static_cast<std::size_t>(i)] = (i + 0.5) / 200.0;
    }
    for (int j = 0; j < rows; ++j) {
        ys[static_cast<std::size_t>(j)] = (j + 0.5) * 8.0;
    }
    cells.xs = xs;
    cells.ys = ys;
    cells.cellWidth = 1 / 200.0;
    cells.cellHeight = 8;
    QJ_Figure figure = Plain(800, 460);
    figure.SetColorBar(QJ_ColorBarPlace::None).AddHeatmap({}, cells);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    long gaps = 0;
    for (int y = plot.top + 1; y < plot.bottom - 1; ++y) {
        for (int x = plot.left + 1; x < plot.right - 1; ++x) {
            // Gaps are added up instead of asserted one by one, so a failure reports a single
            // number and not a line for each pixel.
            gaps += drawn.output.PixelAt(x, y) == figure.Background().Colorref() ? 1 : 0;
        }
    }
    EXPECT_EQ(gaps, 0);
}

TEST(Heatmap, FewCellsAreRectanglesOneEach)
{
    // 10,000 cells is the largest grid still drawn as rectangles. The equal values also show that
    // neighbours of one colour are not merged into a larger polygon.
    std::vector<double> values(100 * 100, 1.0);
    values[5] = kNaN;
    QJ_Figure figure = Plain(600, 400);
    figure.SetColorBar(QJ_ColorBarPlace::None).AddMatrix({}, values, 100, 100);
    QJ_RecordingDevice recording;
    ASSERT_TRUE(figure.Draw(recording).ok);
    EXPECT_TRUE(recording.CallsOf(QJ_CallKind::Image).empty());
    // The background's polygon, and one a cell but the missing one.
    EXPECT_EQ(recording.CallsOf(QJ_CallKind::Polygon).size(), values.size());
}

TEST(Heatmap, SvgHoldsOneImageAboveTheRectanglesLimitAndNoneBelow)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "heatmap_svg";
    std::filesystem::create_directories(folder);
    // Writes a figure of the given grid, reads the file back and counts its image elements. Both
    // calls use the same path, so the second count depends on the first file being replaced.
    const auto images = [&](int columns, int rows) {
        std::vector<double> values(static_cast<std::size_t>(columns * rows));
        for (std::size_t k = 0; k < values.size(); ++k) {
            values[k] = static_cast<double>(k % 13);
        }
        QJ_Figure figure = Plain(500, 400);
        figure.SetColorBar(QJ_ColorBarPlace::None).AddMatrix({}, values, columns, rows);
        const std::string path = (folder / "cells.svg").string();
        // An ASSERT macro returns without a value and would not compile in a lambda that returns
        // int, so this is an EXPECT.
        EXPECT_TRUE(QJ_WriteFigure(figure, path).ok);
        const auto bytes = static_cast<std::size_t>(std::filesystem::file_size(path));
        // Binary mode keeps the number of characters read equal to the file size; text mode may
        // translate line endings on Windows.
        std::ifstream in(path, std::ios::binary);
        std::string svg(bytes, '\0');
        in.read(svg.data(), static_cast<std::streamsize>(bytes));
        int count = 0;
        // Only opening tags match, as a closing tag has a slash after its bracket. Resuming at at
        // + 1 moves past the match just counted.
        for (std::size_t at = svg.find("<image"); at != std::string::npos; at = svg.find("<image", at + 1)) {
            ++count;
        }
        return count;
    };
    // 10,100 and 10,000 cells lie just above and exactly on the limit.
    EXPECT_EQ(images(101, 100), 1);
    EXPECT_EQ(images(100, 100), 0);
}

// The value texts drawn (the texts beyond the layout's), with the colour of each cell and of its text.
struct CellTexts {
    // Found by subtraction, while the two lists are filled by matching texts. A tick label that
    // prints like a value enters the lists but not the count, so the lists can be longer. Entries
    // of cells and inks with the same index belong together.
    int count = 0;
    std::vector<QJ_Color> cells;
    std::vector<QJ_Color> inks;
};

CellTexts DrawValueTexts(int size, int width, int height)
{
    std::vector<double> values(static_cast<std::size_t>(size * size));
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Spreads the values evenly from 0 to 1; a size of 5 gives steps of 1/24. The size must be
        // at least 2, since a single value would make the divisor 0.
        values[k] = static_cast<double>(k) / static_cast<double>(values.size() - 1);
    }
    QJ_HeatmapStyle style;
    style.showValues = true;
    // Must agree with the "%.2g" used below to recognise the texts.
    style.valueDigits = 2;
    QJ_Figure figure = Plain(width, height);
    figure.SetColorBar(QJ_ColorBarPlace::None).AddMatrix({}, values, size, size, {}, {}, style);
    // A one-pixel image is enough, because it only lends its device for measuring text. It is
    // declared before the device that takes it, so it is destroyed after it.
    QJ_CairoOutput measure = QJ_CairoOutput::Png(1, 1);
    figure_test::TextBoxDevice device(measure.Device());
    const QJ_DrawResult result = figure.Draw(device);
    EXPECT_TRUE(result.ok) << result.error;
    const QJ_ColorNorm norm = QJ_NormFor(style.coloring, values);
    CellTexts found;
    found.count = static_cast<int>(device.CallsOf(QJ_CallKind::TextOut).size() - result.layout.texts.size());
    unsigned long pen = 0;
    for (const QJ_Call &call : device.Calls()) {
        if (call.kind == QJ_CallKind::Pen) {
            // Calls are replayed in drawing order, so the last pen seen is the colour of the next
            // text. Going through unsigned int keeps a negative int from being sign-extended where
            // long has 64 bits.
            pen = static_cast<unsigned long>(static_cast<unsigned int>(call.ints[0]));
        }
        if (call.kind != QJ_CallKind::TextOut) {
            continue;
        }
        // The recorded call holds only a string, so its value is recovered by printing each
        // candidate the same way. In the 5 × 5 grid no two values print alike; in larger grids
        // they can, but there only the count is used.
        for (const double value : values) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2g", value);
            if (call.text == text) {
                found.cells.push_back(*style.coloring.map.At(norm.Fraction(value)));
                found.inks.push_back(QJ_Color::FromColorref(pen));
                break;
            }
        }
    }
    return found;
}

TEST(Heatmap, CellTextsReadOnTheirCellsAndAreLeftOutWhenCellsAreSmall)
{
    // 25 cells of about 80 pixels: every value shows, each readable on its cell.
    const CellTexts large = DrawValueTexts(5, 500, 400);
    EXPECT_EQ(large.count, 25);
    // At least 25, not exactly, because tick labels may have matched too. It is an assertion so
    // that the loop below cannot index past the end.
    ASSERT_GE(large.cells.size(), 25u);
    // The cells' texts come first, before the tick labels.
    for (std::size_t k = 0; k < 25; ++k) {
        // 4.5 to 1 is the least contrast that WCAG level AA asks of normal text.
        EXPECT_GE(QJ_ContrastRatio(large.inks[k], large.cells[k]), 4.5) << k;
    }
    // 60 x 60 cells of 5 pixels: no value text at all.
    EXPECT_EQ(DrawValueTexts(60, 500, 400).count, 0);
    // Cells as tall as a text but too narrow for "0.33": none either, rather than some.
    EXPECT_EQ(DrawValueTexts(12, 300, 400).count, 0);
}

TEST(ColorBar, ColoursRunFromTheMapsStartToItsEndBesideThePlot)
{
    std::vector<double> values(9);
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The values run from 0 to 80, the span that the label and colour checks below divide by.
        values[k] = static_cast<double>(k) * 10;
    }
    QJ_HeatmapStyle style;
    style.coloring.map = QJ_ColorMap::Viridis();
    QJ_Figure figure = Plain(500, 400);
    figure.SetColorBar(QJ_ColorBarPlace::Right, "level").AddMatrix({}, values, 3, 3, {}, {}, style);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const QJ_Rect bar = layout.colorBar;
    ASSERT_EQ(layout.colorBarPlace, QJ_ColorBarPlace::Right);
    EXPECT_GE(bar.left, layout.plot.right);
    // The parentheses around the rectangle keep the preprocessor from splitting the macro's
    // argument at the commas inside the braces.
    EXPECT_TRUE((QJ_Rect{0, 0, 500, 400}).Contains(bar));
    const int middle = (bar.left + bar.right) / 2;
    const QJ_ColorMap &map = style.coloring.map;
    EXPECT_LE(EntryOf(map, drawn.output.PixelAt(middle, bar.bottom - 1)), 2);
    // The last three entries are accepted, since a row of pixels covers a span of values and
    // EntryOf may name a lower neighbour.
    EXPECT_GE(EntryOf(map, drawn.output.PixelAt(middle, bar.top)), map.Size() - 3);
    // The colours rise along the bar.
    int previous = -1;
    for (int y = bar.bottom - 1; y >= bar.top; --y) {
        const int entry = EntryOf(map, drawn.output.PixelAt(middle, y));
        // Equal entries may follow each other, as several rows can share one. Once an entry has
        // been met, a pixel that is not in the map gives -1 and fails here.
        ASSERT_GE(entry, previous) << "row " << y;
        previous = entry;
    }
    // Each tick label is centred on its value's row, where its tick is drawn and the bar shows
    // the value's colour.
    const QJ_Color axes = figure.Theme().colors.axes;
    int labels = 0;
    for (const QJ_TextBox &text : layout.texts) {
        if (text.role != QJ_TextRole::ColorBarLabel) {
            continue;
        }
        ++labels;
        const double value = std::stod(text.text);
        const int row = (text.box.top + text.box.bottom) / 2;
        // The fraction of the span is measured upwards from the bar's bottom: 40 lies halfway up,
        // and 0 exactly at bar.bottom.
        const double expected = bar.bottom - (value - 0) / (80 - 0) * bar.Height();
        EXPECT_NEAR(row, expected, 1.5) << text.text;
        EXPECT_GE(text.box.left, bar.right);
        bool tick = false;
        // The middle of the label's box is rounded to a whole row, so the tick may lie one row
        // above or below it.
        for (int dy = -1; dy <= 1; ++dy) {
            tick = tick || drawn.output.PixelAt(bar.right + 1, row + dy) == axes.Colorref();
        }
        EXPECT_TRUE(tick) << "no tick beside " << text.text;
        // The label for 0 can be centred on bar.bottom, one past the bar's last row, where there
        // is no bar colour to sample.
        if (row >= bar.top && row < bar.bottom) {
            const int entry = EntryOf(map, drawn.output.PixelAt(middle, row));
            EXPECT_NEAR(entry, value / 80 * 255, 4) << text.text;
        }
    }
    // Without this, a bar with no labels would pass, since the loop's checks would not run.
    EXPECT_GE(labels, 3);
    const bool titled = std::any_of(layout.texts.begin(), layout.texts.end(), [](const QJ_TextBox &text) {
        return text.role == QJ_TextRole::ColorBarTitle && text.text == "level";
    });
    EXPECT_TRUE(titled);
}

TEST(ColorBar, Log10PutsEachDecadeAnEqualLengthApart)
{
    std::vector<double> values = {1, 10, 100, 1000};
    QJ_HeatmapStyle style;
    style.coloring.log = true;
    style.coloring.map = QJ_ColorMap::Grey();
    QJ_Figure figure = Plain(500, 400);
    figure.AddMatrix({}, values, 2, 2, {}, {}, style);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const QJ_Rect bar = layout.colorBar;
    const int middle = (bar.left + bar.right) / 2;
    // Grey entry e is (e, e, e): the fraction of each row is its red channel over 255, and on
    // Log10 it is the log of the row's value over three decades.
    for (const double value : {10.0, 100.0}) {
        // 10 lies one decade of three up the bar, where the red channel should be 85; 100 lies two
        // decades up, at 170.
        const double row = bar.bottom - std::log10(value) / 3 * bar.Height();
        const QJ_Color shown = QJ_Color::FromColorref(drawn.output.PixelAt(middle, static_cast<int>(row)));
        EXPECT_NEAR(shown.r(), std::log10(value) / 3 * 255, 3) << value;
    }
    // The cells: 10 is a third of the way.
    const QJ_HeatCells &cells = figure.Series()[0].cells;
    ExpectCells(drawn, figure, cells, style.coloring.map, QJ_ColorNorm::Log10(1, 1000).norm);
    int labels = 0;
    for (const QJ_TextBox &text : layout.texts) {
        // Only the inner decades are counted, so the result does not depend on whether the ends, 1
        // and 1000, are labelled.
        if (text.role == QJ_TextRole::ColorBarLabel && (text.text == "10" || text.text == "100")) {
            ++labels;
            const double expected = bar.bottom - std::log10(std::stod(text.text)) / 3 * bar.Height();
            EXPECT_NEAR((text.box.top + text.box.bottom) / 2.0, expected, 1.5) << text.text;
        }
    }
    EXPECT_EQ(labels, 2);
}

TEST(ColorBar, BelowThePlotItsTextsOverlapNothing)
{
    QJ_CairoOutput measure = QJ_CairoOutput::Png(1, 1);
    for (const QJ_ColorBarPlace place : {QJ_ColorBarPlace::Bottom, QJ_ColorBarPlace::Right}) {
        for (const QJ_LegendPlace legend : {QJ_LegendPlace::OutsideBottom, QJ_LegendPlace::OutsideRight}) {
            QJ_Figure figure = Plain(520, 380);
            figure.SetTitle("Title").SetAxisTitle(QJ_AxisSide::Bottom, "x title").SetLegend(legend);
            figure.SetColorBar(place, "values in colour");
            // Two named series give the legend something to show, so that bar, legend, titles and
            // tick labels compete for room in all four combinations.
            figure.AddSeries("line", {0, 1, 2}, {0, 2, 1}, QJ_SeriesKind::Line);
            figure.AddSeries("points", {0, 1, 2}, {1, 1, 2}, QJ_SeriesKind::Points);
            // Colouring series 1 by value is what makes the figure have a colour bar. Values in
            // the millions and of both signs put pressure on the width of its labels.
            figure.ColorBy(1, {-5e6, 0, 7e6});
            figure_test::TextBoxDevice device(measure.Device());
            const QJ_DrawResult result = figure.Draw(device);
            ASSERT_TRUE(result.ok) << result.error;
            const std::string context = std::string(place == QJ_ColorBarPlace::Bottom ? "bottom" : "right") +
                                        (legend == QJ_LegendPlace::OutsideBottom ? ", legend below" : ", legend right");
            figure_test::ExpectInsideAndApart(device.Texts(), 520, 380, context);
            const QJ_Rect bar = result.layout.colorBar;
            ASSERT_EQ(result.layout.colorBarPlace, place) << context;
            EXPECT_FALSE(bar.Overlaps(result.layout.legend)) << context;
            EXPECT_FALSE(bar.Overlaps(result.layout.plot)) << context;
            for (const figure_test::DrawnText &text : device.Texts()) {
                EXPECT_FALSE(text.box.Overlaps(bar)) << context << ": " << text.text;
            }
            if (place == QJ_ColorBarPlace::Bottom) {
                EXPECT_GE(bar.top, result.layout.plot.bottom) << context;
                EXPECT_EQ(bar.left, result.layout.plot.left) << context;
            }
        }
    }
}

TEST(ColorBar, NoneOrNoValuesInColourLeaveTheRoomToThePlot)
{
    QJ_CairoOutput measure = QJ_CairoOutput::Png(1, 1);
    QJ_Figure plain = Plain();
    plain.AddSeries({}, {0, 1}, {0, 1}, QJ_SeriesKind::Points);
    // The three figures differ only in the step under test. The comparison depends on each copy
    // being independent, so that colouring this one leaves the plain one without a bar.
    QJ_Figure colored = plain;
    colored.ColorBy(0, {0, 1});
    QJ_Figure hidden = colored;
    hidden.SetColorBar(QJ_ColorBarPlace::None);
    const QJ_FigureLayout a = plain.Layout(measure.Device());
    const QJ_FigureLayout b = colored.Layout(measure.Device());
    const QJ_FigureLayout c = hidden.Layout(measure.Device());
    EXPECT_EQ(a.colorBarPlace, QJ_ColorBarPlace::None);
    EXPECT_EQ(b.colorBarPlace, QJ_ColorBarPlace::Right);
    EXPECT_EQ(c.colorBarPlace, QJ_ColorBarPlace::None);
    EXPECT_LT(b.plot.right, a.plot.right);
    // Hiding the bar must give back exactly the plain layout, with no margin left behind.
    EXPECT_EQ(c.plot, a.plot);
}

TEST(Histogram2D, CountsMatchAReferenceCount)
{
    std::vector<double> x;
    std::vector<double> y;
    unsigned state = 7;
    const auto next = [&state] {
        // A generator with a fixed start gives the same points on each run. Unsigned overflow
        // wraps by definition and serves as its modulus.
        state = state * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after short periods, so eight of them are
        // shifted out.
        return static_cast<double>((state >> 8) % 10000) / 1000.0;  // 0 to 9.999
    };
    for (int k = 0; k < 5000; ++k) {
        x.push_back(next());
        // A product of two draws crowds towards low y, which makes the counts uneven and leaves
        // the high rows sparse. The order in which the two calls run does not matter, as the
        // product is the same.
        y.push_back(next() * next() / 10);
    }
    // This point has a usable y but no x, so it must not be counted in any bin.
    x.push_back(kNaN);
    y.push_back(1);
    // Eight columns and five rows over 0 to 10 give bins 1.25 wide and 2 high. The first centre is
    // therefore at x = 0.625, and the top row, from 8 to 10, is centred at 9.
    const QJ_BinGrid grid{8, 5, 0, 10, 0, 10};
    QJ_Figure figure = Plain();
    ASSERT_EQ(figure.AddHistogram2D("counts", x, y, grid), "");
    const QJ_HeatCells &cells = figure.Series()[0].cells;
    ASSERT_EQ(cells.Columns(), 8);
    ASSERT_EQ(cells.Rows(), 5);
    EXPECT_DOUBLE_EQ(cells.xs[0], 0.625);
    EXPECT_DOUBLE_EQ(cells.ys[4], 9);
    std::vector<int> reference(40, 0);
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (std::isnan(x[k])) {
            continue;
        }
        const int i = std::min(7, static_cast<int>(x[k] / 1.25));
        const int j = std::min(4, static_cast<int>(y[k] / 2));
        ++reference[static_cast<std::size_t>(j * 8 + i)];
    }
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 8; ++i) {
            const int expected = reference[static_cast<std::size_t>(j * 8 + i)];
            // A bin without points is a missing cell by default, not a zero, so it is drawn empty.
            if (expected == 0) {
                EXPECT_TRUE(std::isnan(cells.At(i, j))) << i << "," << j;
            } else {
                EXPECT_EQ(cells.At(i, j), expected) << i << "," << j;
            }
        }
    }
    // Density integrates to 1; an empty grid range is refused with QJ_Bin2D's reason.
    QJ_Figure density = Plain();
    // The sum below needs a number in every bin: a single NaN would make the total NaN. The final
    // false is there to have empty bins filled in.
    ASSERT_EQ(density.AddHistogram2D("density", x, y, grid, QJ_BinMeasure::Density, {}, false), "");
    double total = 0;
    for (const double value : density.Series()[0].cells.values) {
        // Each density is multiplied by its bin's area, 1.25 × 2, to give that bin's share of the
        // points.
        total += value * 1.25 * 2;
    }
    EXPECT_NEAR(total, 1, 1e-9);
    EXPECT_NE(Plain().AddHistogram2D("bad", x, y, QJ_BinGrid{8, 5, 3, 3, 0, 1}), "");
}

TEST(HeatCells, ALongTableMakesTheGridOfItsDistinctValues)
{
    // The distinct finite values 10, 20 and 30 become the columns, whatever order they come in.
    // The row with NaN has no column, so its value of 100 appears nowhere.
    const std::vector<double> x = {10, 30, 10, 20, 30, kNaN, 30};
    const std::vector<double> y = {1, 1, 2, 2, 2, 1, 1};
    const std::vector<double> v = {5, 6, 7, 8, 9, 100, 60};
    const QJ_HeatCellsResult table = QJ_TableCells(x, y, v);
    ASSERT_TRUE(table.ok) << table.error;
    const QJ_HeatCells &cells = table.cells;
    ASSERT_EQ(cells.Columns(), 3);
    ASSERT_EQ(cells.Rows(), 2);
    EXPECT_EQ(cells.cellWidth, 10);
    EXPECT_EQ(cells.cellHeight, 1);
    EXPECT_EQ(cells.At(0, 0), 5);
    EXPECT_TRUE(std::isnan(cells.At(1, 0)));  // (20, 1) has no row
    EXPECT_EQ(cells.At(2, 0), 60);            // the last row for (30, 1)
    EXPECT_EQ(cells.At(1, 1), 8);
    // Three kinds of refusal follow: columns of unequal length, 7 values for a 2 × 3 grid, and a
    // grid with no columns.
    EXPECT_FALSE(QJ_TableCells(x, y, std::vector<double>{1, 2}).ok);
    EXPECT_FALSE(QJ_MatrixCells(v, 2, 3).ok);
    EXPECT_FALSE(QJ_MatrixCells({}, 0, 3).ok);
    QJ_Figure figure = Plain();
    // 7 values do not fill a 2 × 2 grid. The refusal must come before anything is stored, so
    // neither a series nor the category names may remain in the figure.
    EXPECT_NE(figure.AddMatrix({}, v, 2, 2, {"a", "b"}), "");
    EXPECT_TRUE(figure.Series().empty());
    EXPECT_TRUE(figure.Categories(QJ_AxisSide::Bottom).empty());
}

TEST(HeatCells, TheDefaultNormSpansTheFiniteValues)
{
    struct Case {
        std::vector<double> values;
        bool log;
        double low;
        double high;
    };
    // Equal values are widened so that the span is not zero: by 0.5 to each side on a linear
    // scale, and by half a decade on Log10, where 100 gives about 31.6 to 316. Log10 passes over
    // values of 0 and below. With nothing usable left, the span falls back to 0 to 1, or to 1 to
    // 10 on Log10.
    const std::vector<Case> cases = {
        {{3, kNaN, -2, 8}, false, -2, 8},
        {{4, 4}, false, 3.5, 4.5},
        {{kNaN}, false, 0, 1},
        {{-1, 0, 10, 1000}, true, 10, 1000},
        {{100}, true, 100 / std::sqrt(10.0), 100 * std::sqrt(10.0)},
        {{-3}, true, 1, 10},
    };
    for (const Case &c : cases) {
        QJ_ValueColoring coloring;
        coloring.log = c.log;
        const QJ_ColorNorm norm = QJ_NormFor(coloring, c.values);
        EXPECT_DOUBLE_EQ(norm.Low(), c.low);
        EXPECT_DOUBLE_EQ(norm.High(), c.high);
        EXPECT_EQ(norm.Kind(), c.log ? QJ_ColorNormKind::Log10 : QJ_ColorNormKind::Linear);
    }
}

TEST(ValuePoints, MarkersTakeTheirValuesColoursAndSizes)
{
    const std::vector<double> x = {1, 2, 3};
    const std::vector<double> y = {1, 2, 1};
    QJ_ValueColoring coloring;
    coloring.map = QJ_ColorMap::Plasma();
    QJ_SeriesStyle style;
    // A square is equally wide in each of its rows, so the row through its centre measures its
    // size.
    style.marker = QJ_MarkerShape::Square;
    QJ_Figure figure = Plain(400, 300);
    // Fixed views keep the points' positions independent of automatic padding and leave room
    // around the outer markers.
    figure.SetColorBar(QJ_ColorBarPlace::None).SetView(QJ_AxisSide::Bottom, 0, 4).SetView(QJ_AxisSide::Left, 0, 3);
    figure.AddSeries({}, x, y, QJ_SeriesKind::Points, style)
        .ColorBy(0, {0, 5, 10}, coloring)
        .SizeBy(0, {1, 2, 3}, 4, 20);
    EXPECT_FALSE(figure.Check().has_value());
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_AxisLayout &xa = drawn.result.layout.axes[0];
    const QJ_AxisLayout &ya = drawn.result.layout.axes[1];
    const std::vector<double> fractions = {0, 0.5, 1};
    // Sizes follow the values linearly from 4 to 20: the middle value, 2, gives 4 + 0.5 × 16 = 12.
    const std::vector<int> sizes = {4, 12, 20};
    for (std::size_t k = 0; k < x.size(); ++k) {
        const int px = static_cast<int>(PixelOf(xa, x[k]));
        const int py = static_cast<int>(PixelOf(ya, y[k]));
        const QJ_Color expected = *coloring.map.At(fractions[k]);
        EXPECT_TRUE(Near(drawn.output.PixelAt(px, py), expected)) << k;
        // The marker's width along its row in its colour (or its outline) follows its size.
        int width = 0;
        // Thirty pixels to each side take in the largest marker and stop short of the other marker
        // on the same row, which is half the view away.
        for (int dx = -30; dx <= 30; ++dx) {
            width += drawn.output.PixelAt(px + dx, py) != figure.Background().Colorref() ? 1 : 0;
        }
        EXPECT_NEAR(width, sizes[k], 3) << k;
    }
    // The NaN takes the fallback size of 9 and does not disturb the span of 1 to 3 that scales the
    // others.
    const std::vector<int> computed = QJ_MarkerSizes(QJ_SizeBy{{1, kNaN, 3, 2}, 4, 20}, 9);
    EXPECT_EQ(computed, (std::vector<int>{4, 9, 20, 12}));
    // Equal values have no span to divide by, so each marker gets the least size.
    EXPECT_EQ(QJ_MarkerSizes(QJ_SizeBy{{5, 5}, 4, 20}, 9), (std::vector<int>{4, 4}));
    QJ_Figure wrong = figure;
    // Two sizes for three points are accepted by the call itself; the mismatch is reported by
    // Check. The same holds for the single colour value below.
    wrong.SizeBy(0, {1, 2});
    EXPECT_TRUE(wrong.Check().has_value());
    QJ_Figure colours = figure;
    colours.ColorBy(0, {1});
    EXPECT_TRUE(colours.Check().has_value());
}

}  // namespace
