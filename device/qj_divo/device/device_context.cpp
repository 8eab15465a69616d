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
