// What the kinds that draw through the chart share: a series drawn as its line and its markers (a
// trace), the legend swatch of a trace, the data a trace covers and its point nearest a pixel.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

// Draws a line through x and y (data units) in the series' look, cut to a fixed view and reduced
// per pixel column when dense; with ownPoints (x and y are the series' own values) the series'
// per-point colours apply.
void DrawTraceLine(const SeriesOnPlan &series, std::span<const double> x, std::span<const double> y, bool ownPoints,
                   QJ_GDI &gdi);
// Draws the series' markers at x and y (data units), in its per-point colours where it has them.
void DrawTraceMarkers(const SeriesOnPlan &series, std::span<const double> x, std::span<const double> y, QJ_GDI &gdi);
// Draws the series' line and markers as its kind has them: data outside a fixed view are cut away
// first, lines denser than the pixel columns reduced to what the columns show.
void DrawTrace(const SeriesOnPlan &series, QJ_GDI &gdi);
// The swatch of a trace: a short line through its middle, its marker on it.
void DrawTraceSwatch(const SeriesOnPlan &series, const QJ_Rect &box, QJ_GDI &gdi);
// Adds to covered[b] the points inside box b, and with line the segments crossing it.
void AddTraceCoverage(const SeriesOnPlan &series, const std::vector<QJ_Rect> &boxes, bool line,
                      std::vector<long long> &covered);
// The point nearest (px, py) within radius pixels: a binary search on a rising x column, a look at
// every point otherwise.
std::optional<NearestPoint> NearestTracePoint(const SeriesOnPlan &series, double px, double py, double radius);

// The part of the kinds drawn as a trace (lines, points and both): all they differ in is their look.
class TracePart : public SeriesPart {
public:
    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override;
    void Draw(const SeriesOnPlan &series, QJ_GDI &gdi) const override { DrawTrace(series, gdi); }
    void DrawSwatch(const SeriesOnPlan &series, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        DrawTraceSwatch(series, box, gdi);
    }
    void AddCoverage(const SeriesOnPlan &series, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        AddTraceCoverage(series, boxes, Traits().line, covered);
    }
    std::optional<NearestPoint> Nearest(const SeriesOnPlan &series, double px, double py, double radius) const override
    {
        return NearestTracePoint(series, px, py, radius);
    }
};

}  // namespace qj_figure
