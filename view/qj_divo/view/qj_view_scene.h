// What an interactive view shows: something that draws itself on any cairo context for a given
// view of its data and says where its plot area lies and which ranges it showed.
#pragma once

#include <cairo.h>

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
};
