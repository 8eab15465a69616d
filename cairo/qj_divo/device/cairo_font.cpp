// Font selection through cairo's fontconfig-backed toy font faces, sized by cell height.
#include "qj_divo/device/cairo_font.h"

namespace {

// A scaled font of face at em size, or null if cairo reports an error.
cairo_scaled_font_t *CreateScaled(cairo_font_face_t *face, double size, const cairo_font_options_t *options)
{
    cairo_matrix_t fontMatrix;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&fontMatrix, size, size);
    cairo_matrix_init_identity(&identity);
    cairo_scaled_font_t *scaled = cairo_scaled_font_create(face, &fontMatrix, &identity, options);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(scaled);
        return nullptr;
    }
    return scaled;
}

}  // namespace

QJ_CairoFont::~QJ_CairoFont()
{
    Release();
}

void QJ_CairoFont::Release()
{
    if (scaled_ != nullptr) {
        cairo_scaled_font_destroy(scaled_);
        scaled_ = nullptr;
    }
    ascent_ = 0;
    descent_ = 0;
}

bool QJ_CairoFont::Select(const char *face, int height, bool bold, cairo_antialias_t antialias)
{
    Release();
    cairo_font_face_t *fontFace = cairo_toy_font_face_create(face, CAIRO_FONT_SLANT_NORMAL,
                                                             bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, antialias);

    // Metrics are linear in the em size, so one measurement at the requested size gives the em
    // size whose ascent plus descent is the height.
    const double requested = height;
    cairo_scaled_font_t *probe = CreateScaled(fontFace, requested, options);
    if (probe != nullptr) {
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(probe, &extents);
        cairo_scaled_font_destroy(probe);
        const double cell = extents.ascent + extents.descent;
        if (cell > 0) {
            scaled_ = CreateScaled(fontFace, requested * requested / cell, options);
        }
    }
    if (scaled_ != nullptr) {
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(scaled_, &extents);
        ascent_ = extents.ascent;
        descent_ = extents.descent;
    }
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(fontFace);
    return scaled_ != nullptr;
}
