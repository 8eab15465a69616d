// The cairo device: hatched fills. On raster surfaces a repeating tile paints exactly the hatch
// pixels. On vector surfaces (PDF, SVG, PostScript, recordings) the hatch is drawn as lines
// clipped to the figure, which viewers render sharply at any scale; PDF viewers drop the
// one-pixel rows of a repeating image when they draw it at its own size.
#include <algorithm>
#include <cmath>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"
#include "qj_divo/device/cairo_hatch.h"

namespace {

constexpr long long spacing = QJ_HATCH_SPACING;

// The first whole number at or after value that leaves remainder residue on division by 8.
long long FirstOnGrid(double value, long long residue)
{
    const long long n = static_cast<long long>(std::ceil(value));
    const long long r = ((n - residue) % spacing + spacing) % spacing;
    return r == 0 ? n : n + spacing - r;
}

bool Has(int style, int single, int combined)
{
    return style == single || style == combined;
}

}  // namespace

void QJ_CairoDevice::FillHatched()
{
    if (!vectorTarget_) {
        // One tile per style, made again when the style is used in another colour or opacity.
        cairo_pattern_t *&tile = hatchTiles_[SelectedBrush().style];
        if (tile == nullptr || hatchInks_[SelectedBrush().style] != BrushInk()) {
            if (tile != nullptr) {
                cairo_pattern_destroy(tile);
            }
            tile = QJ_CreateHatchTile(SelectedBrush().style, BrushInk());
            hatchInks_[SelectedBrush().style] = BrushInk();
        }
        cairo_set_source(context_, tile);
        parts_->told.ForgetSource();
        cairo_fill(context_);
        return;
    }
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_fill_extents(context_, &x1, &y1, &x2, &y2);
    // Lines are needed only where the figure is visible; one pixel more on each side.
    const double left = std::floor(std::max(x1, visible_.left)) - 1;
    const double top = std::floor(std::max(y1, visible_.top)) - 1;
    const double right = std::ceil(std::min(x2, visible_.right)) + 1;
    const double bottom = std::ceil(std::min(y2, visible_.bottom)) + 1;
    if (!(left < right && top < bottom)) {
        cairo_new_path(context_);
        return;
    }
    const int style = SelectedBrush().style;
    // The source is set before the save, so it stays what the device believes it is.
    parts_->told.ApplySource(context_, BrushInk());
    cairo_save(context_);
    cairo_clip(context_);

    // Rows and columns are whole pixels.
    bool boxes = false;
    if (Has(style, QJ_HATCH_HORIZONTAL, QJ_HATCH_CROSS)) {
        for (long long y = FirstOnGrid(top, 0); y < bottom; y += spacing) {
            cairo_rectangle(context_, left, static_cast<double>(y), right - left, 1);
            boxes = true;
        }
    }
    if (Has(style, QJ_HATCH_VERTICAL, QJ_HATCH_CROSS)) {
        for (long long x = FirstOnGrid(left, 0); x < right; x += spacing) {
            cairo_rectangle(context_, static_cast<double>(x), top, 1, bottom - top);
            boxes = true;
        }
    }
    if (boxes) {
        cairo_set_fill_rule(context_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(context_);
    }

    // Diagonals run through pixel centres, one family per stroke so that no two lines of a
    // stroke cross.
    cairo_set_line_width(context_, 1);
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(context_, nullptr, 0, 0);
    if (Has(style, QJ_HATCH_FDIAGONAL, QJ_HATCH_DIAGCROSS)) {
        // Pixels with x - y a multiple of 8: centres on x = y + d.
        for (long long d = FirstOnGrid(left - bottom, 0); d <= right - top; d += spacing) {
            cairo_move_to(context_, top + static_cast<double>(d) + 0.5, top + 0.5);
            cairo_line_to(context_, bottom + static_cast<double>(d) + 0.5, bottom + 0.5);
        }
        cairo_stroke(context_);
    }
    if (Has(style, QJ_HATCH_BDIAGONAL, QJ_HATCH_DIAGCROSS)) {
        // Pixels with x + y + 1 a multiple of 8: centres on x + y = s + 1.
        for (long long s = FirstOnGrid(left + top, spacing - 1); s <= right + bottom; s += spacing) {
            cairo_move_to(context_, static_cast<double>(s) - top + 0.5, top + 0.5);
            cairo_line_to(context_, static_cast<double>(s) - bottom + 0.5, bottom + 0.5);
        }
        cairo_stroke(context_);
    }
    cairo_restore(context_);
}
