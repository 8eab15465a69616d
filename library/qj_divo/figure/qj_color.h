// Colours by name: one colour type that converts between red-green-blue(-alpha), the 40-entry
// palette and the COLORREF the drawing object takes, and every palette entry as a named constant.
#pragma once

#include <cstdint>
#include <optional>

#include "qj_divo/drawing/qj_palette.h"

// A colour as red, green and blue, 0 to 255 each, and its opacity: alpha 255 (the default) is
// opaque, 0 wholly transparent, and in between the colour is laid over what lies below.
//
// A COLORREF, what QJ_GDI::SetPen, SetBrush and the devices take, packs the channels the other way
// round from the way colours are usually written: 0x00BBGGRR, red in the lowest byte. So the
// COLORREF 0x0000FF is red and 0xFF0000 is blue, and palette entry 12 (COLORREF 0x0000FF) is red,
// entry 9 blue. Colorref() and FromColorref() do that packing, so code that names colours never
// writes a COLORREF by hand. A COLORREF has no opacity: Colorref() is the colour's channels
// whatever its alpha, FromColorref() and Palette() are opaque, and only opaque colours are palette
// entries. The drawing object takes the alpha apart (QJ_GDI::SetAlpha).
class QJ_Color {
public:
    // Black.
    constexpr QJ_Color() = default;

    static constexpr std::uint8_t opaque = 255;

    static constexpr QJ_Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return QJ_Color(red, green, blue);
    }
    static constexpr QJ_Color Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
    {
        return QJ_Color(red, green, blue, alpha);
    }
    // A COLORREF 0x00BBGGRR; the high byte is ignored.
    static constexpr QJ_Color FromColorref(unsigned long colorref)
    {
        return QJ_Color(static_cast<std::uint8_t>(colorref & 0xFF), static_cast<std::uint8_t>((colorref >> 8) & 0xFF),
                        static_cast<std::uint8_t>((colorref >> 16) & 0xFF));
    }
    // Palette entry index (0 to 39); an index outside the palette gives black, as
    // QJ_PaletteColor does. IsPaletteIndex tells the two apart beforehand.
    static constexpr QJ_Color Palette(int index) { return FromColorref(QJ_PaletteColor(index)); }
    static constexpr bool IsPaletteIndex(int index) { return index >= 0 && index < QJ_PALETTE_SIZE; }

    constexpr std::uint8_t r() const { return red_; }
    constexpr std::uint8_t g() const { return green_; }
    constexpr std::uint8_t b() const { return blue_; }
    constexpr std::uint8_t a() const { return alpha_; }
    constexpr bool Opaque() const { return alpha_ == opaque; }
    // The same colour at another opacity.
    constexpr QJ_Color WithAlpha(std::uint8_t alpha) const { return QJ_Color(red_, green_, blue_, alpha); }

    // This colour's channels as a COLORREF, 0x00BBGGRR (the alpha is not in it).
    constexpr unsigned long Colorref() const
    {
        return static_cast<unsigned long>(red_) | static_cast<unsigned long>(green_) << 8 |
               static_cast<unsigned long>(blue_) << 16;
    }
    // The lowest palette entry of exactly this colour, if there is one; none for a translucent one.
    constexpr std::optional<int> PaletteIndex() const
    {
        if (!Opaque()) {
            return std::nullopt;
        }
        for (int i = 0; i < QJ_PALETTE_SIZE; ++i) {
            if (palette[i].colorref == Colorref()) {
                return i;
            }
        }
        return std::nullopt;
    }
    // The colour moved towards black (amount 0 to 1 of the way), keeping its alpha; used for
    // outlines and shaded faces.
    constexpr QJ_Color Darker(double amount) const { return Mix(QJ_Color(), amount); }
    // The colour moved towards white.
    constexpr QJ_Color Lighter(double amount) const { return Mix(QJ_Color(255, 255, 255), amount); }

    friend constexpr bool operator==(const QJ_Color &, const QJ_Color &) = default;

private:
    constexpr QJ_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = opaque)
        : red_(red), green_(green), blue_(blue), alpha_(alpha)
    {
    }
    constexpr QJ_Color Mix(QJ_Color other, double amount) const
    {
        const double t = amount < 0 ? 0 : amount > 1 ? 1 : amount;
        const auto channel = [t](std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(from + (to - from) * t + 0.5);
        };
        return QJ_Color(channel(red_, other.red_), channel(green_, other.green_), channel(blue_, other.blue_), alpha_);
    }

    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
    std::uint8_t alpha_ = opaque;
};

// The 40 palette entries by name, in palette order: QJ_BLUE is entry 9, QJ_RED entry 12.
inline constexpr QJ_Color QJ_BLACK = QJ_Color::Palette(0);            // 0, 0, 0
inline constexpr QJ_Color QJ_NAVY = QJ_Color::Palette(1);             // 0, 0, 128
inline constexpr QJ_Color QJ_GREEN = QJ_Color::Palette(2);            // 0, 128, 0
inline constexpr QJ_Color QJ_DARK_CYAN = QJ_Color::Palette(3);        // 0, 128, 128
inline constexpr QJ_Color QJ_MAROON = QJ_Color::Palette(4);           // 128, 0, 0
inline constexpr QJ_Color QJ_PLUM = QJ_Color::Palette(5);             // 74, 23, 74
inline constexpr QJ_Color QJ_BROWN = QJ_Color::Palette(6);            // 128, 64, 64
inline constexpr QJ_Color QJ_GREY = QJ_Color::Palette(7);             // 128, 128, 128
inline constexpr QJ_Color QJ_DARK_GREY = QJ_Color::Palette(8);        // 64, 64, 64
inline constexpr QJ_Color QJ_BLUE = QJ_Color::Palette(9);             // 0, 0, 255
inline constexpr QJ_Color QJ_LIME = QJ_Color::Palette(10);            // 0, 255, 0
inline constexpr QJ_Color QJ_CYAN = QJ_Color::Palette(11);            // 0, 255, 255
inline constexpr QJ_Color QJ_RED = QJ_Color::Palette(12);             // 255, 0, 0
inline constexpr QJ_Color QJ_FUCHSIA = QJ_Color::Palette(13);         // 255, 0, 255
inline constexpr QJ_Color QJ_YELLOW = QJ_Color::Palette(14);          // 255, 255, 0
inline constexpr QJ_Color QJ_WHITE = QJ_Color::Palette(15);           // 255, 255, 255
inline constexpr QJ_Color QJ_DIM_GREY = QJ_Color::Palette(16);        // 108, 108, 108
inline constexpr QJ_Color QJ_ORANGE = QJ_Color::Palette(17);          // 255, 128, 64
inline constexpr QJ_Color QJ_MAGENTA = QJ_Color::Palette(18);         // 204, 0, 204
inline constexpr QJ_Color QJ_SLATE_BLUE = QJ_Color::Palette(19);      // 112, 106, 170
inline constexpr QJ_Color QJ_DARK_TURQUOISE = QJ_Color::Palette(20);  // 0, 206, 206
inline constexpr QJ_Color QJ_TEAL = QJ_Color::Palette(21);            // 0, 128, 64
inline constexpr QJ_Color QJ_GOLD = QJ_Color::Palette(22);            // 176, 176, 0
inline constexpr QJ_Color QJ_SILVER = QJ_Color::Palette(23);          // 168, 168, 168
inline constexpr QJ_Color QJ_SALMON = QJ_Color::Palette(24);          // 255, 128, 128
inline constexpr QJ_Color QJ_ORCHID = QJ_Color::Palette(25);          // 255, 128, 255
inline constexpr QJ_Color QJ_PURPLE = QJ_Color::Palette(26);          // 128, 0, 255
inline constexpr QJ_Color QJ_CADET_BLUE = QJ_Color::Palette(27);      // 105, 171, 168
inline constexpr QJ_Color QJ_LIGHT_GREEN = QJ_Color::Palette(28);     // 147, 255, 147
inline constexpr QJ_Color QJ_LIGHT_YELLOW = QJ_Color::Palette(29);    // 255, 255, 128
inline constexpr QJ_Color QJ_MAUVE = QJ_Color::Palette(30);           // 170, 106, 129
inline constexpr QJ_Color QJ_PINK = QJ_Color::Palette(31);            // 255, 128, 192
inline constexpr QJ_Color QJ_DARK_BLUE = QJ_Color::Palette(32);       // 0, 0, 168
inline constexpr QJ_Color QJ_DARK_TEAL = QJ_Color::Palette(33);       // 0, 119, 119
inline constexpr QJ_Color QJ_SAGE = QJ_Color::Palette(34);            // 123, 166, 111
inline constexpr QJ_Color QJ_KHAKI = QJ_Color::Palette(35);           // 166, 165, 111
inline constexpr QJ_Color QJ_LILAC = QJ_Color::Palette(36);           // 168, 108, 164
inline constexpr QJ_Color QJ_LIGHT_BLUE = QJ_Color::Palette(37);      // 128, 128, 255
inline constexpr QJ_Color QJ_LIGHT_CYAN = QJ_Color::Palette(38);      // 128, 255, 255
inline constexpr QJ_Color QJ_OLIVE = QJ_Color::Palette(39);           // 128, 128, 64
