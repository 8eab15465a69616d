// The raster tiles of hatched brushes on cairo.
#pragma once

#include <cairo.h>

#include "qj_divo/device/hatch.h"

// A new repeating 8 x 8 pattern for style: the ink (QJ_Ink, a COLORREF and its opacity) where
// QJ_HatchCovers, transparent elsewhere, sampled without smoothing, so that on a raster surface it
// paints exactly those pixels. The caller owns it (cairo_pattern_destroy).
cairo_pattern_t *QJ_CreateHatchTile(int style, unsigned long ink);
