// The box plot kind: for each box of the series (BoxLayout, computed once per drawing) Tukey's box
// from the first to the third quartile with a line at the median, whiskers to the most extreme
// values within the fences and a marker at each outlier; or the violin, the kernel density
// mirrored about the box's centre, widest where the densest violin of the axis is widest.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_fill.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

// Share of a box's width its whisker caps take, and of a violin's the box inside it.
constexpr double kCapShare = 0.5;
constexpr double kInnerBoxShare = 0.18;

// A box in pixels: its centre column, half width and the rows of its statistics.
struct BoxPixels {
    int centre = 0;
    int half = 0;
    int q1 = 0;
    int median = 0;
    int q3 = 0;
    int lowerWhisker = 0;
    int upperWhisker = 0;

    QJ_Rect Footprint() const { return {centre - half, upperWhisker, centre + half + 1, lowerWhisker + 1}; }
};

// Pixels far beyond any output are held this far out, so that a box's edges (its centre and half
// width, a row and the next) are reckoned without overflow and still lie beyond the output.
constexpr int kFar = 4 * QJ_Figure::maxSize;

int Held(int pixel)
{
    return std::clamp(pixel, -kFar, kFar);
}

const BoxSeriesLayout *LayoutOf(const SeriesOnPlan &on)
{
    return on.plan.layouts->Boxes(on.Series().style.xAxis).Of(on.index);
}

bool Usable(const SeriesOnPlan &on)
{
    return on.XAxis().map.Usable() && on.YAxis().map.Usable() && !on.plan.layout.plot.Empty();
}

BoxPixels PixelsOf(const SeriesOnPlan &on, const BoxPlace &box)
{
    const AxisMap &x = on.XAxis().map;
    const AxisMap &y = on.YAxis().map;
    const QJ_Scale yScale = on.YAxis().Scale();
    const auto row = [&](double value) { return Held(y.Pixel(yScale.Linear(value))); };
    BoxPixels pixels;
    pixels.centre = Held(x.Pixel(box.centre));
    // A box wider than the largest output covers it; a view too narrow to reckon gives that width too.
    const double half = box.halfWidth * std::fabs(x.PixelsPerUnit());
    pixels.half = std::isfinite(half) ? QJ_RoundToInt(std::clamp(half, 2.0, static_cast<double>(QJ_Figure::maxSize)))
                                      : QJ_Figure::maxSize;
    pixels.q1 = row(box.stats.q1);
    pixels.median = row(box.stats.median);
    pixels.q3 = row(box.stats.q3);
    pixels.lowerWhisker = row(box.stats.lowerWhisker);
    pixels.upperWhisker = row(box.stats.upperWhisker);
    return pixels;
}

void FillBox(QJ_GDI &gdi, int left, int top, int right, int bottom, QJ_Color fill, QJ_Color outline)
{
    loc corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    SelectPen(gdi, outline, QJ_PEN_SOLID, 1);
    SelectBrush(gdi, fill, QJ_BRUSH_SOLID);
    gdi.FillPoly(4, corners);
}

// The box from q1 to q3 with its median line, the whiskers and their caps, half pixels wide.
void DrawTukeyBox(QJ_GDI &gdi, const BoxPixels &p, int half, QJ_Color fill, QJ_Color color, QJ_Color medianColor)
{
    SelectPen(gdi, color, QJ_PEN_SOLID, 1);
    const int cap = std::max(1, QJ_RoundToInt(half * kCapShare));
    gdi.Line(p.centre, p.q3, p.centre, p.upperWhisker);
    gdi.Line(p.centre - cap, p.upperWhisker, p.centre + cap, p.upperWhisker);
    gdi.Line(p.centre, p.q1, p.centre, p.lowerWhisker);
    gdi.Line(p.centre - cap, p.lowerWhisker, p.centre + cap, p.lowerWhisker);
    FillBox(gdi, p.centre - half, p.q3, p.centre + half, p.q1, fill, color);
    SelectPen(gdi, medianColor, QJ_PEN_SOLID, 1);
    gdi.Line(p.centre - half, p.median, p.centre + half, p.median);
}

// The violin's outline: up its left side and down its right one, mirrored about the centre column.
void DrawViolin(const SeriesOnPlan &on, QJ_GDI &gdi, const BoxPlace &box, const BoxPixels &p, double densest,
                QJ_Color fill, QJ_Color color)
{
    const QJ_Density &density = box.density;
    if (density.positions.empty() || !(densest > 0)) {
        return;
    }
    const AxisMap &y = on.YAxis().map;
    const QJ_Scale yScale = on.YAxis().Scale();
    const std::size_t n = density.positions.size();
    std::vector<loc> outline(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const int row = Held(y.Pixel(yScale.Linear(density.positions[i])));
        const int width = QJ_RoundToInt(density.densities[i] / densest * p.half);
        outline[i] = {p.centre - width, row};
        outline[2 * n - 1 - i] = {p.centre + width, row};
    }
    SelectPen(gdi, color, QJ_PEN_SOLID, 1);
    SelectBrush(gdi, fill, QJ_BRUSH_SOLID);
    gdi.FillPoly(static_cast<int>(outline.size()), outline.data());
}

class BoxPart final : public SeriesPart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.fill = true}; }

    // Each box's slot on x, its extremes (and its violin's tails) on y.
    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override
    {
        const QJ_Series &series = figure.Series()[index];
        const BoxSeriesLayout *layout = layouts.Boxes(series.style.xAxis).Of(index);
        if (layout == nullptr) {
            return;
        }
        const QJ_Scale xScale(figure.Scale(series.style.xAxis));
        const QJ_Scale yScale(figure.Scale(series.style.yAxis));
        Extent &x = extents[SideIndex(series.style.xAxis)];
        Extent &y = extents[SideIndex(series.style.yAxis)];
        const auto addY = [&](double value) {
            if (yScale.Shows(value)) {
                y.Add(value);
            }
        };
        for (const BoxPlace &box : layout->boxes) {
            if (xScale.IsCategory()) {
                x.Add(box.category);
            } else {
                x.Add(box.category - 0.5);
                x.Add(box.category + 0.5);
            }
            addY(box.stats.min);
            addY(box.stats.max);
            if (!box.density.positions.empty()) {
                addY(box.density.positions.front());
                addY(box.density.positions.back());
            }
        }
    }

    void Draw(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        const BoxSeriesLayout *layout = LayoutOf(on);
        if (layout == nullptr || !Usable(on)) {
            return;
        }
        const QJ_Color color = on.figure.SeriesColor(on.index);
        const QJ_Color fill = FillColor(color);
        const QJ_BoxShape shape = on.Series().box.shape;
        const double densest = on.plan.layouts->Boxes(on.Series().style.xAxis).densest;
        const QJ_ScaleKind xKind = on.XAxis().kind;
        std::vector<double> outlierX;
        std::vector<double> outlierY;
        for (const BoxPlace &box : layout->boxes) {
            const BoxPixels p = PixelsOf(on, box);
            if (shape == QJ_BoxShape::Box) {
                DrawTukeyBox(gdi, p, p.half, fill, color.Darker(0.35), color.Darker(0.35));
            } else {
                DrawViolin(on, gdi, box, p, densest, fill, color.Darker(0.35));
                if (shape == QJ_BoxShape::BoxInViolin) {
                    const int half = std::max(1, QJ_RoundToInt(p.half * kInnerBoxShare));
                    DrawTukeyBox(gdi, p, half, color.Darker(0.35), color.Darker(0.35), on.figure.Background());
                } else {
                    SelectPen(gdi, color.Darker(0.35), QJ_PEN_SOLID, 1);
                    const int half = std::max(1, QJ_RoundToInt(p.half * kCapShare));
                    gdi.Line(p.centre - half, p.median, p.centre + half, p.median);
                }
            }
            if (shape != QJ_BoxShape::Violin) {
                for (const double outlier : box.stats.outliers) {
                    outlierX.push_back(Unmapped(xKind, box.centre));
                    outlierY.push_back(outlier);
                }
            }
        }
        DrawTraceMarkers(on, outlierX, outlierY, gdi);
    }

    // A small box with its median and whiskers.
    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        const QJ_Color color = on.figure.SeriesColor(on.index);
        BoxPixels p;
        p.centre = (box.left + box.right - 1) / 2;
        p.half = std::max(2, box.Width() / 4);
        p.upperWhisker = box.top;
        p.lowerWhisker = box.bottom - 1;
        p.q3 = box.top + box.Height() / 4;
        p.q1 = box.bottom - 1 - box.Height() / 4;
        p.median = (p.q1 + p.q3) / 2;
        DrawTukeyBox(gdi, p, p.half, FillColor(color), color.Darker(0.35), color.Darker(0.35));
    }

    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        const BoxSeriesLayout *layout = LayoutOf(on);
        if (layout == nullptr || !Usable(on)) {
            return;
        }
        for (const BoxPlace &box : layout->boxes) {
            const QJ_Rect footprint = PixelsOf(on, box).Footprint();
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                covered[b] += footprint.Overlaps(boxes[b]) ? 1 : 0;
            }
        }
    }

    // The box whose footprint (box and whiskers) lies nearest the pixel: its index among the
    // series' boxes, its category and its median.
    std::optional<NearestPoint> Nearest(const SeriesOnPlan &on, double px, double py, double radius) const override
    {
        const BoxSeriesLayout *layout = LayoutOf(on);
        if (layout == nullptr || !Usable(on)) {
            return std::nullopt;
        }
        std::optional<NearestPoint> nearest;
        for (std::size_t i = 0; i < layout->boxes.size(); ++i) {
            const BoxPlace &box = layout->boxes[i];
            const QJ_Rect f = PixelsOf(on, box).Footprint();
            const double dx = std::max({f.left - px, px - (f.right - 1), 0.0});
            const double dy = std::max({f.top - py, py - (f.bottom - 1), 0.0});
            const double distance = std::hypot(dx, dy);
            if (distance <= radius && (!nearest || distance < nearest->distance)) {
                nearest = NearestPoint{i, box.category, box.stats.median, distance};
            }
        }
        return nearest;
    }
};

}  // namespace

const SeriesPart &BoxSeries()
{
    static const BoxPart part;
    return part;
}

}  // namespace qj_figure
