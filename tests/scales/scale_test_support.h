// Shared by the scale tests: label measurers like a device's, and the checks every axis must pass.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/scales/qj_scale.h"

namespace scale_test {

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(std::string_view text);

// Every character the same width, as in a monospaced font.
QJ_MeasureText FixedWidthMeasure(int charWidth = 7, int height = 13);
// Widths varying by character, as in a proportional font: narrow '.', ':', '1', wide 'M', 'W'.
QJ_MeasureText ProportionalMeasure(int height = 15);

struct NamedMeasure {
    const char *name;
    QJ_MeasureText measure;
};
std::vector<NamedMeasure> Measurers();

// The pixel centre of value on an axis of the ticks' view.
double PixelOf(QJ_ScaleKind kind, const QJ_AxisTicks &ticks, double value, int lengthPx);

// Labels lie inside the axis, in order, neighbours at least half a text height apart (labels turned
// on a horizontal axis reach as far as they are high); majors within the view, minors within the
// view and apart from the majors. Returns the narrowest gap between label boxes.
void ExpectLabelsFit(QJ_ScaleKind kind, const QJ_AxisTicks &ticks, int lengthPx, QJ_AxisOrientation orientation,
                     const QJ_MeasureText &measure);

// The digits after the decimal point of a label (0 without a point).
int DecimalsOf(std::string_view label);

// The value a numeric label means with the axis' offset label ("×10⁶", "+1×10⁶", "×10⁻⁶ +1"):
// label × 10^scale + offset. NaN when the texts cannot be read.
double ValueOfLabel(std::string_view label, std::string_view offsetLabel);

}  // namespace scale_test
