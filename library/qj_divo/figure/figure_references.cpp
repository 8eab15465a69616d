// Reference lines and spans: the pixels of their values along their axes, their labels beside
// their ends, and the lines and bands themselves.
#include "qj_divo/figure/figure_references.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "qj_divo/figure/figure_ink.h"

namespace qj_figure {

namespace {

// Takes references from values to pixels in stages. Their values first widen the extents of their
// sides; once the plan has its plot area, legend and axis maps, labels are placed and the marks
// drawn. Labels, spans and lines all get their pixels from PixelsOf, so a reference it rejects has
// neither mark nor label. Spans and lines are separate passes, which lets a caller draw something
// between them.
constexpr QJ_Color kLineColor = QJ_Color::Rgb(110, 110, 110);
constexpr QJ_Color kSpanColor = QJ_Color::Rgb(228, 228, 228);

// The pixels a reference's values fall on along its axis, held to the plot area; nothing when the
// axis cannot show them or they lie wholly outside the view.
std::optional<std::pair<int, int>> PixelsOf(const QJ_Reference &reference, const Plan &plan)
{
    const AxisPlan &axis = plan.Axis(reference.side);
    const QJ_Scale scale = axis.Scale();
    if (!axis.map.Usable() || !scale.Shows(reference.from) || !scale.Shows(reference.to)) {
        return std::nullopt;
    }
    const QJ_Rect plot = plan.layout.plot;
    // A value on a horizontal axis is marked by a vertical line, so its pixels are x positions;
    // otherwise they are y positions.
    const bool vertical = IsHorizontal(reference.side);
    const int low = vertical ? plot.left : plot.top;
    const int high = vertical ? plot.right - 1 : plot.bottom - 1;
    int a = axis.map.Pixel(scale.Linear(reference.from));
    int b = axis.map.Pixel(scale.Linear(reference.to));
    // Pixels may run against the values: a span from 2 to 5 landing on 180 and 120 becomes 120 to
    // 180.
    if (a > b) {
        std::swap(a, b);
    }
    // This must come before the clamping. With a plot of 50 to 249, a span on 30 to 90 is cut to
    // 50 to 90, but one on 260 to 300 would turn into the reversed pair 260 and 249.
    if (b < low || a > high) {
        return std::nullopt;
    }
    return std::pair{std::max(a, low), std::min(b, high)};
}

// The values decide, not the pixels: two different values that fall on one pixel are still a span.
bool IsLine(const QJ_Reference &reference)
{
    return reference.from == reference.to;
}

}  // namespace

void AddReferenceExtents(const QJ_Figure &figure, std::array<Extent, 4> &extents)
{
    for (const QJ_Reference &reference : figure.References()) {
        const QJ_Scale scale(figure.Scale(reference.side));
        for (const double value : {reference.from, reference.to}) {
            // Each end is tested alone, so one the scale cannot show does not keep the other out
            // of the extents.
            if (scale.Shows(value)) {
                extents[SideIndex(reference.side)].Add(value);
            }
        }
    }
}

// References are served in order, so an earlier label keeps its place and a later one has to avoid
// it. A label is left out when neither of its two boxes lies inside the plot and clear of the
// legend and the labels already placed.
void PlaceReferenceLabels(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics)
{
    const QJ_Rect plot = plan.layout.plot;
    std::vector<QJ_Rect> taken;
    if (plan.layout.legendPlace != QJ_LegendPlace::None) {
        taken.push_back(plan.layout.legend);
    }
    const int gap = std::max(2, metrics.labelGap);
    for (const QJ_Reference &reference : figure.References()) {
        const auto pixels = PixelsOf(reference, plan);
        if (!pixels || reference.label.empty()) {
            continue;
        }
        const std::string fitted = texts.Fit(reference.label, TextFont::Annotation, plot.Width() - 2 * gap);
        if (fitted.empty()) {
            continue;
        }
        // The fitted text is measured, not the full label, since it is the one placed.
        const QJ_TextSize size = texts.Measure(fitted, TextFont::Annotation);
        std::vector<QJ_Rect> tries;
        if (IsHorizontal(reference.side)) {
            // At the top: right of a line or inside a span's left edge, else left of the line.
            const int top = plot.top + gap;
            // With a line at 100, a gap of 4 and a text 30 wide, the first box runs from 104 to
            // 134 and the second from 66 to 96.
            tries.push_back({pixels->first + gap, top, pixels->first + gap + size.width, top + size.height});
            tries.push_back({pixels->first - gap - size.width, top, pixels->first - gap, top + size.height});
        } else {
            // At the right: above a line or inside a span's top edge, else below the line.
            const int right = plot.right - gap;
            // With a gap of 4 and a text 12 high, a line at 80 tries 64 to 76, then 84 to 96. A
            // span from 80 to 120 tries 84 to 96 inside itself, then 124 to 136 below.
            const int above = IsLine(reference) ? pixels->first - gap - size.height : pixels->first + gap;
            tries.push_back({right - size.width, above, right, above + size.height});
            tries.push_back({right - size.width, pixels->second + gap, right, pixels->second + gap + size.height});
        }
        for (const QJ_Rect &box : tries) {
            const bool clear =
                std::none_of(taken.begin(), taken.end(), [&](const QJ_Rect &other) { return other.Overlaps(box); });
            if (plot.Contains(box) && clear) {
                taken.push_back(box);
                plan.texts.push_back(PlacedText{{QJ_TextRole::ReferenceLabel, fitted, box}, TextFont::Annotation});
                break;
            }
        }
    }
}

void DrawReferenceSpans(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    const QJ_Rect plot = plan.layout.plot;
    for (const QJ_Reference &reference : figure.References()) {
        const auto pixels = PixelsOf(reference, plan);
        if (!pixels || IsLine(reference)) {
            continue;
        }
        const QJ_Color color = reference.color.value_or(kSpanColor);
        // Pen and brush share one colour, so the band gets no edge of another shade.
        SelectPen(gdi, color, QJ_PEN_SOLID, 1);
        SelectBrush(gdi, color, QJ_BRUSH_SOLID);
        const bool vertical = IsHorizontal(reference.side);
        const int l = vertical ? pixels->first : plot.left;
        // The pair from PixelsOf already includes its last pixel, while the plot's right and
        // bottom are one past theirs; hence the subtraction on the plot's side only.
        const int r = vertical ? pixels->second : plot.right - 1;
        const int t = vertical ? plot.top : pixels->first;
        const int b = vertical ? plot.bottom - 1 : pixels->second;
        loc corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
        gdi.FillPoly(4, corners);
    }
}

void DrawReferenceLines(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    const QJ_Rect plot = plan.layout.plot;
    for (const QJ_Reference &reference : figure.References()) {
        const auto pixels = PixelsOf(reference, plan);
        if (!pixels || !IsLine(reference)) {
            continue;
        }
        SelectPen(gdi, reference.color.value_or(kLineColor), QJ_PEN_SOLID, 1);
        if (IsHorizontal(reference.side)) {
            // Both ends of a line come from the same value, so the first pixel equals the second.
            gdi.Line(pixels->first, plot.top, pixels->first, plot.bottom - 1);
        } else {
            gdi.Line(plot.left, pixels->first, plot.right - 1, pixels->first);
        }
    }
}

}  // namespace qj_figure
