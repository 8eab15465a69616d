// The gallery's index page.
#pragma once

#include <string>

#include "gallery.h"
#include "gallery_csv.h"

// The HTML page that shows every picture as PNG, with links to its SVG and PDF files; the charts
// qj_plot drew from CSV tables follow, each with its command line.
std::string GalleryPage(const std::vector<GalleryChart> &charts, const std::vector<GalleryPlotChart> &plotCharts = {});
