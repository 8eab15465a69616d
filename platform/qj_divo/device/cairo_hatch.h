// The hatch patterns of hatched brushes, as cairo masks.
#pragma once

#include <cairo.h>

// Side of the square tile a hatch pattern repeats, in pixels.
inline constexpr int QJ_HATCH_TILE = 8;

// True when the hatch pattern of style (QJ_HATCH_HORIZONTAL to QJ_HATCH_DIAGCROSS) covers the
// pixel (x, y). The tile repeats from the origin, so the lines of neighbouring figures meet:
// horizontal on rows y % 8 == 0, vertical on columns x % 8 == 0, forward diagonal ("\") where
// x - y is a multiple of 8, backward diagonal ("/") where x + y + 1 is, cross and diagonal
// cross the union of the two.
bool QJ_HatchCovers(int style, int x, int y);

// A new repeating mask pattern for style: opaque where QJ_HatchCovers, transparent elsewhere,
// sampled without smoothing. The caller owns it (cairo_pattern_destroy).
cairo_pattern_t *QJ_CreateHatchPattern(int style);
