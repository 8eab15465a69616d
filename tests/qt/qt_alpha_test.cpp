// Translucent pens and brushes on the Qt device, both ways: through the cairo device on an RGB32
// image, through QPainter on an RGB888 image; aliased and smooth.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "qj_divo/device/qt_device.h"
#include "support/alpha_scene.h"

namespace {

using namespace qj_test;

TEST(QtAlpha, HalfOpaqueRedOverWhiteIsPinkEitherWay)
{
    // The image format selects the drawing path, and each path is run with and without smoothing.
    const struct {
        const char *name;
        QImage::Format format;
        QJ_QtAntialias antialias;
        bool throughCairo;
    } cases[] = {
        {"RGB32, through cairo, aliased", QImage::Format_RGB32, QJ_QtAntialias::None, true},
        {"RGB32, through cairo, smooth", QImage::Format_RGB32, QJ_QtAntialias::Default, true},
        {"RGB888, through QPainter, aliased", QImage::Format_RGB888, QJ_QtAntialias::None, false},
        {"RGB888, through QPainter, smooth", QImage::Format_RGB888, QJ_QtAntialias::Default, false},
    };
    for (const auto &c : cases) {
        QImage image(alphaSceneWidth, alphaSceneHeight, c.format);
        // A new QImage has uninitialized pixels, and the scene needs white beneath its translucent
        // colours.
        image.fill(Qt::white);
        {
            // The inner block destroys the device first and then the painter, so drawing has ended
            // before the pixels are read.
            QPainter painter(&image);
            QJ_QtDevice device(&painter, c.antialias);
            // Should the device take the other path, the case would test the wrong code, so it
            // stops here.
            ASSERT_EQ(device.ThroughCairo(), c.throughCairo) << c.name;
            DrawAlphaScene(device);
        }
        const std::vector<std::string> faults = AlphaSceneFaults(
            [&](int x, int y, int &r, int &g, int &b) {
                const QColor pixel = image.pixelColor(x, y);
                r = pixel.red();
                g = pixel.green();
                b = pixel.blue();
            },
            c.name);
        // ADD_FAILURE does not end the test, so all faults of all four cases are reported in one
        // run.
        for (const std::string &fault : faults) {
            ADD_FAILURE() << fault;
        }
    }
}

}  // namespace
