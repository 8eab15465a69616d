// Parsing qj_view's command line: qj_plot's parser reads every option the two share.
#include "viewer_options.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "qj_divo/csv/qj_csv.h"

// Splits the command line between the viewer and qj_plot. QJ_ParseViewerCommand takes out the
// options only the viewer knows, passes the others in their order to QJ_ParsePlotCommand, and then
// refuses results that one window cannot show. The first problem found ends the parse with its
// text in error and ok still false. The usage and help texts here are printed by main, and
// QJ_ViewerTitle shortens an input's name for the window title and for messages.
const char *const QJ_VIEW_USAGE = "usage: qj_view [OPTIONS] [FILE] (qj_view --help for more)";

// A raw string, printed as it stands: line breaks and indentation reach the terminal unchanged,
// and a closing parenthesis followed by a double quote would end it early. An option added to the
// parser below has to be described here by hand.
const char *const QJ_VIEW_HELP = R"(usage: qj_view [OPTIONS] [FILE]

Shows the chart of a CSV table in a window, with zoom and pan. FILE is '-' or absent for standard
input. The table is read as qj_plot reads it, and every option of qj_plot but -o applies:
  -k, --kind KIND, -x, --x COLUMN, -y, --y COLUMNS, --size WIDTHxHEIGHT (the first window size),
  --title TEXT, --xlabel TEXT, --ylabel TEXT, --logx, --logy, --symlogy, --reverse-x, --reverse-y,
  --tz ZONE, --xformat FMT, --yformat FMT, --legend WHERE, --delimiter CHAR,
  --no-header, --aliased, --labels, --theme NAME|FILE, --matrix, --bins N|auto, --color-by COLUMN,
  --size-by COLUMN, --cmap NAME, --clim LOW,HIGH, --colorbar WHERE, --logc, -h, --help, --version
  (qj_plot --help explains each).
                              qj_view -k pie -x item -y amount budget.csv
                              qj_view -k hbars --labels -x route journeys.csv
                              qj_view -k hstacked -x team hours.csv
And:
      --save-on-start PATH  write the first frame to PATH (.png, .svg or .pdf) without a dialog.
                              qj_view --save-on-start first.png data.csv
      --follow              show the rows appended to FILE while it is being written (a log):
                              the new lines are read ten times a second, a line once it ends;
                              a zoomed view stays where it is unless its right edge showed the
                              newest row, then it moves on with the data. Not for standard input.

In the window:
  wheel                 zoom about the pointer (with Shift: x only; with Ctrl: y only)
  left button drag      move the view with the pointer
  right button drag     zoom to the rectangle
  arrow keys            move the view a tenth of its span that way
  +, -                  zoom in, out about the centre
  double click, r       the whole data again
  hovering a point      a tooltip with the series' name and the point's x and y
  click a legend entry  hide that series or show it again (the axes fit the shown series
                          unless the view was zoomed or moved)
  c                     a crosshair through the pointer, on or off
  s                     save the view (.png, .svg or .pdf) through a file dialog
  q, closing the window quit
The status line shows the data coordinates under the pointer on its left and, on its right, the
outcome of the last save or why a zoom or move was refused (the zoom limit, where the tick labels
could no longer tell ticks apart, or the ends of the calendar).

Exit status: 0 when the window was closed; 1 when the data cannot be read or the first frame cannot
be saved; 2 for a usage error.
)";

namespace {

bool IsOutputOption(std::string_view argument)
{
    // Covers the separate and the joined spellings: "-o", "-ochart.png", "--output" and
    // "--output=chart.png". A longer name such as "--outputs" does not match and is left to the
    // shared parser.
    return argument == "-o" || argument == "--output" || argument.starts_with("--output=") ||
           (argument.starts_with("-o") && argument.size() > 2);
}

bool HasPictureExtension(std::string path)
{
    // Works on its own copy, so the path keeps its case for writing while "Chart.PNG" passes. The
    // lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.ends_with(".png") || path.ends_with(".svg") || path.ends_with(".pdf");
}

}  // namespace

QJ_ViewerCommand QJ_ParseViewerCommand(const std::vector<std::string> &arguments)
{
    QJ_ViewerCommand command;
    std::vector<std::string> shared;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            // The "--" is copied along with what follows it, and the loop ends: a "--follow"
            // behind it is not taken as the viewer's option but reaches the shared parser as
            // written.
            shared.insert(shared.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
            break;
        }
        if (IsOutputOption(argument)) {
            command.error =
                "qj_view shows the chart in a window and takes no -o; --save-on-start PATH writes "
                "the first frame";
            return command;
        }
        if (argument == "--follow") {
            command.follow = true;
            continue;
        }
        if (argument == "--save-on-start" || argument.starts_with("--save-on-start=")) {
            // Tells "--save-on-start=PATH" from "--save-on-start PATH". Only the second form needs
            // a further argument, and the check below keeps ++i within the list.
            const bool joined = argument.size() > std::string_view("--save-on-start").size();
            if (!joined && i + 1 == arguments.size()) {
                command.error = "--save-on-start needs a PATH";
                return command;
            }
            // Cuts at the first '=', so "--save-on-start=a=b.png" gives "a=b.png". In the separate
            // form ++i also steps over the path, which would otherwise be passed on as an argument
            // of qj_plot. An empty joined path is refused by the extension check.
            command.saveOnStart = joined ? std::string(argument.substr(argument.find('=') + 1)) : arguments[++i];
            if (!HasPictureExtension(command.saveOnStart)) {
                command.error = "save-on-start " + command.saveOnStart + ": the name must end in .png, .svg or .pdf";
                return command;
            }
            continue;
        }
        shared.push_back(arguments[i]);
    }
    // qj_plot's parser insists on an output, which a window has none of: it is given one that is
    // never written.
    shared.insert(shared.begin(), {"-o", "window.png"});
    const QJ_PlotCommand plot = QJ_ParsePlotCommand(shared);
    if (!plot.ok) {
        command.error = plot.error;
        return command;
    }
    // Both options are valid for the shared parser, so they can only be refused after it. If both
    // are given, the message names --panels.
    if (plot.options.panels || !plot.options.facet.empty()) {
        command.error = std::string(plot.options.panels ? "--panels" : "--facet") +
                        ": the viewer shows one chart; qj_plot draws panels";
        return command;
    }
    command.plot = plot.options;
    command.plot.outputs.clear();
    // Checked after the shared parse, which is what finds the input; --follow may therefore stand
    // before or after FILE.
    if (command.follow && command.plot.input == "-") {
        command.error = "--follow needs a FILE: standard input cannot be read again";
        return command;
    }
    // The only place that sets ok: every return above leaves it false with error filled in.
    command.ok = true;
    return command;
}

std::string QJ_ViewerTitle(const std::string &input)
{
    if (input == "-") {
        return std::string(QJ_CSV_STDIN_NAME);
    }
    // "logs/may/run.csv" gives "run.csv", and a name without a slash is answered whole.
    const auto slash = input.find_last_of('/');
    return slash == std::string::npos ? input : input.substr(slash + 1);
}
