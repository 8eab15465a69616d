// Stroke outlines point for point as the cairo device's rasteriser receives them.
#include "qj_divo/device/qt_stroke_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::int64_t one = 256;

std::int64_t Fixed(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value * one));
}

double ToDouble(std::int64_t value)
{
    return static_cast<double>(value) / one;
}

QJ_FixedPoint Plus(QJ_FixedPoint a, QJ_FixedPoint b)
{
    return {a.x + b.x, a.y + b.y};
}

// The sign of the turn from slope a to slope b, ties between opposite slopes broken so that a
// comes first; zero slopes follow every other one.
template <typename Slope>
int Compare(const Slope &a, const Slope &b)
{
    const std::int64_t left = a.dy * b.dx;
    const std::int64_t right = b.dy * a.dx;
    if (left != right) {
        return left < right ? -1 : 1;
    }
    const bool aZero = a.dx == 0 && a.dy == 0;
    const bool bZero = b.dx == 0 && b.dy == 0;
    if (aZero || bZero) {
        return aZero == bZero ? 0 : (aZero ? 1 : -1);
    }
    if ((a.dx < 0) != (b.dx < 0) || (a.dy < 0) != (b.dy < 0)) {
        return a.dx > 0 || (a.dx == 0 && a.dy > 0) ? -1 : 1;
    }
    return 0;
}

int CompareSign(double dx1, double dy1, double dx2, double dy2)
{
    const double c = dx1 * dy2 - dx2 * dy1;
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

// Makes (dx, dy) of length 1, exactly along an axis when it lies on one; returns the length.
double Normalize(double &dx, double &dy)
{
    double length = 0;
    if (dx == 0.0) {
        length = std::fabs(dy);
        dy = dy > 0.0 ? 1.0 : -1.0;
        dx = 0.0;
    } else if (dy == 0.0) {
        length = std::fabs(dx);
        dx = dx > 0.0 ? 1.0 : -1.0;
        dy = 0.0;
    } else {
        length = std::hypot(dx, dy);
        dx /= length;
        dy /= length;
    }
    return length;
}

int Step(int i, int step, int count)
{
    i += step;
    if (i < 0) {
        i = count - 1;
    }
    if (i >= count) {
        i = 0;
    }
    return i;
}

// The vertices of a pen polygon within the tolerance of the circle of the radius.
int PenVertexCount(double radius)
{
    constexpr double tolerance = QJ_StrokeOutline::tolerance;
    if (tolerance >= 4 * radius) {
        return 1;
    }
    if (tolerance >= radius) {
        return 4;
    }
    int count = static_cast<int>(std::ceil(2 * std::numbers::pi / std::acos(1 - tolerance / radius)));
    count += count % 2;
    return std::max(count, 4);
}

QJ_FixedPoint Half(QJ_FixedPoint a, QJ_FixedPoint b)
{
    return {a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)};
}

// The larger squared distance of the inner control points from the chord.
double ErrorSquared(const QJ_FixedPoint (&k)[4])
{
    double bdx = ToDouble(k[1].x - k[0].x);
    double bdy = ToDouble(k[1].y - k[0].y);
    double cdx = ToDouble(k[2].x - k[0].x);
    double cdy = ToDouble(k[2].y - k[0].y);
    if (k[0] != k[3]) {
        const double dx = ToDouble(k[3].x - k[0].x);
        const double dy = ToDouble(k[3].y - k[0].y);
        const double v = dx * dx + dy * dy;
        const auto project = [&](double &px, double &py) {
            const double u = px * dx + py * dy;
            if (u <= 0) {
                return;
            }
            if (u >= v) {
                px -= dx;
                py -= dy;
            } else {
                px -= u / v * dx;
                py -= u / v * dy;
            }
        };
        project(bdx, bdy);
        project(cdx, cdy);
    }
    return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

}  // namespace

void QJ_StrokeOutline::Begin(double width, bool round, QJ_SpanRasterizer &target)
{
    target_ = &target;
    halfWidth_ = width / 2;
    round_ = round;
    const double cusp = 1 - tolerance / halfWidth_;
    cuspTolerance_ = cusp * cusp * 2 - 1;
    BuildPen(halfWidth_);
    // How far the outline may reach from the path: half the width for round strokes, the
    // longest miter for plain ones.
    const std::int64_t reach = Fixed((round ? 0.5 : std::numbers::sqrt2 * miterLimit) * width);
    target.LimitEdges(bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
    bounds_ = {bounds_.left - reach, bounds_.top - reach, bounds_.right + reach, bounds_.bottom + reach};
    cw_.points.clear();
    cw_.direction = 1;
    ccw_.points.clear();
    ccw_.direction = -1;
    hasInitialSubPath_ = hasCurrentFace_ = hasFirstFace_ = false;
    lastWasMove_ = false;
}

void QJ_StrokeOutline::BuildPen(double radius)
{
    if (radius == penRadius_) {
        return;
    }
    penRadius_ = radius;
    const int count = PenVertexCount(radius);
    pen_.assign(static_cast<std::size_t>(count), PenVertex{});
    for (int i = 0; i < count; ++i) {
        const double theta = 2 * std::numbers::pi * i / static_cast<double>(count);
        pen_[i].point = {Fixed(radius * std::cos(theta)), Fixed(radius * std::sin(theta))};
    }
    for (int i = 0; i < count; ++i) {
        const QJ_FixedPoint &previous = pen_[(i + count - 1) % count].point;
        const QJ_FixedPoint &next = pen_[(i + 1) % count].point;
        pen_[i].slopeCw = {pen_[i].point.x - previous.x, pen_[i].point.y - previous.y};
        pen_[i].slopeCcw = {next.x - pen_[i].point.x, next.y - pen_[i].point.y};
    }
}

QJ_StrokeOutline::Face QJ_StrokeOutline::ComputeFace(QJ_FixedPoint point, Slope slope) const
{
    Face face;
    double dx = ToDouble(slope.dx);
    double dy = ToDouble(slope.dy);
    Normalize(dx, dy);
    const QJ_FixedPoint offset = {Fixed(-dy * halfWidth_), Fixed(dx * halfWidth_)};
    face.ccw = Plus(point, offset);
    face.point = point;
    face.cw = {point.x - offset.x, point.y - offset.y};
    face.slopeX = dx;
    face.slopeY = dy;
    face.devVector = slope;
    return face;
}

void QJ_StrokeOutline::FindActiveCw(Slope in, Slope out, int &start, int &stop) const
{
    const int count = static_cast<int>(pen_.size());
    int low = 0;
    int high = count;
    int i = (low + high) >> 1;
    do {
        if (Compare(pen_[i].slopeCw, in) < 0) {
            low = i;
        } else {
            high = i;
        }
        i = (low + high) >> 1;
    } while (high - low > 1);
    if (Compare(pen_[i].slopeCw, in) < 0 && ++i == count) {
        i = 0;
    }
    start = i;
    if (Compare(out, pen_[i].slopeCcw) >= 0) {
        low = i;
        high = i + count;
        i = (low + high) >> 1;
        do {
            const int j = i >= count ? i - count : i;
            if (Compare(pen_[j].slopeCw, out) > 0) {
                high = i;
            } else {
                low = i;
            }
            i = (low + high) >> 1;
        } while (high - low > 1);
        if (i >= count) {
            i -= count;
        }
    }
    stop = i;
}

void QJ_StrokeOutline::FindActiveCcw(Slope in, Slope out, int &start, int &stop) const
{
    const int count = static_cast<int>(pen_.size());
    int low = 0;
    int high = count;
    int i = (low + high) >> 1;
    do {
        if (Compare(in, pen_[i].slopeCcw) < 0) {
            low = i;
        } else {
            high = i;
        }
        i = (low + high) >> 1;
    } while (high - low > 1);
    if (Compare(in, pen_[i].slopeCcw) < 0 && ++i == count) {
        i = 0;
    }
    start = i;
    if (Compare(pen_[i].slopeCw, out) <= 0) {
        low = i;
        high = i + count;
        i = (low + high) >> 1;
        do {
            const int j = i >= count ? i - count : i;
            if (Compare(out, pen_[j].slopeCcw) > 0) {
                high = i;
            } else {
                low = i;
            }
            i = (low + high) >> 1;
        } while (high - low > 1);
        if (i >= count) {
            i -= count;
        }
    }
    stop = i;
}

void QJ_StrokeOutline::AddFan(Slope in, Slope out, QJ_FixedPoint middle, bool clockwise, Contour &contour)
{
    if (!bounds_.Contains(middle)) {
        return;
    }
    const int count = static_cast<int>(pen_.size());
    int start = 0;
    int stop = 0;
    if (clockwise) {
        FindActiveCw(in, out, start, stop);
        while (start != stop) {
            contour.points.push_back(Plus(middle, pen_[start].point));
            if (++start == count) {
                start = 0;
            }
        }
        return;
    }
    FindActiveCcw(in, out, start, stop);
    while (start != stop) {
        contour.points.push_back(Plus(middle, pen_[start].point));
        if (start-- == 0) {
            start += count;
        }
    }
}

void QJ_StrokeOutline::OuterJoin(const Face &in, const Face &out, bool clockwise)
{
    if (in.cw == out.cw && in.ccw == out.ccw) {
        return;
    }
    const QJ_FixedPoint &inPoint = clockwise ? in.cw : in.ccw;
    const QJ_FixedPoint &outPoint = clockwise ? out.cw : out.ccw;
    Contour &outer = clockwise ? cw_ : ccw_;
    if (round_) {
        AddFan(in.devVector, out.devVector, in.point, clockwise, outer);
    } else if (2 <= miterLimit * miterLimit * (1 + in.slopeX * out.slopeX + in.slopeY * out.slopeY)) {
        // The corner where the outer sides meet, unless rounding moved it off the join.
        const double x1 = ToDouble(inPoint.x);
        const double y1 = ToDouble(inPoint.y);
        const double dx1 = in.slopeX;
        const double dy1 = in.slopeY;
        const double x2 = ToDouble(outPoint.x);
        const double y2 = ToDouble(outPoint.y);
        const double dx2 = out.slopeX;
        const double dy2 = out.slopeY;
        const double my = (((x2 - x1) * dy1 * dy2 - y2 * dx2 * dy1 + y1 * dx1 * dy2) / (dx1 * dy2 - dx2 * dy1));
        const double mx = std::fabs(dy1) >= std::fabs(dy2) ? (my - y1) * dx1 / dy1 + x1 : (my - y2) * dx2 / dy2 + x2;
        const double ix = ToDouble(in.point.x);
        const double iy = ToDouble(in.point.y);
        if (CompareSign(x1 - ix, y1 - iy, mx - ix, my - iy) != CompareSign(x2 - ix, y2 - iy, mx - ix, my - iy)) {
            outer.points.back() = {Fixed(mx), Fixed(my)};
            return;
        }
    }
    outer.points.push_back(outPoint);
}

void QJ_StrokeOutline::InnerJoin(const Face &in, const Face &out, bool clockwise)
{
    Contour &inner = clockwise ? ccw_ : cw_;
    inner.points.push_back(in.point);
    inner.points.push_back(clockwise ? out.ccw : out.cw);
}

void QJ_StrokeOutline::AddCap(const Face &face, Contour &contour)
{
    if (round_) {
        AddFan(face.devVector, {-face.devVector.dx, -face.devVector.dy}, face.point, false, contour);
    }
    contour.points.push_back(face.cw);
}

void QJ_StrokeOutline::AddLeadingCap(const Face &face, Contour &contour)
{
    Face reversed = face;
    reversed.slopeX = -reversed.slopeX;
    reversed.slopeY = -reversed.slopeY;
    reversed.devVector = {-reversed.devVector.dx, -reversed.devVector.dy};
    std::swap(reversed.cw, reversed.ccw);
    AddCap(reversed, contour);
}

void QJ_StrokeOutline::EmitContour(Contour &contour)
{
    for (std::size_t i = 1; i < contour.points.size(); ++i) {
        target_->AddEdge(contour.points[i - 1], contour.points[i], contour.direction);
    }
    contour.points.clear();
}

void QJ_StrokeOutline::AddCaps()
{
    if (hasInitialSubPath_ && !hasFirstFace_ && !hasCurrentFace_ && round_) {
        // A path of one point: a dot.
        const Face face = ComputeFace(firstPoint_, {one, 0});
        AddLeadingCap(face, ccw_);
        AddCap(face, ccw_);
        ccw_.points.push_back(ccw_.points.front());
        EmitContour(ccw_);
        return;
    }
    if (hasCurrentFace_) {
        AddCap(currentFace_, ccw_);
    }
    EmitContour(ccw_);
    if (hasFirstFace_) {
        ccw_.points.push_back(firstFace_.cw);
        AddLeadingCap(firstFace_, ccw_);
        EmitContour(ccw_);
    }
    EmitContour(cw_);
}

void QJ_StrokeOutline::MoveTo(QJ_PointD p)
{
    AddCaps();
    hasFirstFace_ = hasCurrentFace_ = hasInitialSubPath_ = false;
    firstPoint_ = {Fixed(p.x), Fixed(p.y)};
    currentPoint_ = firstPoint_;
    lastWasMove_ = true;
}

void QJ_StrokeOutline::LineTo(QJ_PointD p)
{
    const QJ_FixedPoint point = {Fixed(p.x), Fixed(p.y)};
    // A line of no length is kept only as the first piece of a path.
    if (!lastWasMove_ && point == currentPoint_) {
        return;
    }
    lastWasMove_ = false;
    LineToFixed(point);
}

void QJ_StrokeOutline::LineToFixed(QJ_FixedPoint point)
{
    hasInitialSubPath_ = true;
    const QJ_FixedPoint from = currentPoint_;
    if (from == point) {
        return;
    }
    const Slope slope = {point.x - from.x, point.y - from.y};
    const Face start = ComputeFace(from, slope);
    if (hasCurrentFace_) {
        const int turn = Compare(currentFace_.devVector, start.devVector);
        if (turn != 0) {
            OuterJoin(currentFace_, start, turn < 0);
            InnerJoin(currentFace_, start, turn < 0);
        }
    } else {
        if (!hasFirstFace_) {
            firstFace_ = start;
            hasFirstFace_ = true;
        }
        hasCurrentFace_ = true;
        cw_.points.push_back(start.cw);
        ccw_.points.push_back(start.ccw);
    }
    currentFace_ = start;
    currentFace_.point = point;
    currentFace_.ccw = Plus(currentFace_.ccw, {slope.dx, slope.dy});
    currentFace_.cw = Plus(currentFace_.cw, {slope.dx, slope.dy});
    currentPoint_ = point;
    cw_.points.push_back(currentFace_.cw);
    ccw_.points.push_back(currentFace_.ccw);
}

void QJ_StrokeOutline::CurveTo(QJ_PointD pb, QJ_PointD pc, QJ_PointD pd)
{
    const QJ_FixedPoint a = currentPoint_;
    const QJ_FixedPoint b = {Fixed(pb.x), Fixed(pb.y)};
    const QJ_FixedPoint c = {Fixed(pc.x), Fixed(pc.y)};
    const QJ_FixedPoint d = {Fixed(pd.x), Fixed(pd.y)};
    // A curve that does not move is a line of no length.
    if (a == d && b == d && c == d) {
        LineTo(pd);
        return;
    }
    lastWasMove_ = false;
    const QJ_FixedPoint knots[4] = {a, b, c, d};
    if ((a == b && c == d) || !CurveMeetsBounds(knots)) {
        LineToFixed(d);
        return;
    }
    Slope initial;
    if (a != b) {
        initial = {b.x - a.x, b.y - a.y};
    } else if (a != c) {
        initial = {c.x - a.x, c.y - a.y};
    } else {
        initial = {d.x - a.x, d.y - a.y};
    }
    Slope final;
    if (c != d) {
        final = {d.x - c.x, d.y - c.y};
    } else {
        final = {d.x - b.x, d.y - b.y};
    }
    const Face face = ComputeFace(a, initial);
    if (hasCurrentFace_) {
        const bool clockwise = Compare(currentFace_.devVector, face.devVector) < 0;
        OuterJoin(currentFace_, face, clockwise);
        InnerJoin(currentFace_, face, clockwise);
    } else {
        if (!hasFirstFace_) {
            firstFace_ = face;
            hasFirstFace_ = true;
        }
        hasCurrentFace_ = true;
        cw_.points.push_back(face.cw);
        ccw_.points.push_back(face.ccw);
    }
    currentFace_ = face;

    const double toleranceSquared = tolerance * tolerance;
    if (ErrorSquared(knots) < toleranceSquared) {
        final = initial;
    }
    QJ_FixedPoint last = a;
    Decompose(knots, toleranceSquared, last);
    SplineTo(d, final);
    currentPoint_ = d;
}

void QJ_StrokeOutline::Decompose(const QJ_FixedPoint (&knots)[4], double toleranceSquared, QJ_FixedPoint &last)
{
    if (ErrorSquared(knots) < toleranceSquared) {
        if (knots[0] != last) {
            last = knots[0];
            SplineTo(knots[0], {knots[1].x - knots[0].x, knots[1].y - knots[0].y});
        }
        return;
    }
    const QJ_FixedPoint ab = Half(knots[0], knots[1]);
    const QJ_FixedPoint bc = Half(knots[1], knots[2]);
    const QJ_FixedPoint cd = Half(knots[2], knots[3]);
    const QJ_FixedPoint abbc = Half(ab, bc);
    const QJ_FixedPoint bccd = Half(bc, cd);
    const QJ_FixedPoint middle = Half(abbc, bccd);
    const QJ_FixedPoint first[4] = {knots[0], ab, abbc, middle};
    const QJ_FixedPoint second[4] = {middle, bccd, cd, knots[3]};
    Decompose(first, toleranceSquared, last);
    Decompose(second, toleranceSquared, last);
}

void QJ_StrokeOutline::SplineTo(QJ_FixedPoint point, Slope tangent)
{
    Face face;
    if (tangent.dx == 0 && tangent.dy == 0) {
        // Turning back on itself: round the point over.
        face = currentFace_;
        face.slopeX = -face.slopeX;
        face.slopeY = -face.slopeY;
        face.devVector = {-face.devVector.dx, -face.devVector.dy};
        std::swap(face.cw, face.ccw);
        const bool clockwise = Compare(currentFace_.devVector, face.devVector) < 0;
        AddFan(currentFace_.devVector, face.devVector, currentFace_.point, clockwise, clockwise ? cw_ : ccw_);
    } else {
        face = ComputeFace(point, tangent);
        if (face.slopeX * currentFace_.slopeX + face.slopeY * currentFace_.slopeY < cuspTolerance_) {
            const bool clockwise = Compare(currentFace_.devVector, face.devVector) < 0;
            const QJ_FixedPoint move = {face.point.x - currentFace_.point.x, face.point.y - currentFace_.point.y};
            currentFace_.cw = Plus(currentFace_.cw, move);
            cw_.points.push_back(currentFace_.cw);
            currentFace_.ccw = Plus(currentFace_.ccw, move);
            ccw_.points.push_back(currentFace_.ccw);
            AddFan(currentFace_.devVector, face.devVector, currentFace_.point, clockwise, clockwise ? cw_ : ccw_);
        }
        cw_.points.push_back(face.cw);
        ccw_.points.push_back(face.ccw);
    }
    currentFace_ = face;
}

bool QJ_StrokeOutline::CurveMeetsBounds(const QJ_FixedPoint (&k)[4]) const
{
    if (bounds_.Contains(k[0]) || bounds_.Contains(k[1]) || bounds_.Contains(k[2]) || bounds_.Contains(k[3])) {
        return true;
    }
    const std::int64_t left = std::min({k[0].x, k[1].x, k[2].x, k[3].x});
    const std::int64_t right = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
    const std::int64_t top = std::min({k[0].y, k[1].y, k[2].y, k[3].y});
    const std::int64_t bottom = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
    return !(right <= bounds_.left || left >= bounds_.right || bottom <= bounds_.top || top >= bounds_.bottom);
}

bool QJ_StrokeOutline::SegmentMeetsBounds(QJ_FixedPoint a, QJ_FixedPoint b) const
{
    if (bounds_.Contains(a) || bounds_.Contains(b)) {
        return true;
    }
    // Where along the segment it is within the box's columns (t1, t2) and rows (t3, t4), scaled
    // by the segment's extent; it meets the box where the two ranges overlap.
    std::int64_t xLength = b.x - a.x;
    std::int64_t yLength = b.y - a.y;
    std::int64_t t1 = 0;
    std::int64_t t2 = 0;
    std::int64_t t3 = 0;
    std::int64_t t4 = 0;
    if (xLength != 0) {
        if (xLength > 0) {
            t1 = bounds_.left - a.x;
            t2 = bounds_.right - a.x;
        } else {
            t1 = a.x - bounds_.right;
            t2 = a.x - bounds_.left;
            xLength = -xLength;
        }
        if ((t1 < 0 || t1 > xLength) && (t2 < 0 || t2 > xLength)) {
            return false;
        }
    } else if (a.x < bounds_.left || a.x > bounds_.right) {
        return false;
    }
    if (yLength != 0) {
        if (yLength > 0) {
            t3 = bounds_.top - a.y;
            t4 = bounds_.bottom - a.y;
        } else {
            t3 = a.y - bounds_.bottom;
            t4 = a.y - bounds_.top;
            yLength = -yLength;
        }
        if ((t3 < 0 || t3 > yLength) && (t4 < 0 || t4 > yLength)) {
            return false;
        }
    } else if (a.y < bounds_.top || a.y > bounds_.bottom) {
        return false;
    }
    if (a.x == b.x || a.y == b.y) {
        return true;
    }
    return t1 * yLength < t4 * xLength && t3 * xLength < t2 * yLength;
}

void QJ_StrokeOutline::Finish()
{
    AddCaps();
    hasFirstFace_ = hasCurrentFace_ = hasInitialSubPath_ = false;
}

int QJ_StrokeOutline::ActiveCwIndex(Slope slope) const
{
    const int count = static_cast<int>(pen_.size());
    for (int i = 0; i < count; ++i) {
        if (Compare(slope, pen_[i].slopeCcw) < 0 && Compare(slope, pen_[i].slopeCw) >= 0) {
            return i;
        }
    }
    return 0;
}

void QJ_StrokeOutline::AddDashCap(const Face &face)
{
    if (!round_) {
        target_->AddEdge(face.ccw, face.cw, 1);
        return;
    }
    // The pen's vertices from the face's side to its other side, turning counter-clockwise.
    const int count = static_cast<int>(pen_.size());
    const Slope in = face.devVector;
    const Slope out = {-in.dx, -in.dy};
    int start = ActiveCwIndex(in);
    if (Compare(pen_[start].slopeCw, in) < 0) {
        start = Step(start, 1, count);
    }
    int stop = ActiveCwIndex(out);
    if (Compare(pen_[stop].slopeCcw, out) > 0) {
        stop = Step(stop, -1, count);
        if (Compare(pen_[stop].slopeCw, in) < 0) {
            target_->AddEdge(face.ccw, face.cw, 1);
            return;
        }
    }
    int points = stop - start;
    stop = Step(stop, 1, count);
    if (points < 0) {
        points += count;
    }
    if (points + 3 <= 1) {
        target_->AddEdge(face.ccw, face.cw, 1);
        return;
    }
    QJ_FixedPoint previous = face.cw;
    for (int i = start; i != stop; i = Step(i, 1, count)) {
        const QJ_FixedPoint next = Plus(face.point, pen_[i].point);
        target_->AddEdge(next, previous, 1);
        previous = next;
    }
    target_->AddEdge(face.ccw, previous, 1);
}

void QJ_StrokeOutline::AddDashLeadingCap(const Face &face)
{
    Face reversed = face;
    reversed.slopeX = -reversed.slopeX;
    reversed.slopeY = -reversed.slopeY;
    reversed.devVector = {-reversed.devVector.dx, -reversed.devVector.dy};
    std::swap(reversed.cw, reversed.ccw);
    AddDashCap(reversed);
}

void QJ_StrokeOutline::AddSubEdge(QJ_FixedPoint a, QJ_FixedPoint b, Slope slope, double slopeX, double slopeY,
                                  Face &start, Face &end)
{
    const QJ_FixedPoint offset = {Fixed(-slopeY * halfWidth_), Fixed(slopeX * halfWidth_)};
    start.ccw = Plus(a, offset);
    start.point = a;
    start.cw = {a.x - offset.x, a.y - offset.y};
    start.slopeX = slopeX;
    start.slopeY = slopeY;
    start.devVector = slope;
    end = start;
    if (a == b) {
        return;
    }
    const QJ_FixedPoint move = {b.x - a.x, b.y - a.y};
    end.point = b;
    end.ccw = Plus(end.ccw, move);
    end.cw = Plus(end.cw, move);
    target_->AddEdge(end.cw, start.cw, 1);
    target_->AddEdge(start.ccw, end.ccw, 1);
}

void QJ_StrokeOutline::DashedLine(QJ_PointD pa, QJ_PointD pb, const double *dashes, int count, double offset)
{
    // Where the pattern starts.
    bool on = true;
    int index = 0;
    while (offset > 0.0 && offset >= dashes[index]) {
        offset -= dashes[index];
        on = !on;
        if (++index == count) {
            index = 0;
        }
    }
    const bool startsOn = on;
    double remaining = dashes[index] - offset;

    const QJ_FixedPoint a = {Fixed(pa.x), Fixed(pa.y)};
    const QJ_FixedPoint b = {Fixed(pb.x), Fixed(pb.y)};
    bool hasFirst = false;
    bool hasCurrent = false;
    Face first;
    Face current;
    if (a != b) {
        const Slope slope = {b.x - a.x, b.y - a.y};
        double slopeX = ToDouble(slope.dx);
        double slopeY = ToDouble(slope.dy);
        const double length = Normalize(slopeX, slopeY);
        double left = length;
        const bool inside = bounds_.Contains(a) && bounds_.Contains(b);
        QJ_FixedPoint from = a;
        while (left != 0) {
            const double step = std::min(remaining, left);
            left -= step;
            const QJ_FixedPoint to = {Fixed(slopeX * (length - left)) + a.x, Fixed(slopeY * (length - left)) + a.y};
            if (on && (inside || (!hasFirst && startsOn) || SegmentMeetsBounds(from, to))) {
                Face start;
                Face end;
                AddSubEdge(from, to, slope, slopeX, slopeY, start, end);
                if (!hasFirst && startsOn) {
                    first = start;
                    hasFirst = true;
                } else {
                    AddDashLeadingCap(start);
                }
                if (left != 0) {
                    AddDashCap(end);
                } else {
                    current = end;
                    hasCurrent = true;
                }
            }
            remaining -= step;
            if (remaining <= 0.0) {
                if (++index == count) {
                    index = 0;
                }
                on = !on;
                remaining = dashes[index];
            }
            from = to;
        }
        if (on && !hasCurrent) {
            // The line ends where a dash begins: that dash is a dot at the end.
            const QJ_FixedPoint off = {Fixed(-slopeY * halfWidth_), Fixed(slopeX * halfWidth_)};
            current.ccw = Plus(b, off);
            current.point = b;
            current.cw = {b.x - off.x, b.y - off.y};
            current.slopeX = slopeX;
            current.slopeY = slopeY;
            current.devVector = slope;
            AddDashLeadingCap(current);
            hasCurrent = true;
        }
    }
    if (a == b && startsOn && round_) {
        // A line of no length whose pattern starts on: a dot.
        first = ComputeFace(a, {one, 0});
        AddDashLeadingCap(first);
        AddDashCap(first);
    }
    if (hasFirst) {
        AddDashLeadingCap(first);
    }
    if (hasCurrent) {
        AddDashCap(current);
    }
}
