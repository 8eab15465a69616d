// The fixed 40-colour palette shared by the library and the drawing library.
#pragma once

// One palette entry: its own position and its COLORREF (0x00BBGGRR).
struct QJ_PaletteEntry {
    int index;
    unsigned long colorref;
};

inline constexpr int QJ_PALETTE_SIZE = 40;

inline constexpr QJ_PaletteEntry palette[QJ_PALETTE_SIZE] = {
    {0, 0x000000},  {1, 0x800000},  {2, 0x008000},  {3, 0x808000},  {4, 0x000080},  {5, 0x4A174A},  {6, 0x404080},
    {7, 0x808080},  {8, 0x404040},  {9, 0xFF0000},  {10, 0x00FF00}, {11, 0xFFFF00}, {12, 0x0000FF}, {13, 0xFF00FF},
    {14, 0x00FFFF}, {15, 0xFFFFFF}, {16, 0x6C6C6C}, {17, 0x4080FF}, {18, 0xCC00CC}, {19, 0xAA6A70}, {20, 0xCECE00},
    {21, 0x408000}, {22, 0x00B0B0}, {23, 0xA8A8A8}, {24, 0x8080FF}, {25, 0xFF80FF}, {26, 0xFF0080}, {27, 0xA8AB69},
    {28, 0x93FF93}, {29, 0x80FFFF}, {30, 0x816AAA}, {31, 0xC080FF}, {32, 0xA80000}, {33, 0x777700}, {34, 0x6FA67B},
    {35, 0x6FA5A6}, {36, 0xA46CA8}, {37, 0xFF8080}, {38, 0xFFFF80}, {39, 0x408080},
};

// The COLORREF of palette entry paletteIndex. An index outside 0 to 39 gives black (entry 0),
// so no caller can read outside the table.
constexpr unsigned long QJ_PaletteColor(int paletteIndex)
{
    return paletteIndex >= 0 && paletteIndex < QJ_PALETTE_SIZE ? palette[paletteIndex].colorref : palette[0].colorref;
}
