// The painting operations: polygons, polygon lists, rectangles and elliptic arcs, with bad input.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "qj_divo/drawing/qj_gdi.h"
#include "support/same_calls.h"

using qj_test::SameCalls;

namespace {

using Kind = QJ_CallKind;

// One row of a table test: the fill mode to set, the operation to run and the device calls it must
// leave behind. An empty expected list means the operation draws nothing.
struct ShapeCase {
    const char *name;
    int fill;
    std::function<void(QJ_GDI &)> draw;
    std::vector<QJ_Call> expected;
};

// Runs each row on its own device and drawing object, so neither recorded calls nor the fill mode
// carry over to the next row. The fill is set before the drawing because it decides which device
// call an open shape turns into.
void ExpectShapes(const std::vector<ShapeCase> &cases)
{
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.SetFill(c.fill);
        c.draw(gdi);
        EXPECT_TRUE(SameCalls(device.Calls(), c.expected));
    }
}

// The first four points form a square and the last three a triangle, which is how the counts {4,
// 3} split the array in the tests of polygon lists.
loc kPoints[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 20}, {30, 20}, {25, 30}};

TEST(PaintShapes, DrawPolyBadInputDrawsNothing)
{
    // INT_MIN is included because it has no positive counterpart in int, so code that negates or
    // decrements the count would overflow. The closed and filled rows check that those paths
    // refuse bad input as well as the plain open one.
    ExpectShapes({
        {"no points", 0, [](QJ_GDI &g) { g.DrawPoly(0, kPoints, 0); }, {}},
        {"negative count closed", 0, [](QJ_GDI &g) { g.DrawPoly(-1, kPoints, 1); }, {}},
        {"lowest count filled", 1, [](QJ_GDI &g) { g.DrawPoly(INT_MIN, kPoints, 0); }, {}},
        {"null points", 0, [](QJ_GDI &g) { g.DrawPoly(5, nullptr, 0); }, {}},
        {"null points filled", 1, [](QJ_GDI &g) { g.FillPoly(5, nullptr); }, {}},
        {"FillPoly of no points", 0, [](QJ_GDI &g) { g.FillPoly(0, kPoints); }, {}},
    });
}

TEST(PaintShapes, DrawPolyPassesExtremeCoordinatesUnchanged)
{
    // The distance from INT_MIN to INT_MAX does not fit in an int, so any width or height computed
    // from these points in int would overflow. The points have to reach the device as they are.
    loc extreme[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}};
    // A closed shape goes out as a Polygon of three points without repeating the first, while the
    // unfilled rectangle is a Polyline of five points whose last point repeats the first corner to
    // close it.
    ExpectShapes({
        {"open",
         0,
         [&](QJ_GDI &g) { g.DrawPoly(3, extreme, 0); },
         {{Kind::Polyline, {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX}}}},
        {"closed",
         0,
         [&](QJ_GDI &g) { g.DrawPoly(3, extreme, 1); },
         {{Kind::Polygon, {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX}}}},
        {"single point", 0, [&](QJ_GDI &g) { g.DrawPoly(1, extreme, 0); }, {{Kind::Polyline, {INT_MIN, INT_MIN}}}},
        {"rectangle",
         0,
         [](QJ_GDI &g) { g.Rectangle(INT_MIN, INT_MAX, INT_MAX, INT_MIN); },
         {{Kind::Polyline,
           {INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MAX}}}},
    });
}

TEST(PaintShapes, PolyPolyFillsOrDrawsEachPolyline)
{
    int counts[] = {4, 3};
    // An empty polygon uses up no points. After the counts 0, 4 and 0 the triangle still starts at
    // kPoints[4], so the result equals that of {4, 3}.
    int withEmpty[] = {0, 4, 0, 3};
    // A recorded PolyPolygon starts with the number of polygons, then their counts, then the
    // points as x, y pairs: 2, then 4 and 3, then 14 coordinates. Closing or filling sends the
    // list as one such call; open and unfilled, each polygon that has points becomes its own
    // Polyline.
    ExpectShapes({
        {"closed",
         0,
         [&](QJ_GDI &g) { g.PolyPoly(2, counts, kPoints, 1); },
         {{Kind::PolyPolygon, {2, 4, 3, 0, 0, 10, 0, 10, 10, 0, 10, 20, 20, 30, 20, 25, 30}}}},
        {"open while filling",
         1,
         [&](QJ_GDI &g) { g.PolyPoly(2, counts, kPoints, 0); },
         {{Kind::PolyPolygon, {2, 4, 3, 0, 0, 10, 0, 10, 10, 0, 10, 20, 20, 30, 20, 25, 30}}}},
        {"open",
         0,
         [&](QJ_GDI &g) { g.PolyPoly(2, counts, kPoints, 0); },
         {{Kind::Polyline, {0, 0, 10, 0, 10, 10, 0, 10}}, {Kind::Polyline, {20, 20, 30, 20, 25, 30}}}},
        {"open skips empty polygons",
         0,
         [&](QJ_GDI &g) { g.PolyPoly(4, withEmpty, kPoints, 0); },
         {{Kind::Polyline, {0, 0, 10, 0, 10, 10, 0, 10}}, {Kind::Polyline, {20, 20, 30, 20, 25, 30}}}},
    });
}

TEST(PaintShapes, PolyPolyBadInputDrawsNothing)
{
    int counts[] = {4, 3};
    // The valid square in front must not be drawn before the negative count is noticed, so the
    // counts have to be checked ahead of the first device call.
    int negative[] = {4, -3};
    // The sum is 2147483648, one more than INT_MAX. The list must be refused from its counts
    // alone, because kPoints holds just seven points and reading on would leave the array.
    int huge[] = {INT_MAX, 1};
    int empty[] = {0, 0};
    std::vector<ShapeCase> cases;
    // With the fill off, closed lists go out as one PolyPolygon and open ones as separate
    // Polylines, so both paths must refuse the same bad input.
    for (const int closed : {0, 1}) {
        // The flag is captured by value because the lambdas run in ExpectShapes after this loop
        // has ended; a reference to it would dangle by then. The arrays can be captured by
        // reference, as they live until the test returns.
        cases.push_back({"no polygons", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(0, counts, kPoints, closed); }, {}});
        cases.push_back(
            {"negative polygon count", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(-2, counts, kPoints, closed); }, {}});
        cases.push_back({"null counts", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(2, nullptr, kPoints, closed); }, {}});
        cases.push_back({"null points", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(2, counts, nullptr, closed); }, {}});
        cases.push_back(
            {"a negative count", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(2, negative, kPoints, closed); }, {}});
        cases.push_back(
            {"beyond the int range", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(2, huge, kPoints, closed); }, {}});
        cases.push_back(
            {"only empty polygons", 0, [&, closed](QJ_GDI &g) { g.PolyPoly(2, empty, kPoints, closed); }, {}});
    }
    ExpectShapes(cases);
}

// The recorded points of a Bézier call.
std::vector<loc> BezierPoints(const QJ_RecordingDevice &device)
{
    // The result stays empty unless exactly one Bézier call was recorded, so a test that checks
    // the number of points also notices a missing or an extra curve.
    const std::vector<QJ_Call> curves = device.CallsOf(Kind::PolyBezier);
    std::vector<loc> points;
    if (curves.size() == 1) {
        // Comparing i + 1 with the size keeps the pair inside the vector and avoids subtracting
        // from an unsigned size that may be 0.
        for (std::size_t i = 0; i + 1 < curves[0].ints.size(); i += 2) {
            points.emplace_back(curves[0].ints[i], curves[0].ints[i + 1]);
        }
    }
    return points;
}

TEST(PaintShapes, CircleIsFourCubicArcs)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // Four cubics share their end points, which makes 1 + 3 * 4 = 13 points. The control points
    // lie about 0.5523 * 5 = 2.76 from the arc ends: 20 - 2.76 rounds to 17 and 10 + 2.76 rounds
    // to 13. The curve starts at the right, (15, 20), and first goes up to (10, 15).
    gdi.Circle(10, 20, 5);
    EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::PolyBezier, {15, 20, 15, 17, 13, 15, 10, 15, 7,  15, 5,  17, 5,
                                                               20, 5,  23, 7,  25, 10, 25, 13, 25, 15, 23, 15, 20}}}));
}

TEST(PaintShapes, DegenerateCircleIsOnePointRepeated)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.Circle(0, 0, 0);
    const std::vector<loc> points = BezierPoints(device);
    // Radius 0 is still drawn as a full curve of 13 points and is not treated as nothing to draw.
    // The assert also keeps the loop below from passing on an empty vector.
    ASSERT_EQ(points.size(), 13u);
    for (const loc &p : points) {
        EXPECT_EQ(p, loc(0, 0));
    }
}

// Evaluates cubic number arc of a recorded curve at parameter t.
void CubicAt(const std::vector<loc> &points, int arc, double t, double &x, double &y)
{
    // Neighbouring arcs share a point, so arc 0 uses points 0 to 3 and arc 1 uses points 3 to 6.
    // The caller must make sure that points holds at least 3 * arc + 4 entries.
    const loc &p0 = points[3 * arc];
    const loc &p1 = points[3 * arc + 1];
    const loc &p2 = points[3 * arc + 2];
    const loc &p3 = points[3 * arc + 3];
    const double u = 1 - t;
    x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
    y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
}

TEST(PaintShapes, ArcsFollowTheEllipse)
{
    struct ArcCase {
        int startAngle, endAngle;
        std::size_t points;
        double firstDegree, lastDegree;
    };
    // A cubic covers at most 90 degrees, so 90 degrees take 4 points, 91 take two cubics and 7
    // points, and 270 take 10. Sweeps beyond a full turn are cut to one turn in their own
    // direction: 0 to 1000 ends at 360 and 0 to -720 at -360. In the last row the start reduces to
    // INT_MIN % 360 = -128, and the difference of the angles would overflow an int.
    const ArcCase cases[] = {
        {0, 360, 13, 0, 360},
        {90, 450, 13, 90, 450},
        {0, 90, 4, 0, 90},
        {30, 100, 4, 30, 100},
        {0, 91, 7, 0, 91},
        {0, 270, 10, 0, 270},
        {-45, 45, 4, -45, 45},
        {180, 0, 7, 180, 0},
        {0, 1000, 13, 0, 360},
        {0, -720, 13, 0, -360},
        {INT_MIN, INT_MAX, 13, INT_MIN % 360, INT_MIN % 360 + 360},
    };
    // Centre and radii of the box passed to Ellipse below: 100 to 900 across gives 500 and 400,
    // 100 to 500 down gives 300 and 200. Unequal radii reveal code that mixes up the two.
    const double centerX = 500, centerY = 300, radiusX = 400, radiusY = 200;
    for (const ArcCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startAngle << " to " << c.endAngle);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.Ellipse(100, 100, 900, 500, c.startAngle, c.endAngle, 0);
        const std::vector<loc> points = BezierPoints(device);
        ASSERT_EQ(points.size(), c.points);

        const double pi = std::acos(-1.0);
        // The sine is subtracted because y grows downwards on the device while angles turn
        // counter-clockwise. A tolerance of 0.5 allows for rounding to the nearest pixel and
        // nothing more.
        const auto expectOnAngle = [&](loc p, double degree) {
            EXPECT_NEAR(p.x, centerX + radiusX * std::cos(degree * pi / 180), 0.5);
            EXPECT_NEAR(p.y, centerY - radiusY * std::sin(degree * pi / 180), 0.5);
        };
        expectOnAngle(points.front(), c.firstDegree);
        expectOnAngle(points.back(), c.lastDegree);

        const int arcs = static_cast<int>(points.size() - 1) / 3;
        for (int arc = 0; arc < arcs; ++arc) {
            for (const double t : {0.25, 0.5, 0.75}) {
                double x = 0, y = 0;
                CubicAt(points, arc, t, x, y);
                // Dividing by the radii turns the ellipse into the unit circle, so a point on the
                // curve must be at distance 1 from the centre. Half a pixel of rounding is 0.5 /
                // 200 = 0.0025 along the shorter radius; the tolerance of 0.005 leaves room for
                // that and for the small error of the cubic.
                const double nx = (x - centerX) / radiusX;
                const double ny = (y - centerY) / radiusY;
                EXPECT_NEAR(std::sqrt(nx * nx + ny * ny), 1.0, 0.005) << "arc " << arc << " t " << t;
            }
        }
    }
}

TEST(PaintShapes, ArcsTurnCounterClockwiseUnlessTheEndIsBelowTheStart)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.Ellipse(0, 0, 100, 100, 0, 90, 0);
    gdi.Ellipse(0, 0, 100, 100, 0, -90, 0);
    const std::vector<QJ_Call> curves = device.CallsOf(Kind::PolyBezier);
    ASSERT_EQ(curves.size(), 2u);
    // The last recorded number is the y of the end point. The box spans 0 to 100 and y grows
    // downwards, so 0 is the top and 100 the bottom.
    EXPECT_EQ(curves[0].ints.back(), 0) << "counter-clockwise from the right ends at the top";
    EXPECT_EQ(curves[1].ints.back(), 100) << "clockwise from the right ends at the bottom";
}

TEST(PaintShapes, ClosedArcsGetAChord)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // Half a turn takes two cubics, 7 points, and the chord adds a third with 3 more. A cubic is a
    // straight, evenly paced line when its control points lie at the thirds, so from (0, 150) back
    // to (300, 150) they are at x 100 and 200.
    gdi.Ellipse(0, 0, 300, 300, 0, 180, 1);
    const std::vector<loc> points = BezierPoints(device);
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points[6], loc(0, 150));
    EXPECT_EQ(points[7], loc(100, 150));
    EXPECT_EQ(points[8], loc(200, 150));
    EXPECT_EQ(points[9], loc(300, 150));
    EXPECT_EQ(points[9], points[0]);
}

TEST(PaintShapes, ClosedFlagDoesNotChangeAWholeEllipse)
{
    QJ_RecordingDevice open;
    QJ_RecordingDevice closed;
    // A full turn already ends where it starts, so a chord would have no length. The closed flag
    // must not add a fifth cubic for it.
    QJ_GDI(&open).Ellipse(0, 0, 80, 40, 0, 360, 0);
    QJ_GDI(&closed).Ellipse(0, 0, 80, 40, 0, 360, 1);
    EXPECT_TRUE(SameCalls(closed.Calls(), open.Calls()));
}

TEST(PaintShapes, EmptySweepDrawsNothing)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.Ellipse(0, 0, 10, 10, 45, 45, 1);
    // Equal angles are an empty sweep even at the end of the int range and must not be taken for a
    // full turn.
    gdi.Ellipse(0, 0, 10, 10, INT_MIN, INT_MIN, 0);
    EXPECT_TRUE(device.Calls().empty());
}

TEST(PaintShapes, FlippedBoxGivesTheSameEllipse)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // The first corner is the lower right one, so right minus left and bottom minus top are
    // negative. The ellipse must still fill the box from (0, 0) to (100, 80).
    gdi.Ellipse(100, 80, 0, 0, 0, 360, 1);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    // Control points are included in the extremes, which is fine here: with arcs that start and
    // end on the axes they lie on the sides of the box, not beyond it. If no curve was recorded,
    // the starting values remain and the checks below fail.
    for (const loc &p : BezierPoints(device)) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 100);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, 80);
}

TEST(PaintShapes, HugeEllipsesClampTheirPointsToTheIntRange)
{
    // The box has a radius of about 2^31. The arc ends lie 0.7071 radii above the centre and the
    // control points another 0.5523 * 0.7071 higher, about 1.098 radii in all, which no int can
    // hold. Converting such a double to int without clamping would be undefined behaviour.
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // The quarter arc over the top of the largest box: its control points lie above INT_MIN.
    gdi.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 45, 135, 0);
    const std::vector<loc> points = BezierPoints(device);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1].y, INT_MIN);
    EXPECT_EQ(points[2].y, INT_MIN);
    EXPECT_NEAR(points[0].x, INT_MAX * std::sqrt(0.5), 2.0);
    EXPECT_NEAR(points[3].x, -(INT_MAX * std::sqrt(0.5)), 2.0);
    // The end points fit in an int, so they must keep their real position; clamping applies per
    // coordinate and not to the curve as a whole.
    EXPECT_GT(points[0].y, INT_MIN);

    // The same arc under the bottom of the box: its control points lie below INT_MAX.
    device.Clear();
    gdi.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 225, 315, 0);
    // BezierPoints returns nothing when two curves are recorded, so this depends on the device
    // having been cleared after the first arc.
    const std::vector<loc> bottom = BezierPoints(device);
    ASSERT_EQ(bottom.size(), 4u);
    EXPECT_EQ(bottom[1].y, INT_MAX);
    EXPECT_EQ(bottom[2].y, INT_MAX);
    EXPECT_LT(bottom[0].y, INT_MAX);
}

}  // namespace
