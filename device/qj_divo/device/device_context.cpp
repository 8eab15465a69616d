// The default bodies of the device context, built on Polyline, Polygon and the kept state.
#include "qj_divo/device/device_context.h"

#include <algorithm>
#include <cmath>

namespace {

// a + 1 for a pixel edge, staying at the largest int.
int NextEdge(int a)
{
    return a == INT_MAX ? a : a + 1;
}

// The point of the cubic from p0 over p1 and p2 to p3 at parameter t, rounded to whole pixels.
// The point is a weighted mean of the four, so it lies within the int range.
loc CubicPoint(const loc &p0, const loc &p1, const loc &p2, const loc &p3, double t)
{
    const double u = 1 - t;
    const double w0 = u * u * u;
    const double w1 = 3 * u * u * t;
    const double w2 = 3 * u * t * t;
    const double w3 = t * t * t;
    const double x = w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x;
    const double y = w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y;
    return loc(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace

void QJ_DeviceContext::SetPixel(int x, int y, unsigned long color)
{
    const QJ_Pen pen = kept_.pen;
    const QJ_Brush brush = kept_.brush;
    SelectPen(QJ_Pen{color, QJ_PEN_NULL, 1, pen.alpha});
    SelectBrush(QJ_Brush{color, QJ_BRUSH_SOLID, pen.alpha});
    const loc square[] = {{x, y}, {NextEdge(x), y}, {NextEdge(x), NextEdge(y)}, {x, NextEdge(y)}};
    Polygon(square, 4);
    SelectPen(pen);
    SelectBrush(brush);
}

void QJ_DeviceContext::LineTo(int x, int y)
{
    const loc line[] = {CurrentPosition(), loc(x, y)};
    Polyline(line, 2);
    kept_.position = line[1];
}

void QJ_DeviceContext::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    if (QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount) <= 0) {
        return;
    }
    for (int i = 0; i < polygonCount; ++i) {
        Polygon(points, pointCounts[i]);
        points += pointCounts[i];
    }
}

void QJ_DeviceContext::PolyBezier(const loc *points, int count)
{
    if (points == nullptr || count < 4) {
        return;
    }
    const int curves = (count - 1) / 3;
    loc piece[bezierSegments + 1];
    for (int c = 0; c < curves; ++c) {
        const loc *curve = points + 3 * c;
        piece[0] = curve[0];
        for (int k = 1; k < bezierSegments; ++k) {
            piece[k] = CubicPoint(curve[0], curve[1], curve[2], curve[3], static_cast<double>(k) / bezierSegments);
        }
        piece[bezierSegments] = curve[3];
        Polyline(piece, bezierSegments + 1);
    }
}

void QJ_DeviceContext::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    if (image.Empty() || width <= 0 || height <= 0) {
        return;
    }
    const QJ_Pen pen = kept_.pen;
    const QJ_Brush brush = kept_.brush;
    SelectPen(QJ_Pen{0, QJ_PEN_NULL, 1});
    // The destination edges of each source column and row; the source pixels a downscaled image
    // does not show have no width.
    const auto edge = [](int start, long long offset) {
        return static_cast<int>(std::min<long long>(start + offset, INT_MAX));
    };
    for (int row = 0; row < image.height; ++row) {
        const int rowTop = edge(top, QJ_FirstShowing(row, image.height, height));
        const int rowBottom = edge(top, QJ_FirstShowing(row + 1, image.height, height));
        if (rowTop == rowBottom) {
            continue;
        }
        int column = 0;
        while (column < image.width) {
            const std::uint32_t color = image.At(column, row) & 0xFFFFFF;
            int end = column + 1;
            while (end < image.width && (image.At(end, row) & 0xFFFFFF) == color) {
                ++end;
            }
            const int runLeft = edge(left, QJ_FirstShowing(column, image.width, width));
            const int runRight = edge(left, QJ_FirstShowing(end, image.width, width));
            if (runLeft != runRight) {
                SelectBrush(QJ_Brush{color, QJ_BRUSH_SOLID});
                const loc box[] = {{runLeft, rowTop}, {runRight, rowTop}, {runRight, rowBottom}, {runLeft, rowBottom}};
                Polygon(box, 4);
            }
            column = end;
        }
    }
    SelectPen(pen);
    SelectBrush(brush);
}

int QJ_DeviceContext::TextHeight()
{
    return std::max(kept_.font.height, 1);
}

int QJ_DeviceContext::TextWidth(const char *text, std::size_t length)
{
    if (text == nullptr) {
        return 0;
    }
    return QJ_FixedTextWidth(text, length, std::max(TextHeight() / 2, 1));
}
