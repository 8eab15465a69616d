// Fonts laid out and drawn by Pango, kept in one registry for the process.
#include "qj_divo/device/cairo_font.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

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

// A text shaped by a face, kept for measuring and drawing in every frame: its runs of glyphs in
// visual order, each glyph string moved along the line to where its run starts.
struct QJ_LaidOutText {
    std::vector<PangoGlyphItem *> runs;
    double advance = 0;
};

// One face at one size and antialiasing: its Pango context and the texts it has shaped.
struct QJ_PangoFace {
    PangoContext *context = nullptr;
    PangoFontDescription *description = nullptr;
    PangoAttrList *noAttributes = nullptr;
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
        if (noAttributes != nullptr) {
            pango_attr_list_unref(noAttributes);
        }
        if (description != nullptr) {
            pango_font_description_free(description);
        }
        if (context != nullptr) {
            g_object_unref(context);
        }
    }

    // Drops the texts shaped. Called with the lock held.
    void Forget()
    {
        for (auto &[text, laidOut] : texts) {
            for (PangoGlyphItem *run : laidOut.runs) {
                pango_glyph_item_free(run);
            }
        }
        Fonts().laidOutTexts -= texts.size();
        texts.clear();
    }

    // The one line of text as a Pango layout of one paragraph: the reference way, which also
    // takes the texts that need a paragraph's handling (tabs, line and paragraph separators).
    // The caller unrefs it. Called with the lock held.
    PangoLayout *Layout(std::string_view text) const
    {
        PangoLayout *layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        return layout;
    }

    // The text shaped once and kept. Called with the lock held.
    const QJ_LaidOutText &LaidOut(std::string_view text);
};

namespace {

// Whether a text is shaped as the layout of a paragraph would place it without one: no tab
// (placed at tab stops) and no line or paragraph separator (shown as a glyph by the paragraph).
bool ShapedAlone(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
        // U+0085 (C2 85), U+2028 and U+2029 (E2 80 A8, E2 80 A9).
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            return false;
        }
        if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            return false;
        }
    }
    return true;
}

// Moves every glyph of run by x along the line and y down, so that the run drawn at the
// line's start shows where the line has it.
void MoveRun(PangoGlyphItem *run, int x, int y)
{
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
        run->glyphs->glyphs[i].geometry.x_offset += x;
        run->glyphs->glyphs[i].geometry.y_offset += y;
    }
}

// The runs of a text as the layout's one line has them, when the text is in one font:
// itemized in the paragraph's direction (that of its first strong letter, else the context's),
// each item shaped, the items put in visual order, each run moved by the width of the runs
// before it. False, with nothing kept, for a text in several fonts: the paragraph aligns the
// baselines of their runs.
bool ShapeRuns(PangoContext *context, PangoAttrList *noAttributes, std::string_view text, QJ_LaidOutText &laidOut)
{
    const int length = static_cast<int>(text.size());
    // The direction of the first strong letter, found as the layout finds it.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    PangoDirection direction = pango_find_base_dir(text.data(), length);
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (direction == PANGO_DIRECTION_NEUTRAL) {
        direction = pango_context_get_base_dir(context);
    }
    GList *items = pango_itemize_with_base_dir(context, direction, text.data(), 0, length, noAttributes, nullptr);
    bool oneFont = true;
    for (GList *item = items; item != nullptr; item = item->next) {
        oneFont = oneFont && static_cast<PangoItem *>(item->data)->analysis.font ==
                                 static_cast<PangoItem *>(items->data)->analysis.font;
    }
    if (!oneFont) {
        g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
        return false;
    }
    GList *visual = pango_reorder_items(items);
    int start = 0;
    for (GList *item = visual; item != nullptr; item = item->next) {
        // pango_glyph_item_free gives the item back to GLib's slice allocator: it must come from there.
        auto *run = g_slice_new0(PangoGlyphItem);
        run->item = static_cast<PangoItem *>(item->data);
        run->glyphs = pango_glyph_string_new();
        pango_shape_item(run->item, text.data(), length, nullptr, run->glyphs, PANGO_SHAPE_NONE);
        MoveRun(run, start, 0);
        start += pango_glyph_string_get_width(run->glyphs);
        laidOut.runs.push_back(run);
    }
    laidOut.advance = static_cast<double>(start) / PANGO_SCALE;
    g_list_free(visual);
    g_list_free(items);
    return true;
}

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
    if (!ShapedAlone(text) || !ShapeRuns(context, noAttributes, text, laidOut)) {
        // The paragraph's runs, taken over from its layout with their places along the line.
        PangoLayout *layout = Layout(text);
        const PangoLayoutLine *line = pango_layout_get_line_readonly(layout, 0);
        int start = 0;
        for (GSList *run = line->runs; run != nullptr; run = run->next) {
            PangoGlyphItem *copy = pango_glyph_item_copy(static_cast<PangoGlyphItem *>(run->data));
            MoveRun(copy, start, -copy->y_offset);
            start += pango_glyph_string_get_width(copy->glyphs);
            laidOut.runs.push_back(copy);
        }
        laidOut.advance = static_cast<double>(start) / PANGO_SCALE;
        g_object_unref(layout);
    }
    ++fonts.laidOutTexts;
    return texts.emplace(std::string(text), std::move(laidOut)).first->second;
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
        pango_context_set_font_description(face->context, description);
        face->noAttributes = pango_attr_list_new();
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
    if (reference_) {
        PangoLayout *layout = face_->Layout(utf8);
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &logical);
        g_object_unref(layout);
        return static_cast<double>(logical.width) / PANGO_SCALE;
    }
    return face_->LaidOut(utf8).advance;
}

void QJ_CairoFont::Show(cairo_t *context, std::string_view utf8)
{
    if (face_ == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(Fonts().mutex);
    if (reference_) {
        PangoLayout *layout = face_->Layout(utf8);
        pango_cairo_show_layout_line(context, pango_layout_get_line_readonly(layout, 0));
        g_object_unref(layout);
        return;
    }
    // Every run starts at the current point, its glyphs moved to their place along the line.
    for (PangoGlyphItem *run : face_->LaidOut(utf8).runs) {
        pango_cairo_show_glyph_item(context, utf8.data(), run);
    }
}
