// What the gallery's pictures share: titles, legends, text, lists and deterministic example data.
#include "gallery_frame.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qj_divo/companion/qj_calendar.h"

namespace {

constexpr const char *textFace = "Liberation Sans";

}  // namespace

void DrawText(QJ_GDI &gdi, int x, int y, const std::string &text, int along, int across, int height, int paletteColor,
              bool bold)
{
    gdi.CreateFontA(textFace, height, 0, bold ? 700 : 400, 1);
    gdi.SetPen16(paletteColor, 0, 1);
    gdi.SetTextJustify(along, across);
    gdi.TextOutA(x, y, text.c_str(), -1, 0, 0);
}

void DrawTitle(QJ_GDI &gdi, int width, const char *title)
{
    DrawText(gdi, width / 2, 12, title, 1, 3, 20, BLACK, true);
}

void DrawLegend(QJ_GDI &gdi, int x, int y, const std::vector<LegendEntry> &entries)
{
    for (const LegendEntry &entry : entries) {
        gdi.SetPen16(BLACK, 0, 1);
        gdi.SetBrush16(entry.paletteColor, -1);
        loc swatch[4] = {{x, y}, {x + 12, y}, {x + 12, y + 12}, {x, y + 12}};
        gdi.FillPoly(4, swatch);
        DrawText(gdi, x + 18, y + 6, entry.name, 0, 4);
        x += 18 + gdi.GetTextWidth(entry.name) + 22;
    }
}

std::unique_ptr<QJ_List> IntList(std::initializer_list<int> values)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

void RenameLabels(QJ_Axe &axis, std::string (*name)(double value))
{
    auto *renamed = new QJ_List(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 16);
    for (int i = 0; i < axis.labels->itemCount; ++i) {
        renamed->Add(name(std::atof(axis.labels->stringItems[i])).c_str());
    }
    axis.SetLabels(renamed);
}

int DayNumber(int year, int month, int day)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[QJ_DATE_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%02d-%s-%d", day, months[month - 1], year);
    return DateToInt(text, QJ_DATE_FORMAT_TEXT);
}

double DemoRandom::Uniform()
{
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double DemoRandom::Normal()
{
    // The sum of twelve uniforms, less 6: close enough to normal for example data.
    double sum = 0;
    for (int i = 0; i < 12; ++i) {
        sum += Uniform();
    }
    return sum - 6;
}
