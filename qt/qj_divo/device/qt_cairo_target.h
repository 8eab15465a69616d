// A cairo context over the pixels of the QImage a QPainter paints into, clipped and translated as
// the painter is, so that the cairo device can draw there with its own pixels.
#pragma once

#include <cairo.h>

class QPainter;

// The painter qualifies when it paints with Qt's raster engine into a QImage (the image itself,
// or the backing store of a widget) of format RGB32 or ARGB32_Premultiplied (cairo's ARGB32: the
// device paints opaque colours only, so an RGB32 image stays opaque) or RGB16 (cairo's RGB16_565),
// with the SourceOver composition mode, full opacity, a transformation that moves by whole pixels
// only, and a clip of whole pixels (any region; a clip path only when its edges all run along
// pixel rows and columns). The context then draws where the painter would: inside the image,
// the system clip and the painter's clip, with user coordinates the painter's.
//
// Qt's raster engine paints straight into the image's memory, as cairo does, so the two keep the
// order of their drawing as long as each is told when the other has drawn: Flush before the
// painter draws again, Bind again after.
class QJ_QtCairoTarget {
public:
    QJ_QtCairoTarget() = default;
    QJ_QtCairoTarget(const QJ_QtCairoTarget &) = delete;
    QJ_QtCairoTarget &operator=(const QJ_QtCairoTarget &) = delete;
    ~QJ_QtCairoTarget();

    // Reads the painter's state; false, with no context, when it does not qualify. The context
    // stays the same one when the image is the same: its clip and transformation are set again
    // and its surface is told that its pixels may have changed.
    bool Bind(QPainter *painter);
    cairo_t *Context() const { return context_; }
    // Hands the pixels over to the painter.
    void Flush();

private:
    void Release();

    cairo_surface_t *surface_ = nullptr;
    cairo_t *context_ = nullptr;
    unsigned char *bits_ = nullptr;
};
