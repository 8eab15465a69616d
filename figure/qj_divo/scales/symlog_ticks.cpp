// SymLog ticks: rows of ±multiple × 10^decade and zero, fitted in the axis' own space.
#include "qj_divo/scales/symlog_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "qj_divo/scales/decimal_format.h"
#include "qj_divo/scales/label_fit.h"
#include "qj_divo/scales/linear_ticks.h"
#include "qj_divo/scales/log_ticks.h"
#include "qj_divo/scales/power_of_ten.h"

namespace qj_scales {

namespace {

// One label per this many text heights along the axis at most (as on linear axes).
constexpr double kHorizontalPitchEm = 6;
constexpr double kVerticalPitchEm = 3;
// The multiples of a decade a row labels, densest first, then every n-th decade of 1 × 10^k.
constexpr std::array<std::array<bool, 10>, 3> kMultiples = {{
    {false, true, true, true, true, true, true, true, true, true},
    {false, true, true, false, false, true, false, false, false, false},
    {false, true, false, false, false, false, false, false, false, false},
}};
constexpr std::array<int, 9> kDecadeSteps = {1, 2, 3, 5, 10, 20, 50, 100, 200};
// Decades of a row stop at the doubles' end.
constexpr int kHighestDecade = 308;
// Decades written plainly ("0.001" to "100000"), as on logarithmic axes.
constexpr int kLowestPlainDecade = -3;
constexpr int kHighestPlainDecade = 5;

struct Row {
    std::vector<double> values;
    std::vector<std::string> labels;
    LabelFit fit;
};

class SymLogSearch {
public:
    SymLogSearch(double dataMin, double dataMax, double threshold, int lengthPx, LabelMeasure &measure)
        : dataMin_(dataMin), dataMax_(dataMax), threshold_(threshold), lengthPx_(lengthPx), measure_(measure)
    {
        const double pitchEm =
            measure.Orientation() == QJ_AxisOrientation::Horizontal ? kHorizontalPitchEm : kVerticalPitchEm;
        targetLabels_ = std::clamp(1.0 + lengthPx / (pitchEm * measure.Em()), 2.0, 1.0 * kMostLabels);
        // The threshold's decade: below it the axis is even, and multiples there are evenly spaced.
        firstDecade_ = DecimalExponentOf(threshold);
    }

    QJ_AxisTicks Run();

private:
    // The row of multiples m × 10^k (k from the first decade on, every step-th) of both signs and
    // zero within the data; false when it would hold more than kMostLabels values.
    bool Fill(const std::array<bool, 10> &multiples, int step, int lowestDecade, Row &row) const;
    std::string Label(std::int64_t multiple, int decade, bool negative) const;
    void Fit(Row &row);
    QJ_AxisTicks FromRow(const Row &row, bool labelled) const;
    double Position(double value) const { return QJ_SymLog(value, threshold_); }

    double dataMin_;
    double dataMax_;
    double threshold_;
    int lengthPx_;
    LabelMeasure &measure_;
    double targetLabels_ = 2;
    int firstDecade_ = 0;
    std::vector<double> positions_;
    std::vector<double> halfExtents_;
};

std::string SymLogSearch::Label(std::int64_t multiple, int decade, bool negative) const
{
    const std::int64_t count = negative ? -multiple : multiple;
    if (measure_.Formatted()) return measure_.Format().FormatDecimal(count, decade);
    // Decades far from 1 as powers of ten, as on logarithmic axes ("10⁶", "-10⁻⁴").
    if (multiple == 1 && (decade < kLowestPlainDecade || decade > kHighestPlainDecade)) {
        return (negative ? "-" : "") + PowerOfTenText(decade);
    }
    return ShortDecimalText(count, decade);
}

bool SymLogSearch::Fill(const std::array<bool, 10> &multiples, int step, int lowestDecade, Row &row) const
{
    row = {};
    // Negative values from the largest magnitude down, zero, then the positive ones.
    std::vector<std::pair<double, std::string>> positive;
    std::vector<std::pair<double, std::string>> negative;
    const double largest = std::max(std::fabs(dataMin_), std::fabs(dataMax_));
    for (int decade = lowestDecade; decade <= kHighestDecade; decade += step) {
        const double power = ScaledByPowerOfTen(1.0, decade);
        if (power > largest) break;
        for (std::int64_t m = 1; m <= 9; ++m) {
            if (!multiples[static_cast<std::size_t>(m)]) continue;
            const double value = ScaledByPowerOfTen(static_cast<double>(m), decade);
            if (value <= dataMax_ && value >= dataMin_) positive.emplace_back(value, Label(m, decade, false));
            if (-value <= dataMax_ && -value >= dataMin_) negative.emplace_back(-value, Label(m, decade, true));
            if (positive.size() + negative.size() > static_cast<std::size_t>(kMostLabels)) return false;
        }
    }
    for (auto it = negative.rbegin(); it != negative.rend(); ++it) {
        row.values.push_back(it->first);
        row.labels.push_back(std::move(it->second));
    }
    if (dataMin_ <= 0 && dataMax_ >= 0) {
        row.values.push_back(0);
        row.labels.push_back(measure_.Formatted() ? measure_.Format().FormatDecimal(0, 0) : std::string("0"));
    }
    for (auto &[value, label] : positive) {
        row.values.push_back(value);
        row.labels.push_back(std::move(label));
    }
    return row.values.size() <= static_cast<std::size_t>(kMostLabels);
}

void SymLogSearch::Fit(Row &row)
{
    positions_.clear();
    halfExtents_.clear();
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        positions_.push_back(Position(row.values[i]));
        halfExtents_.push_back(0.5 * measure_.Extent(row.labels[i]));
    }
    row.fit = FitLabels(positions_, halfExtents_, Position(dataMin_), Position(dataMax_), lengthPx_);
    if (measure_.Formatted() && !NeighboursDiffer(row.labels)) row.fit.fits = false;
    // The view must be finite in values.
    if (row.fit.fits && !(std::isfinite(QJ_SymLogInverse(row.fit.viewMin, threshold_)) &&
                          std::isfinite(QJ_SymLogInverse(row.fit.viewMax, threshold_)))) {
        row.fit.fits = false;
    }
}

QJ_AxisTicks SymLogSearch::FromRow(const Row &row, bool labelled) const
{
    QJ_AxisTicks ticks;
    ticks.viewMin = dataMin_;
    ticks.viewMax = dataMax_;
    if (labelled) {
        ticks.viewMin = std::min(dataMin_, QJ_SymLogInverse(row.fit.viewMin, threshold_));
        ticks.viewMax = std::max(dataMax_, QJ_SymLogInverse(row.fit.viewMax, threshold_));
    }
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (row.values[i] < ticks.viewMin || row.values[i] > ticks.viewMax) continue;
        ticks.major.push_back({row.values[i], labelled ? row.labels[i] : std::string()});
    }
    return ticks;
}

QJ_AxisTicks SymLogSearch::Run()
{
    // The densest comfortable row within the target count, else the densest legible one.
    Row legible;
    bool haveLegible = false;
    Row sparsest;
    bool haveRows = false;
    // Rows of multiples start up to two decades below the threshold's (evenly spaced there, for
    // data near zero); rows of every step-th decade from it, thinned ones a step above it, since
    // the threshold's decade lies a unit from zero and would crowd it.
    std::vector<std::array<int, 3>> tries;  // multiples set, decade step, lowest decade
    for (std::size_t set = 0; set + 1 < kMultiples.size(); ++set) {
        for (int below = 2; below >= 0; --below) tries.push_back({static_cast<int>(set), 1, firstDecade_ - below});
    }
    for (const int step : kDecadeSteps) {
        tries.push_back(
            {static_cast<int>(kMultiples.size()) - 1, step, step == 1 ? firstDecade_ : firstDecade_ + step});
    }
    for (const auto &[set, step, lowest] : tries) {
        Row row;
        if (!Fill(kMultiples[static_cast<std::size_t>(set)], step, lowest, row) || row.values.size() < 2) continue;
        Fit(row);
        const bool fits = row.fit.fits && row.fit.narrowestGap >= measure_.MinimumGap();
        if (fits && row.fit.narrowestGap >= measure_.ComfortableGap() &&
            static_cast<double>(row.values.size()) <= targetLabels_) {
            return FromRow(row, true);
        }
        if (fits && !haveLegible) {
            legible = row;
            haveLegible = true;
        }
        sparsest = std::move(row);
        haveRows = true;
    }
    if (haveLegible) return FromRow(legible, true);
    if (haveRows) return FromRow(sparsest, false);
    QJ_AxisTicks none;
    none.viewMin = dataMin_;
    none.viewMax = dataMax_;
    return none;
}

}  // namespace

QJ_AxisTicks ChooseSymLogTicks(double dataMin, double dataMax, double threshold, int lengthPx, LabelMeasure &measure)
{
    // Within ±threshold the axis is even, and beyond it on one side logarithmic: where the data and
    // the view their labels need lie on one stretch alone, that stretch's ticks are the axis' ticks.
    if (dataMin >= -threshold && dataMax <= threshold) {
        QJ_AxisTicks linear = ChooseLinearTicks(dataMin, dataMax, lengthPx, AxisMapping::Linear, measure);
        if (linear.viewMin >= -threshold && linear.viewMax <= threshold) return linear;
    }
    SymLogSearch search(dataMin, dataMax, threshold, lengthPx, measure);
    QJ_AxisTicks ticks = search.Run();
    const bool labelled = ticks.major.size() >= 2 && !ticks.major.front().label.empty();
    if (labelled || !(dataMin >= threshold)) return ticks;
    QJ_AxisTicks logarithmic = ChooseLogTicks(dataMin, dataMax, lengthPx, measure);
    return logarithmic.viewMin >= threshold ? logarithmic : ticks;
}

}  // namespace qj_scales
