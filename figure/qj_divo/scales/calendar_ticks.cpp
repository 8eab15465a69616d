// Choosing the calendar step by measured label widths.
#include "qj_divo/scales/calendar_ticks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/calendar_steps.h"
#include "qj_divo/scales/concise_dates.h"
#include "qj_divo/scales/label_fit.h"

namespace qj_scales {

namespace {

// Calendar labels are short words and numbers: a gap of one text height separates them well.
constexpr double kComfortableGapEm = 1.0;
// A row of labels is not denser than this many times the label count a linear axis aims at (one
// label per kHorizontalPitchEm or kVerticalPitchEm), even where the labels would fit.
constexpr double kMostLabelsOverTarget = 1.5;
constexpr double kHorizontalPitchEm = 6;
constexpr double kVerticalPitchEm = 4;
// Minor ticks closer than this are left out, and a major step is split into at most this many.
constexpr double kMinorSpacingPx = 5;
constexpr double kMostMinorDivisions = 6;
// Rounding slack when matching minor ticks with major ones, in days.
constexpr double kSameTickDays = 1e-9;

struct Row {
    std::size_t stepIndex = 0;
    std::vector<CalendarTick> ticks;
    ConciseLabels labels;
    LabelFit fit;
};

class CalendarSearch {
public:
    CalendarSearch(double dataMin, double dataMax, int lengthPx, LabelMeasure &measure, const QJ_TimeZone &zone)
        : dataMin_(dataMin), dataMax_(dataMax), lengthPx_(lengthPx), measure_(measure), zone_(zone)
    {
        // No label row is denser than one label per em and gap.
        mostTicks_ = std::min<std::size_t>(kMostLabels, lengthPx / (measure.Em() + measure.MinimumGap()) + 2);
        const double pitchEm =
            measure.Orientation() == QJ_AxisOrientation::Horizontal ? kHorizontalPitchEm : kVerticalPitchEm;
        mostComfortable_ = kMostLabelsOverTarget * (1.0 + lengthPx / (pitchEm * measure.Em()));
    }

    QJ_AxisTicks Run();

private:
    bool Try(std::size_t stepIndex, Row &row);
    QJ_AxisTicks FromRow(const Row &row, bool labelled) const;
    void AddMinorTicks(std::size_t majorStep, QJ_AxisTicks &ticks) const;
    // The ticks of step within the UTC range [low, high], found on the local calendar; their values
    // are then the UTC instants (a repeated instant is left out), their fields local.
    bool ZonedTicks(CalendarStep step, double low, double high, std::size_t most,
                    std::vector<CalendarTick> &ticks) const;

    double dataMin_;
    double dataMax_;
    int lengthPx_;
    LabelMeasure &measure_;
    const QJ_TimeZone &zone_;
    std::size_t mostTicks_ = 2;
    double mostComfortable_ = 2;
    std::vector<double> positions_;
    std::vector<double> halfExtents_;
};

bool CalendarSearch::Try(std::size_t stepIndex, Row &row)
{
    const CalendarStep step = CalendarSteps()[stepIndex];
    const double estimate = (dataMax_ - dataMin_) / StepDays(step);
    row.stepIndex = stepIndex;
    row.fit = {};
    if (estimate > static_cast<double>(mostTicks_)) return false;
    if (!ZonedTicks(step, dataMin_, dataMax_, mostTicks_, row.ticks) || row.ticks.empty()) return false;
    if (measure_.Formatted()) {
        // A caller's pattern writes every tick whole, in local time: no offset label.
        row.labels = {};
        for (const CalendarTick &tick : row.ticks) {
            row.labels.labels.push_back(measure_.Format().Format(zone_.ToLocal(tick.value)));
        }
    } else {
        row.labels = LabelCalendarTicks(step.unit, row.ticks);
    }
    positions_.clear();
    halfExtents_.clear();
    for (std::size_t i = 0; i < row.ticks.size(); ++i) {
        positions_.push_back(row.ticks[i].value);
        halfExtents_.push_back(0.5 * measure_.Extent(row.labels.labels[i]));
    }
    row.fit = FitLabels(positions_, halfExtents_, dataMin_, dataMax_, lengthPx_);
    if (measure_.Formatted() && !NeighboursDiffer(row.labels.labels)) row.fit.fits = false;
    return row.fit.fits;
}

bool CalendarSearch::ZonedTicks(CalendarStep step, double low, double high, std::size_t most,
                                std::vector<CalendarTick> &ticks) const
{
    if (zone_.IsUtc()) return CalendarTicks(step, low, high, most, ticks);
    const double first = QJ_FIRST_DAY;
    const double end = QJ_LAST_DAY + 1.0;
    if (!CalendarTicks(step, std::clamp(zone_.ToLocal(low), first, end), std::clamp(zone_.ToLocal(high), first, end),
                       most, ticks)) {
        return false;
    }
    std::size_t kept = 0;
    for (CalendarTick &tick : ticks) {
        tick.value = zone_.ToUtc(tick.value);
        if (kept > 0 && !(tick.value > ticks[kept - 1].value)) continue;
        ticks[kept++] = tick;
    }
    ticks.resize(kept);
    return true;
}

QJ_AxisTicks CalendarSearch::FromRow(const Row &row, bool labelled) const
{
    QJ_AxisTicks ticks;
    ticks.viewMin = labelled ? std::min(dataMin_, row.fit.viewMin) : dataMin_;
    ticks.viewMax = labelled ? std::max(dataMax_, row.fit.viewMax) : dataMax_;
    // Ticks are taken within rounding of the data's ends: the view holds them too.
    if (!row.ticks.empty()) {
        ticks.viewMin = std::min(ticks.viewMin, row.ticks.front().value);
        ticks.viewMax = std::max(ticks.viewMax, row.ticks.back().value);
    }
    if (labelled) ticks.offsetLabel = row.labels.offsetLabel;
    for (std::size_t i = 0; i < row.ticks.size(); ++i) {
        ticks.major.push_back({row.ticks[i].value, labelled ? row.labels.labels[i] : std::string()});
    }
    AddMinorTicks(row.stepIndex, ticks);
    return ticks;
}

QJ_AxisTicks CalendarSearch::Run()
{
    const std::size_t stepCount = CalendarSteps().size();
    Row row;
    Row legible;
    bool haveLegible = false;
    Row unlabelled;
    bool haveUnlabelled = false;
    for (std::size_t stepIndex = 0; stepIndex < stepCount; ++stepIndex) {
        const bool fits = Try(stepIndex, row);
        // The finest row whose labels do not fit still gives ticks when no row of labels fits.
        if (!row.ticks.empty() && !fits && !haveUnlabelled &&
            static_cast<double>(row.ticks.size()) <= static_cast<double>(lengthPx_) / kMinorSpacingPx) {
            unlabelled = row;
            haveUnlabelled = true;
        }
        if (!fits) continue;
        const bool comfortable = row.fit.narrowestGap >= kComfortableGapEm * measure_.Em();
        if (row.ticks.size() >= 2 && comfortable && static_cast<double>(row.ticks.size()) <= mostComfortable_) {
            return FromRow(row, true);
        }
        if (!haveLegible && row.fit.narrowestGap >= measure_.MinimumGap()) {
            legible = row;
            haveLegible = true;
        }
    }
    if (haveLegible) return FromRow(legible, true);
    if (haveUnlabelled) return FromRow(unlabelled, false);
    QJ_AxisTicks ticks;
    ticks.viewMin = dataMin_;
    ticks.viewMax = dataMax_;
    return ticks;
}

void CalendarSearch::AddMinorTicks(std::size_t majorStep, QJ_AxisTicks &ticks) const
{
    if (ticks.major.empty() || majorStep == 0) return;
    const double span = ticks.viewMax - ticks.viewMin;
    const double majorDays = StepDays(CalendarSteps()[majorStep]);
    std::vector<CalendarTick> candidate;
    std::vector<double> chosen;
    const auto mostMinor = static_cast<std::size_t>(lengthPx_ / kMinorSpacingPx) + 2;
    for (std::size_t stepIndex = majorStep; stepIndex-- > 0;) {
        const CalendarStep step = CalendarSteps()[stepIndex];
        const double days = StepDays(step);
        if (days / span * lengthPx_ < kMinorSpacingPx) break;
        if (majorDays / days > kMostMinorDivisions) continue;
        if (!ZonedTicks(step, ticks.viewMin, ticks.viewMax, mostMinor, candidate)) break;
        // The minor step must hold every major tick, so that minor ticks divide the major steps.
        std::size_t at = 0;
        bool nests = true;
        std::vector<double> minor;
        for (const QJ_Tick &major : ticks.major) {
            while (at < candidate.size() && candidate[at].value < major.value - kSameTickDays) {
                minor.push_back(candidate[at++].value);
            }
            if (at == candidate.size() || std::fabs(candidate[at].value - major.value) > kSameTickDays) {
                nests = false;
                break;
            }
            ++at;
        }
        if (!nests) continue;
        for (; at < candidate.size(); ++at) minor.push_back(candidate[at].value);
        chosen = std::move(minor);
    }
    for (const double value : chosen) {
        if (value > ticks.viewMin && value < ticks.viewMax) ticks.minor.push_back(value);
    }
}

}  // namespace

QJ_AxisTicks ChooseCalendarTicks(double dataMin, double dataMax, int lengthPx, LabelMeasure &measure,
                                 const QJ_TimeZone &zone)
{
    CalendarSearch search(dataMin, dataMax, lengthPx, measure, zone);
    return search.Run();
}

}  // namespace qj_scales
