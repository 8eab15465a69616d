// The Qt device through QPainter: Bézier curves, cut to the area around the visible one by subdivision.
#include <QPainter>
#include <QPainterPath>

#include "qj_divo/device/qt_painter_device.h"

// Cuts the curve chain to geometry_, then strokes the pieces as one path. What is batched is
// flushed before the stroke, so earlier drawing stays beneath the curve.
void QJ_QtPainterDevice::PolyBezier(const loc *points, int count)
{
    if (points == nullptr || count < 4 || !PenVisible() || !Drawing()) {
        return;
    }
    if (!QJ_ClipBezierChain(points, count, LineOffset(), SelectedPen().width == 1, geometry_, pieces_)) {
        AddLine(points[0], points[0]);
        return;
    }
    FlushAll();
    StrokePieces();
}

void QJ_QtPainterDevice::StrokePieces()
{
    // A Move piece starts a new subpath, so parts separated by the cut are not joined by a line.
    QPainterPath path;
    for (const QJ_PathPiece &piece : pieces_) {
        switch (piece.kind) {
            case QJ_PathPiece::Kind::Move:
                path.moveTo(piece.p[0].x, piece.p[0].y);
                break;
            case QJ_PathPiece::Kind::Line:
                path.lineTo(piece.p[0].x, piece.p[0].y);
                break;
            case QJ_PathPiece::Kind::Curve:
                // The curve starts at the path's current point; p[0] and p[1] are its control
                // points, p[2] its end.
                path.cubicTo(piece.p[0].x, piece.p[0].y, piece.p[1].x, piece.p[1].y, piece.p[2].x, piece.p[2].y);
                break;
        }
    }
    ApplyQtPen(0);
    painter_->drawPath(path);
}
