// The outline of a stroked path as the cairo device's aliased rasteriser receives it: the same
// polygon, point for point in 1/256 pixel, so that filling it paints the pixels the cairo device
// paints.
#pragma once

#include <cstdint>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/qt_spans.h"

// Strokes paths of lines and cubic Bézier curves into edges of a QJ_SpanRasterizer, filled by the
// non-zero rule. Round strokes have round ends and joins, drawn with a polygonal pen whose
// vertices lie on the circle of the half width, as many as keep the polygon within the flattening
// tolerance of it; plain strokes have flat ends and mitred joins (bevelled beyond a miter limit
// of 10). Curves are flattened by halving until their control points lie within the tolerance of
// the chord, in 1/256 pixel. Sides of a stroke meet the next piece at the inner corner through
// the centre point, so the polygon may overlap itself; the non-zero rule fills the overlaps once.
//
// Dashed strokes are stroked dash by dash: each dash has both ends, and where a dash goes on
// round a corner of the path (between the pieces of a flattened curve, always) it is joined
// round; the pattern starts anew with every MoveTo.
//
// Beyond the target's limit box, enlarged by the stroke's reach, the outline is simplified as
// cairo simplifies it there: curves whose control points all lie outside become lines, round
// joins there lose their fans, and dashes there are left out. Nothing of that can be seen, but
// it decides which edges reach the box's side, and so the pixels next to it.
// The buffers keep their capacity, so repeated use does not allocate once grown.
class QJ_StrokeOutline {
public:
    static constexpr double tolerance = 0.1;  // flattening tolerance, in pixels
    static constexpr double miterLimit = 10.0;

    // Starts strokes of the width into target, whose figure must already be begun.
    void Begin(double width, bool round, QJ_SpanRasterizer &target);
    void MoveTo(QJ_PointD p);
    void LineTo(QJ_PointD p);
    void CurveTo(QJ_PointD b, QJ_PointD c, QJ_PointD d);
    // Ends the open path with its ends.
    void Finish();

    // Starts dashed strokes: the pattern's lengths in pixels, on and off in turn (an even count
    // up to 6), starting at offset within its period.
    void BeginDashed(double width, bool round, QJ_SpanRasterizer &target, const double *dashes, int count,
                     double offset);

private:
    struct Slope {
        std::int64_t dx = 0;
        std::int64_t dy = 0;
    };
    struct Face {
        QJ_FixedPoint ccw, point, cw;
        Slope devVector;
        double slopeX = 0, slopeY = 0;  // the direction, of length 1
    };
    struct PenVertex {
        QJ_FixedPoint point;
        Slope slopeCw, slopeCcw;
    };
    struct Contour {
        std::vector<QJ_FixedPoint> points;
        int direction = 1;
    };
    struct Box {
        std::int64_t left = 0, top = 0, right = 0, bottom = 0;

        bool Contains(QJ_FixedPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    };
    bool CurveMeetsBounds(const QJ_FixedPoint (&k)[4]) const;
    // The directions in which the curve of knots k starts and ends; false when it is a line.
    static bool CurveSlopes(const QJ_FixedPoint (&k)[4], Slope &initial, Slope &final);

    void BuildPen(double radius);
    Face ComputeFace(QJ_FixedPoint point, Slope slope) const;
    // The face at point of direction slope, (slopeX, slopeY) being that direction of length 1.
    Face FaceAt(QJ_FixedPoint point, Slope slope, double slopeX, double slopeY) const;
    void FindActiveCw(Slope in, Slope out, int &start, int &stop) const;
    void FindActiveCcw(Slope in, Slope out, int &start, int &stop) const;
    void AddFan(Slope in, Slope out, QJ_FixedPoint middle, bool clockwise, Contour &contour);
    void OuterJoin(const Face &in, const Face &out, bool clockwise);
    void InnerJoin(const Face &in, const Face &out, bool clockwise);
    void AddCap(const Face &face, Contour &contour);
    void AddLeadingCap(const Face &face, Contour &contour);
    void AddCaps();
    void EmitContour(Contour &contour);
    void LineToFixed(QJ_FixedPoint p);
    void SplineTo(QJ_FixedPoint p, Slope tangent);
    void Decompose(const QJ_FixedPoint (&knots)[4], double toleranceSquared, QJ_FixedPoint &last);

    // Dashes (qt_stroke_dashes.cpp): pieces with ends, joined where a dash turns a corner.
    bool Dashed() const { return dashCount_ > 0; }
    void StartDashes();
    void StepDashes(double step);
    void AddDashedCaps();
    void DashedLineTo(QJ_FixedPoint point);
    void DashedCurveTo(const QJ_FixedPoint (&knots)[4]);
    void DashJoin(const Face &in, const Face &out);
    void Fan(Slope in, Slope out, QJ_FixedPoint middle, QJ_FixedPoint from, QJ_FixedPoint to, bool clockwise);
    void AddDashCap(const Face &face);
    void AddDashLeadingCap(const Face &face);
    void AddSubEdge(QJ_FixedPoint a, QJ_FixedPoint b, Slope slope, double slopeX, double slopeY, Face &start,
                    Face &end);
    bool SegmentMeetsBounds(QJ_FixedPoint a, QJ_FixedPoint b) const;

    QJ_SpanRasterizer *target_ = nullptr;
    double halfWidth_ = 0.5;
    bool round_ = false;
    double cuspTolerance_ = 0;
    double penRadius_ = -1;
    Box bounds_;
    std::vector<PenVertex> pen_;

    Contour cw_;
    Contour ccw_;
    QJ_FixedPoint firstPoint_;
    QJ_FixedPoint currentPoint_;
    bool hasInitialSubPath_ = false;
    bool hasCurrentFace_ = false;
    bool hasFirstFace_ = false;
    Face currentFace_;
    Face firstFace_;
    bool lastWasMove_ = false;

    double dashes_[6] = {};
    int dashCount_ = 0;
    double dashOffset_ = 0;
    bool dashOn_ = true;
    bool dashStartsOn_ = true;
    int dashIndex_ = 0;
    double dashRemaining_ = 0;
    bool roundJoins_ = false;
};
