// Bad input to the installed qj_plot: each malformed table, usage error and unwritable output gives
// its one exact message on standard error and its exit status, and the previous file at the output
// path is left as it was, with no temporary file beside it.
#include "plot_support.h"

namespace {

// Runs qj_plot on input that must fail and compares the exit status, the whole of standard error
// and what is left on disk. ErrorCases holds one row per fault, with placeholders for paths; the
// first test prepares a folder for each row, fills in the placeholders through Substitute and runs
// the program. Two further tests cover a standard output that is full and an input that never
// ends. Status 1 stands for trouble with the data or with reading and writing, status 2 for a
// wrong command line.
constexpr int kData = 1;
// Faults in an option's value end with this status even when they come from a file: a missing
// theme file is a usage error, while a missing input table gives kData.
constexpr int kUsage = 2;
// Follows the specific message, which already ends its own line, so a usage error is exactly two
// lines on standard error. If the program's usage text changes, this copy has to change too, or
// the usage rows all fail together.
const std::string kUsageLine = "usage: qj_plot [OPTIONS] [FILE] -o OUTPUT (qj_plot --help for more)\n";

// The rows are aggregates filled by position, so a new field belongs at the end with a default
// value, as fromStdin has; placed earlier it would shift the values of the existing rows.
struct ErrorCase {
    const char *what;
    // An empty text still makes an in.csv, so rows that read something else, such as the missing
    // input file, leave the same names in the folder.
    std::string table;                   // written to @IN@ (the input path)
    // The order matters for rows such as the one ending in a bare --xformat, which lacks its value
    // only because nothing follows it.
    std::vector<std::string> arguments;  // @IN@, @OUT@ and @DIR@ stand for the input, the output and the folder
    int status;
    std::string message;  // @IN@, @OUT@ and @DIR@ likewise
    // When set, the table reaches the program through standard input: the row leaves @IN@ out of
    // its arguments, and its message names <stdin> in place of a path.
    bool fromStdin = false;
};

// A table whose facet column has one more value than a picture holds panels.
std::string TooManyFacets()
{
    std::string table = "group,x,y\n";
    // The bound is inclusive: g0 to g400 are 401 different values, one above the limit of 400 that
    // the expected message states. With < the table would fit the limit and the row would lose its
    // fault.
    for (int i = 0; i <= 400; ++i) {
        table += "g" + std::to_string(i) + ",1,2\n";
    }
    return table;
}

std::vector<ErrorCase> ErrorCases()
{
    // A table without faults, for rows whose fault lies in the arguments or the output path. It
    // has no column a, yet --band a is expected to fail on the shape of the option, so that row
    // also holds the program to judging the command line before it looks up columns.
    const std::string good = "x,y\n1,2\n2,3\n";
    // Some rows lean on what the test puts in the folder. @DIR@/folder.png is a directory whose
    // name passes the extension check, so the failure comes only at the rename; it also serves as
    // the theme that is a folder, and its file inside as the theme file with a bad line. Other
    // rows need a path to be absent: the setup must not create missing.csv, none or night.theme.
    return {
        {"facet column with no values",
         "group,x,y\n,1,2\n,2,3\n",
         {"--facet", "group", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: the facet column \"group\" has no values\n"},
        {"more facets than panels",
         TooManyFacets(),
         {"--facet", "group", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: the facet column \"group\" has 401 values: at most 400 panels\n"},
        {"no such facet column",
         "group,x,y\na,1,2\n",
         {"--facet", "station", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: no facet column \"station\"\n"},
        {"facet table read from standard input with a bad row",
         "group,x,y\na,1,2\nb,3\n",
         {"--facet", "group", "-o", "@OUT@"},
         kData,
         "qj_plot: <stdin>:3:4: row has 2 fields, the header has 3\n",
         true},
        {"more y columns than panels",
         "x" +
             [] {
                 // Builds a table too wide to write out: the header becomes x,c0 and so on to
                 // c400, which is 401 y columns, one above the limit.
                 std::string header;
                 for (int i = 0; i <= 400; ++i) {
                     header += ",c" + std::to_string(i);
                 }
                 // The row starts with the x value 1 and gets one 2 for each y column, so header
                 // and row both have 402 fields. With unequal counts the table would have a second
                 // fault, the wrong number of fields, which could be reported in place of the
                 // panel limit.
                 std::string row = "\n1";
                 for (int i = 0; i <= 400; ++i) {
                     row += ",2";
                 }
                 return header + row + "\n";
             }(),
         {"--panels", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: 401 panels: at most 400\n"},
        {"columns without panels",
         "x,y\n1,2\n",
         {"--columns", "3", "@IN@", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --columns needs --facet or --panels\n" + kUsageLine},
        {"free y without panels",
         "x,y\n1,2\n",
         {"--free-y", "@IN@", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --free-y needs --facet or --panels\n" + kUsageLine},
        {"facet and panels",
         "x,y\n1,2\n",
         {"--facet", "x", "--panels", "@IN@", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --facet and --panels: choose one\n" + kUsageLine},
        {"no columns",
         "x,y\n1,2\n",
         {"--panels", "--columns", "0", "@IN@", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --columns '0': expected a whole number from 1 to 400\n" + kUsageLine},
        {"empty input", "", {"@IN@", "-o", "@OUT@"}, kData, "qj_plot: @IN@:1:1: the input is empty\n"},
        {"header only", "x,y\r\n", {"@IN@", "-o", "@OUT@"}, kData, "qj_plot: @IN@:2:1: no data rows\n"},
        {"too many fields",
         "x,y\n1,2\n3,4,5\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:5: row has 3 fields, the header has 2\n"},
        {"too few fields",
         "x,y,z\n1,2,3\n4,5\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:4: row has 2 fields, the header has 3\n"},
        {"unterminated quote",
         "x,y\n1,2\n3,\"4\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:3: unterminated quoted field\n"},
        {"quote inside a field",
         "x,y\n1,2\n3,4\"\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:4: quote inside an unquoted field\n"},
        {"text after a closing quote",
         "x,y\n1,\"2\" \n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:6: text after the closing quote of a field\n"},
        {"y not a number",
         "x,y\n1,2\n2,abc\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:3: \"abc\" is not a number (column \"y\")\n"},
        {"plus sign",
         "x,y\n1,+2\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:3: \"+2\" is not a number (column \"y\")\n"},
        {"leading space",
         "x,y\n1, 7\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:3: \" 7\" is not a number (column \"y\")\n"},
        {"trailing text",
         "x,y\n1,12abc\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:3: \"12abc\" is not a number (column \"y\")\n"},
        {"out of range",
         "x,y\n1,1e999\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:3: \"1e999\" is out of range (column \"y\")\n"},
        {"infinite",
         "x,y\n1,-inf\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:3: \"-inf\" is not a finite number (column \"y\")\n"},
        {"decimal comma",
         "x;y\n1;2,5\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:2:3: \"2,5\" is not a number (column \"y\")\n"},
        {"x text after numbers",
         "x,y\n1,2\nlater,3\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:1: x value \"later\" is not a number like the first x value \"1\"\n"},
        {"x number after dates",
         "day,y\n2024-01-01,2\n20240102,3\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:1: x value \"20240102\" is not an ISO date like the first x value \"2024-01-01\"\n"},
        {"a day that does not exist",
         "day,y\n2023-02-28,2\n2023-02-29,3\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:1: x value \"2023-02-29\" is not a date: day 29 does not exist in 2023-02, which has 28 "
         "days\n"},
        {"an hour that does not exist",
         "when,y\n2024-01-01T10:00,2\n2024-01-01T24:00,3\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:1: x value \"2024-01-01T24:00\" is not a date: hour 24 does not exist (00 to 23)\n"},
        {"a month that does not exist after a day",
         "day,y\n2024-01-01,2\n2024-13-01,3\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:1: x value \"2024-13-01\" is not a date: month 13 does not exist (01 to 12)\n"},
        {"an offset from UTC beyond a day",
         "when,y\n2024-01-01T10:00+05:30,2\n2024-01-01T11:00+25:00,3\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:1: x value \"2024-01-01T11:00+25:00\" is not a date: an offset of 25 hours does not exist "
         "(00 "
         "to 23)\n"},
        {"unknown y column",
         good,
         {"@IN@", "-y", "y,price", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:1: no column named \"price\"\n"},
        {"unknown x column",
         good,
         {"@IN@", "-x", "when", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:1: no column named \"when\"\n"},
        {"column index beyond the table",
         good,
         {"@IN@", "-y", "5", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:1: no column 5: the table has 2 columns\n"},
        {"name without a header",
         good,
         {"@IN@", "--no-header", "-y", "y", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:1: no column named \"y\" (without a header, columns are chosen by number)\n"},
        {"header line as data",
         good,
         {"@IN@", "--no-header", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:3: \"y\" is not a number (column \"column 2\")\n"},
        {"only an x column",
         "x\n1\n2\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:1: no y column: the table has only the x column\n"},
        {"invalid UTF-8 in a name",
         "x,pr\xC3"
         "ice\n1,2\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:1:5: column name is not valid UTF-8\n"},
        {"invalid UTF-8 in a category",
         "x,y\nnorth,1\nso\xFFuth,2\n",
         {"@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@:3:3: x value is not valid UTF-8\n"},
        {"logarithmic dates",
         "day,y\n2024-01-01,2\n",
         {"@IN@", "--logx", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: --logx needs numbers in the x column; \"day\" holds dates\n"},
        {"standard input named",
         "x,y\n1,2\n2,x\n",
         {"-o", "@OUT@"},
         kData,
         "qj_plot: <stdin>:3:3: \"x\" is not a number (column \"y\")\n",
         true},
        {"missing input file",
         "",
         {"@DIR@/missing.csv", "-o", "@OUT@"},
         kData,
         "qj_plot: @DIR@/missing.csv: cannot open: No such file or directory\n"},
        {"input is a folder", "", {"@DIR@", "-o", "@OUT@"}, kData, "qj_plot: @DIR@: cannot read: Is a directory\n"},
        {"output in a file, not a folder",
         good,
         {"@IN@", "-o", "@IN@/chart.png"},
         kData,
         "qj_plot: @IN@/chart.png: cannot write: cannot create a file in @IN@: Not a directory\n"},
        {"output in a missing folder",
         good,
         {"@IN@", "-o", "@DIR@/none/chart.png"},
         kData,
         "qj_plot: @DIR@/none/chart.png: cannot write: cannot create a file in @DIR@/none: No such file or "
         "directory\n"},
        {"output onto a folder",
         good,
         {"@IN@", "-o", "@DIR@/folder.png"},
         kData,
         "qj_plot: @DIR@/folder.png: cannot write: cannot rename the written file onto the path: Is a directory\n"},
        {"no output", good, {"@IN@"}, kUsage, "qj_plot: no output: give -o PATH (.png, .svg or .pdf)\n" + kUsageLine},
        {"unknown output type",
         good,
         {"@IN@", "-o", "@DIR@/chart.gif"},
         kUsage,
         "qj_plot: output @DIR@/chart.gif: the name must end in .png, .svg or .pdf\n" + kUsageLine},
        {"output named only by its extension",
         good,
         {"@IN@", "-o", ".png"},
         kUsage,
         "qj_plot: output .png: the file name is only an extension; give a name before it\n" + kUsageLine},
        {"output in a folder named only by its extension",
         good,
         {"@IN@", "-o", "@DIR@/.SVG"},
         kUsage,
         "qj_plot: output @DIR@/.SVG: the file name is only an extension; give a name before it\n" + kUsageLine},
        {"unknown kind",
         good,
         {"@IN@", "-k", "radar", "-o", "@OUT@"},
         kUsage,
         "qj_plot: unknown kind 'radar' (line, points, linepoints, bars, stacked, bars3d, stacked3d, area, "
         "stackedarea, steps, stems, heatmap, hist2d, pie, hbars, hstacked, hist, box)\n" +
             kUsageLine},
        {"band of one column",
         good,
         {"@IN@", "--band", "a", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --band 'a': expected LO,HI, two columns\n" + kUsageLine},
        {"error bars of three columns",
         good,
         {"@IN@", "--yerr", "a,b,c", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --yerr 'a,b,c': expected one column, or two (lower,upper)\n" + kUsageLine},
        {"unknown colour map",
         good,
         {"@IN@", "--cmap", "rainbow", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --cmap: no colour map is named \"rainbow\"; the names are viridis, cividis, magma, inferno, plasma, "
         "blue_white_red, grey, okabe_ito, each also with \"_r\" for the map reversed\n" +
             kUsageLine},
        {"colour limits reversed",
         good,
         {"@IN@", "--clim", "5,1", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --clim '5,1': expected LOW,HIGH, two finite numbers with LOW below HIGH\n" + kUsageLine},
        {"colour limits not numbers",
         good,
         {"@IN@", "--clim=low,high", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --clim 'low,high': expected LOW,HIGH, two finite numbers with LOW below HIGH\n" + kUsageLine},
        {"log colours from zero",
         good,
         {"@IN@", "-k", "heatmap", "--logc", "--clim", "0,10", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --logc with --clim needs LOW above zero\n" + kUsageLine},
        {"unknown colour bar place",
         good,
         {"@IN@", "--colorbar", "left", "-o", "@OUT@"},
         kUsage,
         "qj_plot: unknown colour bar place 'left' (right, bottom, none)\n" + kUsageLine},
        {"bins not a number",
         good,
         {"@IN@", "-k", "hist2d", "--bins", "many", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --bins 'many': expected auto or a number of bins from 1 to 4096\n" + kUsageLine},
        {"too many bins",
         good,
         {"@IN@", "-k", "hist2d", "--bins", "5000", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --bins '5000': expected auto or a number of bins from 1 to 4096\n" + kUsageLine},
        {"matrix without heatmap",
         good,
         {"@IN@", "--matrix", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --matrix reads a heatmap's matrix: give -k heatmap\n" + kUsageLine},
        {"colour by on lines",
         good,
         {"@IN@", "--color-by", "y", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --color-by and --size-by colour and size markers: give -k points or -k linepoints\n" + kUsageLine},
        {"colour by an unknown column",
         "x,y,t\n1,2,3\n2,3,4\n",
         {"@IN@", "-k", "points", "--color-by", "temp", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: no column named \"temp\" to colour or size by (with -y, an index names one too)\n"},
        {"heatmap without a value column",
         good,
         {"@IN@", "-k", "heatmap", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: -k heatmap needs an x column and two more, y and the value (or --matrix)\n"},
        {"histogram of categories",
         "x,y\na,2\nb,3\n",
         {"@IN@", "-k", "hist2d", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: -k hist2d needs numbers in the x column\n"},
        {"histogram of an empty sample",
         "x,a,b\n1,2,\n2,3,\n",
         {"@IN@", "-k", "hist", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: column \"b\": an empty sample (no numbers)\n"},
        {"box of an empty sample",
         "x,a\n1,\n2,NA\n",
         {"@IN@", "-k", "box", "-x", "x", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: column \"a\": an empty sample (no numbers)\n"},
        {"boxes per category of an empty sample",
         "team,a\nred,\nblue,\n",
         {"@IN@", "-k", "box", "-x", "team", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: column \"a\": an empty sample (no numbers)\n"},
        {"bins that are no count",
         good,
         {"@IN@", "-k", "hist", "--bins", "0", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --bins '0': expected auto or a number of bins from 1 to 4096\n" + kUsageLine},
        {"reference line without a value",
         good,
         {"@IN@", "--hline", ":target", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --hline ':target': expected VALUE[:LABEL], VALUE a number or an ISO date\n" + kUsageLine},
        {"reference line at a text",
         good,
         {"@IN@", "--vline", "soon:launch", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --vline 'soon:launch': expected VALUE[:LABEL], VALUE a number or an ISO date\n" + kUsageLine},
        {"zero width",
         good,
         {"@IN@", "--size", "0x600", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --size '0x600': expected WIDTHxHEIGHT, each 1 to 10000\n" + kUsageLine},
        {"size without height",
         good,
         {"@IN@", "--size=800", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --size '800': expected WIDTHxHEIGHT, each 1 to 10000\n" + kUsageLine},
        {"unknown legend place",
         good,
         {"@IN@", "--legend", "left", "-o", "@OUT@"},
         kUsage,
         "qj_plot: unknown legend place 'left' (auto, none, inside, outside)\n" + kUsageLine},
        {"unknown delimiter",
         good,
         {"@IN@", "--delimiter", "|", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --delimiter '|': expected , ; or tab\n" + kUsageLine},
        {"unknown option",
         good,
         {"@IN@", "--colour", "red", "-o", "@OUT@"},
         kUsage,
         "qj_plot: unknown option --colour\n" + kUsageLine},
        {"option without its value", good, {"@IN@", "-o"}, kUsage, "qj_plot: -o needs a value\n" + kUsageLine},
        {"two inputs",
         good,
         {"@IN@", "@IN@", "-o", "@OUT@"},
         kUsage,
         "qj_plot: more than one input file: @IN@ and @IN@\n" + kUsageLine},
        {"empty column in -y",
         good,
         {"@IN@", "-y", "y,,y", "-o", "@OUT@"},
         kUsage,
         "qj_plot: -y 'y,,y': an empty column name\n" + kUsageLine},
        {"flag with a value",
         good,
         {"@IN@", "--logx=yes", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --logx takes no value\n" + kUsageLine},
        {"two logarithms of y",
         good,
         {"@IN@", "--logy", "--symlogy", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --logy and --symlogy: the y axis takes one of them\n" + kUsageLine},
        {"unknown time zone",
         good,
         {"@IN@", "--tz", "Mars/Olympus_Mons", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --tz: no time zone named 'Mars/Olympus_Mons' in /usr/share/zoneinfo (IANA names such as "
         "Europe/Berlin, America/New_York or UTC)\n" +
             kUsageLine},
        {"reverse flag with a value",
         good,
         {"@IN@", "--reverse-y=1", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --reverse-y takes no value\n" + kUsageLine},
        {"x format without a conversion",
         good,
         {"@IN@", "--xformat", "mm", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --xformat: 'mm': no conversion: a format needs one of %f, %e, %g (as %.1f or %'.0f), "
         "percent, si, or calendar fields such as %Y-%m-%d\n" +
             kUsageLine},
        {"y format with a conversion printf has but labels do not",
         good,
         {"@IN@", "--yformat=%5.2f", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --yformat: '%5.2f': '%5' is not a conversion: numbers take %[']?[.N](f|e|g), dates %Y %m %d %H "
         "%M %S %b %B %a %A %j %y %F %T %R\n" +
             kUsageLine},
        {"y format with two numbers",
         good,
         {"@IN@", "--yformat", "%g to %g", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --yformat: '%g to %g': more than one number conversion: a label shows one number\n" + kUsageLine},
        {"empty y format",
         good,
         {"@IN@", "--yformat=", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --yformat: an empty format; give e.g. %.1f, percent or si\n" + kUsageLine},
        {"x format without its value",
         good,
         {"@IN@", "-o", "@OUT@", "--xformat"},
         kUsage,
         "qj_plot: --xformat needs a value\n" + kUsageLine},
        {"date pattern on numbers",
         good,
         {"@IN@", "--yformat", "%Y", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: --yformat: a date pattern labels calendar axes only: a numeric axis takes %f, %e, %g, "
         "percent or si\n"},
        {"number format on dates",
         "day,y\n2024-01-01,2\n2024-01-02,3\n",
         {"@IN@", "--xformat", "%.1f", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: --xformat: \"day\" holds dates: a calendar axis labels dates: its format is a date pattern "
         "such as %Y-%m-%d\n"},
        {"unknown theme",
         good,
         {"@IN@", "--theme", "night", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --theme: unknown theme 'night' (light, dark, contrast, print, or a theme file)\n" + kUsageLine},
        {"missing theme file",
         good,
         {"@IN@", "--theme=@DIR@/night.theme", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --theme: @DIR@/night.theme: No such file or directory\n" + kUsageLine},
        {"theme file with a bad line",
         good,
         {"@IN@", "--theme", "@DIR@/folder.png/inside", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --theme: @DIR@/folder.png/inside:1: expected \"role = value\", not \"the previous picture\"\n" +
             kUsageLine},
        {"theme that is a folder",
         good,
         {"@IN@", "--theme", "@DIR@/folder.png", "-o", "@OUT@"},
         kUsage,
         "qj_plot: --theme: @DIR@/folder.png: Is a directory\n" + kUsageLine},
        {"negative pie size",
         "item,amount\nRent,1150\nFood,-5\n",
         {"-k", "pie", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: data row 2, column \"amount\": the size -5 is negative; a pie's sizes are 0 or more\n"},
        {"missing pie size",
         "item,amount\nRent,\nFood,5\n",
         {"-k", "pie", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: data row 1, column \"amount\": a pie's size is missing\n"},
        {"pie sizes all zero",
         "item,amount\nRent,0\nFood,0\n",
         {"-k", "pie", "@IN@", "-o", "@OUT@"},
         kData,
         "qj_plot: @IN@: every size in column \"amount\" is 0; a pie needs one above 0\n"},
    };
}

// Edits its own copy of the text, so the row's strings keep their placeholders. Arguments and
// expected messages both go through here with the same folder, which keeps the paths given to the
// program and the paths it should print alike.
std::string Substitute(std::string text, const std::filesystem::path &directory)
{
    // These file names must be the ones the test writes. With the folder /w, @IN@ becomes
    // /w/in.csv, @OUT@ becomes /w/out.png and @DIR@/none becomes /w/none.
    const std::pair<std::string, std::string> names[] = {{"@IN@", (directory / "in.csv").string()},
                                                         {"@OUT@", (directory / "out.png").string()},
                                                         {"@DIR@", directory.string()}};
    for (const auto &[name, value] : names) {
        // A text can hold a placeholder more than once, as the message about two inputs does, so
        // the search repeats until none is left. It resumes behind the inserted path:
        // @IN@/chart.png with the folder /w turns into /w/in.csv/chart.png, and the next search
        // starts at index 9. Resuming at the old index would loop forever if a path contained its
        // own placeholder.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

// The checks are EXPECT, not ASSERT, so a wrong row shows all its differences in status, message
// and files, and the rows behind it still run. The trace with the row's name tells which one
// failed.
TEST(PlotErrors, EachFaultHasItsMessageAndStatusAndThePreviousOutputStays)
{
    // Doubles as the content of folder.png/inside, which one row reads as a theme file. That row's
    // expected message quotes this text, so a new wording has to be repeated there, and it must
    // not have the form "role = value".
    const std::string previous = "the previous picture";
    for (const ErrorCase &item : ErrorCases()) {
        SCOPED_TRACE(item.what);
        // Asked for again on each pass: the listing at the end expects exactly three names, so
        // nothing from an earlier row may remain in the folder.
        const auto directory = QJ_PlotWorkDir("errors");
        const auto input = directory / "in.csv";
        const auto output = directory / "out.png";
        QJ_WriteText(input, item.table);
        // The output path is occupied before the run. A program that opened it for writing and
        // only then met the fault would leave it empty or cut short, and the comparison after the
        // run would show that.
        QJ_WriteText(output, previous);
        std::filesystem::create_directory(directory / "folder.png");
        // Gives the folder some content, so a run that replaced or emptied it is noticed as well.
        QJ_WriteText(directory / "folder.png" / "inside", previous);
        std::vector<std::string> arguments;
        for (const std::string &argument : item.arguments) {
            arguments.push_back(Substitute(argument, directory));
        }
        // Rows with fromStdin hand over in.csv as the source of standard input, so the same
        // written table serves both ways in.
        const QJ_PlotRun run = QJ_RunPlot(arguments, item.fromStdin ? input.string() : std::string());
        EXPECT_EQ(run.status, item.status);
        // The full text is compared, so an additional warning or a missing final newline fails the
        // row too.
        EXPECT_EQ(run.err, Substitute(item.message, directory));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(QJ_ReadText(output), previous);
        EXPECT_EQ(QJ_ReadText(directory / "folder.png" / "inside"), previous);
        // Lists one level only: folder.png counts as a name, and its content is checked above. A
        // temporary file, or a chart.gif created on the way to a failure, would appear as a fourth
        // name.
        std::vector<std::string> left;
        for (const auto &entry : std::filesystem::directory_iterator(directory)) {
            left.push_back(entry.path().filename().string());
        }
        // directory_iterator gives the entries in no specified order, so they are sorted before
        // the comparison with the alphabetical list.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"folder.png", "in.csv", "out.png"})) << "no temporary file is left";
    }
}

// Help and version are the program's output: when standard output cannot take them, that is a failure.
TEST(PlotErrors, HelpOrVersionThatCannotBeWrittenIsAFailure)
{
    for (const char *option : {"--help", "-h", "--version"}) {
        SCOPED_TRACE(option);
        // /dev/full can be opened, but writes to it fail with ENOSPC. Buffered output may show the
        // failure only when it is flushed, so the program passes only if it checks that the text
        // really went out, not just that printing was accepted.
        const QJ_PlotRun run = QJ_RunPlot({option}, QJ_PlotRunSetup{{}, "/dev/full", 0});
        // The command line is correct here, so the status is the one for failed reading or
        // writing, and no usage line follows the message.
        EXPECT_EQ(run.status, kData);
        // Both spellings of help share one message. The std::string makes == compare characters;
        // between two const char pointers it would compare addresses.
        const std::string what = std::string(option) == "--version" ? "version" : "help";
        EXPECT_EQ(run.err, "qj_plot: cannot write the " + what + ": No space left on device\n");
    }
}

// /dev/zero never ends a line: the default record limit (64 MiB) ends the run with the place, in
// memory near the limit (an address-space limit of 512 MiB would stop a reader that kept buffering).
// A sanitized build reserves more address space than that, and keeps the buffers it outgrew in its
// quarantine: there only the peak is bounded, more loosely.
TEST(PlotErrors, EndlessInputWithoutLineEndsEndsAtTheRecordLimit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Zero stands for no address-space limit; the peak check after the run is then the only bound
    // on memory.
    constexpr std::uint64_t kAddressSpace = 0;
    constexpr long kPeakKiB = 640 * 1024;
#else
    // The shift by 20 turns MiB into bytes: 512 << 20 is 536870912, eight times the record limit.
    constexpr std::uint64_t kAddressSpace = std::uint64_t{512} << 20;
    // This is 196608 KiB, or 192 MiB, three times the record limit. A reader that stopped in time
    // but held four copies of the record, 256 MiB, could stay within the address-space limit and
    // would still fail here.
    constexpr long kPeakKiB = 192 * 1024;
#endif
    // Nothing is written to this path first, unlike in the table-driven test, so the last check
    // can ask whether a failed run created a file.
    const auto output = QJ_PlotWorkDir("endless") / "out.png";
    for (const bool fromStdin : {false, true}) {
        SCOPED_TRACE(fromStdin ? "standard input" : "file");
        // The first member of the setup names what feeds standard input; the second, as in the
        // help test, names what takes standard output. The file run leaves both empty and gives
        // /dev/zero as its input argument instead.
        const QJ_PlotRun run =
            fromStdin ? QJ_RunPlot({"-o", output.string()}, QJ_PlotRunSetup{"/dev/zero", {}, kAddressSpace})
                      : QJ_RunPlot({"/dev/zero", "-o", output.string()}, QJ_PlotRunSetup{{}, {}, kAddressSpace});
        EXPECT_EQ(run.status, kData);
        // 64 MiB is 64 * 1024 * 1024 = 67108864 bytes, so column 67108865 is the first byte beyond
        // the limit. The line is still 1, since /dev/zero delivers zero bytes and no newline. Both
        // the place and the size in the text have to follow any change of the program's default
        // record limit.
        EXPECT_EQ(run.err, std::string("qj_plot: ") + (fromStdin ? "<stdin>" : "/dev/zero") +
                               ":1:67108865: record longer than 64 MiB\n");
        EXPECT_LT(run.peakKiB, kPeakKiB) << "the limit is 64 MiB";
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

}  // namespace
