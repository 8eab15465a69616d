// A theme's text form: writing every role as "role = value", and reading such lines back with the
// line of the first problem.
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

#include "qj_divo/device/device_context.h"
#include "qj_divo/figure/qj_theme.h"

namespace {

// Converts a theme to lines of "role = value" and back. QJ_ParseTheme starts from the light theme
// and hands each value to the reader that Roles() holds for its role; a reader either changes the
// theme and returns an empty string, or returns the reason it could not, which ends the parse.
// QJ_ThemeText writes from a list of its own, so a new role has to be added in both places. The
// pieces passed between the helpers are views into the caller's text, which must outlive them.
std::string_view Trimmed(std::string_view text)
{
    // The carriage return is trimmed too, so lines ending in CR LF read like those ending in LF.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Empty parts are kept: "a,,b" gives three parts, and empty text gives one empty part rather than
// none. Callers that want an empty list for an empty value must test for it first.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            Trimmed(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Alpha is written only for a colour that is not opaque; ParseColor takes the short form as
// opaque, so both forms read back to the same colour.
std::string ColorText(QJ_Color color)
{
    // Room for the hash sign, eight digits and the terminating null.
    char text[10];
    if (color.Opaque()) {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r(), color.g(), color.b());
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.r(), color.g(), color.b(), color.a());
    }
    return text;
}

// An empty pattern needs a word of its own, since an empty text would make a list of one solid
// pattern look like an empty list. The pattern {8, 4} becomes "8 4".
std::string DashText(const QJ_DashPattern &pattern)
{
    if (pattern.empty()) {
        return "solid";
    }
    std::string text;
    for (const int length : pattern) {
        text += (text.empty() ? "" : " ") + std::to_string(length);
    }
    return text;
}

// Takes both cases and returns -1 for any other character, which ParseColor tests before combining
// digits.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<QJ_Color> ParseColor(std::string_view text)
{
    // The length is tested before the first character is read, so empty text is refused without
    // indexing it. Both accepted lengths also leave an even number of digits for the loop below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts opaque and is overwritten only when a fourth pair of digits is present.
    std::uint8_t channels[4] = {0, 0, 0, QJ_Color::opaque};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Index 1, 3, 5 and 7 map to channels 0 to 3. In "#ff8000" the pair at 1 gives 15 * 16 +
        // 15 = 255, the next 128 and the last 0.
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return QJ_Color::Rgba(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<int> ParseWhole(std::string_view text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "12px" fails, as does a value too large for int.
    // from_chars accepts a minus sign, hence the separate test, which refuses "-0" as well.
    if (text.empty() || error != std::errc() || stop != end || text[0] == '-') {
        return std::nullopt;
    }
    return value;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// One role: how to read its value into the theme, answering a reason when it cannot.
using RoleReader = std::function<std::string(std::string_view value, QJ_Theme &theme)>;

// One reader body serves the plain colour roles, with the pointer to member choosing the field. It
// is captured by value because the reader outlives this call.
RoleReader ColorRole(QJ_Color QJ_ThemeColors::*field)
{
    return [field](std::string_view value, QJ_Theme &theme) -> std::string {
        const std::optional<QJ_Color> color = ParseColor(value);
        if (!color) {
            return Quoted(value) + " is not a colour (#rrggbb or #rrggbbaa)";
        }
        theme.colors.*field = *color;
        return {};
    };
}

// Both size limits are themselves allowed, and the field is written only once the value has
// passed.
RoleReader SizeRole(int QJ_ThemeFonts::*field)
{
    return [field](std::string_view value, QJ_Theme &theme) -> std::string {
        const std::optional<int> size = ParseWhole(value);
        if (!size || *size < QJ_ThemeFonts::minSize || *size > QJ_ThemeFonts::maxSize) {
            return Quoted(value) + " is not a whole number of pixels from " + std::to_string(QJ_ThemeFonts::minSize) +
                   " to " + std::to_string(QJ_ThemeFonts::maxSize);
        }
        theme.fonts.*field = *size;
        return {};
    };
}

// Like SizeRole, but for fields of the theme itself and with limits chosen per role: line_width
// starts at 1, while marker_size may be 0.
RoleReader WholeRole(int QJ_Theme::*field, int low, int high)
{
    return [field, low, high](std::string_view value, QJ_Theme &theme) -> std::string {
        const std::optional<int> number = ParseWhole(value);
        if (!number || *number < low || *number > high) {
            return Quoted(value) + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        }
        theme.*field = *number;
        return {};
    };
}

// The plot background is optional, so "none" clears whatever the theme already held, where the
// other colour roles demand a colour.
std::string ReadPlotBackground(std::string_view value, QJ_Theme &theme)
{
    if (value == "none") {
        theme.colors.plotBackground.reset();
        return {};
    }
    const std::optional<QJ_Color> color = ParseColor(value);
    if (!color) {
        return Quoted(value) + " is neither a colour (#rrggbb or #rrggbbaa) nor none";
    }
    theme.colors.plotBackground = *color;
    return {};
}

// The colours given replace the whole palette, not single entries. They gather in a local list
// first, so a bad entry leaves the theme's palette as it was.
std::string ReadSeries(std::string_view value, QJ_Theme &theme)
{
    std::vector<QJ_Color> colors;
    // An empty value means an empty palette, for which SeriesColor uses the text colour. Split
    // would return one empty part here, and ParseColor would refuse it.
    if (!value.empty()) {
        for (const std::string_view part : Split(value, ',')) {
            const std::optional<QJ_Color> color = ParseColor(part);
            if (!color) {
                // Accepted colours are already in the list, so its size plus one is the position
                // of the bad one, counted from 1: "#112233, blue" reports colour 2.
                return "series colour " + std::to_string(colors.size() + 1) + ", " + Quoted(part) +
                       ", is not a colour (#rrggbb or #rrggbbaa)";
            }
            colors.push_back(*color);
        }
    }
    theme.colors.series = std::move(colors);
    return {};
}

// Patterns are separated by semicolons and their lengths by spaces: "8 4; solid; 2 3" gives {8,
// 4}, an empty pattern and {2, 3}. As with the palette, the theme changes only when the whole
// value has been read.
std::string ReadDashes(std::string_view value, QJ_Theme &theme)
{
    std::vector<QJ_DashPattern> patterns;
    if (!value.empty()) {
        for (const std::string_view part : Split(value, ';')) {
            const std::string where = "dash pattern " + std::to_string(patterns.size() + 1);
            QJ_DashPattern pattern;
            // An empty part between semicolons counts as solid, so the patterns after it keep
            // their series.
            if (part != "solid" && !part.empty()) {
                for (const std::string_view length : Split(part, ' ')) {
                    // Several spaces in a row produce empty parts, which are skipped rather than
                    // refused.
                    if (length.empty()) {
                        continue;
                    }
                    const std::optional<int> number = ParseWhole(length);
                    if (!number || *number < 1 || *number > QJ_Theme::maxDashLength) {
                        return where + ": " + Quoted(length) + " is not a whole length from 1 to " +
                               std::to_string(QJ_Theme::maxDashLength) + " pixels";
                    }
                    pattern.push_back(*number);
                }
                // Lengths alternate between dash and gap, so "8 4 2" is refused for lacking its
                // last gap.
                if (pattern.size() % 2 != 0 || pattern.size() > QJ_Theme::maxDashCount) {
                    return where + ", " + Quoted(part) + ", needs dashes and gaps in pairs, at most " +
                           std::to_string(QJ_Theme::maxDashCount) + " lengths";
                }
            }
            patterns.push_back(std::move(pattern));
        }
    }
    theme.seriesDashes = std::move(patterns);
    return {};
}

std::string ReadFamily(std::string_view value, QJ_Theme &theme)
{
    // The limit counts bytes, not characters, so a character stored in several bytes uses up
    // several.
    if (value.empty() || value.size() >= QJ_Font::faceCapacity) {
        return "a font family needs 1 to " + std::to_string(QJ_Font::faceCapacity - 1) + " bytes";
    }
    theme.fonts.family = std::string(value);
    return {};
}

// The table is built on the first call and shared afterwards. The transparent comparison lets a
// string_view be looked up without making a string.
const std::map<std::string, RoleReader, std::less<>> &Roles()
{
    static const std::map<std::string, RoleReader, std::less<>> roles = {
        {"background", ColorRole(&QJ_ThemeColors::background)},
        {"plot_background", ReadPlotBackground},
        {"text", ColorRole(&QJ_ThemeColors::text)},
        {"secondary_text", ColorRole(&QJ_ThemeColors::secondaryText)},
        {"axes", ColorRole(&QJ_ThemeColors::axes)},
        {"grid", ColorRole(&QJ_ThemeColors::grid)},
        {"minor_grid", ColorRole(&QJ_ThemeColors::minorGrid)},
        {"zero_lines", ColorRole(&QJ_ThemeColors::zeroLines)},
        {"legend_frame", ColorRole(&QJ_ThemeColors::legendFrame)},
        {"series", ReadSeries},
        {"font_family", ReadFamily},
        {"title_size", SizeRole(&QJ_ThemeFonts::title)},
        {"axis_title_size", SizeRole(&QJ_ThemeFonts::axisTitle)},
        {"tick_label_size", SizeRole(&QJ_ThemeFonts::tickLabel)},
        {"legend_size", SizeRole(&QJ_ThemeFonts::legend)},
        {"line_width", WholeRole(&QJ_Theme::lineWidth, 1, QJ_Theme::maxLineWidth)},
        {"marker_size", WholeRole(&QJ_Theme::markerSize, 0, QJ_Theme::maxMarkerSize)},
        {"series_dashes", ReadDashes},
    };
    return roles;
}

}  // namespace

std::string QJ_ThemeText(const QJ_Theme &theme)
{
    const QJ_ThemeColors &c = theme.colors;
    std::string series;
    for (const QJ_Color color : c.series) {
        series += (series.empty() ? "" : ", ") + ColorText(color);
    }
    std::string dashes;
    for (const QJ_DashPattern &pattern : theme.seriesDashes) {
        dashes += (dashes.empty() ? "" : "; ") + DashText(pattern);
    }
    // The names must be spelled as the keys in Roles(), or the parser would reject the written
    // text. The order here fixes the order of the lines.
    const std::pair<const char *, std::string> lines[] = {
        {"background", ColorText(c.background)},
        {"plot_background", c.plotBackground ? ColorText(*c.plotBackground) : "none"},
        {"text", ColorText(c.text)},
        {"secondary_text", ColorText(c.secondaryText)},
        {"axes", ColorText(c.axes)},
        {"grid", ColorText(c.grid)},
        {"minor_grid", ColorText(c.minorGrid)},
        {"zero_lines", ColorText(c.zeroLines)},
        {"legend_frame", ColorText(c.legendFrame)},
        {"series", series},
        {"font_family", theme.fonts.family},
        {"title_size", std::to_string(theme.fonts.title)},
        {"axis_title_size", std::to_string(theme.fonts.axisTitle)},
        {"tick_label_size", std::to_string(theme.fonts.tickLabel)},
        {"legend_size", std::to_string(theme.fonts.legend)},
        {"line_width", std::to_string(theme.lineWidth)},
        {"marker_size", std::to_string(theme.markerSize)},
        {"series_dashes", dashes},
    };
    // The heading starts with a hash sign, so the parser skips it as a comment.
    std::string text = "# QJ_divo figure theme: role = value\n";
    for (const auto &[role, value] : lines) {
        // An empty list is still written, as "series =" for example. Leaving the line out would
        // make the parser keep the light theme's palette instead of an empty one.
        text += std::string(role) + (value.empty() ? " =\n" : " = " + value + "\n");
    }
    return text;
}

QJ_ThemeResult QJ_ParseTheme(std::string_view text, std::string_view name)
{
    // Roles the text does not mention keep their values from the light theme, so empty text yields
    // that theme unchanged. After a failure the partly changed theme is dropped.
    QJ_Theme theme = QJ_Theme::Light();
    // Holds the line on which each role was first given, for the message about a repeat.
    std::map<std::string, int, std::less<>> given;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            Trimmed(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // The position moves on before any test that can skip the line, since the loop would
        // otherwise never end. A last line without a newline sets it to the end of the text.
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Blank and comment lines are counted too, so the reported number matches the line in the
        // text.
        ++number;
        // A hash sign opens a comment only at the start of a line, because colour values begin
        // with one; text after a value is read as part of it.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto failure = [&](const std::string &reason) {
            return QJ_ThemeResult{std::nullopt, std::string(name) + ":" + std::to_string(number) + ": " + reason};
        };
        // Only the first equals sign separates, so a later one stays in the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return failure("expected \"role = value\", not " + Quoted(line));
        }
        const std::string_view role = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        const auto reader = Roles().find(role);
        if (reader == Roles().end()) {
            return failure("unknown role " + Quoted(role));
        }
        // A repeated role is refused even when both values agree, and before its second value is
        // read.
        if (const auto first = given.find(role); first != given.end()) {
            return failure(Quoted(role) + " is given twice (first on line " + std::to_string(first->second) + ")");
        }
        given.emplace(std::string(role), number);
        // The reason gains the role here and the name and line in failure, as in "name:3: axes:
        // ...".
        if (const std::string reason = reader->second(value, theme); !reason.empty()) {
            return failure(std::string(role) + ": " + reason);
        }
    }
    return QJ_ThemeResult{std::move(theme), {}};
}
