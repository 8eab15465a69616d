// Fonts in their normal form, and faces and texts as valid UTF-8.
#include "qj_divo/device/device_text.h"

#include <algorithm>
#include <cstring>

#include "qj_divo/device/text_utf8.h"

namespace {

// Length of a face name, which is read no further than capacity bytes.
std::size_t FaceLength(const char *face, std::size_t capacity)
{
    return static_cast<std::size_t>(std::find(face, face + capacity, '\0') - face);
}

}  // namespace

QJ_Font QJ_NormalFont(const QJ_Font &font, int maxHeight)
{
    QJ_Font normal;
    // Reading one byte less than the capacity leaves room for the terminator: a face that fills
    // the whole array unterminated loses its last byte, and the write at faceLength stays in
    // bounds.
    const std::size_t faceLength = FaceLength(font.face, QJ_Font::faceCapacity - 1);
    std::memcpy(normal.face, font.face, faceLength);
    normal.face[faceLength] = '\0';
    normal.height = std::clamp(font.height, 1, maxHeight);
    normal.weight = font.weight;
    normal.horizontal = font.horizontal != 0 ? 1 : 0;
    return normal;
}

bool QJ_SameFace(const QJ_Font &a, const QJ_Font &b)
{
    // strcmp needs both faces terminated, which QJ_NormalFont ensures. Weights match by their side
    // of QJ_BOLD_WEIGHT, so 400 equals 600 but not 700; horizontal is not compared.
    return std::strcmp(a.face, b.face) == 0 && a.height == b.height && QJ_IsBold(a.weight) == QJ_IsBold(b.weight);
}

const char *QJ_FaceUtf8(const QJ_Font &font, std::string &out)
{
    QJ_ToValidUtf8(font.face, FaceLength(font.face, QJ_Font::faceCapacity), out);
    if (out.empty()) {
        out = QJ_DEFAULT_FACE;
    }
    // The pointer belongs to out and lasts only until out is changed or destroyed.
    return out.c_str();
}

bool QJ_PrepareText(const char *text, std::size_t length, std::size_t maxLength, std::string &out)
{
    if (text == nullptr || length == 0) {
        // out keeps its earlier content on this path, so callers must check the result before
        // using it.
        return false;
    }
    QJ_ToValidUtf8(text, std::min(length, maxLength), out);
    return !out.empty();
}
