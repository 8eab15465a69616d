// Geometry as the cairo device hands it to cairo: line ends placed within their pixels, and lines
// and pixel boxes cut to the area cairo can take.
#pragma once

#include <algorithm>

#include "qj_divo/device/cairo_raster.h"
#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/loc.h"

// Where lines of pen run within their pixels: through the centres for odd widths, through the
// top-left corners for even ones.
inline double QJ_LineOffset(const QJ_Pen &pen)
{
    return pen.width % 2 == 1 ? 0.5 : 0.0;
}

// The line from-to in pen as cairo strokes it, cut to geometry: its ends moved by the line
// offset, and for a one-pixel pen half a pixel beyond the end centres (butt ends that paint both
// end pixels whole; a line of no length is its pixel's square). dashOffset is how far into its
// dash period the part kept starts (0 for an uncut start or a solid pen). False when no part of
// the line lies within geometry.
bool QJ_SegmentEnds(const QJ_ClipBox &geometry, const QJ_Pen &pen, loc from, loc to, QJ_PointD &start, QJ_PointD &end,
                    double &dashOffset);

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
