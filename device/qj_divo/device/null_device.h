// A device context that draws nothing: for measuring the library's own cost, and the stand-in
// for a drawing object that was given no device context.
#pragma once

#include <atomic>
#include <cstddef>

#include "qj_divo/device/device_context.h"

// Draws nothing and reads no point or text. It keeps the current position (MoveTo and LineTo
// move it) and answers the text queries with fixed metrics, so layout code behaves as on a real
// device. The position is held atomically, and selections are dropped rather than kept in the
// device context, so one instance may serve drawing objects on different threads without a data
// race.
class QJ_NullDevice : public QJ_DeviceContext {
public:
    // Text metrics the device reports: line height, and advance width of every byte.
    explicit QJ_NullDevice(int textHeight = 14, int charWidth = 8);

    void SetPixel(int x, int y, unsigned long color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const loc *points, int count) override;
    void Polygon(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    loc CurrentPosition() const override;
    void SelectPen(const QJ_Pen &pen) override;
    void SelectBrush(const QJ_Brush &brush) override;
    void SelectFont(const QJ_Font &font) override;
    void SetTextJustify(int along, int across) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    // Draws nothing and reads no pixel.
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
    int TextHeight() override;
    // length times the width given at construction, saturated at the largest int.
    int TextWidth(const char *text, std::size_t length) override;
    // Keeps the last point as the current position.
    void PolylineTo(const loc *points, int count) override;
    // False: the device only draws (nothing).
    bool ObservesCalls() const override { return false; }

private:
    // The position as one 8-byte aligned value: an atomic of it is lock-free with every compiler
    // (clang with libstdc++ calls libatomic for an atomic of the 4-byte aligned loc).
    struct alignas(8) Position {
        loc point;
    };
    std::atomic<Position> position_;
    const int textHeight_;
    const int charWidth_;
};

// The one null device shared by every drawing object created without a device context.
QJ_NullDevice &QJ_SharedNullDevice();
