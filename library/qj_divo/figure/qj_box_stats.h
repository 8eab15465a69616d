// The statistics a box plot draws (Tukey's box): median and quartiles, whiskers and outliers.
//
// FIGURE_USE: a box from q1 to q3 with a line at median; whiskers from the box to lowerWhisker and
//   upperWhisker; a marker at each of outliers.
//
// Quartiles and median interpolate linearly between order statistics (Hyndman and Fan's type 7, the
// default of most statistics tools): at h = (n - 1) p, x[⌊h⌋] + (h - ⌊h⌋)(x[⌊h⌋ + 1] - x[⌊h⌋]).
// The whiskers reach the most extreme values within the fences q1 - factor × IQR and q3 + factor ×
// IQR; values beyond are the outliers. A whisker never reaches into the box: it stays at the box's
// edge when no value lies between the fence and the quartile (a factor of 0). NaN and ±inf are left out (counted in
// notFinite): an infinite value has no place on a box's axis. The caller's values are not copied whole (the quartiles
// are selected among a few of them; only where nearly all values are equal are more of them copied).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The fences' usual distance from the box, in box heights (IQRs).
inline constexpr double QJ_TUKEY_WHISKER_FACTOR = 1.5;

struct QJ_BoxStats {
    bool ok = false;
    std::string error = {};  // why there are no statistics, when not ok
    double median = 0;
    double q1 = 0;  // the first quartile, 25 %
    double q3 = 0;  // the third quartile, 75 %
    double lowerFence = 0;
    double upperFence = 0;
    double lowerWhisker = 0;  // the least value at or above lowerFence
    double upperWhisker = 0;  // the greatest value at or below upperFence
    double min = 0;
    double max = 0;
    std::vector<double> outliers = {};  // values beyond the fences, ascending
    std::int64_t count = 0;             // finite values
    std::int64_t notFinite = 0;         // NaN and ±inf, left out
};

// The box of the finite values. Errors: no finite value; a factor that is negative or not finite.
QJ_BoxStats QJ_ComputeBoxStats(std::span<const double> values, double whiskerFactor = QJ_TUKEY_WHISKER_FACTOR);
