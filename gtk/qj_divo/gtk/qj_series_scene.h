// A scene of line series drawn with the chart library: numeric axes over the visible ranges and
// each series clipped exactly to the plot area. When a series' x values are sorted only the points
// in view (and one on each side) are drawn, found by binary search, and a line with more points
// than its pixel columns can show is reduced first (QJ_ReduceLine).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "qj_divo/gtk/qj_line_reduction.h"
#include "qj_divo/gtk/qj_view_scene.h"

// One line series; colour is a palette entry.
struct QJ_LineSeries {
    std::string name = {};
    std::vector<double> x = {};
    std::vector<double> y = {};
    int paletteColor = 9;
};

class QJ_SeriesScene : public QJ_ViewScene {
public:
    // Series with x and y of different lengths use the shorter length.
    explicit QJ_SeriesScene(std::vector<QJ_LineSeries> series);

    QJ_ScaleKind XKind() const override { return QJ_ScaleKind::Linear; }
    QJ_ScaleKind YKind() const override { return QJ_ScaleKind::Linear; }
    QJ_SceneFrame Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const override;

    // The extent of the finite data; a range of one value is widened by one on each side.
    const QJ_ViewBox &DataExtent() const { return extent_; }

private:
    std::vector<QJ_LineSeries> series_;
    std::vector<bool> sorted_;
    QJ_ViewBox extent_;
    bool hasData_ = false;
    mutable QJ_ReducedLine reduced_;
};
