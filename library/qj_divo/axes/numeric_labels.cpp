// Numeric axis labels: round values at evenly spaced major ticks, and evenly spread minor ticks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "qj_divo/axes/general_text.h"
#include "qj_divo/axes/numeric_scale.h"
#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/support/qj_lists.h"

namespace {

// A tick is labelled only when it lies more than this many pixels beyond the last labelled one.
constexpr int kMinLabelGap = 10;

// The sign of the values on the axis decides how tick values are stepped.
enum class SignCase { NonNegative, NonPositive, Mixed };

SignCase SignCaseOf(double min, double max)
{
    if (max > 0 && min >= 0) return SignCase::NonNegative;
    if (max <= 0 && min < 0) return SignCase::NonPositive;
    return SignCase::Mixed;
}

}  // namespace

void QJ_Axe::CalcLabels(double &min, double &max, int submarksPerMark)
{
    if (length <= 0 || !(min < max)) return;
    const std::optional<QJ_NumericScale> scale = QJ_RoundOutToTicks(min, max, GetMarkInterval(min, max));
    if (!scale) return;
    const double interval = scale->interval;
    const int count = scale->count;
    min = scale->min;
    max = scale->max;

    QJ_List &markList = QJ_EnsureList(marks, LIST_TYPE_INT);
    QJ_List &labelList = QJ_EnsureList(labels, LIST_TYPE_STRING);
    markList.CleanList();
    const SignCase signCase = SignCaseOf(min, max);
    char text[QJ_GENERAL_TEXT_SIZE];
    double v = min;
    int lastPos = 0;
    for (int i = 0; i < count; ++i) {
        const int pos = static_cast<int>(static_cast<std::int64_t>(i) * length / (count - 1));
        const bool labelled = i == 0 || pos - lastPos > kMinLabelGap;
        // Across zero each value comes afresh from its index, so the tick at zero is exactly 0;
        // otherwise values are stepped by addition.
        if (signCase == SignCase::Mixed) v = i * interval + min;
        if (labelled) {
            labelList.Add(QJ_GeneralText(v, text));
            markList.Add(pos);
            lastPos = pos;
        }
        if (signCase != SignCase::Mixed) {
            v = v + interval;
            // Repeated addition leaves a small remainder where zero belongs.
            if (signCase == SignCase::NonPositive && std::fabs(v) < 0.5 * std::fabs(interval)) v = 0;
        }
    }
    FillSubmarkList(QJ_SubmarkCount(markList.itemCount, submarksPerMark));
}

void QJ_Axe::FillSubmarkList(int count)
{
    QJ_List &submarkList = QJ_EnsureList(submarks, LIST_TYPE_INT);
    submarkList.CleanList();
    if (count <= 0) return;
    count = std::min(count, QJ_MAX_SUBMARK_COUNT);
    const double step = static_cast<double>(length) / count;
    // A long running sum may creep past the axis end by rounding; positions stay on the axis.
    const double low = std::min(0, length);
    const double high = std::max(0, length);
    double s = 0.0;
    for (int j = 0; j < count; ++j) {
        submarkList.Add(static_cast<int>(std::clamp(s, low, high)));
        s = s + step;
    }
}
