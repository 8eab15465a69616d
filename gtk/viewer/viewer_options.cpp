// Parsing qj_view's command line.
#include "viewer_options.h"

#include <charconv>
#include <string_view>

namespace {

constexpr int maxSide = 16384;

bool ParseSide(std::string_view text, int &side)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > maxSide) {
        return false;
    }
    side = value;
    return true;
}

}  // namespace

std::string QJ_ViewerUsage()
{
    return "usage: qj_view [OPTIONS] FILE\n"
           "  --size WxH            the first size of the chart in pixels (800x600)\n"
           "  --save-on-start PATH  write the first frame to PATH (.png, .svg, .pdf)\n"
           "  -h, --help            this text\n"
           "In the window: wheel zooms (Shift: x only, Ctrl: y only), left drag pans, right drag\n"
           "zooms to the rectangle, double click or r resets, s saves, q quits.\n";
}

QJ_ViewerParse QJ_ParseViewerOptions(int argc, char **argv)
{
    QJ_ViewerParse parse;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            parse.help = true;
            parse.ok = true;
            return parse;
        }
        if (arg == "--save-on-start" || arg == "--size") {
            if (!hasValue) {
                parse.error = std::string(arg) + " needs a value";
                return parse;
            }
            const std::string_view value = argv[++i];
            if (arg == "--save-on-start") {
                parse.options.saveOnStart = value;
            } else {
                const auto x = value.find('x');
                if (x == std::string_view::npos || !ParseSide(value.substr(0, x), parse.options.width) ||
                    !ParseSide(value.substr(x + 1), parse.options.height)) {
                    parse.error = "--size takes WIDTHxHEIGHT, each 1 to 16384";
                    return parse;
                }
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            parse.error = "unknown option " + std::string(arg);
            return parse;
        } else if (parse.options.file.empty()) {
            parse.options.file = arg;
        } else {
            parse.error = "one FILE only";
            return parse;
        }
    }
    if (parse.options.file.empty()) {
        parse.error = "no FILE given";
        return parse;
    }
    parse.ok = true;
    return parse;
}

std::string QJ_FileTitle(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
