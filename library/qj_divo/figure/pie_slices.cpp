// Pie slices from sizes, and their outlines.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/pie_geometry.h"
#include "qj_divo/figure/qj_pie_layout.h"

namespace {

using qj_figure::kPieTurn;
// The largest distance of a chord from its arc, in pixels.
constexpr double kArcTolerancePx = 0.25;
// Bounds the points of one arc; a full turn reaches it at a radius of about 850,000 pixels, beyond
// which chords stray further than the tolerance.
constexpr int kMostChords = 4096;

QJ_PieSlices Failure(std::string error)
{
    QJ_PieSlices pie;
    pie.error = std::move(error);
    return pie;
}

// Needs at least one slice. Each start is computed from the same running sum as the end before it,
// so neighbours share their edge exactly.
void SetAngles(std::vector<QJ_PieSlice> &slices)
{
    double before = 0;
    for (QJ_PieSlice &slice : slices) {
        slice.startAngle = kPieTurn * before;
        before += slice.fraction;
        slice.endAngle = kPieTurn * before;
    }
    // Rounded fractions may not add up to exactly 1, so the last slice is made to close the
    // circle. If the sum overshot, its start could lie past that end, hence the min below.
    slices.back().endAngle = kPieTurn;
    for (QJ_PieSlice &slice : slices) slice.startAngle = std::min(slice.startAngle, slice.endAngle);
}

void AddArc(std::vector<QJ_PiePoint> &points, const QJ_PieCircle &circle, double radius, double from, double to)
{
    // A chord over angle a strays radius * (1 - cos(a / 2)) from its arc, solved here for a.
    // Radius 100 gives about 0.141, so a quarter turn takes 12 chords. Tiny radii take one chord,
    // which also keeps the acos argument in range.
    const double chordAngle = radius > kArcTolerancePx ? 2 * std::acos(1 - kArcTolerancePx / radius) : kPieTurn;
    const int chords = std::clamp(static_cast<int>(std::ceil(std::fabs(to - from) / chordAngle)), 1, kMostChords);
    for (int i = 0; i <= chords; ++i) {
        const double angle = std::lerp(from, to, static_cast<double>(i) / chords);
        points.push_back(qj_figure::PiePointAt(circle, radius, angle));
    }
}

}  // namespace

QJ_PieSlices QJ_LayOutPie(const QJ_PieRequest &request)
{
    const std::span<const double> sizes = request.sizes;
    if (sizes.empty()) return Failure("no sizes");
    if (!request.names.empty() && request.names.size() != sizes.size()) {
        return Failure("names must be one per size or none");
    }
    // Written as a negated range so that NaN is refused too.
    if (!(request.mergeBelow >= 0 && request.mergeBelow <= 1)) return Failure("mergeBelow must lie from 0 to 1");
    double largest = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (!std::isfinite(sizes[i])) return Failure("size " + std::to_string(i) + " is not finite");
        if (sizes[i] < 0) return Failure("size " + std::to_string(i) + " is negative");
        largest = std::max(largest, sizes[i]);
    }
    if (largest == 0) return Failure("every size is 0");
    // Relative to the largest, so that the total stays finite.
    double total = 0;
    for (const double size : sizes) total += size / largest;

    std::vector<QJ_PieSlice> kept;
    QJ_PieSlice other;
    other.name = request.otherName;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        QJ_PieSlice slice;
        slice.size = sizes[i];
        // Sizes 2, 6 and 2 have a relative total of 1.667, so the first gets 0.333 / 1.667 = 0.2.
        slice.fraction = sizes[i] / largest / total;
        slice.sources = {i};
        if (!request.names.empty()) slice.name = request.names[i];
        if (slice.fraction < request.mergeBelow) {
            other.size += slice.size;
            other.fraction += slice.fraction;
            other.sources.push_back(i);
        }
        kept.push_back(std::move(slice));
    }
    // A lone small slice keeps its own name and place. Sizes 90, 4 and 6 with mergeBelow 0.1 merge
    // the last two into one slice of 0.1, put at the end.
    if (other.sources.size() >= 2) {
        std::erase_if(kept, [&](const QJ_PieSlice &slice) { return slice.fraction < request.mergeBelow; });
        kept.push_back(std::move(other));
    }
    SetAngles(kept);
    QJ_PieSlices pie;
    pie.ok = true;
    pie.slices = std::move(kept);
    return pie;
}

std::vector<QJ_PiePoint> QJ_PieSliceOutline(const QJ_PieSlice &slice, const QJ_PieCircle &circle)
{
    std::vector<QJ_PiePoint> points;
    if (!qj_figure::ValidPieCircle(circle)) return points;
    if (circle.innerRadius == 0) {
        points.push_back({circle.centreX, circle.centreY});
    }
    AddArc(points, circle, circle.radius, slice.startAngle, slice.endAngle);
    // Running the inner arc backwards makes the ring's outline a single loop.
    if (circle.innerRadius > 0) AddArc(points, circle, circle.innerRadius, slice.endAngle, slice.startAngle);
    return points;
}
