// The font the cairo device draws and measures text with: laid out and drawn by Pango.
#pragma once

#include <cairo.h>

#include <memory>
#include <string_view>

struct QJ_PangoFace;

// A font found through fontconfig by face name and weight ("Courier New" resolves to a
// metric-compatible face such as Liberation Mono), sized so that its ascent plus descent (those of
// the face the name resolves to) is the requested height in pixels. Text is shaped and laid out
// by Pango, one line: characters the face lacks come from fallback faces (CJK, Arabic,
// Devanagari...), scripts are shaped (Arabic joining, Indic clusters) and right-to-left runs are
// ordered right to left. The advance that measures a text comes from the same layout that draws
// it. Metrics are unhinted, so they scale linearly and are the same on every surface type.
//
// Sharing. Fonts are kept for the process in one registry: one Pango context per face, size and
// antialiasing, with the texts it has laid out (a couple of thousand over all faces, then they
// are forgotten at once). A text is shaped once: measuring it and drawing it, in this frame and
// the next, use the same layout, and a font selected again costs a lookup. Every use of Pango
// goes through one lock, so fonts may be selected, measured and drawn from any thread.
class QJ_CairoFont {
public:
    QJ_CairoFont() = default;
    QJ_CairoFont(const QJ_CairoFont &) = delete;
    QJ_CairoFont &operator=(const QJ_CairoFont &) = delete;
    ~QJ_CairoFont();

    // Replaces the font. face must be valid UTF-8; height is in pixels (at least 1). Returns
    // false, leaving no font, when no face can be loaded.
    bool Select(const char *face, int height, bool bold, cairo_antialias_t antialias);

    bool Valid() const { return face_ != nullptr; }
    double Ascent() const { return ascent_; }
    double Descent() const { return descent_; }
    // The advance width of utf8 (valid UTF-8, one line) in pixels; 0 when not Valid.
    double Advance(std::string_view utf8);
    // Draws utf8 in the context's source with the left end of its baseline at the current point.
    void Show(cairo_t *context, std::string_view utf8);
    // Reference: every text laid out afresh as a Pango layout of one paragraph, measured and drawn
    // through it, nothing kept. Otherwise (the default) texts are shaped as that layout places them,
    // without the paragraph's machinery, and kept: the same advances and the same pixels.
    void SetReference(bool reference) { reference_ = reference; }

private:
    std::shared_ptr<QJ_PangoFace> face_;
    bool reference_ = false;
    double ascent_ = 0;
    double descent_ = 0;
};
