// A matrix of values as an image: each cell coloured through a colour map and a norm, ready for
// the device context's DrawImage.
#pragma once

#include <span>
#include <string>

#include "qj_divo/device/image.h"
#include "qj_divo/figure/qj_color.h"
#include "qj_divo/figure/qj_color_map.h"
#include "qj_divo/figure/qj_color_norm.h"

// Where the matrix's first row goes.
enum class QJ_RowOrder {
    FirstRowAtBottom,  // row 0 is the lowest y, as QJ_Bins2D and a chart's y axis have it
    FirstRowAtTop,     // row 0 is the top row, as a matrix is written
};

// How the image is made. Cells without a colour (NaN, or <= 0 on a Log10 norm) take missing: the
// image primitive draws opaque pixels only, so a missing cell shows this colour (the plot's
// background, say) rather than what lies beneath.
struct QJ_ValueImageStyle {
    QJ_ColorMap map = {};
    QJ_ColorNorm norm = {};
    QJ_Color missing = QJ_Color::Rgb(255, 255, 255);
    QJ_RowOrder order = QJ_RowOrder::FirstRowAtBottom;
};

struct QJ_ValueImageResult {
    bool ok = false;
    std::string error = {};
    QJ_Image image = {};
};

// The most cells one image holds (8192 x 8192).
inline constexpr long long QJ_MAX_IMAGE_CELLS = 8192LL * 8192LL;

// The image of columns x rows values, row by row (value (i, j) is values[j * columns + i]): pixel
// (i, y) is the map's colour at norm.Fraction of its value (QJ_ColorMap::At), y = rows - 1 - j
// for FirstRowAtBottom and j for FirstRowAtTop. A lookup table of the map's entries and one pass
// over the values. Errors: columns or rows below 1, more than QJ_MAX_IMAGE_CELLS cells, or a
// number of values other than columns x rows.
QJ_ValueImageResult QJ_ValueImage(std::span<const double> values, int columns, int rows,
                                  const QJ_ValueImageStyle &style = {});
// The same into an image the caller keeps, for a picture redrawn as its values change: an image
// of that size already is filled in place, without new memory. Answers the error, empty when the
// image was filled; on an error the image is left as it was.
std::string QJ_FillValueImage(std::span<const double> values, int columns, int rows, const QJ_ValueImageStyle &style,
                              QJ_Image &image);
