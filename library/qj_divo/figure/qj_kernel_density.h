// The Gaussian kernel density of a sample at evenly spaced points: the outline of a violin.
//
// FIGURE_USE: a violin of sample s at category c: for each i, the half width at positions[i] is
//   densities[i] / (largest density of every violin) × half the category slot.
//
// The density at x is (1 / (n h)) Σ φ((x − xᵢ) / h), φ the standard normal density. The bandwidth h
// is Silverman's rule, 0.9 × min(σ, IQR / 1.34) × n^(−1/5), σ the sample standard deviation (n − 1)
// and the IQR from type 7 quartiles; where the IQR is 0 it is σ alone, and where every value is the
// same (σ = 0) it is a tenth of the value's magnitude (1 for 0). h is at least 1e-12 of the largest
// magnitude and 1e-300. The points run from the least value − 3h to the greatest + 3h.
// Computed exactly (summing the kernels of the values within 6h of each point) where that is cheap,
// otherwise from the values binned linearly onto a grid 32 or more times finer than h (the grid's
// sums interpolated linearly where the points are closer still); either way each density is within
// errorBound of the exact sum: at most (φ(0) / 8 × (1/32)² + φ(6)) / h, 1.2e-4 of a single
// kernel's peak, on points at least h / 32 apart, and twice the first term, 2.5e-4, on closer ones.
// The work follows the values and the points, whatever the bandwidth.
// NaN and ±inf are left out (counted in notFinite).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int QJ_DENSITY_POINTS = 200;
inline constexpr int QJ_DENSITY_MOST_POINTS = 100000;

struct QJ_DensityRequest {
    int points = QJ_DENSITY_POINTS;  // 2 to QJ_DENSITY_MOST_POINTS
    double bandwidth = 0;            // 0 for Silverman's rule; a positive bandwidth is taken as it is
};

struct QJ_Density {
    bool ok = false;
    std::string error = {};  // why there is no density, when not ok
    double bandwidth = 0;
    std::vector<double> positions = {};  // evenly spaced, rising
    std::vector<double> densities = {};  // one per position
    double errorBound = 0;               // no density is further than this from the exact sum
    std::int64_t count = 0;              // finite values
    std::int64_t notFinite = 0;          // NaN and ±inf, left out
};

// Errors: no finite value; a point count outside 2 to QJ_DENSITY_MOST_POINTS; a bandwidth that is
// negative or not finite; points beyond the largest double.
QJ_Density QJ_KernelDensity(std::span<const double> values, const QJ_DensityRequest &request = {});
