// The data of qj_view: a CSV file read into the scene the window shows.
#pragma once

#include <memory>
#include <string>

#include "qj_divo/gtk/qj_view_scene.h"
#include "viewer_options.h"

struct QJ_ViewerData {
    bool ok = false;
    std::string error = {};
    std::unique_ptr<QJ_ViewScene> scene;
};

// The first column is x, every further column a line series; a first row that is not all numbers
// names the series. Fields that are not numbers are missing points.
QJ_ViewerData QJ_LoadViewerData(const QJ_ViewerOptions &options);
