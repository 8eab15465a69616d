// Stroke outlines point for point as the cairo device's rasteriser receives them.
#include "qj_divo/device/qt_stroke_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "qj_divo/device/qt_stroke_math.h"

using namespace qj_stroke;

namespace {

// The vertices of a pen polygon within the tolerance of the circle of the radius.
int PenVertexCount(double radius)
{
    // The step is the angle whose cosine is 1 - tolerance / radius, and the early returns keep
    // that value between 0 and 1. With a tolerance of a hundredth of the radius the angle is about
    // 0.1415, which gives 44.4 vertices, rounded up to 45 and then to 46, so that each vertex has
    // an opposite one.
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

// The shift rounds the half difference down, so the midpoint is the same in either order: 0 and 3
// give 1, and so do 3 and 0.
QJ_FixedPoint Half(QJ_FixedPoint a, QJ_FixedPoint b)
{
    return {a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)};
}

}  // namespace

// Resets the stroke and takes the limit box from the target, so the target's own figure must have
// been begun before. Pen and bounds both depend on the width and hold until the next Begin.
void QJ_StrokeOutline::Begin(double width, bool round, QJ_SpanRasterizer &target)
{
    target_ = &target;
    halfWidth_ = width / 2;
    round_ = round;
    // cusp is the cosine of one pen step and the next line turns it into the cosine of twice that
    // angle. With a tolerance of a hundredth of the half width, 0.99 becomes 0.9602; SplineTo
    // rounds turns sharper than this.
    const double cusp = 1 - tolerance / halfWidth_;
    cuspTolerance_ = cusp * cusp * 2 - 1;
    BuildPen(halfWidth_);
    // How far the outline may reach from the path: half the width for round strokes, the
    // longest miter for plain ones.
    const std::int64_t reach = Fixed((round ? 0.5 : std::numbers::sqrt2 * miterLimit) * width);
    target.LimitEdges(bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
    bounds_ = {bounds_.left - reach, bounds_.top - reach, bounds_.right + reach, bounds_.bottom + reach};
    cw_.points.clear();
    // Both sides are collected from the path's start to its end; the opposite weights make them
    // the two halves of one loop.
    cw_.direction = 1;
    ccw_.points.clear();
    ccw_.direction = -1;
    hasInitialSubPath_ = hasCurrentFace_ = hasFirstFace_ = false;
    lastWasMove_ = false;
    // Plain until BeginDashed sets the count after this call.
    dashCount_ = 0;
}

// The pen depends on nothing but the radius and the constant tolerance, so it is kept while the
// radius stays the same. Each vertex stores the edges to its neighbours, taken from the rounded
// points so that the searches agree with what is drawn. With four vertices and radius 1, vertex 0
// at (256, 0) has slopeCw (256, 256) and slopeCcw (-256, 256).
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

// The slope must not be zero, since Normalize would turn it into (0, -1); the callers rule that
// out first.
QJ_StrokeOutline::Face QJ_StrokeOutline::ComputeFace(QJ_FixedPoint point, Slope slope) const
{
    double dx = ToDouble(slope.dx);
    double dy = ToDouble(slope.dy);
    Normalize(dx, dy);
    return FaceAt(point, slope, dx, dy);
}

// Finds the pen vertices to visit, walking upwards through the indices, when the direction turns
// from in to out. start is the first vertex whose incoming edge does not come before in, found by
// halving; stop is the vertex to halt at and is not visited itself. Equal values mean an empty
// fan.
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
    // When out still comes before the outgoing edge of start, the fan is empty. Otherwise the
    // search covers one full round from start, on indices running past count that are folded back
    // for each lookup.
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

// The mirror of FindActiveCw, for walking downwards through the indices. With a pen of four
// vertices, a turn from right to left gives start 1 and stop 2, so the walk visits 1, 0 and 3:
// from the ccw side round the end to the cw side.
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

// Appends just the pen vertices; the callers add the side points around them. Beyond the bounds
// nothing is added, so the contour goes straight to its next point.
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
        // The test sees the index before it is lowered, so 0 becomes -1 and then wraps to the last
        // vertex.
        if (start-- == 0) {
            start += count;
        }
    }
}

// Extends the outer contour from the side of in to the side of out. Beforehand its last point must
// be the outer point of in, because a miter replaces that point.
void QJ_StrokeOutline::OuterJoin(const Face &in, const Face &out, bool clockwise)
{
    if (in.cw == out.cw && in.ccw == out.ccw) {
        return;
    }
    const QJ_FixedPoint &inPoint = clockwise ? in.cw : in.ccw;
    const QJ_FixedPoint &outPoint = clockwise ? out.cw : out.ccw;
    Contour &outer = clockwise ? cw_ : ccw_;
    if (round_) {
        // The cosine of the turn decides here: straight on gives 2 in the brackets, and a full
        // reversal gives 0, which cannot pass.
        AddFan(in.devVector, out.devVector, in.point, clockwise, outer);
    } else if (2 <= miterLimit * miterLimit * (1 + in.slopeX * out.slopeX + in.slopeY * out.slopeY)) {
        QJ_FixedPoint corner;
        if (MiterCorner(inPoint, in.slopeX, in.slopeY, outPoint, out.slopeX, out.slopeY, in.point, corner)) {
            // The corner lies on both side lines, so it takes the place of the incoming end, and
            // the outgoing start can be left out: the next side point continues along the same
            // line. DashJoin adds two edges instead, as its sides are already with the rasteriser.
            outer.points.back() = corner;
            return;
        }
    }
    outer.points.push_back(outPoint);
}

// Leads the inner side through the join point, which keeps the contour connected even where
// segments are too short for their inner sides to cross.
void QJ_StrokeOutline::InnerJoin(const Face &in, const Face &out, bool clockwise)
{
    Contour &inner = clockwise ? ccw_ : cw_;
    inner.points.push_back(in.point);
    inner.points.push_back(clockwise ? out.ccw : out.cw);
}

// Expects the contour to end at the face's ccw side and takes it over to the cw side, round the
// pen or straight across.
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

// Clearing the points lets the same contour collect another stretch, as AddCaps does with ccw_; a
// contour of fewer than two points adds no edges.
void QJ_StrokeOutline::EmitContour(Contour &contour)
{
    for (std::size_t i = 1; i < contour.points.size(); ++i) {
        target_->AddEdge(contour.points[i - 1], contour.points[i], contour.direction);
    }
    contour.points.clear();
}

// Closes the outline of one subpath. ccw_ runs along its side and over the end cap to the end's cw
// side; a second stretch takes the leading cap from the first face's cw side to its ccw side. With
// cw_ at the opposite weight, the three meet end to end.
void QJ_StrokeOutline::AddCaps()
{
    if (hasInitialSubPath_ && !hasFirstFace_ && !hasCurrentFace_ && round_) {
        // A path of one point: a dot.
        const Face face = ComputeFace(firstPoint_, {one, 0});
        AddLeadingCap(face, ccw_);
        AddCap(face, ccw_);
        // Each cap appended at least its closing side point, so there is a front to return to even
        // when the fans were left out.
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

// Finishes the previous subpath before its faces are forgotten. The dash pattern restarts from its
// offset for the new subpath.
void QJ_StrokeOutline::MoveTo(QJ_PointD p)
{
    if (Dashed()) {
        StartDashes();
        AddDashedCaps();
    } else {
        AddCaps();
    }
    hasFirstFace_ = hasCurrentFace_ = hasInitialSubPath_ = false;
    firstPoint_ = {Fixed(p.x), Fixed(p.y)};
    currentPoint_ = firstPoint_;
    lastWasMove_ = true;
}

void QJ_StrokeOutline::LineTo(QJ_PointD p)
{
    // Lengths are judged after rounding, so a move of 0.001 pixel, about a quarter of a unit,
    // counts as none.
    const QJ_FixedPoint point = {Fixed(p.x), Fixed(p.y)};
    // A line of no length is kept only as the first piece of a path.
    if (!lastWasMove_ && point == currentPoint_) {
        return;
    }
    lastWasMove_ = false;
    if (Dashed()) {
        DashedLineTo(point);
    } else {
        LineToFixed(point);
    }
}

void QJ_StrokeOutline::LineToFixed(QJ_FixedPoint point)
{
    // Set even for a line of no length, which is how a move followed by a line to the same point
    // becomes a dot with a round pen, while a move alone leaves nothing.
    hasInitialSubPath_ = true;
    const QJ_FixedPoint from = currentPoint_;
    if (from == point) {
        return;
    }
    const Slope slope = {point.x - from.x, point.y - from.y};
    const Face start = ComputeFace(from, slope);
    if (hasCurrentFace_) {
        const int turn = Compare(currentFace_.devVector, start.devVector);
        // Zero means the same direction, where the sides simply run on. A reversal is also
        // parallel, but Compare breaks that tie, so it still gets a join.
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
    // The end face is the start face moved by the segment, with the same rounded offset, so both
    // sides stay parallel to the path. It remains current for the next join or for the end cap.
    currentFace_ = start;
    currentFace_.point = point;
    currentFace_.ccw = Plus(currentFace_.ccw, {slope.dx, slope.dy});
    currentFace_.cw = Plus(currentFace_.cw, {slope.dx, slope.dy});
    currentPoint_ = point;
    cw_.points.push_back(currentFace_.cw);
    ccw_.points.push_back(currentFace_.ccw);
}

// Draws the curve as a chain of faces: a join onto the starting tangent with the pen's own join,
// then the points of Decompose, then the end point with the final tangent.
void QJ_StrokeOutline::CurveTo(QJ_PointD pb, QJ_PointD pc, QJ_PointD pd)
{
    const QJ_FixedPoint a = currentPoint_;
    const QJ_FixedPoint b = {Fixed(pb.x), Fixed(pb.y)};
    const QJ_FixedPoint c = {Fixed(pc.x), Fixed(pc.y)};
    const QJ_FixedPoint d = {Fixed(pd.x), Fixed(pd.y)};
    // A curve that does not move is a line of no length.
    if (a == d && b == d && c == d) {
        // Handed over before lastWasMove_ is cleared, so that LineTo can still tell whether this
        // is the path's first piece.
        LineTo(pd);
        return;
    }
    lastWasMove_ = false;
    const QJ_FixedPoint knots[4] = {a, b, c, d};
    if (Dashed()) {
        DashedCurveTo(knots);
        return;
    }
    Slope initial;
    Slope final;
    // A curve out of reach of the limit box is replaced by its chord, which lies out of reach too
    // and keeps the contours connected.
    if (!CurveMeetsBounds(knots) || !CurveSlopes(knots, initial, final)) {
        LineToFixed(d);
        return;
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

// Halves the curve until a piece is flat and then emits the start of that piece, not its end: the
// next piece starts there, and the caller adds the final point. last holds the point emitted
// before, so the curve's own start and repeated points are skipped.
void QJ_StrokeOutline::Decompose(const QJ_FixedPoint (&knots)[4], double toleranceSquared, QJ_FixedPoint &last)
{
    if (ErrorSquared(knots) < toleranceSquared) {
        if (knots[0] != last) {
            last = knots[0];
            if (Dashed()) {
                DashedLineTo(knots[0]);
            } else {
                SplineTo(knots[0], {knots[1].x - knots[0].x, knots[1].y - knots[0].y});
            }
        }
        return;
    }
    const QJ_FixedPoint ab = Half(knots[0], knots[1]);
    const QJ_FixedPoint bc = Half(knots[1], knots[2]);
    const QJ_FixedPoint cd = Half(knots[2], knots[3]);
    const QJ_FixedPoint abbc = Half(ab, bc);
    const QJ_FixedPoint bccd = Half(bc, cd);
    const QJ_FixedPoint middle = Half(abbc, bccd);
    // Both halves share the same rounded middle, so no gap opens between them.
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
        // The two slopes are exact opposites, so the tie rule of Compare picks the side: clockwise
        // when the current one points right or straight along positive y.
        const bool clockwise = Compare(currentFace_.devVector, face.devVector) < 0;
        AddFan(currentFace_.devVector, face.devVector, currentFace_.point, clockwise, clockwise ? cw_ : ccw_);
    } else {
        face = ComputeFace(point, tangent);
        // The cosine between the two tangents is below the limit, so the turn is too sharp for a
        // straight edge. The old face is first moved to the new point, and the pen is fanned there
        // on the outer side.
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

// Takes each end tangent from the nearest control point that differs from that end. False when
// both inner points sit on their nearest ends, or both on the last one: the curve is then a
// straight line, which the callers draw instead. The slopes are not to be used after false.
bool QJ_StrokeOutline::CurveSlopes(const QJ_FixedPoint (&k)[4], Slope &initial, Slope &final)
{
    if (k[0] == k[1] && k[2] == k[3]) {
        return false;
    }
    if (k[0] != k[1]) {
        initial = {k[1].x - k[0].x, k[1].y - k[0].y};
    } else if (k[0] != k[2]) {
        initial = {k[2].x - k[0].x, k[2].y - k[0].y};
    } else if (k[0] != k[3]) {
        initial = {k[3].x - k[0].x, k[3].y - k[0].y};
    } else {
        return false;
    }
    if (k[2] != k[3]) {
        final = {k[3].x - k[2].x, k[3].y - k[2].y};
    } else if (k[1] != k[3]) {
        final = {k[3].x - k[1].x, k[3].y - k[1].y};
    } else {
        return false;
    }
    return true;
}

bool QJ_StrokeOutline::CurveMeetsBounds(const QJ_FixedPoint (&k)[4]) const
{
    if (bounds_.Contains(k[0]) || bounds_.Contains(k[1]) || bounds_.Contains(k[2]) || bounds_.Contains(k[3])) {
        return true;
    }
    // A curve stays within the box around its four points, so it misses the bounds when that box
    // does. The reverse does not hold: true may be returned for a curve that passes by, which
    // costs work but changes nothing drawn.
    const std::int64_t left = std::min({k[0].x, k[1].x, k[2].x, k[3].x});
    const std::int64_t right = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
    const std::int64_t top = std::min({k[0].y, k[1].y, k[2].y, k[3].y});
    const std::int64_t bottom = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
    return !(right <= bounds_.left || left >= bounds_.right || bottom <= bounds_.top || top >= bounds_.bottom);
}

// Needed after the last piece, since the end cap, and for plain strokes the contours themselves,
// reach the rasteriser just here or at the next MoveTo. Clearing the flags keeps a second call
// from adding the caps again.
void QJ_StrokeOutline::Finish()
{
    if (Dashed()) {
        AddDashedCaps();
    } else {
        AddCaps();
    }
    hasFirstFace_ = hasCurrentFace_ = hasInitialSubPath_ = false;
}
