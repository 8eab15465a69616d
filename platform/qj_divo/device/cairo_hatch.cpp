// Hatch tiles: which pixels each hatch style covers, and the repeating cairo mask built from it.
#include "qj_divo/device/cairo_hatch.h"

#include "qj_divo/device/device_context.h"

namespace {

// The C++ remainder takes the sign of the dividend, so a negative one is raised by one tile: -3
// gives 5, and the result is in 0 to 7 for every input.
int Modulo(long long value)
{
    const long long r = value % QJ_HATCH_TILE;
    return static_cast<int>(r < 0 ? r + QJ_HATCH_TILE : r);
}

} // namespace

bool QJ_HatchCovers(int style, int x, int y)
{
    const bool row = Modulo(y) == 0;
    const bool column = Modulo(x) == 0;
    // Widened before the arithmetic, since x - y or x + y of extreme coordinates would overflow an
    // int.
    const bool forward = Modulo(static_cast<long long>(x) - y) == 0;
    // The + 1 puts this diagonal on (0, 7), (1, 6) to (7, 0), so it runs from corner to corner of
    // the tile.
    const bool backward = Modulo(static_cast<long long>(x) + y + 1) == 0;
    switch (style) {
    case QJ_HATCH_HORIZONTAL:
        return row;
    case QJ_HATCH_VERTICAL:
        return column;
    case QJ_HATCH_FDIAGONAL:
        return forward;
    case QJ_HATCH_BDIAGONAL:
        return backward;
    case QJ_HATCH_CROSS:
        return row || column;
    case QJ_HATCH_DIAGCROSS:
        return forward || backward;
    default:
        return false;
    }
}

cairo_pattern_t *QJ_CreateHatchPattern(int style)
{
    cairo_surface_t *tile = cairo_image_surface_create(CAIRO_FORMAT_A8, QJ_HATCH_TILE, QJ_HATCH_TILE);
    cairo_surface_flush(tile);
    unsigned char *data = cairo_image_surface_get_data(tile);
    if (data != nullptr) {
        const int stride = cairo_image_surface_get_stride(tile);
        for (int y = 0; y < QJ_HATCH_TILE; ++y) {
            for (int x = 0; x < QJ_HATCH_TILE; ++x) {
                // Rows lie stride bytes apart, which may be more than the tile's width.
                data[y * stride + x] = QJ_HatchCovers(style, x, y) ? 0xFF : 0x00;
            }
        }
        cairo_surface_mark_dirty(tile);
    }
    cairo_pattern_t *pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference, so the tile lives until the pattern is destroyed.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    return pattern;
}
