// The device a panel of a grid draws on: every call passed on to the grid's device moved by the
// panel's top left corner, so a figure laid out from (0, 0) draws in its cell.
#pragma once

#include <vector>

#include "qj_divo/device/device_context.h"

namespace qj_figure {

class PanelDevice : public QJ_DeviceContext {
public:
    PanelDevice(QJ_DeviceContext &target, int left, int top);

    void Polyline(const loc *points, int count) override;
    void Polygon(const loc *points, int count) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    void SetPixel(int x, int y, unsigned long color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void PolylineTo(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
    loc CurrentPosition() const override;
    void SelectPen(const QJ_Pen &pen) override;
    void SelectBrush(const QJ_Brush &brush) override;
    void SelectFont(const QJ_Font &font) override;
    void SetTextJustify(int along, int across) override;
    int TextHeight() override { return target_.TextHeight(); }
    int TextWidth(const char *text, std::size_t length) override { return target_.TextWidth(text, length); }
    void Flush() override { target_.Flush(); }
    bool ObservesCalls() const override { return target_.ObservesCalls(); }

private:
    // The points moved into the buffer (saturated at the ends of the int range); count of them.
    const loc *Moved(const loc *points, int count);
    int X(int x) const;
    int Y(int y) const;

    QJ_DeviceContext &target_;
    int left_;
    int top_;
    std::vector<loc> moved_;
};

}  // namespace qj_figure
