// The extended Wilkinson search, with legibility measured on the caller's labels. The search runs on
// the data scaled by a power of ten into [-10, 10], so that ranges near the largest double or among
// subnormal numbers are searched like any other; labels are exact decimals count × 10^exponent.
#include "qj_divo/scales/linear_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "qj_divo/scales/decimal_format.h"
#include "qj_divo/scales/decimal_label_extents.h"
#include "qj_divo/scales/end_label_room.h"
#include "qj_divo/scales/label_fit.h"
#include "qj_divo/scales/power_of_ten.h"

namespace qj_scales {

namespace {

// The nice step mantissas in order of preference. 2.5 is counted in quarters so that counts stay
// integers.
constexpr std::array<double, 6> kQ = {1, 5, 2, 2.5, 4, 3};
constexpr std::array<std::int64_t, 6> kQCounts = {1, 5, 2, 25, 4, 3};
constexpr std::array<int, 6> kQExponentShift = {0, 0, 0, -1, 0, 0};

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

double TablePower(int z)
{
    static const auto table = [] {
        std::array<double, kPowerTableHigh - kPowerTableLow + 1> powers{};
        for (int i = 0; i < static_cast<int>(powers.size()); ++i) powers[i] = std::pow(10.0, i + kPowerTableLow);
        return powers;
    }();
    return table[static_cast<std::size_t>(z - kPowerTableLow)];
}

constexpr double kRefused = -std::numeric_limits<double>::infinity();
// Candidates scoring this or less are not taken.
constexpr double kLowestScore = -2;
// The seed candidates: for each nice number, label sets reaching up to this many labels beyond the
// data at either end.
constexpr int kSeedExtraLabels = 2;
constexpr std::size_t kSeedProbes = kQ.size() * (kSeedExtraLabels + 1) * (kSeedExtraLabels + 1);

// std::ceil(std::log10(value)) for positive finite value, found in the table of powers where value
// is not within rounding of a power of ten: the search asks it for every step size it considers.
int CeilLog10(double value)
{
    // Relative to the power: far beyond the rounding of log10, far within the spacing of powers.
    constexpr double kNearPower = 1e-12;
    constexpr double kLog10Of2 = 0.30102999566398120;
    const auto logarithm = [value] { return static_cast<int>(std::ceil(std::log10(value))); };
    int binary = 0;
    std::frexp(value, &binary);
    // value lies in [2^(binary - 1), 2^binary): the answer is within one of this guess.
    int z = static_cast<int>(std::floor(binary * kLog10Of2));
    if (z - 2 <= kPowerTableLow || z + 2 >= kPowerTableHigh) return logarithm();
    while (TablePower(z - 1) >= value) --z;
    while (TablePower(z) < value) ++z;
    if (value >= TablePower(z) * (1 - kNearPower) || value <= TablePower(z - 1) * (1 + kNearPower)) return logarithm();
    return z;
}

struct Candidate {
    std::int64_t start = 0;  // lmin = start * q * 10^z
    int skip = 1;            // j
    int qIndex = 0;
    int count = 0;  // k
    int z = 0;
    double viewMin = 0;  // in axis coordinates
    double viewMax = 0;
    PowerOfTen power = PowerOfTen::WhereLong;
};

class Search {
public:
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
        coverMin_ = mapping == AxisMapping::Linear ? dataMin_ : std::log10(dataMin);
        coverMax_ = mapping == AxisMapping::Linear ? dataMax_ : std::log10(dataMax);
        const double pitchEm =
            measure.Orientation() == QJ_AxisOrientation::Horizontal ? kHorizontalPitchEm : kVerticalPitchEm;
        target_ = std::clamp(1.0 + lengthPx / (pitchEm * measure.Em()), 2.0, kMostLabels / 2.0);
        const double narrowestPitch = std::max(1.0, measure.Extent("0") + measure.MinimumGap());
        maxCount_ = std::clamp(static_cast<int>((lengthPx + measure.MinimumGap()) / narrowestPitch), 2, kMostLabels);
        // The misses of coverage are differences of values up to the magnitude of the data: their
        // rounding, relative to the range, widens the sparse bound so that it never falls below a
        // computed estimate.
        const double magnitude = std::max({std::fabs(dataMin_), std::fabs(dataMax_), range_});
        rounding_ = 64 * std::numeric_limits<double>::epsilon() * magnitude / range_;
        SetTarget(target_);
        positions_.reserve(static_cast<std::size_t>(maxCount_));
        // The labels of a few candidates near the target count.
        const int expectedLabels = std::min(maxCount_, static_cast<int>(target_) + 8);
        measure.Reserve(expectedLabels);
        extents_.emplace(measure, expectedLabels);
        halfExtents_.reserve(static_cast<std::size_t>(maxCount_));
    }

    QJ_AxisTicks Run();

private:
    // A candidate's score with its labels taken as perfectly legible: an upper bound of its score.
    struct Estimate {
        double simplicity = 0;
        double density = 0;
        double score = 0;
    };
    struct Outcome {
        bool found = false;
        Candidate best;
        Candidate unlabelled;  // the best estimate, for ticks without labels when none fit
    };

    Estimate Estimated(int qIndex, int skip, std::int64_t start, int count, double step, double span) const;
    // The best score among a few candidates near the target density that cover the data, all of them
    // candidates the search visits; -inf when none fits.
    double SeedScore();
    // The search over every candidate, taking those that score above floor; the seed's candidate
    // scores seedScore.
    Outcome Explore(double floor, double seedScore);
    static bool SameLabels(const Candidate &a, const Candidate &b)
    {
        return a.start == b.start && a.skip == b.skip && a.qIndex == b.qIndex && a.count == b.count && a.z == b.z;
    }
    double Simplicity(int qIndex, int skip, std::int64_t start, int count) const
    {
        const bool hasZero =
            start <= 0 && start + static_cast<std::int64_t>(count - 1) * skip >= 0 && start % skip == 0;
        return 1.0 - qIndex / (kQ.size() - 1.0) - skip + (hasZero ? 1.0 : 0.0);
    }
    double Coverage(double labelMin, double labelMax) const
    {
        const double tolerance = 0.1 * range_;
        return 1.0 - 0.5 * (Square(dataMax_ - labelMax) + Square(dataMin_ - labelMin)) / Square(tolerance);
    }
    double Density(int count, double labelMin, double labelMax) const
    {
        const double r = (count - 1) / (labelMax - labelMin);
        const double rt = (target_ - 1) / (std::max(labelMax, dataMax_) - std::min(labelMin, dataMin_));
        return 2.0 - std::max(r / rt, rt / r);
    }
    static double Square(double value) { return value * value; }
    // An upper bound of the weighted coverage and density of any count labels, for fewer labels than
    // the target: they are sparser than the target unless they leave data uncovered.
    double SparseCoverageAndDensityMax(int count) const;
    // The fewest labels whose coverage and density may reach needed (maxCount_ + 1 when none may).
    int FirstCountReaching(double needed) const;

    // The finest step the search tries for count labels, before rounding up to a power of ten.
    double FinestStep(int count, int skip, double q) const { return range_ / (count + 1) / skip / q; }
    // The most labels, from count on, whose finest step still rounds up to 10^z: for fewer than the
    // count giving FinestStep just above 10^(z - 1), well clear of the rounding of CeilLog10.
    int LastCountOfFinestPower(int count, int skip, double q, int z) const;

    // The legibility-weighted score of a candidate, or -inf when its labels do not fit or it cannot
    // score above best; sets the view.
    double Score(Candidate &candidate, double simplicity, double density, double best);
    // The score of labels in one format within view, their narrowest gap scoring overlap; -inf when
    // the view is beyond the doubles.
    double ScoreOf(double simplicity, double density, double labelMin, double labelMax, double meanWeight,
                   const LabelFit &view, double overlap) const;
    QJ_AxisTicks Build(const Candidate &best, bool labelled);
    // A view end in normalised units scaled to the caller's. The data's own end at the largest
    // double (1.7976931348623157e308) may round past it on the way back: it stays the data's end.
    double CallerUnits(double normalised, double normalisedData, double data) const
    {
        const double value = ScaledByPowerOfTen(normalised, exponent_);
        return !std::isfinite(value) && normalised == normalisedData ? data : value;
    }
    // One label, when no two fit: the roundest value within the data.
    bool SingleLabel(QJ_AxisTicks &ticks);
    void SetTarget(double target)
    {
        target_ = target;
        sparseSlack_ = (kWeightCoverage / Square(0.1) + kWeightDensity * (target_ - 1)) * rounding_ + 1e-12;
    }
    // The way plain labels are written: a caller's format never has its power of ten taken out.
    PowerOfTen PlainPower() const { return measure_.Formatted() ? PowerOfTen::Never : PowerOfTen::WhereLong; }
    std::string LabelOf(const DecimalFormat &format, std::int64_t countValue) const
    {
        return LabelTextIn(measure_.Format(), format.KeyOf(countValue));
    }
    // Whether the labels in a caller's format show their values: a precision must write every one
    // exactly, and a function's labels must differ from their neighbours.
    bool LabelsShowValues(const DecimalFormat &format, std::int64_t firstCount, std::int64_t stepCount, int count) const
    {
        const QJ_LabelFormat &labels = measure_.Format();
        for (int t = 0; t < count; ++t) {
            const LabelKey key = format.KeyOf(firstCount + t * stepCount);
            if (!labels.ShowsExactly(key.shown, key.exponent)) return false;
        }
        if (labels.Style() != QJ_LabelStyle::Callback) return true;
        std::string previous = LabelOf(format, firstCount);
        for (int t = 1; t < count; ++t) {
            std::string label = LabelOf(format, firstCount + t * stepCount);
            if (label == previous) return false;
            previous = std::move(label);
        }
        return true;
    }
    void AddMinorTicks(const Candidate &best, QJ_AxisTicks &ticks) const;
    double AxisCoordinate(double normalised) const
    {
        return mapping_ == AxisMapping::Linear ? normalised : std::log10(normalised) + exponent_;
    }
    QJ_ScaleKind Kind() const { return mapping_ == AxisMapping::Linear ? QJ_ScaleKind::Linear : QJ_ScaleKind::Log10; }
    // The view widened where its conversion to the caller's units left an end label off the axis.
    void KeepEndLabelsInside(QJ_AxisTicks &ticks) const
    {
        if (ticks.major.empty()) return;
        qj_scales::KeepEndLabelsInside(Kind(), 0.5 * measure_.Extent(ticks.major.front().label),
                                       0.5 * measure_.Extent(ticks.major.back().label), lengthPx_, ticks);
    }
    double Normalised(double axisCoordinate) const
    {
        return mapping_ == AxisMapping::Linear ? axisCoordinate : std::pow(10.0, axisCoordinate - exponent_);
    }

    double originalMin_;
    double originalMax_;
    int exponent_;  // data = normalised × 10^exponent_
    double dataMin_;
    double dataMax_;
    double range_;
    int lengthPx_;
    AxisMapping mapping_;
    LabelMeasure &measure_;
    std::optional<DecimalLabelExtents> extents_;  // made once the label counts are known
    double labelLimit_;
    double coverMin_ = 0;
    double coverMax_ = 0;
    double target_ = 2;
    int maxCount_ = 2;
    double sparseSlack_ = 0;
    double rounding_ = 0;
    std::optional<Candidate> seed_;  // the best seed candidate, as scored
    std::vector<double> positions_;
    std::vector<double> halfExtents_;
};

double Search::SparseCoverageAndDensityMax(int count) const
{
    const double a = (count - 1.0) / (target_ - 1.0);
    if (a >= 1) return kWeightCoverage + kWeightDensity;
    // Labels spanning the fraction x of the range and missing it by the fraction s in all (x >= 1 - s)
    // have coverage at most 1 - 25 s^2 and density at most min(1, 2 - x / (a (x + s))) <= min(1, 2 - (1 - s) / a).
    // The sum peaks where the density term reaches 1 (s = 1 - a) or where its slope meets the
    // coverage term's (s = wD / (2 wC 25 a)).
    const double toleranceWeight = kWeightCoverage * 0.5 / Square(0.1);
    const auto bound = [&](double s) {
        return kWeightCoverage - toleranceWeight * 0.5 * s * s + kWeightDensity * std::min(1.0, 2.0 - (1 - s) / a);
    };
    const double balanced = std::min(1 - a, kWeightDensity / (toleranceWeight * a));
    return std::max(bound(1 - a), bound(balanced)) + sparseSlack_;
}

int Search::FirstCountReaching(double needed) const
{
    // The bound grows with the count: the first count reaching it, by bisection.
    int low = 2;
    int high = maxCount_ + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (SparseCoverageAndDensityMax(middle) >= needed) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

int Search::LastCountOfFinestPower(int count, int skip, double q, int z) const
{
    if (z - 1 < kPowerTableLow || z > kPowerTableHigh) return count;
    constexpr double kClearOfPower = 1e-9;
    const double floorStep = TablePower(z - 1) * (1 + kClearOfPower);
    const double estimate = range_ / (skip * q * floorStep) - 1;
    int last = estimate >= maxCount_ ? maxCount_ : std::max(count, static_cast<int>(estimate));
    while (last > count && FinestStep(last, skip, q) < floorStep) --last;
    return last;
}

double Search::Score(Candidate &candidate, double simplicity, double density, double best)
{
    const std::int64_t qCount = kQCounts[static_cast<std::size_t>(candidate.qIndex)];
    const double unit = kQ[static_cast<std::size_t>(candidate.qIndex)] * TablePower(candidate.z);
    const double lastStart = static_cast<double>(candidate.start) + (candidate.count - 1.0) * candidate.skip;
    if (std::max(std::fabs(static_cast<double>(candidate.start)), std::fabs(lastStart)) * qCount > kLargestCount) {
        return kRefused;
    }
    const double labelMin = candidate.start * unit;
    const double labelMax = lastStart * unit;
    if (std::max(std::fabs(labelMin), std::fabs(labelMax)) > labelLimit_) return kRefused;
    if (mapping_ == AxisMapping::Log10 && labelMin <= 0) return kRefused;

    const std::int64_t firstCount = candidate.start * qCount;
    const std::int64_t stepCount = candidate.skip * qCount;
    const int countExponent = candidate.z + kQExponentShift[static_cast<std::size_t>(candidate.qIndex)] + exponent_;
    const int last = candidate.count - 1;
    const auto position = [&](int t) {
        return AxisCoordinate((candidate.start + static_cast<double>(t) * candidate.skip) * unit);
    };
    const auto extent = [&](const DecimalFormat &format, int t) {
        return extents_->Extent(format, firstCount + t * stepCount);
    };
    // Plain labels first; where they do not fit, the same labels with their power of ten taken out
    // (never in a caller's format, which writes every value whole).
    const PowerOfTen plainPower = PlainPower();
    const DecimalFormat plain(firstCount, stepCount, candidate.count, countExponent, plainPower);
    const DecimalFormat shortened(firstCount, stepCount, candidate.count, countExponent, PowerOfTen::Always);
    const std::array<const DecimalFormat *, 2> formats = {
        &plain, !measure_.Formatted() && plain.IsPlain() && !shortened.IsPlain() ? &shortened : nullptr};
    // The widest view the labels can have (before room for the end labels) gives each pair of
    // neighbours at most this many pixels per axis unit.
    const double widest = std::max(position(last), coverMax_) - std::min(position(0), coverMin_);
    const double mostPxPerUnit = lengthPx_ / widest;
    const auto pairCrowds = [&](const DecimalFormat &tried, int t) {
        const double need = 0.5 * (extent(tried, t) + extent(tried, t + 1));
        return (position(t + 1) - position(t)) * mostPxPerUnit - need < measure_.MinimumGap();
    };
    // Zero reads plainly in every format.
    const bool hasZero = firstCount <= 0 && -firstCount % stepCount == 0 && -firstCount / stepCount < candidate.count;
    const int zeros = hasZero ? 1 : 0;
    const auto meanWeight = [&](const DecimalFormat &format) {
        return (zeros + (candidate.count - zeros) * format.Weight()) / candidate.count;
    };
    // The view follows from the end labels alone, and with it every part of the score but the gaps
    // between labels: a candidate that cannot beat the best even with comfortable gaps is not measured
    // further. Most crowded rows are seen at their ends, measuring four labels rather than all.
    std::array<LabelFit, 2> views{};
    bool mayWin = false;
    for (std::size_t f = 0; f < formats.size(); ++f) {
        const DecimalFormat *tried = formats[f];
        if (tried == nullptr || pairCrowds(*tried, 0) || pairCrowds(*tried, last - 1)) continue;
        views[f] = FitEndLabels(position(0), position(last), 0.5 * extent(*tried, 0), 0.5 * extent(*tried, last),
                                coverMin_, coverMax_, lengthPx_);
        if (!views[f].fits) continue;
        mayWin = mayWin || ScoreOf(simplicity, density, labelMin, labelMax, meanWeight(*tried), views[f], 1.0) > best;
    }
    if (!mayWin) return kRefused;
    positions_.clear();
    for (int t = 0; t < candidate.count; ++t) positions_.push_back(position(t));
    LabelFit fit;
    const DecimalFormat *format = nullptr;
    for (std::size_t f = 0; f < formats.size() && format == nullptr; ++f) {
        if (!views[f].fits) continue;
        halfExtents_.clear();
        for (int t = 0; t < candidate.count; ++t) halfExtents_.push_back(0.5 * extent(*formats[f], t));
        fit = FitLabelsInView(positions_, halfExtents_, views[f], lengthPx_);
        if (fit.fits && fit.narrowestGap >= measure_.MinimumGap()) format = formats[f];
    }
    if (format == nullptr) return kRefused;
    if (measure_.Formatted() && !LabelsShowValues(*format, firstCount, stepCount, candidate.count)) return kRefused;
    const double overlap = std::min(1.0, 2.0 - 1.5 * measure_.Em() / fit.narrowestGap);
    const double score = ScoreOf(simplicity, density, labelMin, labelMax, meanWeight(*format), fit, overlap);
    candidate.viewMin = fit.viewMin;
    candidate.viewMax = fit.viewMax;
    candidate.power = format == &plain ? plainPower : PowerOfTen::Always;
    return score;
}

double Search::ScoreOf(double simplicity, double density, double labelMin, double labelMax, double meanWeight,
                       const LabelFit &view, double overlap) const
{
    const double viewMin = Normalised(view.viewMin);
    const double viewMax = Normalised(view.viewMax);
    if (!std::isfinite(CallerUnits(viewMin, dataMin_, originalMin_)) ||
        !std::isfinite(CallerUnits(viewMax, dataMax_, originalMax_))) {
        return kRefused;
    }
    const double legibility = (0.9 * meanWeight + 0.1 + 1.0 + 1.0 + overlap) / 4.0;
    // Coverage counts the room the end labels claim beyond the data like labels beyond the data.
    const double lowMiss = std::max(std::fabs(dataMin_ - labelMin), dataMin_ - viewMin);
    const double highMiss = std::max(std::fabs(dataMax_ - labelMax), viewMax - dataMax_);
    const double coverage = 1.0 - 0.5 * (Square(lowMiss) + Square(highMiss)) / Square(0.1 * range_);
    return kWeightSimplicity * simplicity + kWeightCoverage * coverage + kWeightDensity * density +
           kWeightLegibility * legibility;
}

Search::Estimate Search::Estimated(int qIndex, int skip, std::int64_t start, int count, double step, double span) const
{
    const double labelMin = start * (step / skip);
    const double labelMax = labelMin + span;
    Estimate estimate;
    estimate.simplicity = Simplicity(qIndex, skip, start, count);
    estimate.density = Density(count, labelMin, labelMax);
    estimate.score = kWeightSimplicity * estimate.simplicity + kWeightCoverage * Coverage(labelMin, labelMax) +
                     kWeightDensity * estimate.density + kWeightLegibility;
    return estimate;
}

double Search::SeedScore()
{
    // Left uninitialised: only the first probeCount are written and read.
    struct Probe {
        std::int64_t start;
        int qIndex;
        int count;
        int z;
        Estimate estimate;
    };
    std::array<Probe, kSeedProbes> probes;
    std::size_t probeCount = 0;
    constexpr int skip = 1;
    for (int qIndex = 0; qIndex < static_cast<int>(kQ.size()); ++qIndex) {
        const double q = kQ[static_cast<std::size_t>(qIndex)];
        // The power of ten nearest the target density: the others miss it by more than a factor of 3.
        const int z = std::clamp(static_cast<int>(std::round(std::log10(range_ / (target_ - 1) / q))), kPowerTableLow,
                                 kPowerTableHigh);
        const double step = skip * q * TablePower(z);
        if (std::max(std::fabs(dataMin_), std::fabs(dataMax_)) / step > kLargestCount) continue;
        // Label sets from below the data to above it are among those the search visits: their step
        // is coarser than the finest it tries for their count, their start within the range it tries.
        const auto below = static_cast<std::int64_t>(std::floor(dataMin_ / step));
        const auto above = static_cast<std::int64_t>(std::ceil(dataMax_ / step));
        for (int lowExtra = 0; lowExtra <= kSeedExtraLabels; ++lowExtra) {
            for (int highExtra = 0; highExtra <= kSeedExtraLabels; ++highExtra) {
                const std::int64_t start = below - lowExtra;
                const std::int64_t labels = above + highExtra - start + 1;
                if (labels < 2 || labels > maxCount_) continue;
                const auto count = static_cast<int>(labels);
                probes[probeCount++] = {start, qIndex, count, z,
                                        Estimated(qIndex, skip, start, count, step, step * (count - 1))};
            }
        }
    }
    // Measured best estimate first, until no estimate reaches the best score.
    double best = kRefused;
    while (true) {
        Probe *next = nullptr;
        for (std::size_t i = 0; i < probeCount; ++i) {
            if (next == nullptr || probes[i].estimate.score > next->estimate.score) next = &probes[i];
        }
        if (next == nullptr || next->estimate.score < best) return best;
        Candidate candidate{next->start, skip, next->qIndex, next->count, next->z};
        const double score = Score(candidate, next->estimate.simplicity, next->estimate.density, best);
        if (score > best) {
            best = score;
            seed_ = candidate;
        }
        *next = probes[--probeCount];
    }
}

Search::Outcome Search::Explore(double floor, double seedScore)
{
    Outcome outcome;
    double best = floor;
    double bestUnlabelled = kRefused;
    bool searching = true;
    for (int skip = 1; searching && skip <= kMaxSkip; ++skip) {
        for (int qIndex = 0; qIndex < static_cast<int>(kQ.size()); ++qIndex) {
            const double q = kQ[static_cast<std::size_t>(qIndex)];
            const double simplicityMax = 1.0 - qIndex / (kQ.size() - 1.0) - skip + 1.0;
            if (kWeightSimplicity * simplicityMax + kWeightCoverage + kWeightDensity + kWeightLegibility < best) {
                searching = false;
                break;
            }
            for (int count = FirstCountReaching(best - kWeightSimplicity * simplicityMax - kWeightLegibility);
                 count <= maxCount_; ++count) {
                const double densityMax = count >= target_ ? 2.0 - (count - 1.0) / (target_ - 1.0) : 1.0;
                if (kWeightSimplicity * simplicityMax + kWeightCoverage + kWeightDensity * densityMax +
                        kWeightLegibility <
                    best) {
                    break;
                }
                const int firstZ = std::max(kPowerTableLow, CeilLog10(FinestStep(count, skip, q)));
                for (int z = firstZ; z <= kPowerTableHigh; ++z) {
                    const double step = skip * q * TablePower(z);
                    const double span = step * (count - 1);
                    const double coverageMax =
                        span > range_ ? 1.0 - Square(span - range_) / (4.0 * Square(0.1 * range_)) : 1.0;
                    if (kWeightSimplicity * simplicityMax + kWeightCoverage * coverageMax +
                            kWeightDensity * densityMax + kWeightLegibility <
                        best) {
                        // More labels of the same finest step span more and are no denser a match:
                        // they fail here too, so the counts sharing this step are passed over.
                        if (z == firstZ) count = LastCountOfFinestPower(count, skip, q, z);
                        break;
                    }
                    // Steps so fine that the label counts would leave the int64 range are no candidates.
                    if (std::max(std::fabs(dataMin_), std::fabs(dataMax_)) / step > kLargestCount) continue;
                    const auto minStart =
                        static_cast<std::int64_t>(std::floor(dataMax_ / step)) * skip - (count - 1) * skip;
                    const auto maxStart = static_cast<std::int64_t>(std::ceil(dataMin_ / step)) * skip;
                    for (std::int64_t start = minStart; start <= maxStart; ++start) {
                        const Estimate estimate = Estimated(qIndex, skip, start, count, step, span);
                        Candidate candidate{start, skip, qIndex, count, z};
                        if (!outcome.found && estimate.score > bestUnlabelled) {
                            bestUnlabelled = estimate.score;
                            outcome.unlabelled = candidate;
                        }
                        if (estimate.score < best) continue;
                        // The seed's candidate was scored already, and would score the same again.
                        const bool isSeed = seed_ && SameLabels(candidate, *seed_);
                        if (isSeed) candidate = *seed_;
                        const double score =
                            isSeed ? seedScore : Score(candidate, estimate.simplicity, estimate.density, best);
                        if (score > best) {
                            best = score;
                            outcome.best = candidate;
                            outcome.found = true;
                        }
                    }
                }
            }
        }
    }
    return outcome;
}

QJ_AxisTicks Search::Run()
{
    // The search takes the first candidate that beats every one before it. Starting it just below the
    // score of a good candidate leaves its answer as it is while sparing it the measuring of the many
    // that would have beaten one another on the way.
    const double seed = SeedScore();
    const bool seeded = seed > kLowestScore;
    Outcome outcome = Explore(seeded ? std::max(kLowestScore, std::nextafter(seed, kRefused)) : kLowestScore, seed);
    // Only rounding in the search's bounds could leave it short of the seed's score.
    if (!outcome.found && seeded) outcome = Explore(kLowestScore, seed);
    // A caller's format may write the labels of fine steps alike: rows sparser than the axis holds
    // are asked for until one reads apart.
    while (!outcome.found && measure_.Formatted() && target_ > 2) {
        SetTarget(std::max(2.0, target_ / 2));
        seed_.reset();
        outcome = Explore(kLowestScore, kRefused);
    }
    if (outcome.found) return Build(outcome.best, true);
    QJ_AxisTicks single;
    if (SingleLabel(single)) return single;
    return Build(outcome.unlabelled, false);
}

bool Search::SingleLabel(QJ_AxisTicks &ticks)
{
    // The roundest value within the data: multiples of the largest powers of ten first.
    const int top = static_cast<int>(std::ceil(std::log10(range_)));
    for (int z = top; z >= top - kSingleLabelDigits; --z) {
        for (std::size_t qIndex = 0; qIndex < kQ.size(); ++qIndex) {
            const double unit = kQ[qIndex] * TablePower(z);
            const double multiple = std::ceil(dataMin_ / unit);
            const double value = multiple * unit;
            if (value > dataMax_ || std::fabs(multiple) * kQCounts[qIndex] > kLargestCount) continue;
            if (mapping_ == AxisMapping::Log10 && !(value > 0)) continue;
            const auto count = static_cast<std::int64_t>(multiple) * kQCounts[qIndex];
            const int exponent = z + kQExponentShift[qIndex] + exponent_;
            for (const PowerOfTen power : {PlainPower(), PowerOfTen::Always}) {
                if (power == PowerOfTen::Always && measure_.Formatted()) continue;
                const DecimalFormat format(count, 0, 1, exponent, power);
                if (!LabelsShowValues(format, count, 0, 1)) continue;
                const std::string label = LabelOf(format, count);
                const double position = AxisCoordinate(value);
                const double half = 0.5 * measure_.Extent(label);
                const LabelFit fit = FitLabels({&position, 1}, {&half, 1}, coverMin_, coverMax_, lengthPx_);
                if (!fit.fits) continue;
                ticks.viewMin = std::min(originalMin_, CallerUnits(Normalised(fit.viewMin), dataMin_, originalMin_));
                ticks.viewMax = std::max(originalMax_, CallerUnits(Normalised(fit.viewMax), dataMax_, originalMax_));
                if (!std::isfinite(ticks.viewMin) || !std::isfinite(ticks.viewMax)) continue;
                ticks.major.push_back({ScaledByPowerOfTen(static_cast<double>(count), exponent), label});
                ticks.offsetLabel = format.OffsetLabel();
                KeepEndLabelsInside(ticks);
                return true;
            }
        }
    }
    return false;
}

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
        ticks.viewMin = std::min(dataMin, CallerUnits(Normalised(best.viewMin), dataMin_, dataMin));
        ticks.viewMax = std::max(dataMax, CallerUnits(Normalised(best.viewMax), dataMax_, dataMax));
        ticks.offsetLabel = format.OffsetLabel();
    } else {
        ticks.viewMin = dataMin;
        ticks.viewMax = dataMax;
    }
    const PowerOfTenScale toValue(countExponent);
    ticks.major.reserve(static_cast<std::size_t>(best.count));
    for (int t = 0; t < best.count; ++t) {
        const std::int64_t countValue = firstCount + t * stepCount;
        const double value = toValue(static_cast<double>(countValue));
        if (value < ticks.viewMin || value > ticks.viewMax) continue;
        ticks.major.push_back({value, labelled ? LabelOf(format, countValue) : std::string()});
    }
    if (labelled) KeepEndLabelsInside(ticks);
    AddMinorTicks(best, ticks);
    return ticks;
}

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
    for (const int divisions : {5, 4, 3, 2}) {
        double sub = mantissa / divisions;
        while (sub < 1) sub *= 10;
        const bool nice = std::fabs(sub - 1) < 1e-9 || std::fabs(sub - 2) < 1e-9 || std::fabs(sub - 2.5) < 1e-9 ||
                          std::fabs(sub - 5) < 1e-9;
        if (!nice || pxPerStep / divisions < kMinorSpacingPx) continue;
        const double minorStep = step / divisions;
        const double first = best.start * unit;
        const auto low = static_cast<std::int64_t>(std::ceil((viewMin - first) / minorStep));
        const auto high = static_cast<std::int64_t>(std::floor((viewMax - first) / minorStep));
        const PowerOfTenScale toData(exponent_);
        if (high >= low) ticks.minor.reserve(static_cast<std::size_t>(high - low + 1));
        for (std::int64_t i = low; i <= high; ++i) {
            if (i % divisions == 0) continue;
            const double value = toData(first + static_cast<double>(i) * minorStep);
            if (value > ticks.viewMin && value < ticks.viewMax) ticks.minor.push_back(value);
        }
        return;
    }
}

}  // namespace

QJ_AxisTicks ChooseLinearTicks(double dataMin, double dataMax, int lengthPx, AxisMapping mapping, LabelMeasure &measure)
{
    Search search(dataMin, dataMax, lengthPx, mapping, measure);
    return search.Run();
}

}  // namespace qj_scales
