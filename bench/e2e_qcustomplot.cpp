// qj_e2e_qcustomplot KIND DATA OUTPUT.png: draws one workload with QCustomPlot (Qt 6, offscreen) from
// the float64 rows that qj_bench_data wrote and prints the time of drawing and writing the PNG as
// "QJ_TIME_MS <ms>": from after the data is read (the application object made before it) to the
// PNG written, so the time holds making the 800 x 600 widget, setData and savePng. KIND is line,
// scatter, bars or stacked; the chart is the one the other tools draw: the same plot area, the
// data's ranges (x from 0 to the category count for bars), the same colours, antialiased as
// QCustomPlot draws by default.
#include <qcustomplot.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "peer_rows.h"

namespace {

constexpr int width = 800;
constexpr int height = 600;
// The plot area of our charts: columns 70 to 780, rows 20 to 560.
constexpr int plotLeft = 70;
constexpr int plotTop = 20;
constexpr int plotRight = 781;
constexpr int plotBottom = 561;
constexpr int seriesCount = 3;
constexpr double squareSize = 6;
constexpr double groupWidth = 0.8;

const QColor seriesColors[seriesCount] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};

// The workload's columns, as QCustomPlot takes data: x and y, or the category centres and the three
// series. The rows are let go once split, so that the process holds the data once before drawing.
std::vector<QVector<double>> ReadColumns(const std::string &kind, const char *path)
{
    const std::vector<double> rows = ReadRows(path);
    const std::size_t columns = kind == "line" || kind == "scatter" ? 2 : 1 + seriesCount;
    const std::size_t count = rows.size() / columns;
    std::vector<QVector<double>> result(columns, QVector<double>(static_cast<qsizetype>(count)));
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t c = 0; c < columns; ++c) {
            result[c][static_cast<qsizetype>(i)] = rows[i * columns + c];
        }
    }
    return result;
}

void Draw(QCustomPlot &plot, const std::string &kind, const std::vector<QVector<double>> &columns)
{
    plot.axisRect()->setAutoMargins(QCP::msNone);
    plot.axisRect()->setMargins(QMargins(plotLeft, plotTop, width - plotRight, height - plotBottom));
    if (kind == "line" || kind == "scatter") {
        QCPGraph *graph = plot.addGraph();
        graph->setPen(QPen(seriesColors[0], 1));
        if (kind == "line") {
            graph->setData(columns[0], columns[1], true);
        } else {
            graph->setLineStyle(QCPGraph::lsNone);
            graph->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(Qt::NoPen), QBrush(seriesColors[0]), squareSize));
            graph->setData(columns[0], columns[1]);
        }
        plot.rescaleAxes();
        return;
    }
    const bool stacked = kind == "stacked";
    QCPBarsGroup *group = stacked ? nullptr : new QCPBarsGroup(&plot);
    if (group != nullptr) {
        group->setSpacingType(QCPBarsGroup::stAbsolute);
        group->setSpacing(0);
    }
    QCPBars *below = nullptr;
    for (int s = 0; s < seriesCount; ++s) {
        // The plot owns its plottables.
        auto *bars = new QCPBars(plot.xAxis, plot.yAxis);
        bars->setWidth(stacked ? groupWidth : groupWidth / seriesCount);
        bars->setPen(Qt::NoPen);
        bars->setBrush(seriesColors[s]);
        bars->setData(columns[0], columns[1 + static_cast<std::size_t>(s)], true);
        if (group != nullptr) {
            bars->setBarsGroup(group);
        } else if (below != nullptr) {
            bars->moveAbove(below);
        }
        below = bars;
    }
    plot.rescaleAxes();
    plot.xAxis->setRange(0, static_cast<double>(columns[0].size()));
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: qj_e2e_qcustomplot KIND DATA OUTPUT.png\n");
        return 2;
    }
    // No display: draw on Qt's offscreen platform unless the caller chose another.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const std::string kind = argv[1];
    if (kind != "line" && kind != "scatter" && kind != "bars" && kind != "stacked") {
        std::fprintf(stderr, "qj_e2e_qcustomplot: no chart kind %s\n", argv[1]);
        return 2;
    }
    const std::vector<QVector<double>> columns = ReadColumns(kind, argv[2]);
    if (columns[0].isEmpty()) {
        std::fprintf(stderr, "qj_e2e_qcustomplot: no data in %s\n", argv[2]);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    QCustomPlot plot;
    plot.resize(width, height);
    Draw(plot, kind, columns);
    const bool written = plot.savePng(QString::fromLocal8Bit(argv[3]), width, height);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!written) {
        std::fprintf(stderr, "qj_e2e_qcustomplot: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("QJ_TIME_MS %.3f\n", elapsed.count());
    return 0;
}
