// Fuzzes the theme text: any bytes read as a theme. Checks what the header promises: a refusal
// names the source and a line of the text; a theme read is written as a text that reads back as
// the same theme and is written again the same; its values lie in the ranges the text takes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "qj_divo/figure/qj_theme.h"

namespace {

void CheckRanges(const QJ_Theme &theme)
{
    for (const int size : {theme.fonts.title, theme.fonts.axisTitle, theme.fonts.tickLabel, theme.fonts.legend}) {
        QJ_FUZZ_CHECK(size >= QJ_ThemeFonts::minSize && size <= QJ_ThemeFonts::maxSize);
    }
    QJ_FUZZ_CHECK(theme.lineWidth >= 1 && theme.lineWidth <= QJ_Theme::maxLineWidth);
    QJ_FUZZ_CHECK(theme.markerSize >= 0 && theme.markerSize <= QJ_Theme::maxMarkerSize);
    QJ_FUZZ_CHECK(!theme.fonts.family.empty());
    for (const QJ_DashPattern &pattern : theme.seriesDashes) {
        QJ_FUZZ_CHECK(pattern.size() % 2 == 0 && pattern.size() <= QJ_Theme::maxDashCount);
        for (const int length : pattern) {
            QJ_FUZZ_CHECK(length >= 1 && length <= QJ_Theme::maxDashLength);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const QJ_ThemeResult read = QJ_ParseTheme(text, "fuzz");
    if (!read.theme) {
        QJ_FUZZ_CHECK(read.error.rfind("fuzz:", 0) == 0);
        const std::size_t colon = read.error.find(": ", 5);
        QJ_FUZZ_CHECK(colon != std::string::npos && colon > 5);
        const unsigned long line = std::stoul(read.error.substr(5, colon - 5));
        std::size_t lines = 1;
        for (const char c : text) {
            lines += c == '\n' ? 1 : 0;
        }
        QJ_FUZZ_CHECK(line >= 1 && line <= lines);
        return 0;
    }
    QJ_FUZZ_CHECK(read.error.empty());
    CheckRanges(*read.theme);
    const std::string written = QJ_ThemeText(*read.theme);
    const QJ_ThemeResult again = QJ_ParseTheme(written, "written");
    QJ_FUZZ_CHECK(again.theme.has_value());
    QJ_FUZZ_CHECK(*again.theme == *read.theme);
    QJ_FUZZ_CHECK(QJ_ThemeText(*again.theme) == written);
    return 0;
}
