// Cutting a series to a fixed view: the chart draws whatever it is given, so data outside the view
// must not reach it.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace qj_figure {

// The visible window in mapped units; the ends of either axis may come in either order (a reversed
// axis maps its high end first).
struct Window {
    double x0;
    double x1;
    double y0;
    double y1;
    bool Inside(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    // The same window with each axis' ends in increasing order.
    Window Ordered() const { return {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)}; }
};

// A series' points in mapped units, cut to the window.
struct ClippedSeries {
    std::vector<double> x;
    std::vector<double> y;
};

// The points inside the window; every other point becomes a missing one (NaN).
ClippedSeries PointsInside(std::span<const double> x, std::span<const double> y, const Window &window);
// The polyline cut at the window's edges: every segment that crosses the window is kept from where
// it enters to where it leaves, and a missing point (NaN) separates the pieces.
ClippedSeries LineInside(std::span<const double> x, std::span<const double> y, const Window &window);

}  // namespace qj_figure
