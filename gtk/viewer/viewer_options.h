// The command line of qj_view.
#pragma once

#include <string>

struct QJ_ViewerOptions {
    std::string file = {};
    std::string saveOnStart = {};  // writes the first frame here, without a dialog
    int width = 800;               // the first size of the chart, in pixels
    int height = 600;
};

struct QJ_ViewerParse {
    bool ok = false;
    bool help = false;
    std::string error = {};
    QJ_ViewerOptions options = {};
};

QJ_ViewerParse QJ_ParseViewerOptions(int argc, char **argv);
std::string QJ_ViewerUsage();
// The window title for a file: its name without the folders.
std::string QJ_FileTitle(const std::string &path);
