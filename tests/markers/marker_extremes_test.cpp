// Markers at the ends of the int range: sizes, points and base rows whose figures leave the int
// range saturate there instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "marker_test_support.h"
#include "qj_divo/markers/qj_marker.h"
#include "support/case_names.h"

namespace {

// Draws one figure with a new one-series marker and returns its calls without the leading pen and
// brush, which are recorded even for a type that has no figure, so erasing two entries is valid
// there too. The table compares these calls with vertices held at INT_MIN or INT_MAX, and a sweep
// over types, sizes, points and base rows compares only their kinds and lengths with a figure from
// the middle of the range. Bar3d is also called directly, where no pen or brush comes first.
std::vector<QJ_Call> FigureCalls(int type, int size, loc where, rect bar)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    marker.SetMarkerSize(size);
    marker.SetMarkerType(type);
    marker.SetColor(0, 0, 0);
    marker.DrawMarker(where, 0, bar, nullptr);
    std::vector<QJ_Call> calls = bench.device.Calls();
    calls.erase(calls.begin(), calls.begin() + 2);
    return calls;
}

struct ExtremeCase {
    const char *name;
    int type;
    int size;
    loc where;
    rect bar;
    std::vector<QJ_Call> figure;
};

constexpr int kMax = INT_MAX;
constexpr int kMin = INT_MIN;
// Sizes of INT_MAX: h = 1073741823, q = 536870911, a = 1610612735.
constexpr int kMaxHalf = 1073741823;
constexpr int kMaxQuarter = 536870911;
// Three quarters of the size: 3 * 2147483647 = 6442450941, and a quarter of that truncates to
// 1610612735. The product is beyond int, so the expected value holds only if it is not cut before
// the division.
constexpr int kMaxA = 1610612735;

// Each coordinate saturates by itself, so a figure is squashed against the end and not moved. The
// first square spans kMax - 25 to kMax + 15, and just the right side is pulled back to kMax. For
// size kMin the arrow tip would be at 2147483648 and stops at kMax, while its barbs, at
// 1610612736, still fit. In the hanging 3-D bar the slanted edge is at kMax - 20, measured from
// the row after saturation.
const ExtremeCase kCases[] = {
    {"square at the right and top ends",
     MARKER_SQUARE,
     40,
     {kMax - 5, kMin + 5},
     {},
     {PolygonCall({{kMax - 25, kMin}, {kMax, kMin}, {kMax, kMin + 25}, {kMax - 25, kMin + 25}})}},
    {"square of the largest size",
     MARKER_SQUARE,
     kMax,
     {0, 0},
     {},
     {PolygonCall({{-kMaxHalf, -kMaxHalf}, {kMaxHalf, -kMaxHalf}, {kMaxHalf, kMaxHalf}, {-kMaxHalf, kMaxHalf}})}},
    {"arrow up of the largest size",
     MARKER_ARROW_UP,
     kMax,
     {0, 0},
     {},
     {{Kind::MoveTo, {0, 0}},
      {Kind::LineTo, {0, -kMax}},
      {Kind::MoveTo, {0, -kMax}},
      {Kind::LineTo, {-kMaxQuarter, -kMaxA}},
      {Kind::MoveTo, {0, -kMax}},
      {Kind::LineTo, {kMaxQuarter, -kMaxA}}}},
    {"arrow up of the smallest size",
     MARKER_ARROW_UP,
     kMin,
     {0, 0},
     {},
     {{Kind::MoveTo, {0, 0}},
      {Kind::LineTo, {0, kMax}},
      {Kind::MoveTo, {0, kMax}},
      {Kind::LineTo, {536870912, 1610612736}},
      {Kind::MoveTo, {0, kMax}},
      {Kind::LineTo, {-536870912, 1610612736}}}},
    {"arrow down from the bottom end",
     MARKER_ARROW_DOWN,
     40,
     {7, kMax - 10},
     {},
     {{Kind::MoveTo, {7, kMax - 10}},
      {Kind::LineTo, {7, kMax}},
      {Kind::MoveTo, {7, kMax}},
      {Kind::LineTo, {-3, kMax}},
      {Kind::MoveTo, {7, kMax}},
      {Kind::LineTo, {17, kMax}}}},
    {"flat bar to the lowest base row",
     MARKER_BAR,
     40,
     {kMin + 1, 0},
     {1, 1, 1, kMin},
     {PolygonCall({{kMin, 0}, {kMin + 21, 0}, {kMin + 21, kMin}, {kMin, kMin}})}},
    {"hanging 3-D bar below the highest base row",
     MARKER_BAR3D,
     40,
     {100, kMax - 5},
     {-1, 1, 1, kMax},
     {PolygonCall({{60, kMax}, {100, kMax}, {100, kMax}, {60, kMax}, {60, kMax}}),
      PolylineCall({{100, kMax}, {120, kMax - 20}, {80, kMax - 20}, {60, kMax}, {100, kMax}}),
      PolylineCall({{100, kMax}, {100, kMax}, {120, kMax - 20}, {120, kMax - 20}, {100, kMax}})}},
    {"rising 3-D bar at the right end",
     MARKER_BAR3D,
     40,
     {kMax - 10, 50},
     {1, 0, 1, 100},
     {PolygonCall({{kMax - 30, 50}, {kMax, 50}, {kMax, 100}, {kMax - 30, 100}, {kMax - 30, 50}}),
      PolylineCall({{kMax, 50}, {kMax, 30}, {kMax - 10, 30}, {kMax - 30, 50}, {kMax, 50}}),
      PolylineCall({{kMax, 50}, {kMax, 100}, {kMax, 80}, {kMax, 30}, {kMax, 50}})}},
};

// A row prints as its name.
void PrintTo(const ExtremeCase &row, std::ostream *out)
{
    *out << row.name;
}

class MarkerExtremesTable : public testing::TestWithParam<ExtremeCase> {};

TEST_P(MarkerExtremesTable, FiguresSaturateAtTheEndsOfTheIntRange)
{
    const ExtremeCase &c = GetParam();
    rect bar = c.bar;
    EXPECT_TRUE(SameCalls(FigureCalls(c.type, c.size, c.where, bar), c.figure));
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkerExtremesTable, testing::ValuesIn(kCases), qj_test::RowName());

TEST(MarkerExtremes, Bar3dSaturatesItsFaces)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    // The fourth argument is the smaller row here, so the first outline starts along kMin, the
    // upper edge of the front. The depth of 20 then has no room to the right or upwards: kMax - 10
    // + 20 becomes kMax, and kMin + 10 - 20 becomes kMin.
    marker.Bar3d(kMax - 10, kMin + 10, kMax, kMin, 20, 1, 1);
    EXPECT_TRUE(SameCalls(
        bench.device.Calls(),
        {PolygonCall(
             {{kMax - 10, kMin + 10}, {kMax, kMin + 10}, {kMax, kMin}, {kMax - 10, kMin}, {kMax - 10, kMin + 10}}),
         PolylineCall({{kMax, kMin}, {kMax, kMin}, {kMax, kMin}, {kMax - 10, kMin}, {kMax, kMin}}),
         PolylineCall({{kMax, kMin + 10}, {kMax, kMin}, {kMax, kMin}, {kMax, kMin}, {kMax, kMin + 10}})}));
}

// Whatever the size, point and base row, a figure is made of the same calls with the same
// numbers of points as in the middle of the range.
TEST(MarkerExtremes, ExtremeInputsKeepTheShapeOfTheCalls)
{
    const int sizes[] = {kMin, kMin + 1, -1, 1, kMax};
    const loc points[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {0, 0}};
    const rect bars[] = {{1, 1, 1, kMin}, {-1, 1, 1, kMax}, {1, 1, 1, kMax}, {-1, 1, 1, kMin}};
    for (int type = 0; type <= 19; ++type) {
        for (const rect &bar : bars) {
            // The reference is taken again for each type and base row, so size and point are the
            // only differences from the calls under test. Types 0 and 19 give empty lists on both
            // sides.
            const std::vector<QJ_Call> reference = FigureCalls(type, 40, {500, 500}, bar);
            for (int size : sizes) {
                for (const loc &where : points) {
                    SCOPED_TRACE(testing::Message() << "type " << type << " size " << size << " at " << where.x << ", "
                                                    << where.y << " base " << bar.bottom);
                    const std::vector<QJ_Call> calls = FigureCalls(type, size, where, bar);
                    // Must stop the test on a mismatch, because the loop below indexes reference
                    // with positions of calls.
                    ASSERT_EQ(calls.size(), reference.size()) << QJ_FormatCalls(calls);
                    for (std::size_t k = 0; k < calls.size(); ++k) {
                        EXPECT_EQ(calls[k].kind, reference[k].kind);
                        // Equal lengths show that vertices which saturate to the same place are
                        // still sent one by one.
                        EXPECT_EQ(calls[k].ints.size(), reference[k].ints.size());
                    }
                }
            }
        }
    }
}

}  // namespace
