// A line chart from a CSV file of ISO dates and values, on a calendar axis, written as PNG.
// Usage: line_from_csv INPUT.csv OUTPUT.png
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_files.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: line_from_csv INPUT.csv OUTPUT.png\n";
        return 2;
    }
    std::ifstream csv(argv[1]);
    std::vector<double> days, values;
    std::string line;
    std::getline(csv, line);  // the header
    while (std::getline(csv, line)) {
        const QJ_IsoDateTime date = QJ_ParseIsoDateTime(line.substr(0, line.find(',')));
        if (date.ok) {
            days.push_back(date.day);
            values.push_back(std::stod(line.substr(line.find(',') + 1)));
        }
    }

    QJ_Figure figure(800, 400);
    figure.SetTitle("Daily temperature", "2023, one reading a day")
        .SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .SetAxisTitle(QJ_AxisSide::Left, "°C")
        .AddSeries("temperature", days, values, QJ_SeriesKind::Line, {.color = QJ_RED, .lineWidth = 1})
        .SetLegend(QJ_LegendPlace::None);
    const QJ_WriteResult written = QJ_WriteFigure(figure, argv[2]);
    std::cerr << written.Message();
    return written.ok ? 0 : 1;
}
