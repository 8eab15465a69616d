// The legend: measuring and placing its entries, choosing a corner by the data it covers, and
// drawing its frame and swatches.
#include "qj_divo/figure/figure_legend.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/markers/qj_marker.h"

namespace qj_figure {

namespace {

// Where the entries of a measured legend sit, relative to its top left corner.
std::vector<loc> EntryOffsets(const LegendSize &size, const Metrics &metrics, int maxWidth)
{
    // Used both to measure and to place the legend, so the two agree on where rows break. Offsets
    // come out in entry order, one for each series in size.
    std::vector<loc> offsets;
    const int rowGap = std::max(2, metrics.legendPad / 2);
    int x = metrics.legendPad;
    int y = metrics.legendPad;
    for (std::size_t i = 0; i < size.series.size(); ++i) {
        const int itemWidth = metrics.swatch + metrics.legendPad + size.sizes[i].width;
        // The first entry of a row never wraps, so an overlong one takes a row of its own instead
        // of leaving an empty row. With pad 6, swatch 31, text width 40 and maxWidth 200, entries
        // start at x 6 and 95; a third at 178 would need 261, so it starts the next row.
        if (size.flow && x > metrics.legendPad && x + itemWidth + metrics.legendPad > maxWidth) {
            x = metrics.legendPad;
            y += size.rowHeight + rowGap;
        }
        offsets.emplace_back(x, y);
        if (size.flow) {
            x += itemWidth + 2 * metrics.legendPad;
        } else {
            // Without flow, entries form a single column and maxWidth plays no part.
            y += size.rowHeight + rowGap;
        }
    }
    return offsets;
}

}  // namespace

LegendSize MeasureLegend(const QJ_Figure &figure, Texts &texts, const Metrics &metrics, bool flow, int maxWidth)
{
    LegendSize size;
    size.flow = flow;
    // Three pads are taken off: left of the swatch, between swatch and name, and right of the
    // name. A maxWidth of 200 with swatch 31 and pad 6 leaves 151 for the name; the floor of 1
    // keeps the room positive in a very narrow legend.
    const int textRoom = std::max(1, maxWidth - metrics.swatch - 3 * metrics.legendPad);
    // A sample with a tall letter and a descender sets the least row height, so short names do not
    // make the rows lower.
    int textHeight = texts.Measure("Ag", TextFont::Legend).height;
    const auto &series = figure.Series();
    for (int i = 0; i < static_cast<int>(series.size()); ++i) {
        if (!HasLegendEntry(series[i])) {
            continue;
        }
        std::string name = texts.Fit(series[i].name, TextFont::Legend, textRoom);
        // Once one name is fitted down to nothing, namesFit stays false for the whole legend. The
        // entry is still kept, so series, names and sizes stay in step.
        size.namesFit = size.namesFit && !name.empty();
        const QJ_TextSize measured = texts.Measure(name, TextFont::Legend);
        textHeight = std::max(textHeight, measured.height);
        size.series.push_back(i);
        size.names.push_back(std::move(name));
        size.sizes.push_back(measured);
    }
    // Leaves at least two pixels above and below a marker centred in the row.
    size.rowHeight = std::max(textHeight, metrics.markerSize + 4);
    if (size.Empty()) {
        return size;
    }
    const std::vector<loc> offsets = EntryOffsets(size, metrics, maxWidth);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // The box must reach the furthest right end of any row, not just the last. Two entries of
        // text width 40 in a row end at 95 + 77 = 172, and the closing pad added below makes the
        // width 178.
        size.width = std::max(size.width, offsets[i].x + metrics.swatch + metrics.legendPad + size.sizes[i].width);
        size.height = std::max(size.height, offsets[i].y + size.rowHeight);
    }
    size.width += metrics.legendPad;
    size.height += metrics.legendPad;
    return size;
}

std::vector<LegendEntry> PlaceLegend(const LegendSize &size, int left, int top, const Metrics &metrics)
{
    std::vector<LegendEntry> entries;
    // The measured width breaks the rows just as maxWidth did when measuring: the widest row ends
    // exactly one pad short of it and the test is strictly greater, so no entry of that row wraps.
    // A column ignores the value, hence 0.
    const int maxWidth = size.flow ? size.width : 0;
    const std::vector<loc> offsets = EntryOffsets(size, metrics, maxWidth);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int x = left + offsets[i].x;
        const int y = top + offsets[i].y;
        LegendEntry entry;
        entry.series = size.series[i];
        entry.swatch = {x, y, x + metrics.swatch, y + size.rowHeight};
        const int textLeft = x + metrics.swatch + metrics.legendPad;
        // Centres the name in its row: a text 15 high in a row of 20 starts 2 pixels down.
        const int textTop = y + (size.rowHeight - size.sizes[i].height) / 2;
        entry.label = {QJ_TextRole::LegendEntry,
                       size.names[i],
                       {textLeft, textTop, textLeft + size.sizes[i].width, textTop + size.sizes[i].height},
                       false};
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Expects one of the four corners; any other place is treated as lower left. With the plot's right
// edge at 400, a pad of 6 and a width of 178, a right corner box runs from 216 to 394.
QJ_Rect CornerBox(QJ_LegendPlace corner, const QJ_Rect &plot, const LegendSize &size, const Metrics &metrics)
{
    const int inset = metrics.legendPad;
    const bool right = corner == QJ_LegendPlace::UpperRight || corner == QJ_LegendPlace::LowerRight;
    const bool upper = corner == QJ_LegendPlace::UpperRight || corner == QJ_LegendPlace::UpperLeft;
    const int left = right ? plot.right - inset - size.width : plot.left + inset;
    const int top = upper ? plot.top + inset : plot.bottom - inset - size.height;
    return {left, top, left + size.width, top + size.height};
}

// Gives one score per box, in the order of boxes; a higher score means more is covered. Each
// series kind adds its own share, so plan must already have its axes and plot area. Annotations
// count only if they are in plan.texts by the time of the call.
std::vector<long long> Coverage(const QJ_Figure &figure, const Plan &plan, const std::vector<QJ_Rect> &boxes)
{
    std::vector<long long> covered(boxes.size(), 0);
    for (int i = 0; i < static_cast<int>(figure.Series().size()); ++i) {
        PartOf(figure.Series()[i].kind).AddCoverage(SeriesOnPlan{figure, plan, i}, boxes, covered);
    }
    for (const PlacedText &text : plan.texts) {
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (text.box.role == QJ_TextRole::Annotation && text.box.box.Overlaps(boxes[b])) {
                // Each overlapping annotation adds a flat 1000, however small the overlap, so two
                // of them add 2000.
                covered[b] += 1000;
            }
        }
    }
    return covered;
}

int MarkerCode(QJ_MarkerShape shape)
{
    // With no default label, a value that matches no case falls through to the square below the
    // switch.
    switch (shape) {
        case QJ_MarkerShape::Square:
            return MARKER_SQUARE;
        case QJ_MarkerShape::Hexagon:
            return MARKER_HEXAGON;
        case QJ_MarkerShape::Triangle:
            return MARKER_TRIANGLE;
        case QJ_MarkerShape::Star:
            return MARKER_STAR;
        case QJ_MarkerShape::Star6:
            return MARKER_STAR6;
        case QJ_MarkerShape::Plus:
            return MARKER_PLUS;
        case QJ_MarkerShape::Cross:
            return MARKER_CROSS;
        case QJ_MarkerShape::Diamond:
            return MARKER_DIAMOND;
        case QJ_MarkerShape::OpenTriangle:
            return MARKER_OPEN_TRIANGLE;
        case QJ_MarkerShape::OpenSquare:
            return MARKER_OPEN_SQUARE;
        case QJ_MarkerShape::OpenHexagon:
            return MARKER_OPEN_HEXAGON;
        case QJ_MarkerShape::ArrowUp:
            return MARKER_ARROW_UP;
        case QJ_MarkerShape::ArrowDown:
            return MARKER_ARROW_DOWN;
        case QJ_MarkerShape::Pixel:
            return MARKER_PIXEL;
    }
    return MARKER_SQUARE;
}

}  // namespace qj_figure
