// What the gallery's pictures share: titles, legends, text, lists and deterministic example data.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"

// Palette entries the pictures use.
inline constexpr int BLACK = 0;
inline constexpr int NAVY = 1;
inline constexpr int GREEN = 2;
inline constexpr int GREY = 7;
inline constexpr int BLUE = 9;
inline constexpr int RED = 12;
inline constexpr int ORANGE = 17;
inline constexpr int SILVER = 23;
inline constexpr int TEAL = 21;
inline constexpr int PURPLE = 26;
inline constexpr int GOLD = 22;
inline constexpr int MAGENTA = 18;

// The picture's title, centred at the top.
void DrawTitle(QJ_GDI &gdi, int width, const char *title);

// A text in the given palette colour; along and across are the justification codes.
void DrawText(QJ_GDI &gdi, int x, int y, const std::string &text, int along, int across, int height = 13,
              int paletteColor = BLACK, bool bold = false);

// A row of legend entries starting at (x, y): a colour swatch and a name for each.
struct LegendEntry {
    const char *name;
    int paletteColor;
};
void DrawLegend(QJ_GDI &gdi, int x, int y, const std::vector<LegendEntry> &entries);

// An int list holding values.
std::unique_ptr<QJ_List> IntList(std::initializer_list<int> values);

// Replaces the labels of a numeric axis: each label's value v becomes name(v), an empty text where
// name gives none. The axis owns the new list.
void RenameLabels(QJ_Axe &axis, std::string (*name)(double value));

// The day number of a date, from the calendar of the utility library.
int DayNumber(int year, int month, int day);

// A small deterministic random source, so every run draws the same pictures.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    double Uniform();
    // Roughly normal, mean 0 and standard deviation 1.
    double Normal();

private:
    std::uint64_t state_;
};
