// The pixels an image is drawn with: for each side of the visible part of its destination, which
// source pixel each drawn pixel shows and where the drawn pixels lie. Devices that hand an image
// to a toolkit build the toolkit's image from these grids.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "qj_divo/device/image.h"

// One side (columns or rows) of the drawn image: drawn pixel k shows source pixel source[k] and
// the drawn pixels lie evenly from start to end in user coordinates.
struct QJ_ImageAxis {
    std::vector<int> source;
    double start = 0;
    double end = 0;
};

// How the grid of one side is chosen.
enum class QJ_ImageGridKind {
    // One drawn pixel a destination pixel: the device shows the grid one to one, and every pixel
    // is the one QJ_NearestSource gives.
    Destination,
    // One drawn pixel a source pixel, for a toolkit that scales the grid itself (into a file, which
    // keeps the placement exactly), unless the visible destination has fewer pixels than the
    // source pixels it shows: then one a destination pixel.
    Source,
    // Source for a toolkit that scales the grid onto pixels itself in fixed point (cairo's 16.16
    // places the edges of a grid enlarged far beyond it pixels off): a source pixel spanning more
    // than QJ_IMAGE_MAX_ENLARGEMENT destination pixels makes the side Destination.
    SourceOntoPixels,
};

inline constexpr long long QJ_IMAGE_MAX_ENLARGEMENT = 256;

// The side of an image of count pixels drawn over size destination pixels from destStart, of
// which the pixels visibleLow to visibleHigh - 1 can be seen (within the destination, at least
// one), with at most maxSide drawn pixels: a grid of more is thinned by QJ_NearestSource again.
QJ_ImageAxis QJ_ImageAxisOf(long long destStart, long long size, int count, long long visibleLow, long long visibleHigh,
                            QJ_ImageGridKind kind, int maxSide);

// Fills rows.source.size() rows of columns.source.size() pixels at out (rows stride pixels
// apart) with the image's pixels the grids show, each COLORREF turned into the toolkit's pixel by
// convert. A row showing the same source row as the one before is copied.
template <class Convert>
void QJ_FillImageGrid(const QJ_ImageView &image, const QJ_ImageAxis &columns, const QJ_ImageAxis &rows,
                      std::uint32_t *out, std::size_t stride, Convert convert)
{
    const std::size_t width = columns.source.size();
    const int *sourceColumns = columns.source.data();
    std::uint32_t *previous = nullptr;
    int previousRow = -1;
    for (std::size_t k = 0; k < rows.source.size(); ++k) {
        std::uint32_t *line = out + k * stride;
        const int row = rows.source[k];
        if (row == previousRow) {
            std::copy(previous, previous + width, line);
            continue;
        }
        const std::uint32_t *from =
            image.pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width);
        for (std::size_t c = 0; c < width; ++c) {
            line[c] = convert(from[sourceColumns[c]]);
        }
        previous = line;
        previousRow = row;
    }
}
