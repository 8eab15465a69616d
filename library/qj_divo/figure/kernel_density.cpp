// Kernel density: Silverman's bandwidth, then either the exact sum of the kernels near each point or
// a linearly binned sample convolved with a table of the kernel, whichever costs less.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/qj_kernel_density.h"
#include "qj_divo/figure/sample_quantiles.h"

namespace {

// Kernels are summed out to this many bandwidths; beyond, each adds less than φ(6) = 6.1e-9 / h.
constexpr double kReachBandwidths = 6;
// The points lie this many bandwidths beyond the data.
constexpr double kMarginBandwidths = 3;
// The binned grid is at least this many times finer than the bandwidth.
constexpr double kGridPerBandwidth = 32;
// The finest binned grid kept in memory; beyond, the exact sum is cheap anyway (few values per point).
constexpr double kMostGridCells = 1 << 24;
// An exponential costs about this many multiply-adds.
constexpr double kKernelCost = 10;
constexpr double kNarrowestRelativeBandwidth = 1e-12;
constexpr double kNarrowestBandwidth = 1e-300;
// Silverman's rule.
constexpr double kSilvermanFactor = 0.9;
constexpr double kIqrPerSigma = 1.34;
// The spread of a sample of one repeated value, relative to the value.
constexpr double kRepeatedValueSpread = 0.1;

// φ(0) = 1 / √(2π).
constexpr double kPhiPeak = 0.39894228040143268;
double Phi(double z)
{
    return kPhiPeak * std::exp(-0.5 * z * z);
}

QJ_Density Failure(std::string error)
{
    QJ_Density density;
    density.error = std::move(error);
    return density;
}

double SilvermanBandwidth(std::span<const std::span<const double>> samples, const qj_figure::FiniteRange &range)
{
    const double sigma = qj_figure::StandardDeviation(samples, range);
    const double probabilities[] = {0.25, 0.75};
    const std::vector<double> quartiles = qj_figure::Type7Quantiles(samples, range, probabilities);
    // Halves: the IQR of values near the largest double is finite only so.
    const double iqrSigma = 2 * (quartiles[1] * 0.5 - quartiles[0] * 0.5) / kIqrPerSigma;
    double spread = std::min(sigma, iqrSigma);
    if (!(spread > 0)) spread = sigma;
    if (!(spread > 0)) spread = range.low == 0 ? 1 : kRepeatedValueSpread * std::fabs(range.low);
    return kSilvermanFactor * spread * std::pow(static_cast<double>(range.count), -0.2);
}

// The exact sum of the kernels within reach of each point.
void SumNearKernels(std::span<const double> values, double first, double spacing, double h, QJ_Density &density)
{
    const auto last = static_cast<double>(density.positions.size() - 1);
    const double reach = kReachBandwidths * h;
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        const double from = std::max(0.0, std::ceil((value - reach - first) / spacing));
        const double to = std::min(last, std::floor((value + reach - first) / spacing));
        for (double i = from; i <= to; ++i) {
            const auto index = static_cast<std::size_t>(i);
            density.densities[index] += Phi((density.positions[index] - value) / h);
        }
    }
}

// The values binned linearly onto an even grid of cells from first: each value's weight split
// between the two grid points around it.
std::vector<double> BinnedWeights(std::span<const double> values, double first, double cell, std::size_t cells)
{
    std::vector<double> weights(cells + 1, 0);
    const auto lastCell = static_cast<double>(cells - 1);
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        const double position = std::clamp((value - first) / cell, 0.0, lastCell);
        const double below = std::floor(position);
        const double fraction = position - below;
        const auto index = static_cast<std::size_t>(below);
        weights[index] += 1 - fraction;
        weights[index + 1] += fraction;
    }
    return weights;
}

// The binned values convolved with a table of the kernel at grid points.
class BinnedSum {
public:
    BinnedSum(std::span<const double> values, double first, double cell, std::size_t cells, double h)
        : weights_(BinnedWeights(values, first, cell, cells)),
          cells_(cells),
          reach_(static_cast<std::size_t>(std::ceil(kReachBandwidths * h / cell)))
    {
        kernel_.resize(reach_ + 1);
        for (std::size_t k = 0; k <= reach_; ++k) kernel_[k] = Phi(static_cast<double>(k) * cell / h);
    }
    double At(std::size_t centre) const
    {
        const std::size_t from = centre > reach_ ? centre - reach_ : 0;
        const std::size_t to = std::min(cells_ - 1, centre + reach_);
        double sum = 0;
        for (std::size_t j = from; j <= to; ++j) sum += weights_[j] * kernel_[j > centre ? j - centre : centre - j];
        return sum;
    }

private:
    std::vector<double> weights_;
    std::vector<double> kernel_;
    std::size_t cells_;
    std::size_t reach_;
};

// Points at least a grid cell apart: cellsPerPoint cells between points, each point on the grid.
void ConvolveOnPoints(std::span<const double> values, double first, double spacing, double h, std::size_t cellsPerPoint,
                      QJ_Density &density)
{
    const std::size_t points = density.positions.size();
    const BinnedSum sum(values, first, spacing / static_cast<double>(cellsPerPoint), (points - 1) * cellsPerPoint + 1,
                        h);
    for (std::size_t i = 0; i < points; ++i) density.densities[i] = sum.At(i * cellsPerPoint);
}

// Points closer than a grid cell: the sums at the grid's points, interpolated linearly between them.
void ConvolveBetweenPoints(std::span<const double> values, double first, double last, double cell, double h,
                           QJ_Density &density)
{
    const auto cells = static_cast<std::size_t>(std::floor((last - first) / cell)) + 2;
    const BinnedSum sum(values, first, cell, cells, h);
    std::vector<double> onGrid(cells);
    for (std::size_t j = 0; j < cells; ++j) onGrid[j] = sum.At(j);
    for (std::size_t i = 0; i < density.positions.size(); ++i) {
        const double position = std::clamp((density.positions[i] - first) / cell, 0.0, static_cast<double>(cells - 1));
        const std::size_t below = std::min(static_cast<std::size_t>(position), cells - 2);
        density.densities[i] = std::lerp(onGrid[below], onGrid[below + 1], position - static_cast<double>(below));
    }
}

}  // namespace

QJ_Density QJ_KernelDensity(std::span<const double> values, const QJ_DensityRequest &request)
{
    if (request.points < 2 || request.points > QJ_DENSITY_MOST_POINTS) {
        return Failure("a density needs 2 to " + std::to_string(QJ_DENSITY_MOST_POINTS) + " points, not " +
                       std::to_string(request.points));
    }
    if (!(request.bandwidth >= 0) || !std::isfinite(request.bandwidth)) {
        return Failure("the bandwidth must be finite and not negative");
    }
    const std::span<const double> samples[] = {values};
    const qj_figure::FiniteRange range = qj_figure::RangeOfFinite(samples);
    if (range.count == 0) return Failure(values.empty() ? "no values" : "no finite value");

    const double magnitude = std::max(std::fabs(range.low), std::fabs(range.high));
    const double rule = request.bandwidth > 0 ? request.bandwidth : SilvermanBandwidth(samples, range);
    const double h = std::max({rule, magnitude * kNarrowestRelativeBandwidth, kNarrowestBandwidth});
    const double first = range.low - kMarginBandwidths * h;
    const double last = range.high + kMarginBandwidths * h;
    const double spacing = (last - first) / (request.points - 1);
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(spacing)) {
        return Failure("the density's points would lie beyond the largest double");
    }

    QJ_Density density;
    density.bandwidth = h;
    density.count = range.count;
    density.notFinite = range.notFinite;
    const auto points = static_cast<std::size_t>(request.points);
    density.positions.resize(points);
    for (std::size_t i = 0; i < points; ++i) density.positions[i] = first + static_cast<double>(i) * spacing;
    density.densities.assign(points, 0);

    const auto n = static_cast<double>(range.count);
    const double tail = Phi(kReachBandwidths);
    const double exactCost = kKernelCost * n * (2 * kReachBandwidths * h / spacing + 1);
    const double kernelCells = 2 * kReachBandwidths * kGridPerBandwidth + 1;
    const double gridCell = h / kGridPerBandwidth;
    if (spacing >= gridCell) {
        const double cellsPerPoint = std::ceil(spacing / gridCell);
        const double cells = cellsPerPoint * static_cast<double>(points - 1);
        const double binnedCost = 2 * n + cells + static_cast<double>(points) * kernelCells;
        if (cells > kMostGridCells || exactCost <= binnedCost) {
            SumNearKernels(values, first, spacing, h, density);
            density.errorBound = tail / h;
        } else {
            ConvolveOnPoints(values, first, spacing, h, static_cast<std::size_t>(cellsPerPoint), density);
            const double cellInBandwidths = spacing / cellsPerPoint / h;
            density.errorBound = (kPhiPeak / 8 * cellInBandwidths * cellInBandwidths + tail) / h;
        }
    } else {
        // Fewer grid points than points (at most as many): binning, the grid's sums and the
        // interpolation between them each err by at most φ(0) / 8 (cell / h)² / h.
        const double cells = (last - first) / gridCell + 2;
        const double binnedCost = 2 * n + cells * kernelCells + static_cast<double>(points);
        if (exactCost <= binnedCost) {
            SumNearKernels(values, first, spacing, h, density);
            density.errorBound = tail / h;
        } else {
            ConvolveBetweenPoints(values, first, last, gridCell, h, density);
            const double cellInBandwidths = 1 / kGridPerBandwidth;
            density.errorBound = (kPhiPeak / 4 * cellInBandwidths * cellInBandwidths + tail) / h;
        }
    }
    for (double &value : density.densities) value /= n * h;
    density.ok = true;
    return density;
}
