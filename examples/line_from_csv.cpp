// A line chart from a CSV file of ISO dates and values, on a calendar axis, written as PNG.
// Usage: line_from_csv INPUT.csv OUTPUT.png
#include <iostream>

#include "qj_divo/csv/qj_csv.h"
#include "qj_divo/figure/qj_figure_files.h"

// Exits with 2 for a wrong number of arguments, 1 when reading, checking or writing fails, and 0
// once the chart is written.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: line_from_csv INPUT.csv OUTPUT.png\n";
        return 2;
    }
    const QJ_CsvTable table = QJ_ReadCsv(argv[1]);
    if (!table.ok) {
        std::cerr << table.error << "\n";
        return 1;
    }
    // Checked before any values are fetched, so the code below can rely on dates in one column and
    // numbers in the other.
    if (table.Kind("date") != QJ_CsvColumnKind::Date || !table.Has("temperature") ||
        table.Kind("temperature") != QJ_CsvColumnKind::Number) {
        std::cerr << argv[1] << ": needs a column \"date\" of dates and a column \"temperature\" of numbers\n";
        return 1;
    }
    // References into the table, which must outlive their use here.
    const std::vector<double> &days = table.Values("date");
    const std::vector<double> &values = table.Values("temperature");

    QJ_Figure figure(800, 400);
    figure.SetTitle("Daily temperature", "2023, one reading a day")
        .SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .SetAxisTitle(QJ_AxisSide::Left, "°C")
        .AddSeries("temperature", days, values, QJ_SeriesKind::Line, {.color = QJ_RED, .lineWidth = 1})
        .SetLegend(QJ_LegendPlace::None);
    const QJ_WriteResult written = QJ_WriteFigure(figure, argv[2]);
    // Printed whether or not the write succeeded; only written.ok decides the exit code.
    std::cerr << written.Message();
    return written.ok ? 0 : 1;
}
