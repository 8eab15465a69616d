// How far apart two colours are for a reader: relative luminance and contrast ratio as WCAG 2
// defines them, and laying a translucent colour over another.
#pragma once

#include "qj_divo/figure/qj_color.h"

// Relative luminance of the colour's channels, 0 (black) to 1 (white): 0.2126 R + 0.7152 G +
// 0.0722 B of the linearised sRGB channels (c / 12.92 up to 0.03928, else ((c + 0.055) / 1.055)^2.4).
// The alpha is not read.
double QJ_RelativeLuminance(QJ_Color color);

// The colour top shows over an opaque below (source over, each channel rounded); opaque.
QJ_Color QJ_Over(QJ_Color top, QJ_Color below);

// WCAG 2 contrast ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, 1 to 21: of the
// foreground as it shows over the background (laid over it when translucent) against the
// background, whose alpha is not read. Text at 4.5 or more passes AA, at 7 or more AAA.
double QJ_ContrastRatio(QJ_Color foreground, QJ_Color background);
