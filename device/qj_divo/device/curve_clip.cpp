// Bézier chains cut to a box by de Casteljau subdivision, kept as path pieces.
#include "qj_divo/device/curve_clip.h"

#include <algorithm>
#include <cmath>

namespace {

// Halving a curve this often shrinks any int-sized control polygon below a pixel.
constexpr int maxCurveDepth = 40;

using Kind = QJ_PathPiece::Kind;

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

// The walk over one chain: open tells whether the path has a current point to continue from.
class ChainClipper {
public:
    ChainClipper(const QJ_ClipBox &geometry, std::vector<QJ_PathPiece> &pieces) : geometry_(geometry), pieces_(pieces)
    {
    }

    bool open = false;

    void Add(Kind kind, QJ_PointD p) { pieces_.push_back({kind, {p}}); }

    void AddCubic(const QJ_PointD (&p)[4], int depth)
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
                Add(Kind::Move, p[0]);
                open = true;
            }
            pieces_.push_back({Kind::Curve, {p[1], p[2], p[3]}});
            return;
        }
        if (depth >= maxCurveDepth) {
            AddClippedChord(p[0], p[3]);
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
        AddCubic(first, depth + 1);
        AddCubic(second, depth + 1);
    }

private:
    void AddClippedChord(QJ_PointD a, QJ_PointD b)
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
            Add(Kind::Move, {a.x + t0 * dx, a.y + t0 * dy});
        }
        Add(Kind::Line, {a.x + t1 * dx, a.y + t1 * dy});
        open = t1 == 1;
    }

    const QJ_ClipBox &geometry_;
    std::vector<QJ_PathPiece> &pieces_;
};

}  // namespace

bool QJ_ClipBezierChain(const loc *points, int count, double offset, bool leadIns, const QJ_ClipBox &geometry,
                        std::vector<QJ_PathPiece> &pieces)
{
    const int curves = (count - 1) / 3;
    const int last = 3 * curves;
    int firstOther = 1;
    while (firstOther <= last && points[firstOther] == points[0]) {
        ++firstOther;
    }
    if (firstOther > last) {
        return false;
    }
    const auto at = [&](int i) { return QJ_PointD{points[i].x + offset, points[i].y + offset}; };

    pieces.clear();
    ChainClipper clipper(geometry, pieces);
    if (leadIns) {
        // A lead-in of half a pixel along the starting direction, as lines have.
        const QJ_PointD start = at(0);
        const QJ_PointD step = HalfStep(start, at(firstOther));
        const QJ_PointD lead = {start.x - step.x, start.y - step.y};
        if (geometry.Contains(lead) && geometry.Contains(start)) {
            clipper.Add(Kind::Move, lead);
            clipper.Add(Kind::Line, start);
            clipper.open = true;
        }
    }
    for (int c = 0; c < curves; ++c) {
        const QJ_PointD p[4] = {at(3 * c), at(3 * c + 1), at(3 * c + 2), at(3 * c + 3)};
        clipper.AddCubic(p, 0);
    }
    if (leadIns && clipper.open) {
        int lastOther = last - 1;
        while (points[lastOther] == points[last]) {
            --lastOther;
        }
        const QJ_PointD end = at(last);
        const QJ_PointD step = HalfStep(at(lastOther), end);
        const QJ_PointD lead = {end.x + step.x, end.y + step.y};
        if (geometry.Contains(lead)) {
            clipper.Add(Kind::Line, lead);
        }
    }
    return true;
}
