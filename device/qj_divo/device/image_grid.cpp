// The grids of a drawn image.
#include "qj_divo/device/image_grid.h"

#include <algorithm>

QJ_ImageAxis QJ_ImageAxisOf(long long destStart, long long size, int count, long long visibleLow, long long visibleHigh,
                            QJ_ImageGridKind kind, int maxSide)
{
    QJ_ImageAxis axis;
    const long long visible = visibleHigh - visibleLow;
    // first and last are both inclusive, hence visibleHigh - 1 below and the + 1 in shown.
    const int first = QJ_NearestSource(visibleLow - destStart, count, size);
    const int last = QJ_NearestSource(visibleHigh - 1 - destStart, count, size);
    const long long shown = static_cast<long long>(last) - first + 1;
    const bool farEnlarged = size > QJ_IMAGE_MAX_ENLARGEMENT * count;
    const bool sourceGrid =
        kind == QJ_ImageGridKind::Source || (kind == QJ_ImageGridKind::SourceOntoPixels && !farEnlarged);
    if (sourceGrid && shown <= visible && shown <= maxSide) {
        axis.source.resize(static_cast<std::size_t>(shown));
        for (long long k = 0; k < shown; ++k) {
            axis.source[static_cast<std::size_t>(k)] = first + static_cast<int>(k);
        }
        const double perSource = static_cast<double>(size) / count;
        // Whole source pixels are kept, so the ends may lie outside the visible range. With
        // destStart 10, size 8, count 4 and 13 to 16 visible, first is 1 and last 2, giving start
        // 12 and end 16.
        axis.start = static_cast<double>(destStart) + first * perSource;
        axis.end = static_cast<double>(destStart) + (static_cast<double>(last) + 1) * perSource;
        return axis;
    }
    const long long drawn = std::min<long long>(visible, maxSide);
    axis.source.resize(static_cast<std::size_t>(drawn));
    for (long long k = 0; k < drawn; ++k) {
        // Thinning first picks a visible pixel, then the source pixel it shows: 6 visible pixels
        // on 3 drawn ones pick 0, 2 and 4.
        const long long pixel = drawn == visible ? k : QJ_NearestSource(k, static_cast<int>(visible), drawn);
        axis.source[static_cast<std::size_t>(k)] = QJ_NearestSource(visibleLow - destStart + pixel, count, size);
    }
    // The ends span the visible range even after thinning, so each drawn pixel then covers more
    // than one destination pixel.
    axis.start = static_cast<double>(visibleLow);
    axis.end = static_cast<double>(visibleHigh);
    return axis;
}
