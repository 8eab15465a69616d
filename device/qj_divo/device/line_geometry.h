// Where the devices put the lines of a pen: ends within their pixels, the part of a line kept
// near the visible area, and the dash lengths as round-ended strokes need them.
#pragma once

#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/loc.h"

// Where lines of pen run within their pixels: through the centres for odd widths, through the
// top-left corners for even ones.
inline double QJ_LineOffset(const QJ_Pen &pen)
{
    return pen.width % 2 == 1 ? 0.5 : 0.0;
}

// The length of one period of the pen's dash pattern, in pixels (0 for a solid pen).
double QJ_DashPeriod(const QJ_Pen &pen);

// The line from-to in pen as the devices stroke it, cut to geometry: its ends moved by the line
// offset, and for a one-pixel pen half a pixel beyond the end centres (butt ends that paint both
// end pixels whole; a line of no length is its pixel's square). dashOffset is how far into its
// dash period the part kept starts (0 for an uncut start or a solid pen). False when no part of
// the line lies within geometry.
bool QJ_SegmentEnds(const QJ_ClipBox &geometry, const QJ_Pen &pen, loc from, loc to, QJ_PointD &start, QJ_PointD &end,
                    double &dashOffset);

// The area dashed lines of a pen width are cut to: the visible area enlarged by the pen's reach,
// within geometry, so that no dash is stroked where it cannot be seen.
QJ_ClipBox QJ_DashReach(const QJ_ClipBox &visible, const QJ_ClipBox &geometry, int width);

// The dash lengths of the pen's style in pixels, as a stroke with the pen's ends draws them, on
// and off in turn; returns their count (0 for a solid pen). Pens wider than one pixel have round
// ends, which add half a width to both ends of every dash, so dashes are a width shorter and
// gaps a width longer; a dash left of no length (a dot) is dotLength long, taken from the gap
// after it, so that the period stays the same.
inline constexpr double QJ_dotLength = 1.0 / 64;
int QJ_StrokedDashes(const QJ_Pen &pen, double (&dashes)[6]);
