// Points and bar records in device pixels: the shared value types of the drawing surface.
#pragma once

#include "qj_divo/device/loc.h"

// The bar record the chart hands to a marker: direction (1 rising, -1 hanging, 0 not a bar),
// side-face flag, top-face flag, base row.
struct rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend constexpr bool operator==(const rect &, const rect &) = default;
};
