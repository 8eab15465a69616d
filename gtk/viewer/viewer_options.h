// The command line of qj_view: the options of qj_plot but -o, --save-on-start and --follow.
#pragma once

#include <string>
#include <vector>

#include "plot_options.h"

struct QJ_ViewerCommand {
    bool ok = false;
    std::string error = {};  // a usage error: one line, without the program's name
    QJ_PlotOptions plot = {};
    std::string saveOnStart = {};  // writes the first frame here (.png, .svg, .pdf), no dialog
    bool follow = false;           // shows the rows appended to the file while it runs
};

// Reads the arguments after the program's name.
QJ_ViewerCommand QJ_ParseViewerCommand(const std::vector<std::string> &arguments);

extern const char *const QJ_VIEW_USAGE;
extern const char *const QJ_VIEW_HELP;

// The window title for an input: its file name without the folders.
std::string QJ_ViewerTitle(const std::string &input);
