// Logarithmic ticks. Every position is a base-10 logarithm, so ranges from 10^-323 to 10^308 are
// handled alike; label texts are exact.
#include "qj_divo/scales/log_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "qj_divo/scales/decimal_format.h"
#include "qj_divo/scales/label_fit.h"
#include "qj_divo/scales/linear_ticks.h"
#include "qj_divo/scales/power_of_ten.h"

namespace qj_scales {

namespace {

// Decades labelled plainly ("0.001" to "100000"); beyond, every label is a power of ten ("10⁶").
constexpr int kLowestPlainDecade = -3;
constexpr int kHighestPlainDecade = 5;
// Ranges spanning fewer decade ticks than this label multiples within decades; rows of fewer
// multiples than kEnoughMultipleLabels give way to linear-like ticks with more labels.
constexpr int kDecadeTicksForDecadeLabels = 3;
constexpr std::size_t kEnoughMultipleLabels = 3;
// Minor ticks closer than this are left out; 2 to 9 need decades at least this long.
constexpr double kMinorSpacingPx = 4;
constexpr double kDecadePxForMinorMultiples = 30;
// How far the double of a view may lie from its fitted logarithm, in decades.
constexpr double kViewSlackDecades = 1e-9;
// The label pitch aimed at on a linear axis, in ems; rows of more than twice as many labels are not
// tried.
constexpr double kHorizontalPitchEm = 6;
constexpr double kVerticalPitchEm = 4;

// The sets of multiples labelled within decades, densest first.
const std::vector<std::vector<int>> &MultipleSets()
{
    static const std::vector<std::vector<int>> sets = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 8}, {1, 2, 4, 6, 8}, {1, 2, 3, 5}, {1, 2, 5}, {1, 3}, {1}};
    return sets;
}

// Decade steps: 1, 2, 3, 5, 10, 20, 50, 100 ... up to a step beyond any double's decades.
std::vector<int> DecadeSteps()
{
    std::vector<int> steps = {1, 2, 3, 5};
    for (int power = 10; power <= 1000; power *= 10) {
        for (const int mantissa : {1, 2, 5}) steps.push_back(mantissa * power);
    }
    return steps;
}

int FloorMod(int value, int divisor)
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// The smallest decade holding no value below value (value positive): exact at powers of ten.
int CeilDecade(double value)
{
    const int exponent = DecimalExponentOf(value);
    return ScaledByPowerOfTen(1.0, exponent) == value ? exponent : exponent + 1;
}

class LogSearch {
public:
    LogSearch(double dataMin, double dataMax, int lengthPx, LabelMeasure &measure)
        : dataMin_(dataMin),
          dataMax_(dataMax),
          logMin_(std::log10(dataMin)),
          logMax_(std::log10(dataMax)),
          lengthPx_(lengthPx),
          measure_(measure)
    {
        const double pitchEm =
            measure.Orientation() == QJ_AxisOrientation::Horizontal ? kHorizontalPitchEm : kVerticalPitchEm;
        mostLabels_ = std::clamp(2 * (1.0 + lengthPx / (pitchEm * measure.Em())), 4.0, 1.0 * kMostLabels);
    }

    QJ_AxisTicks Run();

private:
    struct Row {
        std::vector<double> values;
        std::vector<std::string> labels;
        std::string offsetLabel;
        LabelFit fit;
    };

    QJ_AxisTicks DecadeTicks(int firstDecade, int lastDecade);
    bool MultipleTicks(QJ_AxisTicks &ticks);
    // Measures and fits a label row; a view beyond the doubles counts as not fitting.
    void Fit(Row &row);
    bool Comfortable(const Row &row) const { return row.fit.fits && row.fit.narrowestGap >= measure_.ComfortableGap(); }
    bool Legible(const Row &row) const { return row.fit.fits && row.fit.narrowestGap >= measure_.MinimumGap(); }
    QJ_AxisTicks FromRow(const Row &row, bool labelled) const;
    void AddDecadeMinors(QJ_AxisTicks &ticks, int step) const;
    void AddMultipleMinors(QJ_AxisTicks &ticks) const;
    double PxPerDecade(const QJ_AxisTicks &ticks) const
    {
        return lengthPx_ / (std::log10(ticks.viewMax) - std::log10(ticks.viewMin));
    }

    double dataMin_;
    double dataMax_;
    double logMin_;
    double logMax_;
    int lengthPx_;
    LabelMeasure &measure_;
    double mostLabels_ = 4;
    std::vector<double> positions_;
    std::vector<double> halfExtents_;
};

void LogSearch::Fit(Row &row)
{
    positions_.clear();
    halfExtents_.clear();
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        positions_.push_back(std::log10(row.values[i]));
        halfExtents_.push_back(0.5 * measure_.Extent(row.labels[i]));
    }
    row.fit = FitLabels(positions_, halfExtents_, logMin_, logMax_, lengthPx_);
    if (measure_.Formatted() && !NeighboursDiffer(row.labels)) row.fit.fits = false;
    if (!row.fit.fits) return;
    // The view must be a double whose logarithm is the one fitted: not beyond the largest double,
    // not among the subnormal numbers too coarse to stand for it.
    const double viewMin = std::pow(10.0, row.fit.viewMin);
    const double viewMax = std::pow(10.0, row.fit.viewMax);
    // Either way off moves every label: a view wider than fitted pushes the end labels off the axis.
    if (!(viewMin > 0) || !std::isfinite(viewMax) ||
        std::fabs(std::log10(viewMin) - row.fit.viewMin) > kViewSlackDecades ||
        std::fabs(std::log10(viewMax) - row.fit.viewMax) > kViewSlackDecades) {
        row.fit.fits = false;
    }
}

QJ_AxisTicks LogSearch::FromRow(const Row &row, bool labelled) const
{
    QJ_AxisTicks ticks;
    ticks.viewMin = dataMin_;
    ticks.viewMax = dataMax_;
    if (labelled) {
        ticks.viewMin = std::min(dataMin_, std::pow(10.0, row.fit.viewMin));
        ticks.viewMax = std::max(dataMax_, std::pow(10.0, row.fit.viewMax));
        ticks.offsetLabel = row.offsetLabel;
    }
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (row.values[i] < ticks.viewMin || row.values[i] > ticks.viewMax) continue;
        ticks.major.push_back({row.values[i], labelled ? row.labels[i] : std::string()});
    }
    return ticks;
}

QJ_AxisTicks LogSearch::Run()
{
    const int firstDecade = CeilDecade(dataMin_);
    const int lastDecade = DecimalExponentOf(dataMax_);
    if (lastDecade - firstDecade + 1 >= kDecadeTicksForDecadeLabels) return DecadeTicks(firstDecade, lastDecade);
    // Multiples of the decades (2, 3, 5 ...), or linear-like steps where those give more labels.
    QJ_AxisTicks multiples;
    const bool haveMultiples = MultipleTicks(multiples);
    if (haveMultiples && multiples.major.size() >= kEnoughMultipleLabels) return multiples;
    QJ_AxisTicks linear = ChooseLinearTicks(dataMin_, dataMax_, lengthPx_, AxisMapping::Log10, measure_);
    const bool linearLabelled = !linear.major.empty() && !linear.major.front().label.empty();
    const bool linearBetter = linearLabelled && linear.major.size() > multiples.major.size();
    return !haveMultiples || linearBetter ? linear : multiples;
}

QJ_AxisTicks LogSearch::DecadeTicks(int firstDecade, int lastDecade)
{
    Row legible;
    int legibleStep = 0;
    Row unlabelled;
    int unlabelledStep = 0;
    for (const int step : DecadeSteps()) {
        const int firstLabelled = firstDecade + FloorMod(-firstDecade, step);
        if (firstLabelled > lastDecade) break;
        if ((lastDecade - firstLabelled) / step + 1.0 > mostLabels_) continue;
        Row powers;
        for (int decade = firstLabelled; decade <= lastDecade; decade += step) {
            powers.values.push_back(ScaledByPowerOfTen(1.0, decade));
            powers.labels.push_back(measure_.Formatted() ? measure_.Format().FormatDecimal(1, decade)
                                                         : PowerOfTenText(decade));
        }
        unlabelled = powers;
        unlabelledStep = step;
        // Plain numbers where every labelled decade is short, else powers of ten: one form per axis.
        Row plain = powers;
        const int lowest = DecimalExponentOf(powers.values.front());
        const int highest = DecimalExponentOf(powers.values.back());
        const bool plainFits = !measure_.Formatted() && lowest >= kLowestPlainDecade && highest <= kHighestPlainDecade;
        for (std::size_t i = 0; plainFits && i < plain.values.size(); ++i) {
            plain.labels[i] = ShortDecimalText(1, DecimalExponentOf(plain.values[i]));
        }
        for (Row *row : {plainFits ? &plain : nullptr, &powers}) {
            if (row == nullptr) continue;
            Fit(*row);
            if (Comfortable(*row)) {
                QJ_AxisTicks ticks = FromRow(*row, true);
                AddDecadeMinors(ticks, step);
                return ticks;
            }
            if (legibleStep == 0 && Legible(*row)) {
                legible = *row;
                legibleStep = step;
            }
        }
    }
    QJ_AxisTicks ticks = legibleStep != 0 ? FromRow(legible, true) : FromRow(unlabelled, false);
    AddDecadeMinors(ticks, legibleStep != 0 ? legibleStep : unlabelledStep);
    return ticks;
}

void LogSearch::AddDecadeMinors(QJ_AxisTicks &ticks, int step) const
{
    if (step <= 0) return;
    const double pxPerDecade = PxPerDecade(ticks);
    const int low = static_cast<int>(std::floor(std::log10(ticks.viewMin)));
    const int high = static_cast<int>(std::ceil(std::log10(ticks.viewMax)));
    const auto add = [&](double value) {
        if (value > ticks.viewMin && value < ticks.viewMax) ticks.minor.push_back(value);
    };
    if (step == 1) {
        if (pxPerDecade < kDecadePxForMinorMultiples) return;
        for (int decade = low; decade <= high; ++decade) {
            for (int multiple = 2; multiple <= 9; ++multiple) add(ScaledByPowerOfTen(multiple, decade));
        }
        return;
    }
    for (const int minorStep : DecadeSteps()) {
        if (minorStep >= step) return;
        if (step % minorStep != 0 || minorStep * pxPerDecade < kMinorSpacingPx) continue;
        for (int decade = low; decade <= high; ++decade) {
            if (FloorMod(decade, minorStep) == 0 && FloorMod(decade, step) != 0) add(ScaledByPowerOfTen(1.0, decade));
        }
        return;
    }
}

bool LogSearch::MultipleTicks(QJ_AxisTicks &ticks)
{
    const int lowDecade = DecimalExponentOf(dataMin_);
    const int highDecade = DecimalExponentOf(dataMax_);
    // The comfortable row with the most labels, else the legible one with the most.
    Row best;
    bool bestComfortable = false;
    bool densest = true;
    for (const std::vector<int> &multiples : MultipleSets()) {
        std::vector<std::int64_t> counts;
        std::int64_t scale = 1;
        for (int decade = lowDecade; decade <= highDecade; ++decade, scale *= 10) {
            for (const int multiple : multiples) {
                const double value = ScaledByPowerOfTen(multiple, decade);
                if (value >= dataMin_ && value <= dataMax_) counts.push_back(multiple * scale);
            }
        }
        // Too narrow for two multiples of a decade: linear-like ticks instead.
        if (densest && counts.size() < 2) return false;
        densest = false;
        if (counts.size() < 2 || static_cast<double>(counts.size()) > mostLabels_) continue;
        const DecimalFormat format(counts, lowDecade);
        Row row;
        for (const std::int64_t count : counts) {
            row.values.push_back(ScaledByPowerOfTen(static_cast<double>(count), lowDecade));
            row.labels.push_back(measure_.Formatted() ? measure_.Format().FormatDecimal(count, lowDecade)
                                                      : std::string(format.Label(count).View()));
        }
        if (!measure_.Formatted()) row.offsetLabel = format.OffsetLabel();
        Fit(row);
        if (!Legible(row)) continue;
        const bool comfortable = Comfortable(row);
        const bool better = best.values.empty() || (comfortable && !bestComfortable) ||
                            (comfortable == bestComfortable && row.values.size() > best.values.size());
        if (better) {
            best = std::move(row);
            bestComfortable = comfortable;
        }
    }
    if (best.values.empty()) return false;
    ticks = FromRow(best, true);
    AddMultipleMinors(ticks);
    return true;
}

void LogSearch::AddMultipleMinors(QJ_AxisTicks &ticks) const
{
    // The narrowest spacing of multiples is between 9 and 10 times a decade.
    if (PxPerDecade(ticks) * std::log10(10.0 / 9.0) < kMinorSpacingPx) return;
    const int low = DecimalExponentOf(ticks.viewMin);
    const int high = DecimalExponentOf(ticks.viewMax);
    std::size_t next = 0;
    for (int decade = low; decade <= high; ++decade) {
        for (int multiple = 1; multiple <= 9; ++multiple) {
            const double value = ScaledByPowerOfTen(multiple, decade);
            if (!(value > ticks.viewMin && value < ticks.viewMax)) continue;
            while (next < ticks.major.size() && ticks.major[next].value < value) ++next;
            if (next < ticks.major.size() && ticks.major[next].value == value) continue;
            ticks.minor.push_back(value);
        }
    }
}

}  // namespace

QJ_AxisTicks ChooseLogTicks(double dataMin, double dataMax, int lengthPx, LabelMeasure &measure)
{
    LogSearch search(dataMin, dataMax, lengthPx, measure);
    return search.Run();
}

}  // namespace qj_scales
