// Dashed stroke outlines, dash by dash, as the cairo device's dashed strokes reach its rasteriser.
#include <algorithm>
#include <cmath>

#include "qj_divo/device/qt_stroke_math.h"
#include "qj_divo/device/qt_stroke_outline.h"

using namespace qj_stroke;

namespace {

// One axis of a segment starting at start with extent length (made positive here): where along it
// the segment enters and leaves [low, high], scaled by the extent. False when it never lies there.
bool WithinOnAxis(std::int64_t start, std::int64_t &length, std::int64_t low, std::int64_t high, std::int64_t &entry,
                  std::int64_t &exit)
{
    // With no extent there is nothing to scale, so entry and exit are left untouched;
    // SegmentMeetsBounds returns before reading them when either axis stands still.
    if (length == 0) {
        return start >= low && start <= high;
    }
    if (length > 0) {
        entry = low - start;
        exit = high - start;
    } else {
        // Running backwards, the segment reaches high before low, so the limits swap roles. With
        // start 150, length -80 and limits 0 to 100, entry is 50, exit is 150 and length becomes
        // 80.
        entry = start - high;
        exit = start - low;
        length = -length;
    }
    return (entry >= 0 && entry <= length) || (exit >= 0 && exit <= length);
}

}  // namespace

// Begin has to come first, because it resets dashCount_ to 0 with the rest of the stroke's state.
// At most six lengths are copied, so the caller's array need not outlive the call.
void QJ_StrokeOutline::BeginDashed(double width, bool round, QJ_SpanRasterizer &target, const double *dashes, int count,
                                   double offset)
{
    Begin(width, round, target);
    dashCount_ = std::clamp(count, 0, 6);
    std::copy(dashes, dashes + dashCount_, dashes_);
    dashOffset_ = offset;
    roundJoins_ = round;
    StartDashes();
}

// Spends the offset on whole entries of the pattern, flipping on and off at each, and keeps what
// is left of the entry it stops in. With dashes 3, 2 and offset 4, the 3 is used up, and the path
// starts in the gap with 1 remaining. The on state flips apart from the index, so an odd pattern
// swaps dashes and gaps on its next round.
void QJ_StrokeOutline::StartDashes()
{
    // A dash shrunk to nothing at the offset is still the first one.
    double offset = dashOffset_;
    bool on = true;
    int index = 0;
    while (offset > 0.0 && offset >= dashes_[index]) {
        offset -= dashes_[index];
        on = !on;
        if (++index == dashCount_) {
            index = 0;
        }
    }
    dashIndex_ = index;
    dashOn_ = dashStartsOn_ = on;
    dashRemaining_ = dashes_[index] - offset;
}

// DashedLineTo takes steps no longer than dashRemaining_, so one call ends at most one entry, and
// an entry used up exactly moves on at once to the next with its full length.
void QJ_StrokeOutline::StepDashes(double step)
{
    dashRemaining_ -= step;
    if (dashRemaining_ <= 0.0) {
        if (++dashIndex_ == dashCount_) {
            dashIndex_ = 0;
        }
        dashOn_ = !dashOn_;
        dashRemaining_ = dashes_[dashIndex_];
    }
}

// The two sides lie half a width to either side of the point, across the unit slope. The offset is
// rounded once and then added and subtracted, so the sides stay symmetric about the point. Going
// right with half width 1, ccw is 256 units further along y and cw 256 units back. The unrounded
// slope goes to the miter test, the integer one to exact comparisons.
QJ_StrokeOutline::Face QJ_StrokeOutline::FaceAt(QJ_FixedPoint point, Slope slope, double slopeX, double slopeY) const
{
    const QJ_FixedPoint offset = {Fixed(-slopeY * halfWidth_), Fixed(slopeX * halfWidth_)};
    Face face;
    face.ccw = Plus(point, offset);
    face.point = point;
    face.cw = {point.x - offset.x, point.y - offset.y};
    face.slopeX = slopeX;
    face.slopeY = slopeY;
    face.devVector = slope;
    return face;
}

// Adds the two long sides of one dash piece. The end face is the start face moved by whole units,
// which keeps the sides exactly parallel. The cw side runs backwards and the ccw side forwards, so
// that with the caps or joins at both ends they form one loop in a single direction. A piece of no
// length adds no edges but still yields faces to cap or join.
void QJ_StrokeOutline::AddSubEdge(QJ_FixedPoint a, QJ_FixedPoint b, Slope slope, double slopeX, double slopeY,
                                  Face &start, Face &end)
{
    start = FaceAt(a, slope, slopeX, slopeY);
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

// Edges run from the first point to the last when clockwise and the opposite way otherwise,
// matching the loop direction of AddSubEdge. For a right-going end cap and a pen of four vertices,
// the search yields start 0 and stop 1: the edges are vertex 0 to the cw side, then the ccw side
// to vertex 0.
void QJ_StrokeOutline::Fan(Slope in, Slope out, QJ_FixedPoint middle, QJ_FixedPoint from, QJ_FixedPoint to,
                           bool clockwise)
{
    // The pen's vertices between the directions in and out, around middle, from from to to; a
    // straight edge beyond the bounds.
    if (!bounds_.Contains(middle)) {
        if (clockwise) {
            target_->AddEdge(from, to, 1);
        } else {
            target_->AddEdge(to, from, 1);
        }
        return;
    }
    const int count = static_cast<int>(pen_.size());
    int start = 0;
    int stop = 0;
    QJ_FixedPoint last = from;
    if (clockwise) {
        FindActiveCcw(in, out, start, stop);
        while (start != stop) {
            const QJ_FixedPoint next = Plus(middle, pen_[start].point);
            target_->AddEdge(last, next, 1);
            last = next;
            if (start-- == 0) {
                start += count;
            }
        }
        target_->AddEdge(last, to, 1);
        return;
    }
    FindActiveCw(in, out, start, stop);
    while (start != stop) {
        const QJ_FixedPoint next = Plus(middle, pen_[start].point);
        target_->AddEdge(next, last, 1);
        last = next;
        if (++start == count) {
            start = 0;
        }
    }
    target_->AddEdge(to, last, 1);
}

// Closes the end of a dash from its ccw side to its cw side. The round form passes the points as
// cw, ccw because Fan emits its edges reversed when not clockwise.
void QJ_StrokeOutline::AddDashCap(const Face &face)
{
    if (!round_) {
        target_->AddEdge(face.ccw, face.cw, 1);
        return;
    }
    Fan(face.devVector, {-face.devVector.dx, -face.devVector.dy}, face.point, face.cw, face.ccw, false);
}

// The start of a dash is the end of the same dash walked the other way, so turning the face round
// lets AddDashCap serve both; its edge then runs from the original cw side to the ccw side.
void QJ_StrokeOutline::AddDashLeadingCap(const Face &face)
{
    Face reversed = face;
    reversed.slopeX = -reversed.slopeX;
    reversed.slopeY = -reversed.slopeY;
    reversed.devVector = {-reversed.devVector.dx, -reversed.devVector.dy};
    std::swap(reversed.cw, reversed.ccw);
    AddDashCap(reversed);
}

// Joins two faces at one point, keeping the loop direction of AddSubEdge. The comparison takes out
// before in, so clockwise here has the opposite sense to the flag LineToFixed gives OuterJoin:
// true means that the ccw side is the outer one.
void QJ_StrokeOutline::DashJoin(const Face &in, const Face &out)
{
    const Slope outSide = {out.cw.x - out.point.x, out.cw.y - out.point.y};
    const Slope inSide = {in.cw.x - in.point.x, in.cw.y - in.point.y};
    const bool clockwise = Compare(outSide, inSide) < 0;
    if (in.cw == out.cw && in.ccw == out.ccw) {
        return;
    }
    QJ_FixedPoint inPoint;
    QJ_FixedPoint outPoint;
    if (clockwise) {
        // The inner side goes through the join point itself, so the crossing of the two inner
        // sides need not be worked out.
        target_->AddEdge(out.cw, in.point, 1);
        target_->AddEdge(in.point, in.cw, 1);
        inPoint = in.ccw;
        outPoint = out.ccw;
    } else {
        target_->AddEdge(in.ccw, in.point, 1);
        target_->AddEdge(in.point, out.ccw, 1);
        inPoint = in.cw;
        outPoint = out.cw;
    }
    if (roundJoins_) {
        Fan(in.devVector, out.devVector, in.point, inPoint, outPoint, clockwise);
        return;
    }
    // The sign is turned, so 1 - inDotOut is 1 plus the cosine of the turn. A right angle gives 1
    // and is mitred when miterLimit squared is at least 2; a full reversal gives 0 and is not
    // mitred.
    const double inDotOut = -in.slopeX * out.slopeX + -in.slopeY * out.slopeY;
    if (2 <= miterLimit * miterLimit * (1 - inDotOut)) {
        QJ_FixedPoint corner;
        if (MiterCorner(inPoint, in.slopeX, in.slopeY, outPoint, out.slopeX, out.slopeY, in.point, corner)) {
            if (clockwise) {
                target_->AddEdge(inPoint, corner, 1);
                target_->AddEdge(corner, outPoint, 1);
            } else {
                target_->AddEdge(outPoint, corner, 1);
                target_->AddEdge(corner, inPoint, 1);
            }
            return;
        }
    }
    if (clockwise) {
        target_->AddEdge(inPoint, outPoint, 1);
    } else {
        target_->AddEdge(outPoint, inPoint, 1);
    }
}

void QJ_StrokeOutline::AddDashedCaps()
{
    // The direction of a dot is arbitrary: the two opposite caps together go once round the pen.
    if (hasInitialSubPath_ && !hasFirstFace_ && !hasCurrentFace_ && round_) {
        // A path of one point whose pattern starts on: a dot.
        const Face face = FaceAt(firstPoint_, {one, 0}, 1.0, 0.0);
        AddDashLeadingCap(face);
        AddDashCap(face);
    }
    if (hasFirstFace_) {
        AddDashLeadingCap(firstFace_);
    }
    if (hasCurrentFace_) {
        AddDashCap(currentFace_);
    }
}

// Walks the segment in steps that end at a dash boundary or at the segment's end. currentFace_
// carries a dash still open at the end over to the next segment, and firstFace_ holds back the
// leading cap of the path's first dash until AddDashedCaps.
void QJ_StrokeOutline::DashedLineTo(QJ_FixedPoint point)
{
    const QJ_FixedPoint from = currentPoint_;
    // Set before the test for no length, so that a path of one point still gets its dot when the
    // pattern starts on.
    hasInitialSubPath_ = dashStartsOn_;
    if (from == point) {
        return;
    }
    const bool inside = bounds_.Contains(from) && bounds_.Contains(point);
    const Slope slope = {point.x - from.x, point.y - from.y};
    double slopeX = ToDouble(slope.dx);
    double slopeY = ToDouble(slope.dy);
    const double length = Normalize(slopeX, slopeY);
    double left = length;
    QJ_FixedPoint a = from;
    // The exact comparison ends the loop because the last step is left itself, which subtracts to
    // 0.
    while (left != 0) {
        const double step = std::min(dashRemaining_, left);
        left -= step;
        // Measured from the segment's start, not from the previous piece, so rounding does not add
        // up. Ten pixels to the right with dashes 3, 2 put the boundaries at 768, 1280, 2048 and
        // 2560 units.
        const QJ_FixedPoint b = {Fixed(slopeX * (length - left)) + from.x, Fixed(slopeY * (length - left)) + from.y};
        // Dashes beyond the bounds are left out, but for the first one of the path.
        if (dashOn_ && (inside || (!hasFirstFace_ && dashStartsOn_) || SegmentMeetsBounds(a, b))) {
            Face start;
            Face end;
            AddSubEdge(a, b, slope, slopeX, slopeY, start, end);
            if (hasCurrentFace_) {
                DashJoin(currentFace_, start);
                hasCurrentFace_ = false;
            } else if (!hasFirstFace_ && dashStartsOn_) {
                firstFace_ = start;
                hasFirstFace_ = true;
            } else {
                AddDashLeadingCap(start);
            }
            if (left != 0) {
                // The dash ends within the segment, so it is capped now; one reaching the
                // segment's end stays open for a join.
                AddDashCap(end);
            } else {
                currentFace_ = end;
                hasCurrentFace_ = true;
            }
        } else if (hasCurrentFace_) {
            // The open dash ran out exactly at the last vertex, or its continuation is left out
            // beyond the bounds, so it is closed where it stands.
            AddDashCap(currentFace_);
            hasCurrentFace_ = false;
        }
        StepDashes(step);
        a = b;
    }
    if (dashOn_ && !hasCurrentFace_) {
        // The piece ends where a dash begins: the dash starts with an end here.
        currentFace_ = FaceAt(point, slope, slopeX, slopeY);
        AddDashLeadingCap(currentFace_);
        hasCurrentFace_ = true;
    }
    currentPoint_ = point;
}

// Flattens the curve into DashedLineTo calls, with extra faces at both ends along the true
// tangents. The join to the previous piece comes before roundJoins_ is forced on, so it keeps the
// pen's own join, and the saved setting is restored at the end.
void QJ_StrokeOutline::DashedCurveTo(const QJ_FixedPoint (&knots)[4])
{
    Slope initial;
    Slope final;
    if (!CurveSlopes(knots, initial, final)) {
        DashedLineTo(knots[3]);
        return;
    }
    if (dashOn_) {
        double x = ToDouble(initial.dx);
        double y = ToDouble(initial.dy);
        Normalize(x, y);
        const Face face = FaceAt(currentPoint_, initial, x, y);
        if (hasCurrentFace_) {
            DashJoin(currentFace_, face);
        } else if (!hasFirstFace_) {
            // Recorded from the tangent, so that the path's leading cap follows the curve and not
            // its first chord.
            firstFace_ = face;
            hasFirstFace_ = true;
        }
        currentFace_ = face;
        hasCurrentFace_ = true;
    }
    // The pieces of a curve are joined round, whatever the pen's joins.
    const bool joins = roundJoins_;
    roundJoins_ = true;
    const double toleranceSquared = tolerance * tolerance;
    if (ErrorSquared(knots) < toleranceSquared) {
        // A curve this flat is drawn as one line, so it also ends in its starting direction.
        final = initial;
    }
    QJ_FixedPoint last = knots[0];
    Decompose(knots, toleranceSquared, last);
    DashedLineTo(knots[3]);
    // DashedLineTo leaves a current face whenever it draws a line and the pattern is on
    // afterwards, so there is one to turn onto the end tangent for the next piece to join.
    if (dashOn_) {
        double x = ToDouble(final.dx);
        double y = ToDouble(final.dy);
        Normalize(x, y);
        const Face face = FaceAt(currentPoint_, final, x, y);
        DashJoin(currentFace_, face);
        currentFace_ = face;
    }
    roundJoins_ = joins;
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
    if (!WithinOnAxis(a.x, xLength, bounds_.left, bounds_.right, t1, t2) ||
        !WithinOnAxis(a.y, yLength, bounds_.top, bounds_.bottom, t3, t4)) {
        return false;
    }
    // The axis without extent was already found within its limits, and its range is still 0 to 0,
    // which the comparison below could not use.
    if (a.x == b.x || a.y == b.y) {
        return true;
    }
    // Compares the fractions t1 / xLength with t4 / yLength and t3 / yLength with t2 / xLength,
    // multiplied out to stay in integers; both lengths are positive by now. With a box from 0 to
    // 100, a segment from (-50, 50) to (50, -50) gives 5000 < 5000, so touching just the corner
    // does not count.
    return t1 * yLength < t4 * xLength && t3 * xLength < t2 * yLength;
}
