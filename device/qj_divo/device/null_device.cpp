// The null device: keeps the current position, draws nothing.
#include "qj_divo/device/null_device.h"

QJ_NullDevice::QJ_NullDevice(int textHeight, int charWidth)
    : position_(Position{}), textHeight_(textHeight), charWidth_(charWidth)
{
}

void QJ_NullDevice::SetPixel(int, int, unsigned long) {}

void QJ_NullDevice::MoveTo(int x, int y)
{
    // The point is stored as one atomic value, so a concurrent reader never sees x from one move
    // with y from another. Relaxed order suffices for that, but it orders no other memory.
    position_.store(Position{loc(x, y)}, std::memory_order_relaxed);
}

void QJ_NullDevice::LineTo(int x, int y)
{
    position_.store(Position{loc(x, y)}, std::memory_order_relaxed);
}

void QJ_NullDevice::PolylineTo(const loc *points, int count)
{
    // A null array or a count of 0 or less leaves the position where it was.
    if (points != nullptr && count > 0) {
        position_.store(Position{points[count - 1]}, std::memory_order_relaxed);
    }
}

// Unlike PolylineTo, these calls leave the current position alone.
void QJ_NullDevice::Polyline(const loc *, int) {}
void QJ_NullDevice::Polygon(const loc *, int) {}
void QJ_NullDevice::PolyPolygon(const loc *, const int *, int) {}
void QJ_NullDevice::PolyBezier(const loc *, int) {}

loc QJ_NullDevice::CurrentPosition() const
{
    return position_.load(std::memory_order_relaxed).point;
}

void QJ_NullDevice::SelectPen(const QJ_Pen &) {}
void QJ_NullDevice::SelectBrush(const QJ_Brush &) {}
void QJ_NullDevice::SelectFont(const QJ_Font &) {}
void QJ_NullDevice::SetTextJustify(int, int) {}
void QJ_NullDevice::TextOut(int, int, const char *, std::size_t) {}
void QJ_NullDevice::DrawImage(int, int, int, int, const QJ_ImageView &) {}

int QJ_NullDevice::TextHeight()
{
    // SelectFont discards its font, so the height given at construction holds whatever font is
    // selected.
    return textHeight_;
}

int QJ_NullDevice::TextWidth(const char *text, std::size_t length)
{
    return QJ_FixedTextWidth(text, length, charWidth_);
}

QJ_NullDevice &QJ_SharedNullDevice()
{
    // Built on the first call, with initialisation that is thread-safe by the language. Every
    // caller gets this one object, so a MoveTo by one changes the CurrentPosition another reads.
    static QJ_NullDevice device;
    return device;
}
