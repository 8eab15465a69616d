// Fonts laid out and drawn by Pango, kept in one registry for the process.
#include "qj_divo/device/cairo_font.h"

#include <pango/pangocairo.h>

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

// A font's measured texts beyond this many are forgotten at once; a chart's labels stay far below.
constexpr std::size_t maxMeasuredTexts = 4096;
// Faces beyond this many (face, size, weight, antialiasing) are dropped from the registry; fonts in
// use keep theirs.
constexpr std::size_t maxFaces = 256;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct CellMetrics {
    double cellPerEm = 0;
    double ascentPerEm = 0;
};

// The one lock of every Pango call, with the font map and the faces it made. Never destroyed, so
// that text drawn while other static objects are destroyed still finds it.
struct Registry {
    std::recursive_mutex mutex;
    PangoFontMap *fontMap = nullptr;
    // Per face name and weight: the cell and the ascent per pixel of em size.
    std::map<std::pair<std::string, bool>, CellMetrics> cellPerEm;
    std::map<std::tuple<std::string, bool, int, int>, std::shared_ptr<QJ_PangoFace>> faces;
};

Registry &Fonts()
{
    static Registry *registry = new Registry;
    return *registry;
}

// The unhinted ascent and descent of the face description resolves to, at its size.
bool FaceExtents(PangoFontMap *fontMap, PangoContext *context, const PangoFontDescription *description,
                 cairo_font_extents_t &extents)
{
    PangoFont *font = pango_font_map_load_font(fontMap, context, description);
    if (font == nullptr) {
        return false;
    }
    cairo_scaled_font_t *scaled =
        PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    const bool ok = scaled != nullptr && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_scaled_font_extents(scaled, &extents);
    }
    g_object_unref(font);
    return ok && extents.ascent + extents.descent > 0;
}

}  // namespace

// One face at one size and antialiasing: its Pango context and layout, and what it has measured.
struct QJ_PangoFace {
    PangoContext *context = nullptr;
    PangoLayout *layout = nullptr;
    double ascent = 0;
    double descent = 0;
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> advances;

    QJ_PangoFace() = default;
    QJ_PangoFace(const QJ_PangoFace &) = delete;
    QJ_PangoFace &operator=(const QJ_PangoFace &) = delete;
    ~QJ_PangoFace()
    {
        const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
        if (layout != nullptr) {
            g_object_unref(layout);
        }
        if (context != nullptr) {
            g_object_unref(context);
        }
    }

    // The one line of text, laid out.
    PangoLayoutLine *Line(std::string_view text)
    {
        const char *current = pango_layout_get_text(layout);
        if (text.size() != std::char_traits<char>::length(current) ||
            text.compare(0, text.size(), current, text.size()) != 0) {
            pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        }
        return pango_layout_get_line_readonly(layout, 0);
    }
};

namespace {

// A new face, or null when none can be loaded. Called with the lock held.
std::shared_ptr<QJ_PangoFace> MakeFace(Registry &fonts, const char *name, int height, bool bold,
                                       cairo_antialias_t antialias)
{
    if (fonts.fontMap == nullptr) {
        // A font map of our own, not the thread's default one an application may use itself.
        fonts.fontMap = pango_cairo_font_map_new();
    }
    auto face = std::make_shared<QJ_PangoFace>();
    face->context = pango_font_map_create_context(fonts.fontMap);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, antialias);
    pango_cairo_context_set_font_options(face->context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(face->context, FALSE);

    PangoFontDescription *description = pango_font_description_new();
    pango_font_description_set_family(description, name);
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, PANGO_STYLE_NORMAL);

    // Metrics are linear in the em size, so one measurement of the face (kept per face name and
    // weight) gives the em size whose ascent plus descent is the height, and the ascent and
    // descent at that size.
    const auto known = fonts.cellPerEm.find({name, bold});
    bool ok = true;
    if (known == fonts.cellPerEm.end()) {
        cairo_font_extents_t extents;
        pango_font_description_set_absolute_size(description, static_cast<double>(height) * PANGO_SCALE);
        ok = FaceExtents(fonts.fontMap, face->context, description, extents);
        if (ok) {
            fonts.cellPerEm[{name, bold}] = {(extents.ascent + extents.descent) / height, extents.ascent / height};
        }
    }
    if (ok) {
        const CellMetrics metrics = fonts.cellPerEm[{name, bold}];
        const double em = height / metrics.cellPerEm;
        pango_font_description_set_absolute_size(description, em * PANGO_SCALE);
        face->ascent = metrics.ascentPerEm * em;
        face->descent = height - face->ascent;
        face->layout = pango_layout_new(face->context);
        pango_layout_set_font_description(face->layout, description);
        pango_layout_set_single_paragraph_mode(face->layout, TRUE);
    }
    pango_font_description_free(description);
    return ok ? face : nullptr;
}

}  // namespace

QJ_CairoFont::~QJ_CairoFont()
{
    const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
    face_.reset();
}

bool QJ_CairoFont::Select(const char *face, int height, bool bold, cairo_antialias_t antialias)
{
    Registry &fonts = Fonts();
    const std::lock_guard<std::recursive_mutex> lock(fonts.mutex);
    face_.reset();
    ascent_ = 0;
    descent_ = 0;
    const auto key = std::make_tuple(std::string(face), bold, height, static_cast<int>(antialias));
    auto found = fonts.faces.find(key);
    if (found == fonts.faces.end()) {
        if (fonts.faces.size() >= maxFaces) {
            fonts.faces.clear();
        }
        found = fonts.faces.emplace(key, MakeFace(fonts, face, height, bold, antialias)).first;
    }
    face_ = found->second;
    if (face_ != nullptr) {
        ascent_ = face_->ascent;
        descent_ = face_->descent;
    }
    return face_ != nullptr;
}

double QJ_CairoFont::Advance(std::string_view utf8)
{
    if (face_ == nullptr) {
        return 0;
    }
    const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
    const auto found = face_->advances.find(utf8);
    if (found != face_->advances.end()) {
        return found->second;
    }
    PangoRectangle logical;
    pango_layout_line_get_extents(face_->Line(utf8), nullptr, &logical);
    const double advance = static_cast<double>(logical.width) / PANGO_SCALE;
    if (face_->advances.size() >= maxMeasuredTexts) {
        face_->advances.clear();
    }
    face_->advances.emplace(std::string(utf8), advance);
    return advance;
}

void QJ_CairoFont::Show(cairo_t *context, std::string_view utf8)
{
    if (face_ == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
    pango_cairo_show_layout_line(context, face_->Line(utf8));
}
