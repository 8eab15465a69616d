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

// Texts kept laid out, over all faces of the registry; beyond this many they are forgotten at once.
// A chart's labels stay far below (a laid-out label takes about 1.6 kB).
constexpr std::size_t maxLaidOutTexts = 2048;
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
    // The texts all faces keep laid out.
    std::size_t laidOutTexts = 0;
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

// A text laid out by a face: one layout serves measuring and drawing, in every frame.
struct QJ_LaidOutText {
    PangoLayout *layout = nullptr;
    double advance = 0;
};

// One face at one size and antialiasing: its Pango context and the texts it has laid out.
struct QJ_PangoFace {
    PangoContext *context = nullptr;
    PangoFontDescription *description = nullptr;
    double ascent = 0;
    double descent = 0;
    std::unordered_map<std::string, QJ_LaidOutText, TextHash, std::equal_to<>> texts;

    QJ_PangoFace() = default;
    QJ_PangoFace(const QJ_PangoFace &) = delete;
    QJ_PangoFace &operator=(const QJ_PangoFace &) = delete;
    ~QJ_PangoFace()
    {
        const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
        Forget();
        if (description != nullptr) {
            pango_font_description_free(description);
        }
        if (context != nullptr) {
            g_object_unref(context);
        }
    }

    // Drops the texts laid out. Called with the lock held.
    void Forget()
    {
        for (auto &[text, laidOut] : texts) {
            g_object_unref(laidOut.layout);
        }
        Fonts().laidOutTexts -= texts.size();
        texts.clear();
    }

    // The one line of text, laid out once and kept. Called with the lock held.
    const QJ_LaidOutText &LaidOut(std::string_view text);
};

namespace {

// Forgets the texts of every face when they reach maxLaidOutTexts. Called with the lock held.
void MakeRoomForText(Registry &fonts, QJ_PangoFace &adding)
{
    if (fonts.laidOutTexts < maxLaidOutTexts) {
        return;
    }
    adding.Forget();
    for (auto &[key, face] : fonts.faces) {
        if (face != nullptr) {
            face->Forget();
        }
    }
}

}  // namespace

const QJ_LaidOutText &QJ_PangoFace::LaidOut(std::string_view text)
{
    const auto found = texts.find(text);
    if (found != texts.end()) {
        return found->second;
    }
    Registry &fonts = Fonts();
    MakeRoomForText(fonts, *this);
    QJ_LaidOutText laidOut;
    laidOut.layout = pango_layout_new(context);
    pango_layout_set_font_description(laidOut.layout, description);
    pango_layout_set_single_paragraph_mode(laidOut.layout, TRUE);
    pango_layout_set_text(laidOut.layout, text.data(), static_cast<int>(text.size()));
    PangoRectangle logical;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(laidOut.layout, 0), nullptr, &logical);
    laidOut.advance = static_cast<double>(logical.width) / PANGO_SCALE;
    ++fonts.laidOutTexts;
    return texts.emplace(std::string(text), laidOut).first->second;
}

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
        face->description = description;
        return face;
    }
    pango_font_description_free(description);
    return nullptr;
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
    return face_->LaidOut(utf8).advance;
}

void QJ_CairoFont::Show(cairo_t *context, std::string_view utf8)
{
    if (face_ == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
    pango_cairo_show_layout_line(context, pango_layout_get_line_readonly(face_->LaidOut(utf8).layout, 0));
}
