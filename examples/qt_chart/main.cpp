// A window with a chart that follows its size. With --screenshot FILE [WIDTH HEIGHT] it renders
// the widget at that size (720 x 480 unless given) into a PNG file and exits, which works on
// Qt's offscreen platform too.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chart_widget.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ChartWidget widget;
    widget.setWindowTitle("qj_divo chart");
    widget.resize(720, 480);
    if (argc >= 3 && std::strcmp(argv[1], "--screenshot") == 0) {
        if (argc >= 5) {
            widget.resize(std::atoi(argv[3]), std::atoi(argv[4]));
        }
        if (!widget.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "could not write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    widget.show();
    return application.exec();
}
