// The extended Wilkinson search, with legibility measured on the caller's labels. The search runs on
// the data scaled by a power of ten into [-10, 10], so that ranges near the largest double or among
// subnormal numbers are searched like any other; labels are exact decimals count × 10^exponent.
#include "qj_divo/scales/linear_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "qj_divo/scales/decimal_format.h"
#include "qj_divo/scales/label_fit.h"
#include "qj_divo/scales/power_of_ten.h"

namespace qj_scales {

namespace {

// The nice step mantissas in order of preference. 2.5 is counted in quarters so that counts stay
// integers.
constexpr std::array<double, 6> kQ = {1, 5, 2, 2.5, 4, 3};
// Each mantissa is kQCounts × 10^kQExponentShift, so 2.5 becomes 25 with shift -1. The three
// arrays share one index and must stay in the same order.
constexpr std::array<std::int64_t, 6> kQCounts = {1, 5, 2, 25, 4, 3};
constexpr std::array<int, 6> kQExponentShift = {0, 0, 0, -1, 0, 0};

// The weights add up to 1, so a row with all four parts at 1 scores 1. Run's pruning bounds put 1
// in place of the parts not yet known.
constexpr double kWeightSimplicity = 0.25;
constexpr double kWeightCoverage = 0.2;
constexpr double kWeightDensity = 0.5;
constexpr double kWeightLegibility = 0.05;

// Steps skip at most this many nice numbers (j); beyond, simplicity alone rules them out.
constexpr int kMaxSkip = 8;
// Target pitch of labels, in ems of the axis font: horizontal labels are wider than they are tall.
constexpr double kHorizontalPitchEm = 6;
constexpr double kVerticalPitchEm = 4;
// A single label has at most this many more significant digits than the range.
constexpr int kSingleLabelDigits = 3;
// Minor ticks closer than this are left out.
constexpr double kMinorSpacingPx = 4;
// Counts stay well inside the int64 range (DecimalFormat takes up to 10^17).
constexpr double kLargestCount = 1e16;
// Powers of ten of the normalised search: steps between 10^-40 and 10^40.
constexpr int kPowerTableLow = -40;
constexpr int kPowerTableHigh = 40;

// Needs z within kPowerTableLow to kPowerTableHigh, as the index is not checked. The table is
// filled on the first call and z = 0 sits at index 40.
double TablePower(int z)
{
    static const auto table = [] {
        std::array<double, kPowerTableHigh - kPowerTableLow + 1> powers{};
        for (int i = 0; i < static_cast<int>(powers.size()); ++i) powers[i] = std::pow(10.0, i + kPowerTableLow);
        return powers;
    }();
    return table[static_cast<std::size_t>(z - kPowerTableLow)];
}

// One row of labels: label t lies at (start + t × skip) × q × 10^z in normalised data. With start
// 1, skip 2, q 2, z -1 and count 3 that gives 0.2, 0.6 and 1.0.
struct Candidate {
    std::int64_t start = 0;  // lmin = start * q * 10^z
    int skip = 1;            // j
    int qIndex = 0;
    int count = 0;  // k
    int z = 0;
    // Score fills the view and the power when it accepts the row; until then they hold their
    // defaults, as in the row Run keeps for unlabelled ticks.
    double viewMin = 0;  // in axis coordinates
    double viewMax = 0;
    PowerOfTen power = PowerOfTen::WhereLong;
};

// Run enumerates label rows and prunes them with upper bounds, Score measures the survivors, and
// Build turns the winner into ticks. The search works on normalised data, while the original
// limits are kept for the final view. The LabelMeasure is held by reference and must outlive the
// object.
class Search {
public:
    // The initialisers build on one another, so the fields must stay declared in this order:
    // exponent_ first, then the scaled limits, then range_. Data from 0 to 5000 gives exponent_ 3,
    // limits 0 and 5 and range_ 5. Later steps divide by range_, so dataMin must lie below
    // dataMax.
    Search(double dataMin, double dataMax, int lengthPx, AxisMapping mapping, LabelMeasure &measure)
        : originalMin_(dataMin),
          originalMax_(dataMax),
          exponent_(DecimalExponentOf(std::max(std::fabs(dataMin), std::fabs(dataMax)))),
          dataMin_(ScaledByPowerOfTen(dataMin, -exponent_)),
          dataMax_(ScaledByPowerOfTen(dataMax, -exponent_)),
          range_(dataMax_ - dataMin_),
          lengthPx_(lengthPx),
          mapping_(mapping),
          measure_(measure),
          labelLimit_(ScaledByPowerOfTen(std::numeric_limits<double>::max(), -exponent_))
    {
        // Logarithmic limits come from the original data, not the normalised, to match
        // AxisCoordinate, which adds exponent_ back. Both data limits must then be positive.
        coverMin_ = mapping == AxisMapping::Linear ? dataMin_ : std::log10(dataMin);
        coverMax_ = mapping == AxisMapping::Linear ? dataMax_ : std::log10(dataMax);
        const double pitchEm =
            measure.Orientation() == QJ_AxisOrientation::Horizontal ? kHorizontalPitchEm : kVerticalPitchEm;
        // The wished-for label count. A 600 px horizontal axis with a 12 px em has a pitch of 72
        // px and a target of about 9.3. The lower limit of 2 keeps target_ - 1, a divisor in the
        // density terms, at 1 or more.
        target_ = std::clamp(1.0 + lengthPx / (pitchEm * measure.Em()), 2.0, kMostLabels / 2.0);
        // n labels need n extents and n - 1 gaps, hence the gap added to the length. With "0" 7 px
        // wide and a gap of 5, 600 px gives 605 / 12, so at most 50 labels are tried. The floor of
        // 1 px prevents a division by zero.
        const double narrowestPitch = std::max(1.0, measure.Extent("0") + measure.MinimumGap());
        maxCount_ = std::clamp(static_cast<int>((lengthPx + measure.MinimumGap()) / narrowestPitch), 2, kMostLabels);
        positions_.reserve(static_cast<std::size_t>(maxCount_));
        halfExtents_.reserve(static_cast<std::size_t>(maxCount_));
    }

    QJ_AxisTicks Run();

private:
    // Falls with the rank of q and with skip, and gains 1 when a label lands on zero. The row -4,
    // -2, 0, 2, 4 (start -4, skip 2) earns the gain; from start -3 it would step over zero. With q
    // = 5, skip 1 and a zero label the result is 1 - 0.2 - 1 + 1 = 0.8.
    double Simplicity(int qIndex, int skip, std::int64_t start, int count) const
    {
        const bool hasZero =
            start <= 0 && start + static_cast<std::int64_t>(count - 1) * skip >= 0 && start % skip == 0;
        return 1.0 - qIndex / (kQ.size() - 1.0) - skip + (hasZero ? 1.0 : 0.0);
    }
    // Is 1 when the end labels sit on the data limits and loses 0.5 for one end that misses by a
    // tenth of the range. It can go negative.
    double Coverage(double labelMin, double labelMax) const
    {
        const double tolerance = 0.1 * range_;
        return 1.0 - 0.5 * (Square(dataMax_ - labelMax) + Square(dataMin_ - labelMin)) / Square(tolerance);
    }
    // Compares labels per unit with the target per unit, the latter over labels and data together.
    // The result is 1 on target and 0 at twice or half the target density. It needs count of at
    // least 2, or the label span is zero.
    double Density(int count, double labelMin, double labelMax) const
    {
        const double r = (count - 1) / (labelMax - labelMin);
        const double rt = (target_ - 1) / (std::max(labelMax, dataMax_) - std::min(labelMin, dataMin_));
        return 2.0 - std::max(r / rt, rt / r);
    }
    static double Square(double value) { return value * value; }

    // The legibility-weighted score of a candidate, or -inf when its labels do not fit; sets the view.
    double Score(Candidate &candidate, double simplicity, double density);
    QJ_AxisTicks Build(const Candidate &best, bool labelled);
    // One label, when no two fit: the roundest value within the data.
    bool SingleLabel(QJ_AxisTicks &ticks);
    void AddMinorTicks(const Candidate &best, QJ_AxisTicks &ticks) const;
    // Maps normalised data to the coordinate in which the axis is even: the value itself, or log10
    // of the original value, which needs a positive argument. Normalised is the inverse.
    double AxisCoordinate(double normalised) const
    {
        return mapping_ == AxisMapping::Linear ? normalised : std::log10(normalised) + exponent_;
    }
    double Normalised(double axisCoordinate) const
    {
        return mapping_ == AxisMapping::Linear ? axisCoordinate : std::pow(10.0, axisCoordinate - exponent_);
    }

    // The final view is widened to these, so rounding in the scaling there and back cannot cut off
    // a data limit.
    double originalMin_;
    double originalMax_;
    int exponent_;  // data = normalised × 10^exponent_
    double dataMin_;
    double dataMax_;
    double range_;
    int lengthPx_;
    AxisMapping mapping_;
    LabelMeasure &measure_;
    // The largest normalised magnitude that still scales back to a finite double.
    double labelLimit_;
    // The data limits in axis coordinates, which the fitted view has to cover.
    double coverMin_ = 0;
    double coverMax_ = 0;
    double target_ = 2;
    int maxCount_ = 2;
    // Scratch buffers that Score refills, kept as members so that their storage is reused from one
    // candidate to the next.
    std::vector<double> positions_;
    std::vector<double> halfExtents_;
};

// The cheap refusals come first and text is measured last. A refused row scores minus infinity,
// which cannot beat Run's best, and leaves the candidate unchanged.
double Search::Score(Candidate &candidate, double simplicity, double density)
{
    constexpr double kRefused = -std::numeric_limits<double>::infinity();
    const std::int64_t qCount = kQCounts[static_cast<std::size_t>(candidate.qIndex)];
    const double unit = kQ[static_cast<std::size_t>(candidate.qIndex)] * TablePower(candidate.z);
    const double lastStart = static_cast<double>(candidate.start) + (candidate.count - 1.0) * candidate.skip;
    // Tested in double, before the integer products below, so that those stay within int64.
    if (std::max(std::fabs(static_cast<double>(candidate.start)), std::fabs(lastStart)) * qCount > kLargestCount) {
        return kRefused;
    }
    const double labelMin = candidate.start * unit;
    const double labelMax = lastStart * unit;
    if (std::max(std::fabs(labelMin), std::fabs(labelMax)) > labelLimit_) return kRefused;
    // Labels rise from the first one, so a positive first label means that all have a logarithm.
    if (mapping_ == AxisMapping::Log10 && labelMin <= 0) return kRefused;

    const std::int64_t firstCount = candidate.start * qCount;
    const std::int64_t stepCount = candidate.skip * qCount;
    // Every label is an integer count × 10^countExponent in original data. With q 2.5, z -1,
    // exponent_ 3 and start 2 the count is 50 and the exponent 1, which is 500, or 0.5 normalised.
    const int countExponent = candidate.z + kQExponentShift[static_cast<std::size_t>(candidate.qIndex)] + exponent_;
    const auto position = [&](int t) {
        return AxisCoordinate((candidate.start + static_cast<double>(t) * candidate.skip) * unit);
    };
    // Plain labels first; where they do not fit, the same labels with their power of ten taken out.
    const DecimalFormat plain(firstCount, stepCount, candidate.count, countExponent);
    const DecimalFormat shortened(firstCount, stepCount, candidate.count, countExponent, PowerOfTen::Always);
    // The second format is tried only when it changes the labels from plain to shortened;
    // otherwise a second round of measuring would bring nothing new.
    const bool mayShorten = plain.IsPlain() && !shortened.IsPlain();
    LabelFit fit;
    const DecimalFormat *format = nullptr;
    // The widest view the labels can have (before room for the end labels) gives each pair of
    // neighbours at most this many pixels per axis unit.
    const double widest = std::max(position(candidate.count - 1), coverMax_) - std::min(position(0), coverMin_);
    const double mostPxPerUnit = lengthPx_ / widest;
    // True when two neighbours are too close even at the most generous scale. Centres 50 px apart
    // with extents of 30 and 40 leave a gap of 15. A row that passes may still fail FitLabels,
    // which works with the whole row.
    const auto pairCrowds = [&](const DecimalFormat &tried, int t) {
        const double need = 0.5 * (measure_.Extent(tried.Label(firstCount + t * stepCount).View()) +
                                   measure_.Extent(tried.Label(firstCount + (t + 1) * stepCount).View()));
        return (position(t + 1) - position(t)) * mostPxPerUnit - need < measure_.MinimumGap();
    };
    bool positioned = false;
    for (const DecimalFormat *tried : {&plain, mayShorten ? &shortened : nullptr}) {
        if (tried == nullptr) continue;
        // Most crowded rows are seen at their ends, measuring four labels rather than all.
        if (pairCrowds(*tried, 0) || pairCrowds(*tried, candidate.count - 2)) continue;
        // Positions do not depend on how labels are written, so they are computed once for both
        // formats, and only when a row passes the end test.
        if (!positioned) {
            positions_.clear();
            for (int t = 0; t < candidate.count; ++t) positions_.push_back(position(t));
            positioned = true;
        }
        halfExtents_.clear();
        for (int t = 0; t < candidate.count; ++t) {
            halfExtents_.push_back(0.5 * measure_.Extent(tried->Label(firstCount + t * stepCount).View()));
        }
        fit = FitLabels(positions_, halfExtents_, coverMin_, coverMax_, lengthPx_);
        if (fit.fits && fit.narrowestGap >= measure_.MinimumGap()) {
            format = tried;
            break;
        }
    }
    if (format == nullptr) return kRefused;
    // A zero label counts with weight 1 in the mean below, whatever the format's own weight.
    int zeros = 0;
    for (int t = 0; t < candidate.count; ++t) zeros += firstCount + t * stepCount == 0 ? 1 : 0;
    const double viewMin = Normalised(fit.viewMin);
    const double viewMax = Normalised(fit.viewMax);
    // The view can reach beyond the labels, so it needs its own test for overflow on the way back
    // to original data.
    if (!std::isfinite(ScaledByPowerOfTen(viewMin, exponent_)) ||
        !std::isfinite(ScaledByPowerOfTen(viewMax, exponent_))) {
        return kRefused;
    }
    // Full marks from a gap of 1.5 em upwards, falling below that: with a 12 px em, 18 px gives 1
    // and 12 px gives 0.5.
    const double overlap = std::min(1.0, 2.0 - 1.5 * measure_.Em() / fit.narrowestGap);
    const double meanWeight = (zeros + (candidate.count - zeros) * format->Weight()) / candidate.count;
    // The mean of four parts, two of them fixed at 1. With meanWeight and overlap at 1 it comes to
    // 1, the value Run assumes for rows not yet measured.
    const double legibility = (0.9 * meanWeight + 0.1 + 1.0 + 1.0 + overlap) / 4.0;
    // Coverage counts the room the end labels claim beyond the data like labels beyond the data.
    const double lowMiss = std::max(std::fabs(dataMin_ - labelMin), dataMin_ - viewMin);
    const double highMiss = std::max(std::fabs(dataMax_ - labelMax), viewMax - dataMax_);
    // The misses are at least the distances used by Coverage, so measuring can only lower this
    // part and Run's earlier estimate stays an upper bound.
    const double coverage = 1.0 - 0.5 * (Square(lowMiss) + Square(highMiss)) / Square(0.1 * range_);
    candidate.viewMin = fit.viewMin;
    candidate.viewMax = fit.viewMax;
    // Build must write the labels in the format that was measured here, or they might not fit the
    // view.
    candidate.power = format == &plain ? PowerOfTen::WhereLong : PowerOfTen::Always;
    return kWeightSimplicity * simplicity + kWeightCoverage * coverage + kWeightDensity * density +
           kWeightLegibility * legibility;
}

// Tries rows from simple to complex. Each loop level compares the best score still reachable with
// the best found and stops once it falls short, so the order of the loops and the direction in
// which each bound falls matter.
QJ_AxisTicks Search::Run()
{
    double best = -2;
    bool found = false;
    Candidate bestCandidate;
    double bestUnlabelled = -std::numeric_limits<double>::infinity();
    Candidate unlabelledCandidate;
    bool searching = true;
    for (int skip = 1; searching && skip <= kMaxSkip; ++skip) {
        for (int qIndex = 0; qIndex < static_cast<int>(kQ.size()); ++qIndex) {
            const double q = kQ[static_cast<std::size_t>(qIndex)];
            // Assumes a label on zero. The bound does not rise from one q to the next, nor from
            // the last q of one skip to the first of the next (both give 0 after skip 1), so
            // falling short ends both loops.
            const double simplicityMax = 1.0 - qIndex / (kQ.size() - 1.0) - skip + 1.0;
            if (kWeightSimplicity * simplicityMax + kWeightCoverage + kWeightDensity + kWeightLegibility < best) {
                searching = false;
                break;
            }
            for (int count = 2; count <= maxCount_; ++count) {
                // Stays at 1 below the target and falls beyond it, so once a count falls short
                // larger ones do too. With a target of 9, a count of 17 gives 2 - 16 / 8 = 0.
                const double densityMax = count >= target_ ? 2.0 - (count - 1.0) / (target_ - 1.0) : 1.0;
                if (kWeightSimplicity * simplicityMax + kWeightCoverage + kWeightDensity * densityMax +
                        kWeightLegibility <
                    best) {
                    break;
                }
                // The smallest step, in units of q × skip, with which count + 1 steps span the
                // data. Range 5 with count 4, skip 1 and q 1 gives 1, so z starts at 0.
                const double delta = range_ / (count + 1) / skip / q;
                for (int z = std::max(kPowerTableLow, static_cast<int>(std::ceil(std::log10(delta))));
                     z <= kPowerTableHigh; ++z) {
                    const double step = skip * q * TablePower(z);
                    const double span = step * (count - 1);
                    // A span longer than the data does best when the excess is split evenly
                    // between the ends. Range 5 and span 6 give 1 - 1 / (4 × 0.25) = 0. The value
                    // falls as z grows, which allows the break below.
                    const double coverageMax =
                        span > range_ ? 1.0 - Square(span - range_) / (4.0 * Square(0.1 * range_)) : 1.0;
                    if (kWeightSimplicity * simplicityMax + kWeightCoverage * coverageMax +
                            kWeightDensity * densityMax + kWeightLegibility <
                        best) {
                        break;
                    }
                    // Steps so fine that the label counts would leave the int64 range are no candidates.
                    if (std::max(std::fabs(dataMin_), std::fabs(dataMax_)) / step > kLargestCount) continue;
                    // The lowest start puts the last label at or just below dataMax_, and the
                    // highest puts the first label at or just above dataMin_. For data 0.3 to 4.7,
                    // step 1 and count 5, starts 0 and 1 are tried: 0 to 4 and 1 to 5.
                    const auto minStart =
                        static_cast<std::int64_t>(std::floor(dataMax_ / step)) * skip - (count - 1) * skip;
                    const auto maxStart = static_cast<std::int64_t>(std::ceil(dataMin_ / step)) * skip;
                    for (std::int64_t start = minStart; start <= maxStart; ++start) {
                        const double labelMin = start * (step / skip);
                        const double labelMax = labelMin + span;
                        const double simplicity = Simplicity(qIndex, skip, start, count);
                        const double coverage = Coverage(labelMin, labelMax);
                        const double density = Density(count, labelMin, labelMax);
                        const double unmeasured = kWeightSimplicity * simplicity + kWeightCoverage * coverage +
                                                  kWeightDensity * density + kWeightLegibility;
                        Candidate candidate{start, skip, qIndex, count, z};
                        // Until some row has been accepted, the best row by estimate is
                        // remembered, even if Score refuses it. It supplies the unlabelled ticks
                        // when no label fits.
                        if (!found && unmeasured > bestUnlabelled) {
                            bestUnlabelled = unmeasured;
                            unlabelledCandidate = candidate;
                        }
                        if (unmeasured < best) continue;
                        const double score = Score(candidate, simplicity, density);
                        if (score > best) {
                            best = score;
                            bestCandidate = candidate;
                            found = true;
                        }
                    }
                }
            }
        }
    }
    // Falls back in stages: a fitted row, then one label, then ticks without text.
    if (found) return Build(bestCandidate, true);
    QJ_AxisTicks single;
    if (SingleLabel(single)) return single;
    return Build(unlabelledCandidate, false);
}

// Fills ticks and returns true at the first value that fits. Run discards ticks on false, so a
// partly written view does no harm.
bool Search::SingleLabel(QJ_AxisTicks &ticks)
{
    // The roundest value within the data: multiples of the largest powers of ten first.
    const int top = static_cast<int>(std::ceil(std::log10(range_)));
    // For data 3.2 to 4.7 top is 1. No multiple of 10 to 50 lies within the data, so z drops to 0,
    // where unit 1 gives 4.
    for (int z = top; z >= top - kSingleLabelDigits; --z) {
        for (std::size_t qIndex = 0; qIndex < kQ.size(); ++qIndex) {
            const double unit = kQ[qIndex] * TablePower(z);
            const double multiple = std::ceil(dataMin_ / unit);
            const double value = multiple * unit;
            // The magnitude is tested before the cast and product below, which need a count within
            // int64.
            if (value > dataMax_ || std::fabs(multiple) * kQCounts[qIndex] > kLargestCount) continue;
            if (mapping_ == AxisMapping::Log10 && !(value > 0)) continue;
            const auto count = static_cast<std::int64_t>(multiple) * kQCounts[qIndex];
            const int exponent = z + kQExponentShift[qIndex] + exponent_;
            for (const PowerOfTen power : {PowerOfTen::WhereLong, PowerOfTen::Always}) {
                const DecimalFormat format(count, 0, 1, exponent, power);
                const LabelText label = format.Label(count);
                const double position = AxisCoordinate(value);
                const double half = 0.5 * measure_.Extent(label.View());
                const LabelFit fit = FitLabels({&position, 1}, {&half, 1}, coverMin_, coverMax_, lengthPx_);
                if (!fit.fits) continue;
                ticks.viewMin = std::min(originalMin_, ScaledByPowerOfTen(Normalised(fit.viewMin), exponent_));
                ticks.viewMax = std::max(originalMax_, ScaledByPowerOfTen(Normalised(fit.viewMax), exponent_));
                if (!std::isfinite(ticks.viewMin) || !std::isfinite(ticks.viewMax)) continue;
                // The position is scaled from the integer count, not from value, which carries the
                // rounding of unit.
                ticks.major.push_back(
                    {ScaledByPowerOfTen(static_cast<double>(count), exponent), std::string(label.View())});
                ticks.offsetLabel = format.OffsetLabel();
                return true;
            }
        }
    }
    return false;
}

// With labelled false the row was not accepted by Score, so its view is unset: the view becomes
// the data range and the tick texts stay empty.
QJ_AxisTicks Search::Build(const Candidate &best, bool labelled)
{
    const auto qIndex = static_cast<std::size_t>(best.qIndex);
    const std::int64_t firstCount = best.start * kQCounts[qIndex];
    const std::int64_t stepCount = best.skip * kQCounts[qIndex];
    const int countExponent = best.z + kQExponentShift[qIndex] + exponent_;
    const DecimalFormat format(firstCount, stepCount, best.count, countExponent, best.power);
    QJ_AxisTicks ticks;
    const double dataMin = originalMin_;
    const double dataMax = originalMax_;
    if (labelled) {
        ticks.viewMin = std::min(dataMin, ScaledByPowerOfTen(Normalised(best.viewMin), exponent_));
        ticks.viewMax = std::max(dataMax, ScaledByPowerOfTen(Normalised(best.viewMax), exponent_));
        ticks.offsetLabel = format.OffsetLabel();
    } else {
        ticks.viewMin = dataMin;
        ticks.viewMax = dataMax;
    }
    for (int t = 0; t < best.count; ++t) {
        const std::int64_t countValue = firstCount + t * stepCount;
        const double value = ScaledByPowerOfTen(static_cast<double>(countValue), countExponent);
        // A row may reach past the data, so without labels, where the view is not widened, its
        // outer ticks are dropped here.
        if (value < ticks.viewMin || value > ticks.viewMax) continue;
        ticks.major.push_back({value, labelled ? std::string(format.Label(countValue).View()) : std::string()});
    }
    // Comes last because minor ticks depend on the finished view and on there being a major tick.
    AddMinorTicks(best, ticks);
    return ticks;
}

// Splits the major step into the largest number of parts, 5 down to 2, that gives round and wide
// enough sub-steps. If none does, no minor ticks are added.
void Search::AddMinorTicks(const Candidate &best, QJ_AxisTicks &ticks) const
{
    if (ticks.major.empty()) return;
    const double q = kQ[static_cast<std::size_t>(best.qIndex)];
    const double unit = q * TablePower(best.z);
    const double step = best.skip * unit;
    double mantissa = best.skip * q;
    while (mantissa >= 10) mantissa /= 10;
    const double viewMin = ScaledByPowerOfTen(ticks.viewMin, -exponent_);
    const double viewMax = ScaledByPowerOfTen(ticks.viewMax, -exponent_);
    // The axis' most crowded spot: the start of a linear axis, the top end of a logarithmic one.
    const double pxPerStep = mapping_ == AxisMapping::Linear
                                 ? step / (viewMax - viewMin) * lengthPx_
                                 : std::log10(viewMax / (viewMax - step)) / std::log10(viewMax / viewMin) * lengthPx_;
    // Step mantissa 1 takes 5 parts of 0.2; mantissa 2 refuses 5 (0.4) and takes 4 parts of 0.5;
    // mantissa 3 takes 3 parts of 1. Spacing may force fewer: at 18 px per step, mantissa 1 drops
    // from 5 parts (3.6 px) to 4 (4.5 px).
    for (const int divisions : {5, 4, 3, 2}) {
        double sub = mantissa / divisions;
        while (sub < 1) sub *= 10;
        const bool nice = std::fabs(sub - 1) < 1e-9 || std::fabs(sub - 2) < 1e-9 || std::fabs(sub - 2.5) < 1e-9 ||
                          std::fabs(sub - 5) < 1e-9;
        if (!nice || pxPerStep / divisions < kMinorSpacingPx) continue;
        const double minorStep = step / divisions;
        const double first = best.start * unit;
        // Minor ticks are numbered from the first label, so i is negative for those before it.
        // Multiples of divisions fall on the major row and are skipped.
        const auto low = static_cast<std::int64_t>(std::ceil((viewMin - first) / minorStep));
        const auto high = static_cast<std::int64_t>(std::floor((viewMax - first) / minorStep));
        for (std::int64_t i = low; i <= high; ++i) {
            if (i % divisions == 0) continue;
            const double value = ScaledByPowerOfTen(first + static_cast<double>(i) * minorStep, exponent_);
            // Strict comparisons keep minor ticks off the two ends of the view.
            if (value > ticks.viewMin && value < ticks.viewMax) ticks.minor.push_back(value);
        }
        return;
    }
}

}  // namespace

// Expects finite data with dataMin below dataMax, and dataMin above zero for a logarithmic
// mapping. Each call builds its own Search; only the text sizes cached in measure carry over.
QJ_AxisTicks ChooseLinearTicks(double dataMin, double dataMax, int lengthPx, AxisMapping mapping, LabelMeasure &measure)
{
    Search search(dataMin, dataMax, lengthPx, mapping, measure);
    return search.Run();
}

}  // namespace qj_scales
