// The example widget run as a user runs it, on the offscreen platform: its picture fills the
// widget at whatever size the widget has.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "qt_compare_support.h"

namespace {

struct Extent {
    int left, right, top, bottom;
};

// Where the blue series lies in the picture.
Extent BlueExtent(const QImage &image)
{
    Extent extent = {image.width(), -1, image.height(), -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qBlue(p) > 170 && qRed(p) < 110 && qGreen(p) < 110) {
                extent = {std::min(extent.left, x), std::max(extent.right, x), std::min(extent.top, y),
                          std::max(extent.bottom, y)};
            }
        }
    }
    return extent;
}

// The example's picture at width x height, rendered by the program as a user runs it; widget is
// "" for the chart widget, "--figure " for the figure widget, "--view " for the zoomable view's
// window. A null image when it fails.
QImage Screenshot(const std::string &widget, int width, int height)
{
    const std::string name = widget.empty() ? std::string() : widget.substr(2, widget.size() - 3) + "_";
    const std::string file =
        OutputPath("qt_example_" + name + std::to_string(width) + "x" + std::to_string(height) + ".png");
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + QJ_QT_EXAMPLE_PROGRAM + "' " + widget +
                                "--screenshot '" + file + "' " + std::to_string(width) + " " + std::to_string(height);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const QImage picture(QString::fromStdString(file));
    EXPECT_EQ(picture.size(), QSize(width, height)) << command;
    return picture.size() == QSize(width, height) ? picture : QImage();
}

TEST(QtExample, TheWidgetDrawsTheChartAtEverySize)
{
    for (const auto &[width, height] : {std::pair{720, 480}, std::pair{400, 300}}) {
        const QImage picture = Screenshot("", width, height);
        ASSERT_FALSE(picture.isNull());
        // The plot area runs from column 70 to width - 30: the series crosses all of it, and
        // rises and falls over more than a third of the height.
        const Extent blue = BlueExtent(picture);
        EXPECT_LE(blue.left, 75) << "at " << width << " x " << height;
        EXPECT_GE(blue.right, width - 40);
        EXPECT_GT(blue.bottom - blue.top, height / 3);
        EXPECT_EQ(picture.pixel(width - 5, height - 5), 0xFFFFFFFF) << "white beyond the chart";
    }
}

// The example's figure widget: the figure lays itself out for the widget, so its blue line spans
// most of the width at every size, with the title's text above it and white in the corners.
TEST(QtExample, TheFigureWidgetLaysTheFigureOutAtEverySize)
{
    for (const auto &[width, height] : {std::pair{720, 480}, std::pair{360, 240}}) {
        const QImage picture = Screenshot("--figure ", width, height);
        ASSERT_FALSE(picture.isNull());
        const Extent blue = BlueExtent(picture);
        EXPECT_GT(blue.right - blue.left, width * 2 / 3) << "at " << width << " x " << height;
        EXPECT_GT(blue.bottom - blue.top, height / 4);
        int darkAboveTheLine = 0;
        for (int y = 0; y < blue.top; ++y) {
            for (int x = width / 3; x < width * 2 / 3; ++x) {
                darkAboveTheLine += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(darkAboveTheLine, 20) << "the title above the plot";
        EXPECT_EQ(picture.pixel(2, height - 3), 0xFFFFFFFF) << "the figure's white background";
    }
}

// The example's zoomable view: the figure widget fills the window above a status line of the
// window's own colour, the figure laid out for the widget's share of the window.
TEST(QtExample, TheViewWindowShowsTheFigureAboveItsStatusLine)
{
    for (const auto &[width, height] : {std::pair{720, 480}, std::pair{400, 300}}) {
        const QImage picture = Screenshot("--view ", width, height);
        ASSERT_FALSE(picture.isNull());
        const Extent blue = BlueExtent(picture);
        EXPECT_GT(blue.right - blue.left, width * 2 / 3) << "at " << width << " x " << height;
        // The figure's white background reaches down to the status line, which is not white.
        int figureBottom = height - 1;
        while (figureBottom > 0 && picture.pixel(2, figureBottom) != 0xFFFFFFFF) {
            --figureBottom;
        }
        EXPECT_GT(figureBottom, height - 40);
        EXPECT_LT(figureBottom, height - 10);
        EXPECT_LT(blue.bottom, figureBottom);
    }
}

}  // namespace
