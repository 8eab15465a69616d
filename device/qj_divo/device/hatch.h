// The hatch patterns of hatched brushes: which pixels each style covers.
#pragma once

// Hatch lines repeat every this many pixels, from device pixel (0, 0).
inline constexpr int QJ_HATCH_SPACING = 8;

// True when the hatch of style (QJ_HATCH_HORIZONTAL to QJ_HATCH_DIAGCROSS) covers pixel (x, y):
// horizontal on rows y % 8 == 0, vertical on columns x % 8 == 0, forward diagonal ("\") where
// x - y is a multiple of 8, backward diagonal ("/") where x + y + 1 is, cross and diagonal
// cross the union of the two. False for any other style.
bool QJ_HatchCovers(int style, int x, int y);
