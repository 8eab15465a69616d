// An outside program built against the installed package: writes a figure as PNG and SVG through
// the figure files library and checks both files were written.
// Usage: write_figure OUTPUT_STEM
#include <cstdio>
#include <string>

#include "qj_divo/figure/qj_figure_files.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_figure OUTPUT_STEM\n");
        return 2;
    }
    QJ_Figure figure(320, 240);
    figure.SetTitle("Packaged").SetCategories({"a", "b", "c"}).AddSeries("bars", {3, -1, 4}, QJ_SeriesKind::Bars);
    const std::string stem = argv[1];
    const QJ_WriteResult result = QJ_WriteFigure(figure, {stem + ".png", stem + ".svg"});
    if (!result.ok) {
        std::fprintf(stderr, "write_figure: %s", result.Message().c_str());
        return 1;
    }
    return 0;
}
