// What an interactive view shows: something that draws itself on any cairo context for a given
// view of its data and says where its plot area lies and which ranges it showed; it may also
// answer which data point or legend entry lies under a pixel of its last frame, and hide series.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/view/qj_view_state.h"

// What one frame drew: ok, or the reason nothing could be drawn; the plot area in pixels and the
// data ranges mapped onto it (the view asked for, or the whole data when none was asked for).
struct QJ_SceneFrame {
    bool ok = false;
    std::string error = {};
    QJ_PixelArea plot = {};
    QJ_ViewBox shown = {};
};

// A data point of a scene: its series (by position and name), its index in the series, its
// values and its pixel in the last frame.
struct QJ_ScenePoint {
    int series = 0;
    std::size_t index = 0;
    std::string name = {};
    double x = 0;
    double y = 0;
    double px = 0;
    double py = 0;
};

// The scene of a view. Draw paints the whole width x height frame, background included, and keeps
// every data mark inside the plot area. It must not keep the context.
class QJ_ViewScene {
public:
    virtual ~QJ_ViewScene() = default;

    // The scales of the horizontal and vertical axes.
    virtual QJ_ScaleKind XKind() const = 0;
    virtual QJ_ScaleKind YKind() const = 0;
    // Whether the x axis runs from high to low (high at the left), and the y axis (high at the
    // bottom).
    virtual bool XReversed() const { return false; }
    virtual bool YReversed() const { return false; }
    // The category names of a Category x axis, else empty.
    virtual std::vector<std::string> Categories() const { return {}; }
    // Draws one frame showing view, or the whole data when view is null.
    virtual QJ_SceneFrame Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const = 0;

    // The point of a shown series nearest the pixel (px, py) of the last frame, within radius
    // pixels; nothing when none is that near or no frame was drawn.
    virtual std::optional<QJ_ScenePoint> PointNear(double px, double py, double radius) const
    {
        static_cast<void>(px), static_cast<void>(py), static_cast<void>(radius);
        return std::nullopt;
    }
    // The series whose legend entry lies under the pixel (px, py) of the last frame, or nothing.
    virtual std::optional<int> LegendEntryAt(double px, double py) const
    {
        static_cast<void>(px), static_cast<void>(py);
        return std::nullopt;
    }
    // Hides a shown series or shows a hidden one again; false for a series the scene does not have.
    virtual bool ToggleSeries(int series)
    {
        static_cast<void>(series);
        return false;
    }
    virtual bool SeriesHidden(int series) const
    {
        static_cast<void>(series);
        return false;
    }
};
