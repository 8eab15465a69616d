// The cairo device: fonts, text placement and measuring.
#include <cmath>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"
#include "qj_divo/device/device_text.h"
#include "qj_divo/device/text_placement.h"

// Keeps the font, measures text and draws it along a row or turned upwards. A font change only
// marks the font pending; FontReady selects it when text or a height is next asked for.
// PrepareText leaves the converted text in parts_->utf8, which measuring and drawing then read, so
// it must succeed before either.
void QJ_CairoDevice::FontChanged(const QJ_Font &previous)
{
    const QJ_Font normal = QJ_NormalFont(SelectedFont(), maxFontHeight);
    KeepFont(normal);
    // Stays pending through later changes within the same face, or a face not yet selected would
    // be lost.
    fontPending_ = fontPending_ || !QJ_SameFace(normal, previous);
}

bool QJ_CairoDevice::FontReady()
{
    if (!fontPending_) {
        return parts_->font.Valid();
    }
    // Cleared before the selection, so a font that fails is not tried again until the face
    // changes.
    fontPending_ = false;
    const char *face = QJ_FaceUtf8(SelectedFont(), parts_->utf8);
    parts_->font.Select(face, SelectedFont().height, QJ_IsBold(SelectedFont().weight),
                        antialias_ == QJ_Antialias::None ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    parts_->told.ForgetFont();
    return parts_->font.Valid();
}

bool QJ_CairoDevice::PrepareText(const char *text, std::size_t length)
{
    // The font comes first because FontReady hands the same parts_->utf8 to the face name and
    // could overwrite the text.
    return text != nullptr && length != 0 && FontReady() && QJ_PrepareText(text, length, maxTextLength, parts_->utf8);
}

void QJ_CairoDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    if (!PrepareText(text, length)) {
        return;
    }
    const double advance = parts_->font.Advance(parts_->utf8);
    const double ascent = parts_->font.Ascent();
    const double descent = parts_->font.Descent();

    const bool horizontal = SelectedFont().horizontal != 0;
    const QJ_TextPlacement placement =
        QJ_PlaceText(x, y, TextJustifyAlong(), TextJustifyAcross(), horizontal, advance, ascent, descent, visible_);
    if (!placement.seen) {
        return;
    }
    const double originX = placement.originX;
    const double originY = placement.originY;

    parts_->fast.Flush();
    parts_->told.ApplySource(context_, PenInk());
    // Pango sets the font of every run it draws on the context itself.
    parts_->told.ForgetFont();
    if (horizontal) {
        cairo_move_to(context_, originX, originY);
        parts_->font.Show(context_, parts_->utf8);
    } else {
        // A quarter turn counter-clockwise about the origin: the text reads bottom to top.
        cairo_matrix_t saved;
        cairo_matrix_t turn;
        cairo_get_matrix(context_, &saved);
        // Maps (u, v) to (originX + v, originY - u): a point 10 along the text lands 10 above the
        // origin.
        cairo_matrix_init(&turn, 0, -1, 1, 0, originX, originY);
        cairo_transform(context_, &turn);
        cairo_move_to(context_, 0, 0);
        parts_->font.Show(context_, parts_->utf8);
        cairo_set_matrix(context_, &saved);
    }
    cairo_new_path(context_);
}

int QJ_CairoDevice::TextHeight()
{
    if (!FontReady()) {
        return SelectedFont().height;
    }
    // Rounds the sum, not its parts: 11.4 and 3.4 give 15, where rounding each would give 14.
    return static_cast<int>(std::lround(parts_->font.Ascent() + parts_->font.Descent()));
}

int QJ_CairoDevice::TextWidth(const char *text, std::size_t length)
{
    if (!PrepareText(text, length)) {
        return 0;
    }
    return static_cast<int>(std::lround(parts_->font.Advance(parts_->utf8)));
}
