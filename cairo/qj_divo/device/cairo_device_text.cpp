// The cairo device: fonts, text placement and measuring.
#include <cmath>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/device_text.h"
#include "qj_divo/device/text_placement.h"

void QJ_CairoDevice::FontChanged(const QJ_Font &previous)
{
    const QJ_Font normal = QJ_NormalFont(SelectedFont(), maxFontHeight);
    KeepFont(normal);
    fontPending_ = fontPending_ || !QJ_SameFace(normal, previous);
}

bool QJ_CairoDevice::FontReady()
{
    if (!fontPending_) {
        return cairoFont_.Valid();
    }
    fontPending_ = false;
    const char *face = QJ_FaceUtf8(SelectedFont(), utf8_);
    cairoFont_.Select(face, SelectedFont().height, QJ_IsBold(SelectedFont().weight),
                      antialias_ == QJ_Antialias::None ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    told_.ForgetFont();
    return cairoFont_.Valid();
}

bool QJ_CairoDevice::PrepareText(const char *text, std::size_t length)
{
    return text != nullptr && length != 0 && FontReady() && QJ_PrepareText(text, length, maxTextLength, utf8_);
}

void QJ_CairoDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    if (!PrepareText(text, length)) {
        return;
    }
    const double advance = cairoFont_.Advance(utf8_);
    const double ascent = cairoFont_.Ascent();
    const double descent = cairoFont_.Descent();

    const bool horizontal = SelectedFont().horizontal != 0;
    const QJ_TextPlacement placement =
        QJ_PlaceText(x, y, TextJustifyAlong(), TextJustifyAcross(), horizontal, advance, ascent, descent, visible_);
    if (!placement.seen) {
        return;
    }
    const double originX = placement.originX;
    const double originY = placement.originY;

    fast_.Flush();
    told_.ApplySource(context_, SelectedPen().color);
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
        cairo_matrix_init(&turn, 0, -1, 1, 0, originX, originY);
        cairo_transform(context_, &turn);
        cairo_move_to(context_, 0, 0);
        cairoFont_.Show(context_, utf8_);
        cairo_set_matrix(context_, &saved);
    }
    cairo_new_path(context_);
}

int QJ_CairoDevice::TextHeight()
{
    if (!FontReady()) {
        return SelectedFont().height;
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
