// The hatch patterns of hatched brushes: which pixels they cover, and their raster tiles.
#pragma once

#include <cairo.h>

// Hatch lines repeat every this many pixels, from device pixel (0, 0).
inline constexpr int QJ_HATCH_SPACING = 8;

// True when the hatch of style (QJ_HATCH_HORIZONTAL to QJ_HATCH_DIAGCROSS) covers pixel (x, y):
// horizontal on rows y % 8 == 0, vertical on columns x % 8 == 0, forward diagonal ("\") where
// x - y is a multiple of 8, backward diagonal ("/") where x + y + 1 is, cross and diagonal
// cross the union of the two. False for any other style.
bool QJ_HatchCovers(int style, int x, int y);

// A new repeating 8 x 8 pattern for style: the COLORREF color where QJ_HatchCovers, transparent
// elsewhere, sampled without smoothing, so that on a raster surface it paints exactly those
// pixels. The caller owns it (cairo_pattern_destroy).
cairo_pattern_t *QJ_CreateHatchTile(int style, unsigned long color);
