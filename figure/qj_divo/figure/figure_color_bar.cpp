// The colour bar: a scale of the values in colour along the plot's right side or below it, its
// ticks chosen as an axis' are (for its length and by the width of their labels).
#include "qj_divo/figure/figure_color_bar.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_axis_requests.h"
#include "qj_divo/figure/figure_ink.h"

namespace qj_figure {

namespace {

// The bar's thickness across its length.
int Thickness(const Metrics &metrics)
{
    // Half a swatch, but at least 8 pixels: a swatch of 12 gives 8, one of 20 gives 10.
    return std::max(8, metrics.swatch / 2);
}

QJ_ScaleKind KindOf(const QJ_ColorNorm &norm)
{
    return norm.Kind() == QJ_ColorNormKind::Log10 ? QJ_ScaleKind::Log10 : QJ_ScaleKind::Linear;
}

// The ticks of the norm's range for a bar of length pixels, inside the range; nothing when none
// can be chosen.
QJ_AxisTicks TicksFor(const QJ_ColorNorm &norm, bool vertical, int length, Texts &texts)
{
    QJ_ScaleRequest request;
    request.kind = KindOf(norm);
    request.dataMin = norm.Low();
    request.dataMax = norm.High();
    request.lengthPx = std::clamp(length, 1, QJ_LONGEST_AXIS_PX);
    request.orientation = vertical ? QJ_AxisOrientation::Vertical : QJ_AxisOrientation::Horizontal;
    const QJ_MeasureText measure = [&texts](std::string_view text) { return texts.Measure(text, TextFont::Tick); };
    QJ_ScaleResult chosen = QJ_ChooseTicks(request, measure);
    QJ_AxisTicks ticks;
    // Without a choice the ticks stay empty, yet HoldView below still gets the norm's range.
    if (chosen.ok) {
        ticks = std::move(chosen.ticks);
    }
    HoldView(ticks, {norm.Low(), norm.High()});
    return ticks;
}

// The widest and highest tick label.
QJ_TextSize LargestLabel(const QJ_AxisTicks &ticks, Texts &texts)
{
    // Width and height are maximised separately, so they may come from different labels; without
    // ticks both stay 0.
    QJ_TextSize largest{0, 0};
    for (const QJ_Tick &tick : ticks.major) {
        const QJ_TextSize size = texts.Measure(tick.label, TextFont::Tick);
        largest.width = std::max(largest.width, size.width);
        largest.height = std::max(largest.height, size.height);
    }
    return largest;
}

int TitleThickness(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics)
{
    // A result of 0 also tells PlaceColorBar that there is no title to place.
    if (!parts.axisTitles || figure.ColorBarTitle().empty()) {
        return 0;
    }
    return texts.FontHeight(TextFont::AxisTitle) + metrics.labelGap;
}

// Placing the labels and drawing the colours both use this scale, so a tick stands at the colour
// of its value.
QJ_Scale ScaleOf(const QJ_ColorNorm &norm, const QJ_Rect &bar, bool vertical)
{
    return QJ_Scale(KindOf(norm), norm.Low(), norm.High(), AxisMap::SpanAlong(vertical, bar));
}

}  // namespace

std::optional<ColorSource> ColorBarSource(const QJ_Figure &figure)
{
    // The first series that qualifies wins. A heatmap without cells is not the end of the search:
    // its colorValues are tried next, then the later series. The map is a pointer into the
    // figure's series, so a ColorSource must not outlive them, while the norm is held by value.
    for (const QJ_Series &series : figure.Series()) {
        if (series.kind == QJ_SeriesKind::Heatmap && series.cells.Count() > 0) {
            return ColorSource{&series.heatmap.coloring.map, QJ_NormFor(series.heatmap.coloring, series.cells.values)};
        }
        if (!series.colorValues.empty()) {
            return ColorSource{&series.coloring.map, QJ_NormFor(series.coloring, series.colorValues)};
        }
    }
    return std::nullopt;
}

QJ_ColorBarPlace ColorBarPlaceOf(const QJ_Figure &figure)
{
    const QJ_ColorBarPlace place = figure.ColorBarPlace();
    if (place != QJ_ColorBarPlace::Right && place != QJ_ColorBarPlace::Bottom) {
        return QJ_ColorBarPlace::None;
    }
    return ColorBarSource(figure) ? place : QJ_ColorBarPlace::None;
}

std::array<int, 4> ColorBarRoom(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics)
{
    std::array<int, 4> room = {};
    const QJ_ColorBarPlace place = ColorBarPlaceOf(figure);
    // Past this test source holds a value, because ColorBarPlaceOf gives None when there is no
    // source; that is why it is dereferenced unchecked below.
    if (place == QJ_ColorBarPlace::None) {
        return room;
    }
    const std::optional<ColorSource> source = ColorBarSource(figure);
    const bool vertical = place == QJ_ColorBarPlace::Right;
    // The labels of ticks chosen for the output's length: as wide as those of the plot's length.
    const QJ_TextSize labels =
        parts.tickLabels
            ? LargestLabel(TicksFor(source->norm, vertical, vertical ? parts.height : parts.width, texts), texts)
            : QJ_TextSize{0, 0};
    // The parts add up in the order PlaceColorBar lays them out, going outwards from the plot.
    // With a title gap of 6, thickness 8, tick 4, label gap 3, labels 30 wide and no title, the
    // bar takes 51 pixels. A part added here must be added there too.
    const int across = metrics.titleGap + Thickness(metrics) + metrics.tick + metrics.labelGap +
                       (vertical ? labels.width : labels.height) + TitleThickness(figure, parts, texts, metrics);
    room[SideIndex(vertical ? QJ_AxisSide::Right : QJ_AxisSide::Bottom)] = across;
    return room;
}

void PlaceColorBar(const QJ_Figure &figure, const Parts &parts, const std::array<int, 4> &legendRoom, Texts &texts,
                   const Metrics &metrics, Attempt &attempt)
{
    Plan &plan = attempt.plan;
    const QJ_ColorBarPlace place = ColorBarPlaceOf(figure);
    if (place == QJ_ColorBarPlace::None) {
        return;
    }
    const std::optional<ColorSource> source = ColorBarSource(figure);
    const QJ_Rect plot = plan.layout.plot;
    const bool vertical = place == QJ_ColorBarPlace::Right;
    const std::array<int, 4> room = ColorBarRoom(figure, parts, texts, metrics);
    const int thickness = Thickness(metrics);
    QJ_Rect bar;
    if (vertical) {
        // Counted inwards from the output's edge. With width 800, pad 10, legend 100, room 51 and
        // a title gap of 6, the bar starts at 800 - 10 - 100 - 51 + 6 = 645. A thickness of 8 ends
        // it at 653, and labels from 660 that are 30 wide end at 690, where the legend's room
        // begins.
        const int start = parts.width - metrics.pad - legendRoom[SideIndex(QJ_AxisSide::Right)] -
                          room[SideIndex(QJ_AxisSide::Right)] + metrics.titleGap;
        bar = {start, plot.top, start + thickness, plot.bottom};
    } else {
        const int start = parts.height - metrics.pad - legendRoom[SideIndex(QJ_AxisSide::Bottom)] -
                          room[SideIndex(QJ_AxisSide::Bottom)] + metrics.titleGap;
        bar = {plot.left, start, plot.right, start + thickness};
    }
    const QJ_Rect output{0, 0, parts.width, parts.height};
    // A bar that does not fit rejects the attempt before the plan's colour bar fields are written.
    if (bar.Empty() || !output.Contains(bar)) {
        attempt.fits = false;
        return;
    }
    plan.layout.colorBarPlace = place;
    plan.layout.colorBar = bar;
    const int length = vertical ? bar.Height() : bar.Width();
    // Chosen anew for the bar's real length; the room was measured with ticks for the whole
    // output's length, so the labels can differ from those measured.
    QJ_AxisTicks ticks = TicksFor(source->norm, vertical, length, texts);
    const QJ_Scale scale = ScaleOf(source->norm, bar, vertical);
    // The plan is captured by reference, so labels pushed in the loop below count as placed for
    // the ones after them: of two bar labels that overlap, the earlier tick's stays.
    const auto overlapsPlaced = [&plan](const QJ_Rect &box) {
        return std::any_of(plan.texts.begin(), plan.texts.end(),
                           [&box](const PlacedText &text) { return text.box.box.Overlaps(box); });
    };
    // The outer edge of the labels kept so far, from which the title is set off. When no label is
    // kept it stays at labelsStart.
    int reach = (vertical ? bar.right : bar.bottom) + metrics.tick + metrics.labelGap;
    const int labelsStart = reach;
    if (parts.tickLabels) {
        for (const QJ_Tick &tick : ticks.major) {
            const QJ_TextSize size = texts.Measure(tick.label, TextFont::Tick);
            const int at = static_cast<int>(std::lround(scale.ExactPixel(tick.value)));
            // The far edge is the near edge plus the full size, so odd sizes lose no pixel to the
            // halving: a height of 11 at pixel 100 covers 95 to 106.
            QJ_Rect box = vertical ? QJ_Rect{labelsStart, at - size.height / 2, labelsStart + size.width,
                                             at - size.height / 2 + size.height}
                                   : QJ_Rect{at - size.width / 2, labelsStart, at - size.width / 2 + size.width,
                                             labelsStart + size.height};
            // Only the text is dropped; the tick stays in the list, so DrawColorBar still draws
            // its mark.
            if (!output.Contains(box) || overlapsPlaced(box)) {
                continue;
            }
            reach = std::max(reach, vertical ? box.right : box.bottom);
            plan.texts.push_back(PlacedText{{QJ_TextRole::ColorBarLabel, tick.label, box, false}, TextFont::Tick});
        }
    }
    // The ticks are moved into the plan only after the label loop has read them.
    plan.layout.colorBarTicks = std::move(ticks);
    if (TitleThickness(figure, parts, texts, metrics) == 0) {
        return;
    }
    const int gap = metrics.labelGap;
    if (vertical) {
        const int available = bar.Height();
        // The title runs along the bar, so the bar's height limits its text width, and the box
        // below swaps the text's width and height.
        const std::string text = texts.Fit(figure.ColorBarTitle(), TextFont::AxisTitle, available);
        const QJ_TextSize size = texts.Measure(text, TextFont::AxisTitle);
        const int top = bar.top + (bar.Height() - size.width) / 2;
        const QJ_Rect box{reach + gap, top, reach + gap + size.height, top + size.width};
        // A title that finds no place is left out without rejecting the attempt.
        if (!text.empty() && output.Contains(box) && !overlapsPlaced(box)) {
            plan.texts.push_back(PlacedText{{QJ_TextRole::ColorBarTitle, text, box, true}, TextFont::AxisTitle});
        }
    } else {
        const std::string text = texts.Fit(figure.ColorBarTitle(), TextFont::AxisTitle, bar.Width());
        const QJ_TextSize size = texts.Measure(text, TextFont::AxisTitle);
        const int left = bar.left + (bar.Width() - size.width) / 2;
        const QJ_Rect box{left, reach + gap, left + size.width, reach + gap + size.height};
        if (!text.empty() && output.Contains(box) && !overlapsPlaced(box)) {
            plan.texts.push_back(PlacedText{{QJ_TextRole::ColorBarTitle, text, box, false}, TextFont::AxisTitle});
        }
    }
}

void DrawColorBar(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi, const Metrics &metrics)
{
    const QJ_Rect bar = plan.layout.colorBar;
    const QJ_ColorBarPlace place = plan.layout.colorBarPlace;
    const std::optional<ColorSource> source = ColorBarSource(figure);
    // The source is looked up again here, not kept in the plan, so the figure must still be the
    // one the plan was made for.
    if (place == QJ_ColorBarPlace::None || bar.Empty() || !source) {
        return;
    }
    const bool vertical = place == QJ_ColorBarPlace::Right;
    const QJ_Scale scale = ScaleOf(source->norm, bar, vertical);
    // One line of pixels along the bar, each the colour of the value at its centre, stretched
    // across: the colours sit at their values on the bar's scale.
    const int length = vertical ? bar.Height() : bar.Width();
    QJ_Image image(vertical ? 1 : length, vertical ? length : 1);
    for (int p = 0; p < length; ++p) {
        // Pixels are counted in output coordinates, as the scale expects; adding 0.5 below samples
        // the middle of the pixel instead of its edge.
        const int pixel = (vertical ? bar.top : bar.left) + p;
        const double fraction = source->norm.Fraction(scale.ValueAtPixel(pixel + 0.5));
        // Where the map gives no colour for the fraction, its first entry is used.
        const QJ_Color color = source->map->At(fraction).value_or(source->map->Entry(0));
        image.Set(vertical ? 0 : p, vertical ? p : 0, static_cast<std::uint32_t>(color.Colorref()));
    }
    gdi.deviceContext->DrawImage(bar.left, bar.top, bar.Width(), bar.Height(), image.View());
    SelectPen(gdi, figure.Theme().colors.axes, QJ_PEN_SOLID, 1);
    // The rectangle's right and bottom lie just past the last coloured pixel, so the frame
    // surrounds the colours without covering them. The fifth point repeats the first to close the
    // outline.
    loc frame[5] = {{bar.left - 1, bar.top - 1},
                    {bar.right, bar.top - 1},
                    {bar.right, bar.bottom},
                    {bar.left - 1, bar.bottom},
                    {bar.left - 1, bar.top - 1}};
    gdi.DrawPoly(5, frame, 0);
    for (const QJ_Tick &tick : plan.layout.colorBarTicks.major) {
        const int at = static_cast<int>(std::lround(scale.ExactPixel(tick.value)));
        if (vertical) {
            gdi.Line(bar.right, at, bar.right + metrics.tick, at);
        } else {
            gdi.Line(at, bar.bottom, at, bar.bottom + metrics.tick);
        }
    }
}

}  // namespace qj_figure
