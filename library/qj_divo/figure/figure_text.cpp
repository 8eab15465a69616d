// The figure's texts: font sizes per role, measurement, fitting with an ellipsis, drawing in a box.
#include "qj_divo/figure/figure_text.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_ink.h"

namespace qj_figure {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The byte length of the longest start of text that ends on a whole UTF-8 character and is at
// most limit bytes.
std::size_t CharacterBoundary(std::string_view text, std::size_t limit)
{
    // Continuation bytes in UTF-8 have the top bits 10, so the end moves back until the byte after
    // the cut starts a character: "aé" is 3 bytes, and a limit of 2 gives 1. A limit at or past
    // the end returns the whole length without reading text[end].
    std::size_t end = std::min(limit, text.size());
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end;
}

bool Bold(TextFont font)
{
    return font == TextFont::Title;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text)
{
    // There is always at least one line: an empty text gives one empty line, and "a\n" gives "a"
    // and an empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

Texts::Texts(QJ_GDI &gdi, const QJ_ThemeFonts &fonts) : gdi_(gdi), fonts_(fonts)
{
    // fonts_ is this object's own copy, so the clamping leaves the caller's theme unchanged.
    for (int *size : {&fonts_.title, &fonts_.axisTitle, &fonts_.tickLabel, &fonts_.legend}) {
        *size = std::clamp(*size, QJ_ThemeFonts::minSize, QJ_ThemeFonts::maxSize);
    }
}

int Texts::FontHeight(TextFont font) const
{
    switch (font) {
        case TextFont::Title:
            return fonts_.title;
        case TextFont::Subtitle:
        case TextFont::AxisTitle:
            return fonts_.axisTitle;
        case TextFont::Legend:
            return fonts_.legend;
        case TextFont::Tick:
        case TextFont::Annotation:
            break;
    }
    return fonts_.tickLabel;
}

void Texts::Select(TextFont font, bool vertical)
{
    // Each font has two keys, horizontal and vertical: Title, value 1, gives 2 and 3. The initial
    // -1 matches none, so the first call creates a font. Skipping equal keys relies on nothing
    // else changing the font of gdi_ in between.
    const int key = static_cast<int>(font) * 2 + (vertical ? 1 : 0);
    if (key == selected_) {
        return;
    }
    gdi_.CreateFontA(fonts_.family.c_str(), FontHeight(font), 0, Bold(font) ? 700 : 400, vertical ? 0 : 1);
    selected_ = key;
}

QJ_TextSize Texts::Measure(std::string_view text, TextFont font)
{
    Select(font, false);
    // A view need not end in a null, which c_str() supplies.
    const std::string line(text.substr(0, QJ_TEXT_MAX_LENGTH));
    return QJ_TextSize{line.empty() ? 0 : gdi_.GetTextWidth(line.c_str()), gdi_.GetTextHeight()};
}

std::string Texts::Fit(std::string_view text, TextFont font, int maxWidth)
{
    if (Measure(text, font).width <= maxWidth) {
        return std::string(text);
    }
    // Past this check the bare ellipsis is known to fit, so low = 0 is already a valid answer for
    // the search.
    if (Measure(kEllipsis, font).width > maxWidth) {
        return {};
    }
    // The longest start that fits, found by halving over the byte length.
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        // Rounded up so that the last step is still tried: low 3 and high 4 give 4, where rounding
        // down would give 3 again and end the loop.
        const std::size_t middle = CharacterBoundary(text, (low + high + 1) / 2);
        if (middle <= low) {
            break;
        }
        std::string candidate(text.substr(0, middle));
        candidate += kEllipsis;
        if (Measure(candidate, font).width <= maxWidth) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    std::string fitted(text.substr(0, CharacterBoundary(text, low)));
    // Spaces before the cut are dropped, so "Total cost" cut after "Total " becomes "Total…".
    while (!fitted.empty() && fitted.back() == ' ') {
        fitted.pop_back();
    }
    return fitted + std::string(kEllipsis);
}

void Texts::Draw(const QJ_TextBox &box, TextFont font, QJ_Color color)
{
    if (box.text.empty()) {
        return;
    }
    Select(font, box.vertical);
    SelectPen(gdi_, color, QJ_PEN_SOLID, 1);
    gdi_.SetTextJustify(QJ_TEXT_START, QJ_TEXT_TOP);
    // Vertical text starts at the given row and rises; its cell's top faces left.
    const int y = box.vertical ? box.box.bottom - 1 : box.box.top;
    gdi_.TextOutA(box.box.left, y, box.text.c_str(), static_cast<int>(box.text.size()), box.vertical ? 1 : 0, 0);
}

}  // namespace qj_figure
