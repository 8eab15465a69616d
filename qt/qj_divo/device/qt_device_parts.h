// The parts of the Qt device that stay inside the library: its Qt objects, the rasteriser and the
// buffers that keep their capacity from one call to the next.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/qt_raster.h"
#include "qj_divo/device/qt_spans.h"
#include "qj_divo/device/qt_stroke_outline.h"

// One piece of a path cut to the area around the visible one.
struct QJ_QtPathPiece {
    enum class Kind { Move, Line, Curve } kind;
    QJ_PointD p[3];
};

struct QJ_QtDeviceParts {
    QFont font;
    std::optional<QFontMetricsF> metrics;

    QJ_QtRaster raster;  // the image's pixels, when boxes may be written into them
    std::vector<QRect> boxes;

    // The figure being filled: its contours for QPainter, or its spans when aliased.
    std::vector<QJ_PointD> clipped;
    std::vector<QJ_PointD> clipScratch;
    std::vector<QJ_PointD> figure;
    std::vector<int> figureCounts;
    QJ_SpanRasterizer spans;
    QJ_StrokeOutline outline;
    std::vector<QJ_QtPathPiece> pieces;
    QImage hatchTiles[6];
    unsigned long hatchColors[6] = {};

    std::string utf8;
};
