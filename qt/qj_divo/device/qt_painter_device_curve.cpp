// The Qt device through QPainter: Bézier curves, cut to the area around the visible one by subdivision.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/qt_painter_device.h"

namespace {

// Halving a curve this often shrinks any int-sized control polygon below a pixel.
constexpr int maxCurveDepth = 40;

QJ_PointD Midpoint(QJ_PointD a, QJ_PointD b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Half a pixel along the direction from a to b, which differ.
QJ_PointD HalfStep(QJ_PointD a, QJ_PointD b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return {0.5 * dx / length, 0.5 * dy / length};
}

}  // namespace

void QJ_QtPainterDevice::PolyBezier(const loc *points, int count)
{
    if (points == nullptr || count < 4 || !PenVisible() || !Drawing()) {
        return;
    }
    const int curves = (count - 1) / 3;
    const int last = 3 * curves;
    int firstOther = 1;
    while (firstOther <= last && points[firstOther] == points[0]) {
        ++firstOther;
    }
    if (firstOther > last) {
        AddLine(points[0], points[0]);
        return;
    }
    const double offset = LineOffset();
    const auto at = [&](int i) { return QJ_PointD{points[i].x + offset, points[i].y + offset}; };

    FlushAll();
    pieces_.clear();
    bool open = false;
    if (pen_.width == 1) {
        // A lead-in of half a pixel along the starting direction, as lines have.
        const QJ_PointD start = at(0);
        const QJ_PointD step = HalfStep(start, at(firstOther));
        const QJ_PointD lead = {start.x - step.x, start.y - step.y};
        if (geometry_.Contains(lead) && geometry_.Contains(start)) {
            pieces_.push_back({QJ_QtPathPiece::Kind::Move, {lead}});
            pieces_.push_back({QJ_QtPathPiece::Kind::Line, {start}});
            open = true;
        }
    }
    for (int c = 0; c < curves; ++c) {
        const QJ_PointD p[4] = {at(3 * c), at(3 * c + 1), at(3 * c + 2), at(3 * c + 3)};
        AddCubic(p, 0, open);
    }
    if (pen_.width == 1 && open) {
        int lastOther = last - 1;
        while (points[lastOther] == points[last]) {
            --lastOther;
        }
        const QJ_PointD end = at(last);
        const QJ_PointD step = HalfStep(at(lastOther), end);
        const QJ_PointD lead = {end.x + step.x, end.y + step.y};
        if (geometry_.Contains(lead)) {
            pieces_.push_back({QJ_QtPathPiece::Kind::Line, {lead}});
        }
    }
    StrokePieces();
}

void QJ_QtPainterDevice::StrokePieces()
{
    QPainterPath path;
    for (const QJ_QtPathPiece &piece : pieces_) {
        switch (piece.kind) {
            case QJ_QtPathPiece::Kind::Move:
                path.moveTo(piece.p[0].x, piece.p[0].y);
                break;
            case QJ_QtPathPiece::Kind::Line:
                path.lineTo(piece.p[0].x, piece.p[0].y);
                break;
            case QJ_QtPathPiece::Kind::Curve:
                path.cubicTo(piece.p[0].x, piece.p[0].y, piece.p[1].x, piece.p[1].y, piece.p[2].x, piece.p[2].y);
                break;
        }
    }
    ApplyQtPen(0);
    painter_->drawPath(path);
}

void QJ_QtPainterDevice::AddCubic(const QJ_PointD (&p)[4], int depth, bool &open)
{
    const double left = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const double right = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const double top = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const double bottom = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    if (!geometry_.Meets(left, top, right, bottom)) {
        open = false;  // the curve lies in the hull of its control points
        return;
    }
    if (geometry_.Contains({left, top}) && geometry_.Contains({right, bottom})) {
        if (!open) {
            pieces_.push_back({QJ_QtPathPiece::Kind::Move, {p[0]}});
            open = true;
        }
        pieces_.push_back({QJ_QtPathPiece::Kind::Curve, {p[1], p[2], p[3]}});
        return;
    }
    if (depth >= maxCurveDepth) {
        AddClippedChord(p[0], p[3], open);
        return;
    }
    // de Casteljau at t = 1/2.
    const QJ_PointD ab = Midpoint(p[0], p[1]);
    const QJ_PointD bc = Midpoint(p[1], p[2]);
    const QJ_PointD cd = Midpoint(p[2], p[3]);
    const QJ_PointD abc = Midpoint(ab, bc);
    const QJ_PointD bcd = Midpoint(bc, cd);
    const QJ_PointD middle = Midpoint(abc, bcd);
    const QJ_PointD first[4] = {p[0], ab, abc, middle};
    const QJ_PointD second[4] = {middle, bcd, cd, p[3]};
    AddCubic(first, depth + 1, open);
    AddCubic(second, depth + 1, open);
}

void QJ_QtPainterDevice::AddClippedChord(QJ_PointD a, QJ_PointD b, bool &open)
{
    double t0 = 0;
    double t1 = 1;
    if (!QJ_ClipSegment(geometry_, a, b, t0, t1)) {
        open = false;
        return;
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (t0 > 0 || !open) {
        pieces_.push_back({QJ_QtPathPiece::Kind::Move, {{a.x + t0 * dx, a.y + t0 * dy}}});
    }
    pieces_.push_back({QJ_QtPathPiece::Kind::Line, {{a.x + t1 * dx, a.y + t1 * dy}}});
    open = t1 == 1;
}
