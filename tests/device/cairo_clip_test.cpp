// Tests of segment and polygon clipping against a box.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "qj_divo/device/clip.h"

namespace {

const QJ_ClipBox box = {0, 0, 10, 10};

struct SegmentCase {
    const char *name;
    QJ_PointD a;
    QJ_PointD b;
    bool visible;
    // Fraction of the way from a to b where the visible part begins, with t1 where it ends; both
    // are compared only when visible is true.
    double t0;
    double t1;
};

TEST(CairoClip, SegmentsAreCutToTheBox)
{
    // In the case "through", x runs 30 units from -10, so it reaches 0 after 10/30 and 10 after
    // 20/30.
    const std::vector<SegmentCase> cases = {
        {"inside", {1, 1}, {9, 9}, true, 0, 1},
        {"through", {-10, 5}, {20, 5}, true, 1.0 / 3, 2.0 / 3},
        {"reversed", {20, 5}, {-10, 5}, true, 1.0 / 3, 2.0 / 3},
        {"entering", {5, -10}, {5, 5}, true, 2.0 / 3, 1},
        {"leaving corner to corner", {0, 0}, {20, 20}, true, 0, 0.5},
        {"along an edge", {-5, 0}, {5, 0}, true, 0.5, 1},
        {"outside, parallel", {-5, -1}, {15, -1}, false, 0, 0},
        {"outside, missing a corner", {-1, 0.5}, {0.5, -1}, false, 0, 0},
        {"a point inside", {3, 3}, {3, 3}, true, 0, 1},
        {"a point outside", {11, 3}, {11, 3}, false, 0, 0},
    };
    for (const SegmentCase &c : cases) {
        SCOPED_TRACE(c.name);
        double t0 = -1;
        double t1 = -1;
        ASSERT_EQ(QJ_ClipSegment(box, c.a, c.b, t0, t1), c.visible);
        if (c.visible) {
            EXPECT_NEAR(t0, c.t0, 1e-12);
            EXPECT_NEAR(t1, c.t1, 1e-12);
        }
    }
}

TEST(CairoClip, SegmentsOverTheWholeIntRangeAreCutPrecisely)
{
    const QJ_PointD a = {INT_MIN, INT_MIN};
    const QJ_PointD b = {INT_MAX, INT_MAX};
    double t0 = 0;
    double t1 = 0;
    ASSERT_TRUE(QJ_ClipSegment(box, a, b, t0, t1));
    // Near t = 0.5 neighbouring doubles lie about 1.1e-16 apart, which over a span of about 4.3e9
    // moves x by some 5e-7, so 1e-5 leaves room for rounding.
    EXPECT_NEAR(a.x + t0 * (b.x - a.x), 0, 1e-5);
    EXPECT_NEAR(a.x + t1 * (b.x - a.x), 10, 1e-5);
}

// Shoelace formula: half the sum of the cross products of neighbouring corners. The order (1,1),
// (9,1), (9,9), (1,9) gives +64, the reverse order -64, and an empty polygon 0.
double Area(const std::vector<QJ_PointD> &polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QJ_PointD &p = polygon[i];
        const QJ_PointD &q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

struct PolygonCase {
    const char *name;
    std::vector<loc> points;
    // The 0.5 case moves the right side from x = 5 to 5.5, so the visible area grows from 5 * 4 =
    // 20 to 5.5 * 4 = 22.
    double offset;
    double area;  // signed area of the clipped polygon
};

TEST(CairoClip, PolygonsAreCutToTheBox)
{
    // The slanted edge of the second triangle is x + y = 4, which takes a corner of 4 * 4 / 2 = 8
    // off the 8 by 8 square.
    const std::vector<PolygonCase> cases = {
        {"inside", {{1, 1}, {9, 1}, {9, 9}, {1, 9}}, 0, 64},
        {"covering the box", {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}, 0, 100},
        {"half over the left edge", {{-5, 2}, {5, 2}, {5, 6}, {-5, 6}}, 0, 20},
        {"shifted by the offset", {{-5, 2}, {5, 2}, {5, 6}, {-5, 6}}, 0.5, 22},
        {"triangle over a corner", {{-10, 5}, {5, -10}, {5, 5}}, 0, 25},
        {"triangle cut by its slanted edge", {{-4, 8}, {8, -4}, {8, 8}}, 0, 64 - 8},
        {"outside", {{20, 20}, {30, 20}, {30, 30}}, 0, 0},
        {"clockwise on screen keeps its sign", {{1, 1}, {1, 9}, {9, 9}, {9, 1}}, 0, -64},
    };
    // Both vectors are reused without being cleared here, so corners left over from one case would
    // show up in the area of the next.
    std::vector<QJ_PointD> out;
    std::vector<QJ_PointD> scratch;
    for (const PolygonCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_ClipPolygon(box, c.points.data(), static_cast<int>(c.points.size()), c.offset, out, scratch);
        EXPECT_NEAR(Area(out), c.area, 1e-6);
        for (const QJ_PointD &p : out) {
            EXPECT_TRUE(box.Contains(p)) << p.x << ", " << p.y;
        }
    }
}

}  // namespace
