// Fonts and text of the drawing object. Every text is read with a bound, never past its end.
#include <algorithm>
#include <cstring>

#include "qj_divo/drawing/qj_gdi.h"

// Arguments are brought into range here before they reach deviceContext. CreateFontA also keeps
// its selection in the font member, while measuring and drawing pass no font along and so depend
// on the one last selected on the device.
void QJ_GDI::CreateFontA(const char *face, int height, int /*width: the face decides*/, int weight, int horizontal)
{
    const QJ_Font defaults;
    if (face != nullptr) {
        // One byte of font.face stays free for the terminator, so a longer name is cut.
        const std::size_t length = strnlen(face, QJ_Font::faceCapacity - 1);
        std::copy_n(face, length, font.face);
        font.face[length] = '\0';
    } else {
        std::copy_n(defaults.face, QJ_Font::faceCapacity, font.face);
    }
    font.height = height > 0 ? height : defaults.height;
    font.weight = weight > 0 ? weight : defaults.weight;
    font.horizontal = horizontal != 0 ? 1 : 0;
    deviceContext->SelectFont(font);
}

int QJ_GDI::GetTextHeight()
{
    return deviceContext->TextHeight();
}

int QJ_GDI::GetTextWidth(const char *text)
{
    if (text == nullptr) {
        return 0;
    }
    return deviceContext->TextWidth(text, strnlen(text, QJ_TEXT_MAX_LENGTH));
}

void QJ_GDI::SetTextJustify(int along, int across)
{
    deviceContext->SetTextJustify(along, across);
}

void QJ_GDI::TextOutA(int x, int y, const char *text, int length, int /*vertical*/, int /*scaled*/)
{
    if (text == nullptr) {
        return;
    }
    // With the text "abc", a length of 10 gives limit 10 and bytes 3; a length of 5000 is cut to
    // 4096.
    const std::size_t limit =
        length < 0 ? QJ_TEXT_MAX_LENGTH : std::min(static_cast<std::size_t>(length), QJ_TEXT_MAX_LENGTH);
    const std::size_t bytes = strnlen(text, limit);
    if (bytes == 0) {
        return;
    }
    deviceContext->TextOut(x, y, text, bytes);
}
