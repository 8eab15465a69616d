// Widening a view for its end labels, measured the way the caller maps values.
#include "qj_divo/scales/end_label_room.h"

#include <cmath>

namespace qj_scales {

namespace {

// Room kept beyond what the end labels need, in pixels; doubled at every further try, since on the
// narrowest ranges one unit in the last place of a view end is several thousandths of a pixel.
constexpr double kFirstMarginPx = 0.01;
constexpr int kTries = 8;

enum class ViewEnd { Low, High };

// The view's end moved outwards by px pixels of the view.
double Widened(QJ_ScaleKind kind, const QJ_AxisTicks &view, ViewEnd end, double px, int lengthPx)
{
    const double share = end == ViewEnd::High ? px / lengthPx : -px / lengthPx;
    const double value = end == ViewEnd::High ? view.viewMax : view.viewMin;
    if (kind == QJ_ScaleKind::Log10) return value * std::pow(view.viewMax / view.viewMin, share);
    return value + (view.viewMax - view.viewMin) * share;
}

}  // namespace

void KeepEndLabelsInside(QJ_ScaleKind kind, double firstHalf, double lastHalf, int lengthPx, QJ_AxisTicks &ticks)
{
    if (ticks.major.empty()) return;
    const double first = ticks.major.front().value;
    const double last = ticks.major.back().value;
    double margin = kFirstMarginPx;
    for (int i = 0; i < kTries; ++i, margin *= 2) {
        const double low = QJ_ScaleFraction(kind, ticks.viewMin, ticks.viewMax, first) * lengthPx - firstHalf;
        const double high = QJ_ScaleFraction(kind, ticks.viewMin, ticks.viewMax, last) * lengthPx + lastHalf;
        if (!(std::isfinite(low) && std::isfinite(high))) return;
        if (low >= 0 && high <= lengthPx) return;
        const double viewMin = low < 0 ? Widened(kind, ticks, ViewEnd::Low, margin - low, lengthPx) : ticks.viewMin;
        const double viewMax =
            high > lengthPx ? Widened(kind, ticks, ViewEnd::High, high - lengthPx + margin, lengthPx) : ticks.viewMax;
        const bool positive = kind != QJ_ScaleKind::Log10 || viewMin > 0;
        if (!std::isfinite(viewMin) || !std::isfinite(viewMax) || !positive) return;
        ticks.viewMin = viewMin;
        ticks.viewMax = viewMax;
    }
}

}  // namespace qj_scales
