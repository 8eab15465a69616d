// The text preparation the drawing devices share: fonts in their normal form, and faces and texts
// turned into the valid UTF-8 cairo, Pango and Qt take.
#pragma once

#include <cstddef>
#include <string>

#include "qj_divo/device/device_context.h"

// The face a font with an empty face name is drawn in.
inline constexpr const char *QJ_DEFAULT_FACE = "Courier New";

// Weights from this one up are drawn bold.
inline constexpr int QJ_BOLD_WEIGHT = 700;

inline bool QJ_IsBold(int weight)
{
    return weight >= QJ_BOLD_WEIGHT;
}

// font with its face read no further than the capacity of QJ_Font::face (and ended there), its
// height clamped to 1 to maxHeight and horizontal 0 or 1.
QJ_Font QJ_NormalFont(const QJ_Font &font, int maxHeight);

// Whether two normal fonts are drawn with the same face: the same name, height and boldness.
bool QJ_SameFace(const QJ_Font &a, const QJ_Font &b);

// The face of font as valid UTF-8 in out, the default face when it is empty; returns out's text.
const char *QJ_FaceUtf8(const QJ_Font &font, std::string &out);

// The text a device draws or measures, as valid UTF-8 in out (QJ_ToValidUtf8): at most maxLength
// of its length bytes. False, and nothing to draw, for a null or empty text.
bool QJ_PrepareText(const char *text, std::size_t length, std::size_t maxLength, std::string &out);
