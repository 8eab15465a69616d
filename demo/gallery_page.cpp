// The gallery's index page: every picture as PNG with its title and caption, and links to the SVG
// and PDF files.
#include "gallery_page.h"

#include <sstream>

// Assembles the page as one string, first the library's charts and then those of qj_plot, and
// leaves writing it to the caller. Pictures are linked by bare file name, so the page works only
// from the folder that holds them. It does not look whether they exist: the main program builds
// the page even after a failed chart. Names, titles, captions and commands go into the markup
// unchanged.
std::string GalleryPage(const std::vector<GalleryChart> &charts, const std::vector<GalleryPlotChart> &plotCharts)
{
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<title>QJ_divo chart gallery</title>\n<style>\n"
         << "body { font-family: sans-serif; margin: 2em; background: #f4f4f4; color: #222; }\n"
         << "figure { display: inline-block; vertical-align: top; margin: 0 1.5em 2em 0; padding: 1em;"
         << " background: white; box-shadow: 0 1px 3px #999; }\n"
         << "figcaption { max-width: 720px; margin-top: 0.5em; }\n"
         << "img { display: block; max-width: 100%; }\n</style>\n</head>\n<body>\n"
         << "<h1>QJ_divo chart gallery</h1>\n"
         << "<p>Every chart is drawn by the library on the cairo device, as PNG, SVG and PDF.</p>\n";
    for (const GalleryChart &chart : charts) {
        const std::string name = chart.name;
        // The size attributes repeat the size the figure was made with, letting a browser reserve
        // the space before the picture loads.
        page << "<figure id=\"" << name << "\">\n"
             << "<img src=\"" << name << ".png\" width=\"" << chart.width << "\" height=\"" << chart.height
             << "\" alt=\"" << chart.title << "\">\n"
             << "<figcaption><strong>" << chart.title << ".</strong> " << chart.caption << " "
             << "<a href=\"" << name << ".png\">PNG</a> &middot; <a href=\"" << name << ".svg\">SVG</a> &middot; "
             << "<a href=\"" << name << ".pdf\">PDF</a></figcaption>\n</figure>\n";
    }
    // Without plot charts, as when the main program gets just an output folder, the heading is
    // left out and the loop below adds nothing.
    if (!plotCharts.empty()) {
        page << "<h2>From CSV files with qj_plot</h2>\n"
             << "<p>The gallery writes these tables into demo/data and draws each with one qj_plot command.</p>\n";
    }
    for (const GalleryPlotChart &chart : plotCharts) {
        const std::string &name = chart.name;
        // No size attributes here: the chart record carries no width or height, so the browser
        // takes them from the PNG.
        page << "<figure id=\"" << name << "\">\n"
             << "<img src=\"" << name << ".png\" alt=\"" << chart.title << "\">\n"
             << "<figcaption><strong>" << chart.title << ".</strong> <code>" << GalleryPlotCommand(chart)
             << "</code> <a href=\"" << name << ".png\">PNG</a> &middot; <a href=\"" << name
             << ".svg\">SVG</a> &middot; <a href=\"" << name << ".pdf\">PDF</a></figcaption>\n</figure>\n";
    }
    page << "</body>\n</html>\n";
    return page.str();
}
