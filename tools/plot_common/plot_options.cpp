/*
 * Turns the command line into a QJ_PlotCommand, which is either a filled set of options or the
 * first error met. QJ_ParsePlotCommand hands the arguments to a CommandReader, whose Read walks
 * them, splits an option from a value attached to it and passes both to Apply. Apply checks the
 * value and stores it, calling Value when the option needs one; Value may move the shared index_
 * past the next argument. Failures go through Fail, which ends the walk. Rules that join several
 * options are checked after the walk, so the order of the options does not matter to them.
 */
#include "plot_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/qj_theme_file.h"
#include "qj_divo/scales/qj_scale.h"

const char *const QJ_PLOT_USAGE = "usage: qj_plot [OPTIONS] [FILE] -o OUTPUT (qj_plot --help for more)";

// A raw string literal, so quotes, backslashes and line breaks stand as typed; a closing
// parenthesis directly followed by a double quote would end it early. Its names and limits are
// typed by hand, not built from kKinds, kLegends, kColorBars or kMostBins, so a new kind or a
// changed limit has to be edited here as well.
const char *const QJ_PLOT_HELP = R"(usage: qj_plot [OPTIONS] [FILE]

Draws a chart of a CSV table. FILE is '-' or absent for standard input. The first line names the
columns (unless --no-header); the x column holds numbers, ISO dates (2024-03-05), ISO date-times
(2024-03-05T14:30) or anything else (categories, in order of first appearance). Empty cells, NaN,
nan, NA and - are gaps. Lines end with LF, CRLF or CR; one record holds at most 64 MiB.

Options:
  -o, --output PATH        where to write; .png, .svg or .pdf by the extension. Required; give it
                           several times to write the same drawing to each path.
                             qj_plot data.csv -o chart.png -o chart.pdf
  -k, --kind KIND          line (default), points, linepoints, bars, stacked, bars3d, stacked3d,
                           area (filled to zero), stackedarea, steps, stems, heatmap (cells
                           coloured by value: x from the x column, y from the first y column, the
                           value from the second; or see --matrix), hist2d (the points of the x
                           column and the first y column counted into bins, see --bins), pie (x =
                           the slice names, the first y column their sizes, none negative), hbars
                           and hstacked (bars lying along the value axis, the x column on the left),
                           hist, box.
                             qj_plot -k bars sales.csv -o sales.png
                             qj_plot -k pie -x item -y amount budget.csv -o budget.png
                             qj_plot -k hbars -x route journeys.csv -o routes.png
                             qj_plot -k hstacked -x team hours.csv -o hours.png
                             qj_plot -k stackedarea -x month energy.csv -o energy.png
                             qj_plot -k steps -x time level.csv -o level.png
                           hist: a histogram of every column of numbers, each a sample (with -x,
                           of the y columns only), over shared round bins; see --bins.
                             qj_plot -k hist heights.csv -o heights.png
                           box: a box plot, one box per column of numbers (with -x, per y
                           column); with a category x column, one box per category.
                             qj_plot -k box times.csv -o times.png
                             qj_plot -k box -x team scores.csv -o scores.png
  -x, --x COLUMN           the x column: a header name or a 1-based index (default 1).
                             qj_plot -x date prices.csv -o prices.png
  -y, --y COLUMNS          the y columns, comma-separated names or indexes (default: every column
                           but x, at most the first 1000); each is a series, named by its header.
                             qj_plot -y open,close prices.csv -o prices.png
      --size WIDTHxHEIGHT  the picture's size in pixels (default 800x600).
                             qj_plot --size 1200x400 data.csv -o wide.png
      --title TEXT         a title above the chart.
                             qj_plot --title 'Sales 2024' sales.csv -o sales.png
      --xlabel TEXT        the x axis title (default: the x column's name).
      --ylabel TEXT        the y axis title (default: the series' name when there is one).
                             qj_plot --xlabel Day --ylabel 'Price (EUR)' prices.csv -o prices.png
      --logx, --logy       logarithmic x or y axis (values <= 0 are left out).
                             qj_plot --logy growth.csv -o growth.png
      --symlogy            a symmetric logarithmic y axis: even from -1 to 1, logarithmic beyond,
                           so that zero and negative values are drawn.
                             qj_plot --symlogy balance.csv -o balance.png
      --reverse-x, --reverse-y
                           the x axis from high to low (left to right), or the y axis (bottom to
                           top).
                             qj_plot --reverse-y depth.csv -o depth.png
      --tz ZONE            the time zone of a date x column (default UTC): ticks at local midnights,
                           labels in local time; ISO times with an offset (+01:00, Z) are read as
                           the instants they name.
                             qj_plot --tz Europe/Berlin meter.csv -o meter.png
      --xformat FMT, --yformat FMT
                           how the x or y tick labels are written: printf-style with text around
                           it (%.1f, %'.0f with thousands separators, %e, %g; %% for a percent
                           sign), percent (0.25 as 25 %), si (1500 as 1.5k), or for a date x column
                           a date pattern (%Y-%m-%d %H:%M, %b, %a...).
                             qj_plot --yformat '%.1f °C' --xformat '%d %b' weather.csv -o t.png
      --legend WHERE       auto (default: shown for two or more series), none, inside, outside.
                             qj_plot --legend outside prices.csv -o prices.png
      --delimiter CHAR     , ; or tab (default: the most frequent of them in the first line).
                             qj_plot --delimiter ';' european.csv -o chart.png
      --no-header          the first line is data; series are named "column N".
                             seq 10 | paste -d, - - | qj_plot --no-header -o pairs.png
      --aliased            pixel-exact rendering instead of antialiased.
                             qj_plot --aliased data.csv -o crisp.png
      --band LO,HI         fill between two columns (names or indexes), beneath the y series, in
                           the first series' colour.
                             qj_plot -y forecast --band low,high forecast.csv -o forecast.png
      --yerr COLUMN[,COLUMN]  error bars on the first y series: one column of amounts either
                           way, or two (lower, upper).
                             qj_plot -y mean --yerr sd trials.csv -o trials.png
      --labels             bars (every bar kind) show their values at their ends.
                             qj_plot -k bars --labels sales.csv -o sales.png
      --hline VALUE[:LABEL]  a line across the plot at a y value, with an optional label
                           (repeatable); --vline the same at an x value (a number or an ISO date).
                             qj_plot --hline 100:target --vline 2024-03-01:launch sales.csv -o sales.png
      --theme NAME|FILE    colours and fonts: light (default), dark, contrast (high contrast),
                           print (greys), or a theme file of "role = value" lines.
                             qj_plot --theme dark data.csv -o night.png
      --matrix             with -k heatmap: the table is a matrix; the first column names the rows
                           (the first at the top), the header names the columns.
                             qj_plot -k heatmap --matrix correlations.csv -o matrix.png
      --bins N|auto        the bins (1 to 4096): of -k hist, N equal bins from the least value to
                           the greatest, or auto (default), round edges on the axis' ticks;
                             qj_plot -k hist --bins 30 heights.csv -o heights.png
                           of -k hist2d, N bins each way, or auto (default) ceil(log2(points)) + 1,
                           at least 4 and at most 256.
                             qj_plot -k hist2d --bins 50 --logc points.csv -o density.png
      --color-by COLUMN    points coloured by a column's values through the colour map (a header
                           name; with -y also an index), with a colour bar.
      --size-by COLUMN     markers sized by a column's values: 4 pixels at its smallest value to 24
                           at its largest, in proportion.
                             qj_plot -k points -y lat --color-by temp --size-by pop cities.csv -o c.png
      --cmap NAME          the colour map: viridis (default), cividis, magma, inferno, plasma,
                           blue_white_red, grey, okabe_ito; NAME_r reverses it.
      --clim LOW,HIGH      the values at the map's ends (default: the values' range).
      --colorbar WHERE     right (default), bottom or none.
      --logc               colours by log10 of the values (values <= 0 have none).
                             qj_plot -k heatmap --cmap magma_r --clim 0,100 grid.csv -o grid.png
      --facet COLUMN       one panel per distinct value of COLUMN (categories or numbers), in
                           order of first appearance, each titled by its value; the panels share x
                           and y, one legend serves them. At most 400 panels.
                             qj_plot --facet station -x day -y rain weather.csv -o stations.png
      --panels             one panel per y column, titled by its name; the panels share x.
                             qj_plot --panels -x date prices.csv -o prices.png
      --columns N          panels side by side in each row (default: near-square).
      --free-y             facets keep their own y axes.
  -h, --help               this help.
      --version            the version.

Exit status: 0 when every output was written; 1 when the data cannot be read or an output (or this
help) cannot be written (one line on standard error: qj_plot: FILE:LINE:COLUMN: what is wrong); 2 for
a usage error.
An output is written to a temporary file beside it and renamed when complete: on failure the
previous file at that path is untouched.
)";

namespace {

// The names -k accepts. The message for an unknown kind lists them from this table in this order,
// so an entry added here is accepted and listed at once.
constexpr std::array kKinds = {
    std::pair{std::string_view("line"), QJ_PlotKind::Line},
    std::pair{std::string_view("points"), QJ_PlotKind::Points},
    std::pair{std::string_view("linepoints"), QJ_PlotKind::LinePoints},
    std::pair{std::string_view("bars"), QJ_PlotKind::Bars},
    std::pair{std::string_view("stacked"), QJ_PlotKind::Stacked},
    std::pair{std::string_view("bars3d"), QJ_PlotKind::Bars3D},
    std::pair{std::string_view("stacked3d"), QJ_PlotKind::Stacked3D},
    std::pair{std::string_view("area"), QJ_PlotKind::Area},
    std::pair{std::string_view("stackedarea"), QJ_PlotKind::StackedArea},
    std::pair{std::string_view("steps"), QJ_PlotKind::Steps},
    std::pair{std::string_view("stems"), QJ_PlotKind::Stems},
    std::pair{std::string_view("heatmap"), QJ_PlotKind::Heatmap},
    std::pair{std::string_view("hist2d"), QJ_PlotKind::Histogram2D},
    std::pair{std::string_view("pie"), QJ_PlotKind::Pie},
    std::pair{std::string_view("hbars"), QJ_PlotKind::HBars},
    std::pair{std::string_view("hstacked"), QJ_PlotKind::HStacked},
    std::pair{std::string_view("hist"), QJ_PlotKind::Histogram},
    std::pair{std::string_view("box"), QJ_PlotKind::Box},
};

// The names --colorbar accepts. Unlike the kinds, its error message in Apply spells the names out,
// so a new entry must be added there too.
constexpr std::array kColorBars = {
    std::pair{std::string_view("right"), QJ_ColorBarPlace::Right},
    std::pair{std::string_view("bottom"), QJ_ColorBarPlace::Bottom},
    std::pair{std::string_view("none"), QJ_ColorBarPlace::None},
};

// The most bins each way --bins takes.
constexpr int kMostBins = 4096;

// The names --legend accepts; the error message in Apply repeats them by hand.
constexpr std::array kLegends = {
    std::pair{std::string_view("auto"), QJ_PlotLegend::Auto},
    std::pair{std::string_view("none"), QJ_PlotLegend::None},
    std::pair{std::string_view("inside"), QJ_PlotLegend::Inside},
    std::pair{std::string_view("outside"), QJ_PlotLegend::Outside},
};

// Searches a table of name and value pairs from the front for an exact, case-sensitive match, so
// "Bars" does not find "bars". The return type comes from the pairs' second member, which lets one
// function serve kinds, legends and colour bar places.
template <typename Table>
auto Lookup(const Table &table, std::string_view name) -> std::optional<decltype(table[0].second)>
{
    for (const auto &[key, value] : table) {
        if (key == name) {
            return value;
        }
    }
    // No match is not an error here; the caller words the message, since it knows the option.
    return std::nullopt;
}

// Whether the path ends in one of the three output extensions, in upper or lower case: "Chart.PNG"
// passes, "chart.jpeg" and "chart" do not.
bool EndsWithExtension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means the dot belongs to a directory: in "charts.d/out" the file
    // name has no extension.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
        return false;
    }
    std::string extension(path.substr(dot));
    // Lowers only A to Z by plain arithmetic, so the result does not depend on the locale. The
    // lowered copy serves the comparison alone; the path keeps its case.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return extension == ".png" || extension == ".svg" || extension == ".pdf";
}

// Whether the path's last component is nothing but its extension (".png", "charts/.svg").
bool IsOnlyExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // Compares the place of the last dot with the start of the last component. In "charts/.svg"
    // the slash is at 6 and the dot at 7, so the name is only an extension; in "a.b.png" the last
    // dot is at 3, not 0. Apply calls this after EndsWithExtension, so the last component is known
    // to hold a dot.
    return path.rfind('.') == (slash == std::string_view::npos ? 0 : slash + 1);
}

// Reads one side of --size. On false, side may already hold the refused number, so a caller must
// not go on with it; Apply fails the whole command then.
bool ParseSide(std::string_view text, int &side)
{
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The end test refuses trailing text: "800px" stops at the p. std::from_chars also takes no
    // leading space or plus sign, and reports a number too large for int through status instead of
    // wrapping.
    return status == std::errc{} && end == text.data() + text.size() && side >= 1 && side <= QJ_PLOT_MAX_SIDE;
}

// A whole number from 1 to most, the whole text.
std::optional<int> ParseCount(std::string_view text, int most)
{
    int count = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Refuses "", "12a", "+3", "0" and anything above most, as well as numbers that do not fit an
    // int.
    if (status != std::errc{} || end != text.data() + text.size() || count < 1 || count > most) {
        return std::nullopt;
    }
    return count;
}

// Reads one command line, once: index_, command_ and inputGiven_ carry the state of that single
// walk and are not all reset by Read, so a second command line needs a new reader.
class CommandReader {
public:
    explicit CommandReader(const std::vector<std::string> &arguments) : arguments_(arguments) {}

    QJ_PlotCommand Read();

private:
    // The value of the option at index_: after '=' in the same argument, else the next argument.
    bool Value(std::string_view option, std::optional<std::string_view> attached, std::string &value);
    // Handles one option with its value. True means it was stored; false means Fail has recorded
    // why and the walk must stop.
    bool Apply(std::string_view option, std::optional<std::string_view> attached);
    // Records the error and returns false in every case, so that a caller can refuse and leave in
    // one statement.
    bool Fail(std::string message);

    // A reference, not a copy: the vector must outlive the reader and stay unchanged while it
    // reads, because Read also keeps string views into its elements.
    const std::vector<std::string> &arguments_;
    // The argument being read. Value advances it onto a value it takes, and the loop in Read then
    // steps past that value, so it is not read again as an option or input.
    std::size_t index_ = 0;
    QJ_PlotCommand command_;
    // Kept apart from the input's text because an empty argument also counts as an input file;
    // testing the text for emptiness would let a second one through.
    bool inputGiven_ = false;
};

// VALUE[:LABEL]: a number, or an ISO date or date-time (its day number), then the label. A date's
// time holds colons, so the label follows the first colon after which the rest is no valid value.
std::optional<QJ_PlotReference> ReadReference(const std::string &text)
{
    // Tries a plain number first, then a date. For "2024-03-01" strtod stops after 2024, the end
    // test fails, and the text goes on to the date parser.
    const auto valueOf = [](std::string_view part) -> std::optional<double> {
        // strtod needs a terminated string, and the view may end in the middle of the text, so the
        // part is copied.
        const std::string number(part);
        char *end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        // The whole part must be consumed and the number finite, so "100px" and "inf" do not count
        // as numbers.
        if (!number.empty() && end == number.c_str() + number.size() && std::isfinite(value)) {
            return value;
        }
        const QJ_IsoDateTime date = QJ_ParseIsoDateTime(part);
        return date.ok ? std::optional<double>(date.day) : std::nullopt;
    };
    // Tries the longest part first, then cuts at each colon from right to left. "100:target" fails
    // as a whole, then is cut at 3 into 100 and "target". "2024-03-01T14:30:launch" is cut at its
    // last colon, which leaves the time whole; starting from the left would give the date alone
    // with the label "30:launch".
    for (std::size_t colon = text.size();; colon = text.rfind(':', colon - 1)) {
        if (const auto value = valueOf(std::string_view(text).substr(0, colon))) {
            // When the whole text was the value, colon equals the size and there is no label.
            // "100:" gives an empty label as well, since substr may start exactly at the end.
            return QJ_PlotReference{*value, colon < text.size() ? text.substr(colon + 1) : std::string()};
        }
        // Stops when no colon is left to the left of this one. The test for 0 comes first because
        // colon - 1 would wrap round to the largest size; it also ends the loop for an empty text.
        if (colon == 0 || colon == std::string::npos || text.rfind(':', colon - 1) == std::string::npos) {
            return std::nullopt;
        }
    }
}

// A second call would replace the first message, so callers return straight after it.
bool CommandReader::Fail(std::string message)
{
    command_.ok = false;
    command_.error = std::move(message);
    return false;
}

bool CommandReader::Value(std::string_view option, std::optional<std::string_view> attached, std::string &value)
{
    // An attached value counts even when empty: "--title=" sets an empty title and leaves the next
    // argument alone.
    if (attached) {
        value = *attached;
        return true;
    }
    if (index_ + 1 >= arguments_.size()) {
        return Fail(std::string(option) + " needs a value");
    }
    // The next argument is taken whatever it looks like, which is what lets "--clim -5,5" work. It
    // also means that "-o -k" takes "-k" as the output path, which the extension check then
    // refuses.
    value = arguments_[++index_];
    return true;
}

// Compares the option with each known name and returns from the one that matches. Values are
// parsed and checked here, so a bad one is reported under the option that brought it. Single
// settings are overwritten when given again, while outputs, y columns and reference lines add up.
bool CommandReader::Apply(std::string_view option, std::optional<std::string_view> attached)
{
    QJ_PlotOptions &options = command_.options;
    // For options without a value. It refuses "--logx=1", and also "-hx", which Read splits into
    // -h with the value "x"; short options therefore cannot be bundled.
    const auto flag = [&](bool &target) {
        if (attached) {
            return Fail(std::string(option) + " takes no value");
        }
        target = true;
        return true;
    };
    std::string value;
    if (option == "-h" || option == "--help") {
        return flag(options.help);
    }
    if (option == "--version") {
        return flag(options.version);
    }
    if (option == "--logx") {
        return flag(options.logX);
    }
    if (option == "--logy") {
        return flag(options.logY);
    }
    if (option == "--symlogy") {
        return flag(options.symLogY);
    }
    if (option == "--reverse-x") {
        return flag(options.reverseX);
    }
    if (option == "--reverse-y") {
        return flag(options.reverseY);
    }
    if (option == "--labels") {
        return flag(options.labels);
    }
    if (option == "--aliased") {
        return flag(options.aliased);
    }
    if (option == "--matrix") {
        return flag(options.matrix);
    }
    if (option == "--logc") {
        return flag(options.logColor);
    }
    if (option == "--color-by" || option == "--size-by") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // An empty text means "not given" in the checks at the end of Read, so it must not be
        // stored as a column. Whether the column exists is not tested here, since no table has
        // been read yet.
        if (value.empty()) {
            return Fail(std::string(option) + " needs a column name or index");
        }
        (option == "--color-by" ? options.colorBy : options.sizeBy) = value;
        return true;
    }
    if (option == "--cmap") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // The map is looked up while parsing, so options hold a ready map and an unknown name is
        // refused here with the lookup's own reason.
        QJ_ColorMapResult map = QJ_ColorMap::Named(value);
        if (!map.ok) {
            return Fail("--cmap: " + map.error);
        }
        options.colorMap = std::move(map.map);
        return true;
    }
    if (option == "--clim") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // Splits at the first comma only. With "1,2,3" the second part is "2,3", which is no whole
        // number, so the value is refused.
        const std::size_t comma = value.find(',');
        const auto number = [](const std::string &text) -> std::optional<double> {
            char *end = nullptr;
            const double parsed = std::strtod(text.c_str(), &end);
            return !text.empty() && end == text.c_str() + text.size() && std::isfinite(parsed)
                       ? std::optional<double>(parsed)
                       : std::nullopt;
        };
        // Without a comma both ends are left empty, and the one test below refuses the value.
        const std::optional<double> low = comma == std::string::npos ? std::nullopt : number(value.substr(0, comma));
        const std::optional<double> high = comma == std::string::npos ? std::nullopt : number(value.substr(comma + 1));
        // LOW must be strictly below HIGH: "5,5" is refused, so the limits always span a range.
        // The check on --logc in Read relies on this order.
        if (!low || !high || !(*low < *high)) {
            return Fail("--clim '" + value + "': expected LOW,HIGH, two finite numbers with LOW below HIGH");
        }
        options.colorLimits = std::make_pair(*low, *high);
        return true;
    }
    if (option == "--colorbar") {
        if (!Value(option, attached, value)) {
            return false;
        }
        const auto place = Lookup(kColorBars, value);
        if (!place) {
            return Fail("unknown colour bar place '" + value + "' (right, bottom, none)");
        }
        options.colorBar = *place;
        return true;
    }
    if (option == "--bins") {
        if (!Value(option, attached, value)) {
            return false;
        }
        if (value == "auto") {
            // 0 stands for auto in the options, which is why a typed "0" is refused below instead
            // of being taken as a number.
            options.bins = 0;
            return true;
        }
        int bins = 0;
        const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), bins);
        // The number must fill the whole text: "30.5" stops at the dot and is refused, as are 0
        // and 4097.
        if (status != std::errc{} || end != value.data() + value.size() || bins < 1 || bins > kMostBins) {
            return Fail("--bins '" + value + "': expected auto or a number of bins from 1 to " +
                        std::to_string(kMostBins));
        }
        options.bins = bins;
        return true;
    }
    if (option == "--no-header") {
        // The option turns a setting off while flag can only turn one on, so flag works on a local
        // variable. It still refuses an attached value, and header changes only after that.
        bool noHeader = false;
        if (!flag(noHeader)) {
            return false;
        }
        options.header = false;
        return true;
    }
    if (option == "--hline" || option == "--vline") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // Both options share one reader, so a date is accepted for either and becomes its day
        // number. Each use appends one line to its own list, in the order given.
        const auto reference = ReadReference(value);
        if (!reference) {
            return Fail(std::string(option) + " '" + value +
                        "': expected VALUE[:LABEL], VALUE a number or an ISO date");
        }
        (option == "--hline" ? options.hlines : options.vlines).push_back(*reference);
        return true;
    }
    if (option == "-o" || option == "--output") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // This test has to come before IsOnlyExtension, which expects a dot in the file name.
        // Checking the name now refuses a wrong one before any data is read.
        if (!EndsWithExtension(value)) {
            return Fail("output " + value + ": the name must end in .png, .svg or .pdf");
        }
        if (IsOnlyExtension(value)) {
            return Fail("output " + value + ": the file name is only an extension; give a name before it");
        }
        // Repeated options collect their paths in the order given; a path given twice is kept
        // twice.
        options.outputs.push_back(value);
        return true;
    }
    if (option == "-k" || option == "--kind") {
        if (!Value(option, attached, value)) {
            return false;
        }
        const auto kind = Lookup(kKinds, value);
        if (!kind) {
            // Joins the names of kKinds with commas for the message, so that it follows the table:
            // "line, points, linepoints" and so on.
            std::string names;
            for (const auto &[name, known] : kKinds) {
                names += (names.empty() ? "" : ", ") + std::string(name);
            }
            return Fail("unknown kind '" + value + "' (" + names + ")");
        }
        options.kind = *kind;
        return true;
    }
    if (option == "-x" || option == "--x") {
        if (!Value(option, attached, value)) {
            return false;
        }
        if (value.empty()) {
            return Fail(std::string(option) + " needs a column name or index");
        }
        options.x = value;
        // Recorded apart from the column itself because hist and box treat a given x column
        // differently from none. With the flag, "-x 1" stays distinct from the default.
        options.xGiven = true;
        return true;
    }
    // The three options share the splitting at commas and differ only in how many columns they
    // take and where these are stored.
    if (option == "-y" || option == "--y" || option == "--band" || option == "--yerr") {
        if (!Value(option, attached, value)) {
            return false;
        }
        std::vector<std::string> columns;
        std::size_t start = 0;
        // Cuts one column per round. For "open,close" the first comma is at 4, giving "open", and
        // start becomes 5; no comma follows, so "close" is the last. Every comma separates, so a
        // header that itself holds a comma has to be given by its index.
        for (;;) {
            const std::size_t comma = value.find(',', start);
            const std::string column = value.substr(start, comma == std::string::npos ? comma : comma - start);
            // Catches an empty value, a leading or doubled comma and a trailing one. After "a,"
            // start equals the size, where substr gives an empty text.
            if (column.empty()) {
                return Fail(std::string(option) + " '" + value + "': an empty column name");
            }
            columns.push_back(column);
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        if (option == "--band") {
            // Exactly two columns, the low edge first. A later --band replaces the earlier pair.
            if (columns.size() != 2) {
                return Fail("--band '" + value + "': expected LO,HI, two columns");
            }
            options.band = std::move(columns);
        } else if (option == "--yerr") {
            if (columns.size() > 2) {
                return Fail("--yerr '" + value + "': expected one column, or two (lower,upper)");
            }
            options.yerr = std::move(columns);
        } else {
            // Appends instead of replacing, so "-y a -y b" means the same as "-y a,b".
            options.y.insert(options.y.end(), columns.begin(), columns.end());
        }
        return true;
    }
    if (option == "--size") {
        if (!Value(option, attached, value)) {
            return false;
        }
        const std::size_t times = value.find('x');
        // Splits at the first lower-case x: "1200x400" gives 1200 and 400, while "800x600x2" fails
        // because "600x2" is no whole number. The sides are written straight into the options, so
        // the width may have changed when the height is refused; the command has failed by then.
        if (times == std::string::npos || !ParseSide(std::string_view(value).substr(0, times), options.width) ||
            !ParseSide(std::string_view(value).substr(times + 1), options.height)) {
            return Fail("--size '" + value + "': expected WIDTHxHEIGHT, each 1 to " + std::to_string(QJ_PLOT_MAX_SIDE));
        }
        return true;
    }
    if (option == "--facet") {
        if (!Value(option, attached, options.facet)) {
            return false;
        }
        // An empty name would look like no --facet at all to the checks in Read, so it is refused
        // here.
        if (options.facet.empty()) {
            return Fail("--facet needs a column");
        }
        return true;
    }
    if (option == "--panels") {
        return flag(options.panels);
    }
    if (option == "--free-y") {
        return flag(options.freeY);
    }
    if (option == "--columns") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // At least 1, because 0 in the options means that --columns was not given; Read tests for
        // that.
        const std::optional<int> columns = ParseCount(value, QJ_PLOT_MAX_PANELS);
        if (!columns) {
            return Fail("--columns '" + value + "': expected a whole number from 1 to " +
                        std::to_string(QJ_PLOT_MAX_PANELS));
        }
        options.columns = *columns;
        return true;
    }
    if (option == "--title") {
        return Value(option, attached, options.title);
    }
    if (option == "--xlabel") {
        return Value(option, attached, options.xLabel);
    }
    if (option == "--ylabel") {
        return Value(option, attached, options.yLabel);
    }
    if (option == "--tz") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // The zone is resolved while parsing, so an unknown name is refused here and the options
        // carry the zone itself, not its name.
        QJ_TimeZoneResult found = QJ_TimeZone::Find(value);
        if (!found.ok) {
            return Fail("--tz: " + found.error);
        }
        options.timeZone = std::move(found.zone);
        return true;
    }
    if (option == "--xformat" || option == "--yformat") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // Tested before parsing so that the message can show examples of a format.
        if (value.empty()) {
            return Fail(std::string(option) + ": an empty format; give e.g. %.1f, percent or si");
        }
        // Parsed once here and stored ready for use, so a malformed format is refused before any
        // data is read.
        QJ_LabelFormatResult parsed = QJ_LabelFormat::Parse(value);
        if (!parsed.ok) {
            return Fail(std::string(option) + ": '" + value + "': " + parsed.error);
        }
        (option == "--xformat" ? options.xFormat : options.yFormat) = std::move(parsed.format);
        return true;
    }
    if (option == "--legend") {
        if (!Value(option, attached, value)) {
            return false;
        }
        const auto legend = Lookup(kLegends, value);
        if (!legend) {
            return Fail("unknown legend place '" + value + "' (auto, none, inside, outside)");
        }
        options.legend = *legend;
        return true;
    }
    if (option == "--theme") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // Built-in names go before files: a file called "dark" in the current directory has to be
        // given as "./dark".
        if (std::optional<QJ_Theme> named = QJ_Theme::Named(value)) {
            options.theme = std::move(named);
            return true;
        }
        // What is not a name and could not be one of a file either is taken for a mistyped name.
        QJ_ThemeResult read = QJ_ReadThemeFile(value);
        // Chooses the message for a failed read. "drak" has no dot or slash and no such file
        // exists, so the theme names are listed; "drak.theme" looks like a path, so the reader's
        // own error is given below.
        if (!read.theme && value.find_first_of("./") == std::string::npos && !std::filesystem::exists(value)) {
            return Fail("--theme: unknown theme '" + value + "' (light, dark, contrast, print, or a theme file)");
        }
        if (!read.theme) {
            return Fail("--theme: " + read.error);
        }
        options.theme = std::move(read.theme);
        return true;
    }
    if (option == "--delimiter") {
        if (!Value(option, attached, value)) {
            return false;
        }
        // A tab can be given as the word, as the character itself, or as a backslash and a t,
        // which is what a shell passes on for a quoted \t.
        if (value == "," || value == ";") {
            options.delimiter = value[0];
        } else if (value == "tab" || value == "\t" || value == "\\t") {
            options.delimiter = '\t';
        } else {
            return Fail("--delimiter '" + value + "': expected , ; or tab");
        }
        return true;
    }
    // Reached when no name above matched. A long option typed with one dash ends here as well:
    // "-logx" is split into "-l" and "ogx" and reported as unknown option -l.
    return Fail("unknown option " + std::string(option));
}

// Walks the arguments and stops at the first failure. The command returned then still holds the
// options stored before it, so ok has to be looked at first.
QJ_PlotCommand CommandReader::Read()
{
    // Starts as a success; only Fail changes it.
    command_.ok = true;
    bool optionsEnded = false;
    for (index_ = 0; index_ < arguments_.size(); ++index_) {
        const std::string &argument = arguments_[index_];
        // A lone "-" is too short to be an option and becomes the input, meaning standard input.
        // After "--" everything is an input, so "-- -data.csv" reads a file whose name starts with
        // a dash.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (inputGiven_) {
                Fail("more than one input file: " + command_.options.input + " and " + argument);
                return command_;
            }
            command_.options.input = argument;
            inputGiven_ = true;
            continue;
        }
        // Only the first "--" arrives here; a second one is no longer an option and is taken as
        // the input file.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Views into the argument, which stays in place in the vector, so they remain valid when
        // Value moves index_ on.
        std::string_view option = argument;
        std::optional<std::string_view> attached;
        if (argument.starts_with("--")) {
            // Only the first equals sign separates: "--title=a=b" sets the title "a=b". Without
            // one, attached stays empty and Value takes the next argument.
            const std::size_t equals = argument.find('=');
            if (equals != std::string::npos) {
                option = std::string_view(argument).substr(0, equals);
                attached = std::string_view(argument).substr(equals + 1);
            }
        } else if (argument.size() > 2) {
            // Everything after the letter is the value, an equals sign included: "-k=bars" asks
            // for the kind "=bars" and is refused.
            option = std::string_view(argument).substr(0, 2);  // -oPATH
            attached = std::string_view(argument).substr(2);
        }
        if (!Apply(option, attached)) {
            return command_;
        }
    }
    const QJ_PlotOptions &options = command_.options;
    // Returns at once, because the chain below could otherwise replace this message with another.
    if (options.logY && options.symLogY) {
        Fail("--logy and --symlogy: the y axis takes one of them");
        return command_;
    }
    // --help and --version lift only the need for an output; a conflict among the other options
    // still fails beside them. The tests form one chain, so the first broken rule is the one
    // reported.
    if (!options.help && !options.version && options.outputs.empty()) {
        Fail("no output: give -o PATH (.png, .svg or .pdf)");
    } else if (options.matrix && options.kind != QJ_PlotKind::Heatmap) {
        Fail("--matrix reads a heatmap's matrix: give -k heatmap");
    } else if ((!options.colorBy.empty() || !options.sizeBy.empty()) && options.kind != QJ_PlotKind::Points &&
               options.kind != QJ_PlotKind::LinePoints) {
        Fail("--color-by and --size-by colour and size markers: give -k points or -k linepoints");
    } else if (options.logColor && options.colorLimits && options.colorLimits->first <= 0) {
        // The colours go by log10, which has no value at zero or below. Testing LOW is enough,
        // since Apply has made sure that HIGH is above it: "0,100" fails and "1,100" passes.
        Fail("--logc with --clim needs LOW above zero");
    } else if (!options.facet.empty() && options.panels) {
        Fail("--facet and --panels: choose one");
    } else if (options.facet.empty() && !options.panels && (options.columns > 0 || options.freeY)) {
        // When both options are given, only --columns is named. Free y axes are accepted with
        // either --facet or --panels.
        Fail(std::string(options.columns > 0 ? "--columns" : "--free-y") + " needs --facet or --panels");
    }
    return command_;
}

}  // namespace

// The arguments must not include the program's name: element 0 is read like the others and would
// be taken for the input file. An empty vector fails for want of an output. Each call uses its own
// reader, which lasts only for this expression, so the reference it holds stays valid.
QJ_PlotCommand QJ_ParsePlotCommand(const std::vector<std::string> &arguments)
{
    return CommandReader(arguments).Read();
}
