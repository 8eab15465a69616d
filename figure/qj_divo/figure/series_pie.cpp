// The pie kind: one series' values as the slices of a circle (or a donut), clockwise from 12
// o'clock in the figure's series colours, each labelled outside with its share. The figure draws
// it without axes; its circle and labels are laid out with the plan (PlacePie).
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_pie_plan.h"
#include "qj_divo/figure/pie_geometry.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

// The swatch's second slice: a quarter of the disc.
constexpr double kSwatchSlice = 0.25;

// Rounding comes before the conversion to int, so 10.7 lands on pixel 11 instead of being cut to
// 10.
std::vector<loc> ToPixels(const std::vector<QJ_PiePoint> &points)
{
    std::vector<loc> pixels;
    pixels.reserve(points.size());
    for (const QJ_PiePoint &point : points) {
        pixels.emplace_back(QJ_TruncToInt(std::round(point.x)), QJ_TruncToInt(std::round(point.y)));
    }
    return pixels;
}

// Draw and DrawSwatch share this. Both pass the figure's background as edge, so the one-pixel
// outline reads as a thin gap between neighbouring slices.
void FillSlice(QJ_GDI &gdi, const QJ_PieSlice &slice, const QJ_PieCircle &circle, QJ_Color color, QJ_Color edge)
{
    std::vector<loc> outline = ToPixels(QJ_PieSliceOutline(slice, circle));
    // Fewer than three points enclose no area; leaving here also keeps the current pen and brush
    // untouched.
    if (outline.size() < 3) {
        return;
    }
    SelectPen(gdi, edge, QJ_PEN_SOLID, 1);
    SelectBrush(gdi, color, QJ_BRUSH_SOLID);
    gdi.FillPoly(static_cast<int>(outline.size()), outline.data());
}

// Keeps no state of its own: the drawing, coverage and nearest-point methods read the circle and
// slices from the plan, which is why one shared instance can serve every figure.
class PiePart final : public SeriesPart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.axes = false}; }

    // Returns a phrase that continues a sentence about the series, or nullopt when the pie can be
    // drawn. The cheap tests run first and the layout last.
    std::optional<std::string> Check(const QJ_Figure &figure, int index) const override
    {
        if (figure.Series().size() != 1) {
            return "is a pie, which is drawn alone, but the figure has " + std::to_string(figure.Series().size()) +
                   " series";
        }
        const double inner = figure.Series()[index].style.pie.innerRadius;
        // Written as a negated range so that NaN, which fails every comparison, is rejected too. 0
        // passes as a full disc; 1 fails because the ring would have no width.
        if (!(inner >= 0 && inner < 1)) {
            return "has a donut hole (innerRadius) outside 0 to below 1";
        }
        std::vector<std::string> names;
        // A trial layout, run for its error text alone; the slices are dropped when the check
        // ends.
        const QJ_PieSlices slices = QJ_LayOutPie(PieRequestOf(figure, index, names));
        if (!slices.ok) {
            return "is a pie with " + slices.error;
        }
        return std::nullopt;
    }

    // A pie has no axes: it adds no extent.
    void AddExtents(const QJ_Figure &, int, const SeriesLayouts &, std::array<Extent, 4> &) const override {}

    void Draw(const SeriesOnPlan &series, QJ_GDI &gdi) const override
    {
        const std::optional<PiePlan> &pie = series.plan.pie;
        // The plan holds at most one pie, so the index tells whether it belongs to this series.
        if (!pie || pie->series != series.index) {
            return;
        }
        const QJ_Color edge = series.figure.Background();
        for (std::size_t i = 0; i < pie->slices.slices.size(); ++i) {
            // The colour follows the slice's position, not the series index: slice 0 takes series
            // colour 0, slice 1 colour 1.
            FillSlice(gdi, pie->slices.slices[i], pie->circle, series.figure.SeriesColor(static_cast<int>(i)), edge);
        }
        // FillSlice leaves the edge pen selected, so the leader pen has to be set after the last
        // slice.
        SelectPen(gdi, series.figure.Theme().colors.axes, QJ_PEN_SOLID, 1);
        for (const QJ_PieLabel &label : pie->labels.labels) {
            if (!label.shown || label.leader.size() < 2) {
                continue;
            }
            std::vector<loc> leader = ToPixels(label.leader);
            gdi.DrawPoly(static_cast<int>(leader.size()), leader.data(), 0);
        }
    }

    // A disc of the first two slice colours, the second a quarter from 12 o'clock.
    void DrawSwatch(const SeriesOnPlan &series, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        // Integer halving, then half a pixel less to stay inside the box: a shorter side of 11
        // gives 5 - 0.5 = 4.5. Very small boxes still get a radius of 1.5.
        const double radius = std::max(2, std::min(box.Width(), box.Height()) / 2) - 0.5;
        // Right and bottom count as one past the last pixel: left 0 and right 11 put the centre at
        // 5.0, the middle of pixels 0 to 10.
        const QJ_PieCircle circle{(box.left + box.right - 1) / 2.0, (box.top + box.bottom - 1) / 2.0, radius, 0};
        const double split = kSwatchSlice * kPieTurn;
        const QJ_Color edge = series.figure.Background();
        FillSlice(gdi, QJ_PieSlice{.startAngle = 0, .endAngle = split}, circle, series.figure.SeriesColor(1), edge);
        FillSlice(gdi, QJ_PieSlice{.startAngle = split, .endAngle = kPieTurn}, circle, series.figure.SeriesColor(0),
                  edge);
    }

    // Adds at most one to each box, at the same index in covered as in boxes, which must therefore
    // be at least as long.
    void AddCoverage(const SeriesOnPlan &series, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        const std::optional<PiePlan> &pie = series.plan.pie;
        if (!pie || pie->series != series.index) {
            return;
        }
        const QJ_PieCircle &circle = pie->circle;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const QJ_Rect &box = boxes[b];
            // Distance from the centre to the box's nearest edge, or 0 when the centre lies within
            // its span. With the centre at 50 and a box from 80 to 120, the candidates 30, 0 and
            // -70 give 30.
            const double dx = std::max({box.left - circle.centreX, 0.0, circle.centreX - box.right});
            const double dy = std::max({box.top - circle.centreY, 0.0, circle.centreY - box.bottom});
            // The whole disc counts, a donut's hole included, since only the outer radius is
            // compared.
            covered[b] += std::hypot(dx, dy) < circle.radius ? 1 : 0;
        }
    }

    // The slice under the pixel, within radius of the ring: its first value (x) and its size (y).
    std::optional<NearestPoint> Nearest(const SeriesOnPlan &series, double px, double py, double radius) const override
    {
        const std::optional<PiePlan> &pie = series.plan.pie;
        if (!pie || pie->series != series.index) {
            return std::nullopt;
        }
        const QJ_PieCircle &circle = pie->circle;
        const double distance = std::hypot(px - circle.centreX, py - circle.centreY);
        // Zero on the ring itself, else the gap to its nearer rim. With radii 100 and 40, a
        // distance of 110 gives 10 and a distance of 25 gives 15.
        const double off = std::max({0.0, distance - circle.radius, circle.innerRadius - distance});
        if (off > radius) {
            return std::nullopt;
        }
        // The horizontal offset goes first and y is flipped, so 0 is 12 o'clock and angles grow
        // clockwise, as in the slices. Straight left of the centre gives minus a quarter turn,
        // which the next step lifts to three quarters.
        double angle = std::atan2(px - circle.centreX, circle.centreY - py);
        if (angle < 0) {
            angle += kPieTurn;
        }
        for (const QJ_PieSlice &slice : pie->slices.slices) {
            // The end is exclusive, so a shared boundary belongs to the slice that starts there.
            // Slices without sources are passed over because front() needs an element.
            if (angle >= slice.startAngle && angle < slice.endAngle && !slice.sources.empty()) {
                const std::size_t first = slice.sources.front();
                return NearestPoint{first, series.Series().x[first], slice.size, off};
            }
        }
        return std::nullopt;
    }
};

}  // namespace

// The part is built on the first call and lives until the program ends, so callers may keep the
// reference.
const SeriesPart &PieSeries()
{
    static const PiePart part;
    return part;
}

}  // namespace qj_figure
