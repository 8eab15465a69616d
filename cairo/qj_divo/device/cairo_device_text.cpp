// The cairo device: fonts, text placement and measuring.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/text_placement.h"
#include "qj_divo/device/text_utf8.h"

namespace {

// Records the selected font, loads it when a text is first measured or drawn, and places one line
// of text by its justification. SelectFont only normalises and stores; FontReady does the loading
// into cairoFont_. TextOut and TextWidth share PrepareText, which leaves the converted text in
// utf8_ for the calls that follow.
constexpr const char *defaultFace = "Courier New";

// Length of a face name, which is read no further than the capacity of QJ_Font::face.
std::size_t FaceLength(const char *face, std::size_t capacity)
{
    return static_cast<std::size_t>(std::find(face, face + capacity, '\0') - face);
}

bool IsBold(int weight)
{
    return weight >= 700;
}

}  // namespace

void QJ_CairoDevice::SelectFont(const QJ_Font &font)
{
    QJ_Font normal;
    // One byte less than the capacity, so that the terminator below still fits.
    const std::size_t faceLength = FaceLength(font.face, QJ_Font::faceCapacity - 1);
    std::memcpy(normal.face, font.face, faceLength);
    normal.face[faceLength] = '\0';
    normal.height = std::clamp(font.height, 1, maxFontHeight);
    normal.weight = font.weight;
    normal.horizontal = font.horizontal != 0 ? 1 : 0;
    // Orientation is not compared, since TextOut turns the context and not the font. Weights 400
    // and 500 count as equal because neither is bold.
    const bool sameFace = std::strcmp(normal.face, font_.face) == 0 && normal.height == font_.height &&
                          IsBold(normal.weight) == IsBold(font_.weight);
    font_ = normal;
    // A pending load must survive a repeated selection: selecting B twice before any text is drawn
    // finds the same face the second time, though B is still not loaded.
    fontPending_ = fontPending_ || !sameFace;
}

bool QJ_CairoDevice::FontReady()
{
    if (!fontPending_) {
        return cairoFont_.Valid();
    }
    // Cleared before the load, so a face that fails to load is not tried again on every call, only
    // after a different selection.
    fontPending_ = false;
    QJ_ToValidUtf8(font_.face, FaceLength(font_.face, QJ_Font::faceCapacity), utf8_);
    const char *face = utf8_.empty() ? defaultFace : utf8_.c_str();
    cairoFont_.Select(face, font_.height, IsBold(font_.weight),
                      antialias_ == QJ_Antialias::None ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    told_.ForgetFont();
    return cairoFont_.Valid();
}

void QJ_CairoDevice::SetTextJustify(int along, int across)
{
    along_ = QJ_NormalAlong(along);
    across_ = QJ_NormalAcross(across);
}

bool QJ_CairoDevice::PrepareText(const char *text, std::size_t length)
{
    // FontReady must run before the conversion below, because it uses utf8_ for the face name and
    // would overwrite the text.
    if (text == nullptr || length == 0 || !FontReady()) {
        return false;
    }
    QJ_ToValidUtf8(text, std::min(length, maxTextLength), utf8_);
    return !utf8_.empty();
}

void QJ_CairoDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    if (!PrepareText(text, length)) {
        return;
    }
    const double advance = cairoFont_.Advance(utf8_);
    const double ascent = cairoFont_.Ascent();
    const double descent = cairoFont_.Descent();

    const bool horizontal = font_.horizontal != 0;
    const QJ_TextPlacement placement =
        QJ_PlaceText(x, y, along_, across_, horizontal, advance, ascent, descent, visible_);
    if (!placement.seen) {
        return;
    }
    const double originX = placement.originX;
    const double originY = placement.originY;

    // Shapes batched earlier are painted now, so that the text lands on top of them.
    fast_.Flush();
    told_.ApplySource(context_, pen_.color);
    // Pango sets the font of every run it draws on the context itself.
    told_.ForgetFont();
    if (horizontal) {
        cairo_move_to(context_, originX, originY);
        cairoFont_.Show(context_, utf8_);
    } else {
        // A quarter turn counter-clockwise about the origin: the text reads bottom to top.
        cairo_matrix_t saved;
        cairo_matrix_t turn;
        cairo_get_matrix(context_, &saved);
        // Maps (x, y) to (originX + y, originY - x): a glyph 10 units along the text lands 10 rows
        // higher, and ascenders point left.
        cairo_matrix_init(&turn, 0, -1, 1, 0, originX, originY);
        cairo_transform(context_, &turn);
        cairo_move_to(context_, 0, 0);
        cairoFont_.Show(context_, utf8_);
        cairo_set_matrix(context_, &saved);
    }
    // Drops the current point set for the text, so the next figure or batch starts from an empty
    // path.
    cairo_new_path(context_);
}

int QJ_CairoDevice::TextHeight()
{
    if (!FontReady()) {
        return font_.height;
    }
    return static_cast<int>(std::lround(cairoFont_.Ascent() + cairoFont_.Descent()));
}

int QJ_CairoDevice::TextWidth(const char *text, std::size_t length)
{
    if (!PrepareText(text, length)) {
        return 0;
    }
    return static_cast<int>(std::lround(cairoFont_.Advance(utf8_)));
}
