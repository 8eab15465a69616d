// A compact recording of a drawing that measures text as the cairo device does: a figure written
// to several outputs may be drawn on it once and replayed on each, laid out as each output would
// draw it.
//
// QJ_RecordingDevice keeps every call as an object of its own, which suits tests; a figure of a
// million points makes millions of calls, so this recording keeps them in one flat stream of ints
// instead (no allocation per call once the stream has grown) and replays them in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/image.h"

class QJ_CairoMeasuredRecording : public QJ_DeviceContext {
public:
    QJ_CairoMeasuredRecording();

    void Polyline(const loc *points, int count) override;
    void Polygon(const loc *points, int count) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    void SetPixel(int x, int y, unsigned long color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void PolylineTo(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    // Keeps a copy of the pixels, replayed as one DrawImage.
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
    void SelectPen(const QJ_Pen &pen) override;
    void SelectBrush(const QJ_Brush &brush) override;
    void SelectFont(const QJ_Font &font) override;
    void SetTextJustify(int along, int across) override;
    int TextHeight() override;
    int TextWidth(const char *text, std::size_t length) override;
    // Only the picture depends on the calls: callers may leave out what changes nothing.
    bool ObservesCalls() const override { return false; }

    // Plays the recorded calls on the target in order (measurements are not replayed).
    void Replay(QJ_DeviceContext &target) const;

private:
    enum class Op : std::int32_t {
        SetPixel,
        MoveTo,
        LineTo,
        Polyline,
        PolylineTo,
        Polygon,
        PolyPolygon,
        PolyBezier,
        Pen,
        Brush,
        Font,
        Justify,
        Text,
        Image
    };
    void Push(Op op) { stream_.push_back(static_cast<std::int32_t>(op)); }
    void PushPoints(Op op, const loc *points, int count);

    std::vector<std::int32_t> stream_;
    std::vector<std::string> texts_;
    std::vector<QJ_Font> fonts_;
    std::vector<QJ_Image> images_;
    QJ_CairoOutput measure_;
};
