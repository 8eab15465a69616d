// The font the cairo device draws and measures text with.
#pragma once

#include <cairo.h>

// A cairo scaled font found through fontconfig by face name and weight ("Courier New" resolves
// to a metric-compatible face such as Liberation Mono), sized so that its ascent plus descent
// is the requested height in pixels. Metrics are unhinted, so they scale linearly and are the
// same on every surface type.
class QJ_CairoFont {
public:
    QJ_CairoFont() = default;
    QJ_CairoFont(const QJ_CairoFont &) = delete;
    QJ_CairoFont &operator=(const QJ_CairoFont &) = delete;
    ~QJ_CairoFont();

    // Replaces the font. face must be valid UTF-8; height is in pixels (at least 1). Returns
    // false, leaving no font, when cairo cannot make one.
    bool Select(const char *face, int height, bool bold, cairo_antialias_t antialias);

    bool Valid() const { return scaled_ != nullptr; }
    // The scaled font, for an identity transformation; null when not Valid.
    cairo_scaled_font_t *Scaled() const { return scaled_; }
    double Ascent() const { return ascent_; }
    double Descent() const { return descent_; }

private:
    void Release();

    cairo_scaled_font_t *scaled_ = nullptr;
    double ascent_ = 0;
    double descent_ = 0;
};
