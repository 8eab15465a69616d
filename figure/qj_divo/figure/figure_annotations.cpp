// Annotation placement: each text beside its data point inside the plot area.
#include "qj_divo/figure/figure_annotations.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

void PlaceAnnotations(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics)
{
    const QJ_Rect plot = plan.layout.plot;
    const AxisPlan &xAxis = plan.Axis(QJ_AxisSide::Bottom);
    const AxisPlan &yAxis = plan.Axis(QJ_AxisSide::Left);
    for (const QJ_Annotation &note : figure.Annotations()) {
        const double mx = Mapped(xAxis.kind, note.x);
        const double my = Mapped(yAxis.kind, note.y);
        if (!std::isfinite(mx) || !std::isfinite(my) || note.text.empty()) {
            continue;
        }
        const std::string fitted = texts.Fit(note.text, TextFont::Annotation, plot.Width());
        if (fitted.empty()) {
            continue;
        }
        const QJ_TextSize size = texts.Measure(fitted, TextFont::Annotation);
        if (size.height > plot.Height()) {
            continue;  // no room inside the plot area
        }
        // A point far outside the view has a pixel at an end of the int range: the boxes beside it
        // saturate there, and the box held inside the plot area stays on the point's side.
        const int px = xAxis.map.Pixel(mx);
        const int py = yAxis.map.Pixel(my);
        const int standOff = note.arrow ? 3 * metrics.markerSize : metrics.markerSize / 2 + 2;
        const int rightOf = QJ_SaturatingAdd(px, standOff);
        const int leftOf = QJ_SaturatingSub(QJ_SaturatingSub(px, standOff), size.width);
        const int above = QJ_SaturatingSub(QJ_SaturatingSub(py, standOff), size.height);
        const int below = QJ_SaturatingAdd(py, standOff);
        // Up and to the right of the point, else the first other diagonal with room; held inside
        // the plot area when none has.
        int left = rightOf;
        int top = above;
        for (const auto &[dx, dy] : {std::pair{1, -1}, std::pair{-1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
            const int l = dx > 0 ? rightOf : leftOf;
            const int t = dy < 0 ? above : below;
            if (plot.Contains(QJ_Rect{l, t, QJ_SaturatingAdd(l, size.width), QJ_SaturatingAdd(t, size.height)})) {
                left = l;
                top = t;
                break;
            }
        }
        left = std::clamp(left, plot.left, std::max(plot.left, plot.right - size.width));
        top = std::clamp(top, plot.top, std::max(plot.top, plot.bottom - size.height));
        const QJ_Rect box{left, top, left + size.width, top + size.height};
        plan.texts.push_back(PlacedText{{QJ_TextRole::Annotation, fitted, box}, TextFont::Annotation});
        if (note.arrow) {
            plan.arrows.push_back(ArrowPlan{box, loc(px, py)});
        }
    }
}

void ClearAnnotations(Plan &plan)
{
    std::erase_if(plan.texts, [](const PlacedText &text) { return text.box.role == QJ_TextRole::Annotation; });
    plan.arrows.clear();
}

}  // namespace qj_figure
