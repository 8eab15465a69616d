// Direct writing into the pixels of the image a QPainter paints on, for boxes of whole pixels in
// one opaque colour.
#pragma once

#include <cstdint>

#include "qj_divo/device/pixel_box.h"

class QImage;
class QPainter;

// The pixels of a painter's target, when the device may write them itself: the painter paints
// with the raster engine into a QImage (the image itself, or the backing store of a widget) of
// format RGB32, ARGB32 or ARGB32_Premultiplied, with the SourceOver composition mode, full opacity,
// a transformation that moves by whole pixels only, and clips (the painter's and the system's)
// that are one rectangle each. Qt then paints a box of whole pixels in an opaque colour by writing
// that colour into the box's pixels inside the clips, and so does Fill, without a paint call.
// Qt's raster engine paints straight into the image's memory, so writes between its calls keep
// their order with what it paints.
class QJ_QtRaster {
public:
    // Reads the painter's state; Usable tells whether direct writing is possible.
    void Bind(QPainter *painter);
    bool Usable() const { return bits_ != nullptr; }
    // Paints the box, as far as it lies inside the clips, in a COLORREF (0x00BBGGRR). Only when
    // Usable.
    void Fill(const QJ_PixelBox &box, unsigned long color);

private:
    unsigned char *bits_ = nullptr;
    long long stride_ = 0;
    // Image pixel of user pixel (x, y): (x + shiftX_, y + shiftY_).
    long long shiftX_ = 0;
    long long shiftY_ = 0;
    // The clip in user pixels, inclusive.
    QJ_PixelBox clip_;
};
