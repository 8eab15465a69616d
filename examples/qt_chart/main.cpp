// A window with a chart that follows its size: the low-level chart calls, with --figure a figure
// (title, axis titles, legend), or with --view the figure in the zoomable figure widget (wheel,
// drags, keys) above a status line. With --screenshot FILE [WIDTH HEIGHT] it renders the window at
// that size (720 x 480 unless given) into a PNG file and exits, which works on Qt's offscreen
// platform too.
#include <QApplication>
#include <QPixmap>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "chart_widget.h"
#include "figure_widget.h"
#include "view_window.h"

namespace {

QJ_Figure WavesFigure()
{
    std::vector<double> x, damped, wave;
    for (int i = 0; i < 200; ++i) {
        x.push_back(i * 0.06);
        damped.push_back(3.2 * std::exp(-x.back() / 4) * std::cos(1.3 * x.back()));
        wave.push_back(1.4 * std::sin(0.7 * x.back()) - 0.5);
    }
    QJ_Figure figure;
    figure.SetTitle("Two waves")
        .SetAxisTitle(QJ_AxisSide::Bottom, "time (s)")
        .AddSeries("damped cosine", x, damped, QJ_SeriesKind::Line, {.color = QJ_BLUE})
        .AddSeries("shifted sine", x, wave, QJ_SeriesKind::Line, {.color = QJ_RED});
    return figure;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int first = 1;
    std::unique_ptr<QWidget> widget;
    if (argc > first && std::strcmp(argv[first], "--figure") == 0) {
        widget = std::make_unique<FigureWidget>(WavesFigure());
        ++first;
    } else if (argc > first && std::strcmp(argv[first], "--view") == 0) {
        widget = std::make_unique<ViewWindow>(WavesFigure());
        ++first;
    } else {
        widget = std::make_unique<ChartWidget>();
    }
    widget->setWindowTitle("qj_divo chart");
    widget->resize(720, 480);
    if (argc >= first + 2 && std::strcmp(argv[first], "--screenshot") == 0) {
        if (argc >= first + 4) {
            widget->resize(std::atoi(argv[first + 2]), std::atoi(argv[first + 3]));
        }
        if (!widget->grab().save(QString::fromLocal8Bit(argv[first + 1]), "PNG")) {
            std::fprintf(stderr, "could not write %s\n", argv[first + 1]);
            return 1;
        }
        return 0;
    }
    widget->show();
    return application.exec();
}
