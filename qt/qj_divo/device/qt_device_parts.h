// The parts of the Qt device that stay inside the library: the cairo context over the painter's
// image and the device that draws there, or the device that draws through QPainter.
#pragma once

#include <optional>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/qt_cairo_target.h"
#include "qj_divo/device/qt_painter_device.h"

// Exactly one of the devices is there once the Qt device is made. The target comes first, so
// that the devices, which draw on it, are gone before it.
struct QJ_QtDeviceParts {
    QJ_QtCairoTarget target;
    std::optional<QJ_CairoDevice> cairo;
    std::optional<QJ_QtPainterDevice> painter;
};
