// Geometry as the cairo device hands it to cairo: pixel boxes cut to the area cairo can take (line
// ends within their pixels come from the device core, line_geometry.h).
#pragma once

#include <algorithm>

#include "qj_divo/device/cairo_raster.h"
#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/loc.h"

// The pixels of box as a cairo rectangle cut to geometry; false when nothing is left. Boxes
// reaching beyond the margin are cut to it; their visible pixels stay the same.
inline bool QJ_BoxWithin(const QJ_ClipBox &geometry, const QJ_PixelBox &box, QJ_ClipBox &cut)
{
    cut.left = std::max(static_cast<double>(box.left), geometry.left);
    cut.top = std::max(static_cast<double>(box.top), geometry.top);
    cut.right = std::min(static_cast<double>(box.right) + 1, geometry.right);
    cut.bottom = std::min(static_cast<double>(box.bottom) + 1, geometry.bottom);
    return cut.left < cut.right && cut.top < cut.bottom;
}
