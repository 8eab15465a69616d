// Pie geometry: slice angles from sizes, merging small slices, outlines on the circle, and labels
// that never overlap and stay inside the output over many random and crowded pies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "qj_divo/figure/label_stack.h"
#include "qj_divo/figure/qj_pie_layout.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(PieSlices, AnglesRunClockwiseFromTwelveInProportionToTheSizes)
{
    const std::vector<double> sizes = {1, 1, 0, 2};
    const QJ_PieSlices pie = QJ_LayOutPie({sizes});
    ASSERT_TRUE(pie.ok) << pie.error;
    ASSERT_EQ(pie.slices.size(), 4u);
    const double starts[] = {0, kPi / 2, kPi, kPi};
    const double ends[] = {kPi / 2, kPi, kPi, 2 * kPi};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(pie.slices[i].startAngle, starts[i]) << i;
        EXPECT_DOUBLE_EQ(pie.slices[i].endAngle, ends[i]) << i;
        EXPECT_EQ(pie.slices[i].sources, std::vector<std::size_t>{i});
    }
    EXPECT_DOUBLE_EQ(pie.slices[3].fraction, 0.5);
    EXPECT_EQ(pie.slices[3].endAngle, 2 * kPi);
    // Huge sizes: the total would overflow, the fractions do not.
    const std::vector<double> huge = {1.5e308, 1.5e308};
    const QJ_PieSlices big = QJ_LayOutPie({huge});
    ASSERT_TRUE(big.ok) << big.error;
    EXPECT_DOUBLE_EQ(big.slices[0].endAngle, kPi);
}

TEST(PieSlices, Refusals)
{
    struct Refusal {
        std::vector<double> sizes;
        const char *error;
    };
    const Refusal refusals[] = {
        {{}, "no sizes"},
        {{1, 2, -1}, "size 2 is negative"},
        {{1, std::numeric_limits<double>::quiet_NaN()}, "size 1 is not finite"},
        {{std::numeric_limits<double>::infinity()}, "size 0 is not finite"},
        {{0, 0}, "every size is 0"},
    };
    for (const Refusal &r : refusals) EXPECT_EQ(QJ_LayOutPie({r.sizes}).error, r.error);
    const std::vector<double> sizes = {1, 2};
    const std::vector<std::string> names = {"a"};
    EXPECT_FALSE(QJ_LayOutPie({sizes, names}).ok);
    EXPECT_FALSE(QJ_LayOutPie({sizes, {}, -0.1}).ok);
    EXPECT_FALSE(QJ_LayOutPie({sizes, {}, 1.5}).ok);
}

TEST(PieSlices, SmallSlicesMergeIntoOneNamedByTheCaller)
{
    const std::vector<double> sizes = {50, 4, 30, 3, 10, 2, 1};
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g"};
    const QJ_PieSlices pie = QJ_LayOutPie({sizes, names, 0.05, "rest"});
    ASSERT_TRUE(pie.ok) << pie.error;
    ASSERT_EQ(pie.slices.size(), 4u);
    EXPECT_EQ(pie.slices[0].name, "a");
    EXPECT_EQ(pie.slices[1].name, "c");
    EXPECT_EQ(pie.slices[2].name, "e");
    EXPECT_EQ(pie.slices[3].name, "rest");
    EXPECT_EQ(pie.slices[3].sources, (std::vector<std::size_t>{1, 3, 5, 6}));
    EXPECT_DOUBLE_EQ(pie.slices[3].size, 10);
    EXPECT_DOUBLE_EQ(pie.slices[3].fraction, 0.1);
    EXPECT_DOUBLE_EQ(pie.slices[3].startAngle, 2 * kPi * 0.9);
    // A single small slice keeps its own name.
    const std::vector<double> oneSmall = {90, 9.5, 0.5};
    const QJ_PieSlices kept = QJ_LayOutPie({oneSmall, {}, 0.01, "rest"});
    ASSERT_EQ(kept.slices.size(), 3u);
    EXPECT_TRUE(kept.slices[2].name.empty());
}

TEST(PieSlices, OutlinesFollowTheCircleWithinAQuarterPixel)
{
    const std::vector<double> sizes = {1, 3};
    const QJ_PieSlices pie = QJ_LayOutPie({sizes});
    for (const double inner : {0.0, 40.0}) {
        const QJ_PieCircle circle{200, 150, 100, inner};
        const std::vector<QJ_PiePoint> outline = QJ_PieSliceOutline(pie.slices[0], circle);
        ASSERT_GT(outline.size(), 10u);
        std::size_t onOuter = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const double r = std::hypot(outline[i].x - 200, outline[i].y - 150);
            if (std::fabs(r - 100) < 1e-9) {
                ++onOuter;
                if (i + 1 < outline.size() &&
                    std::fabs(std::hypot(outline[i + 1].x - 200, outline[i + 1].y - 150) - 100) < 1e-9) {
                    const double midR = std::hypot(0.5 * (outline[i].x + outline[i + 1].x) - 200,
                                                   0.5 * (outline[i].y + outline[i + 1].y) - 150);
                    EXPECT_GE(midR, 100 - 0.25);
                }
            } else if (inner == 0) {
                EXPECT_LT(r, 1e-9);  // the centre
            } else {
                EXPECT_NEAR(r, inner, 1e-9);
            }
        }
        EXPECT_GT(onOuter, 10u);
        // A quarter from 12 o'clock: the arc runs from the top of the circle to its right.
        const QJ_PiePoint first = outline[inner == 0 ? 1 : 0];
        EXPECT_NEAR(first.x, 200, 1e-9);
        EXPECT_NEAR(first.y, 50, 1e-9);
        const QJ_PiePoint last = outline[inner == 0 ? outline.size() - 1 : onOuter - 1];
        EXPECT_NEAR(last.x, 300, 1e-9);
        EXPECT_NEAR(last.y, 150, 1e-9);
    }
    EXPECT_TRUE(QJ_PieSliceOutline(pie.slices[0], {0, 0, 10, 10}).empty());
    EXPECT_TRUE(QJ_PieSliceOutline(pie.slices[0], {0, 0, -1, 0}).empty());
}

TEST(PieLabelStack, MovesOverlappingLabelsApartAsLittleAsTheyCan)
{
    struct Case {
        std::vector<double> desired;
        std::vector<double> heights;
        std::vector<double> tops;
    };
    const Case cases[] = {
        // Apart already: unmoved.
        {{0, 50, 100}, {10, 10, 10}, {0, 50, 100}},
        // Two at the same place move apart equally: 12 between the tops, 6 each.
        {{100, 100}, {10, 10}, {94, 106}},
        // Three: the middle stays, the outer ones move 12.
        {{100, 100, 100}, {10, 10, 10}, {88, 100, 112}},
        // Against the band's top: pushed down together.
        {{0, 0}, {10, 10}, {0, 12}},
        // Against its bottom (200): the last ends at 200.
        {{195, 195}, {10, 10}, {178, 190}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(qj_figure::StackLabels(c.desired, c.heights, 2, 0, 200), c.tops);
    }
}

// How close the segment from a to b comes to point.
double DistanceToSegment(QJ_PiePoint point, QJ_PiePoint a, QJ_PiePoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(a.x + t * dx - point.x, a.y + t * dy - point.y);
}

bool Overlap(const QJ_Rect &a, const QJ_Rect &b)
{
    return a.Overlaps(b);
}

// Places the labels and checks that the shown ones are inside the output and never overlap; returns
// how many are shown.
std::size_t CheckPlacement(const QJ_PieSlices &pie, const QJ_PieCircle &circle, const std::vector<QJ_TextSize> &sizes,
                           const QJ_Rect &output)
{
    const QJ_PieLabels labels = QJ_PlacePieLabels(pie, circle, sizes, output);
    EXPECT_TRUE(labels.ok) << labels.error;
    EXPECT_EQ(labels.labels.size(), pie.slices.size());
    std::size_t shown = 0;
    for (std::size_t i = 0; i < labels.labels.size(); ++i) {
        const QJ_PieLabel &label = labels.labels[i];
        if (!label.shown) continue;
        ++shown;
        EXPECT_TRUE(output.Contains(label.box)) << i;
        EXPECT_EQ(label.box.Width(), sizes[i].width);
        EXPECT_EQ(label.box.Height(), sizes[i].height);
        for (std::size_t j = i + 1; j < labels.labels.size(); ++j) {
            if (labels.labels[j].shown) {
                EXPECT_FALSE(Overlap(label.box, labels.labels[j].box)) << i << " " << j;
            }
        }
        if (!label.leader.empty()) {
            // From the slice's edge to the box's near side.
            EXPECT_NEAR(std::hypot(label.leader.front().x - circle.centreX, label.leader.front().y - circle.centreY),
                        circle.radius, 1e-9);
            // Around the pie, not across it.
            for (std::size_t k = 1; k < label.leader.size(); ++k) {
                EXPECT_GE(DistanceToSegment({circle.centreX, circle.centreY}, label.leader[k - 1], label.leader[k]),
                          circle.radius - 1e-9)
                    << i << " segment " << k;
            }
            const QJ_PiePoint end = label.leader.back();
            EXPECT_EQ(end.x, label.rightSide ? label.box.left : label.box.right);
            EXPECT_GE(end.y, label.box.top);
            EXPECT_LE(end.y, label.box.bottom);
        }
    }
    return shown;
}

TEST(PieLabels, RandomPiesOfTwoToFortySlicesNeverOverlapAndStayInside)
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> size(0, 10);
    std::uniform_int_distribution<int> width(10, 120);
    std::uniform_int_distribution<int> height(8, 20);
    const QJ_Rect output{0, 0, 640, 400};
    for (int trial = 0; trial < 300; ++trial) {
        const int count = 2 + trial % 39;
        std::vector<double> sizes;
        std::vector<QJ_TextSize> labelSizes;
        for (int i = 0; i < count; ++i) {
            // A third of the pies crowd many small slices after a few large ones.
            sizes.push_back(trial % 3 == 0 && i > 2 ? size(random) * 0.01 : size(random));
            labelSizes.push_back({width(random), height(random)});
        }
        const QJ_PieSlices pie = QJ_LayOutPie({sizes});
        ASSERT_TRUE(pie.ok);
        SCOPED_TRACE(trial);
        const QJ_PieCircle circle{320, 200, 100.0 + trial % 5 * 20, trial % 2 == 0 ? 0.0 : 50.0};
        const std::size_t shown = CheckPlacement(pie, circle, labelSizes, output);
        EXPECT_GE(shown, std::min<std::size_t>(pie.slices.size(), 2));
    }
}

TEST(PieLabels, CrowdedSmallSlicesAreStackedWithLeaderLinesAndAllShownWhereThereIsRoom)
{
    // One large slice and thirty tiny ones just after 12 o'clock: their bisectors lie within a few
    // degrees, so their labels start on top of each other.
    std::vector<double> sizes(31, 0.1);
    sizes.back() = 100;
    const QJ_PieSlices pie = QJ_LayOutPie({sizes});
    ASSERT_TRUE(pie.ok);
    const std::vector<QJ_TextSize> labelSizes(31, QJ_TextSize{60, 12});
    const QJ_PieCircle circle{400, 300, 150};
    const QJ_Rect output{0, 0, 800, 600};
    EXPECT_EQ(CheckPlacement(pie, circle, labelSizes, output), 31u);
    const QJ_PieLabels labels = QJ_PlacePieLabels(pie, circle, labelSizes, output);
    int withLeaders = 0;
    for (const QJ_PieLabel &label : labels.labels) withLeaders += label.leader.empty() ? 0 : 1;
    EXPECT_GE(withLeaders, 25);
    // The big slice's label, alone on the left, sits where its bisector puts it: no leader.
    EXPECT_TRUE(labels.labels.back().leader.empty());
    EXPECT_FALSE(labels.labels.back().rightSide);

    // In an output too low for them, the smallest slices' labels give way; the big one stays.
    const QJ_Rect low{0, 0, 800, 200};
    const QJ_PieCircle smallCircle{400, 100, 60};
    const std::size_t shown = CheckPlacement(pie, smallCircle, labelSizes, low);
    EXPECT_LT(shown, 31u);
    EXPECT_TRUE(QJ_PlacePieLabels(pie, smallCircle, labelSizes, low).labels.back().shown);
}

TEST(PieLabels, AnUncrowdedLabelSitsOnItsBisectorOutsideTheCircle)
{
    const std::vector<double> sizes = {1, 1};
    const QJ_PieSlices pie = QJ_LayOutPie({sizes});
    const QJ_PieCircle circle{300, 200, 100};
    const std::vector<QJ_TextSize> labelSizes = {{40, 10}, {50, 10}};
    const QJ_PieLabels labels = QJ_PlacePieLabels(pie, circle, labelSizes, {0, 0, 600, 400});
    ASSERT_TRUE(labels.ok) << labels.error;
    // Bisectors at 3 and 9 o'clock; labels 8 px (0.08 × 100) beyond the circle, centred in height.
    EXPECT_EQ(labels.labels[0].box, (QJ_Rect{408, 195, 448, 205}));
    EXPECT_EQ(labels.labels[1].box, (QJ_Rect{142, 195, 192, 205}));
    EXPECT_TRUE(labels.labels[0].leader.empty());
    EXPECT_TRUE(labels.labels[1].leader.empty());
}

TEST(PieLabels, Refusals)
{
    const std::vector<double> sizes = {1, 1};
    const QJ_PieSlices pie = QJ_LayOutPie({sizes});
    const std::vector<QJ_TextSize> two = {{10, 10}, {10, 10}};
    const QJ_Rect output{0, 0, 100, 100};
    EXPECT_FALSE(QJ_PlacePieLabels(QJ_PieSlices{}, {50, 50, 20}, {}, output).ok);
    EXPECT_FALSE(QJ_PlacePieLabels(pie, {50, 50, 20}, std::vector<QJ_TextSize>{{10, 10}}, output).ok);
    EXPECT_FALSE(QJ_PlacePieLabels(pie, {50, 50, 20}, std::vector<QJ_TextSize>{{10, 10}, {-1, 10}}, output).ok);
    EXPECT_FALSE(QJ_PlacePieLabels(pie, {50, 50, 0}, two, output).ok);
    EXPECT_FALSE(QJ_PlacePieLabels(pie, {50, 50, 20, 20}, two, output).ok);
    EXPECT_FALSE(QJ_PlacePieLabels(pie, {std::numeric_limits<double>::quiet_NaN(), 50, 20}, two, output).ok);
    EXPECT_FALSE(QJ_PlacePieLabels(pie, {50, 50, 20}, two, QJ_Rect{0, 0, 0, 100}).ok);
}

}  // namespace
