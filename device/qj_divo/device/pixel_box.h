// A box of whole pixels, the unit in which devices paint runs, rectangles and pixels.
#pragma once

// A box of whole pixels in user coordinates: columns left to right, rows top to bottom, inclusive.
struct QJ_PixelBox {
    long long left = 0;
    long long top = 0;
    long long right = 0;
    long long bottom = 0;
};
