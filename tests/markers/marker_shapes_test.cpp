// The vertices of every marker figure, as the device receives them, at several sizes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "marker_test_support.h"
#include "qj_divo/markers/qj_marker.h"
#include "support/case_names.h"

namespace {

// Compares the recorded calls of marker types 1 to 18 with tables of vertices worked out by hand
// from the size. A row goes through DrawFigure, which draws with a new one-series marker and
// returns the entire recording, and the row's figure is compared with it after the pen and brush
// calls are put in front. Order and starting vertex matter as much as position. The tests after
// the tables check properties instead, such as the collapse at size 0, and skip pen and brush by
// starting at call 2, so they rely on those two being recorded first.
constexpr int kPen = 0x0000FF;
constexpr int kBrush = 0x00FF00;

const QJ_Call kPenCall{Kind::Pen, {kPen, 0, 1}};
// The style 7 that DrawFigure passes to SetColor appears in neither call. Pen and brush have
// different colours, so a mix-up of the two would show in any row.
const QJ_Call kBrushCall{Kind::Brush, {kBrush, -1}};

struct FigureCase {
    const char *name;
    int type;
    // The full extent of most figures, which reach h = size / 2 from the point on each side. The
    // arrows differ: their shaft starts at the point and is a whole size long, so size 40 reaches
    // y 160 or 240 from 200. A negative size mirrors the figure.
    int size;
    loc where;
    // Matters to the bar types, which take their base row from it. The rows of other types leave
    // it as {}, and their vertices depend on size and point alone.
    rect bar;
    // Holds the figure without pen and brush. Its calls must be listed in drawing order; a plus,
    // for example, is the upright polygon first and the level one second.
    std::vector<QJ_Call> figure;
};

// The calls of one figure drawn by a marker whose only series has the given type and the pen
// and brush above.
std::vector<QJ_Call> DrawFigure(int type, int size, loc where, rect bar)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    marker.SetMarkerSize(size);
    marker.SetMarkerType(type);
    marker.SetColor(kPen, kBrush, 7);
    marker.DrawMarker(where, 0, bar, nullptr);
    // Entries 0 and 1 are the pen and brush calls, and the figure starts at entry 2.
    return bench.device.Calls();
}

// The fourth value is the base row, so a bar at (100, 200) runs from y 200 to y 700. With size 40
// its front lies between x 80 and 120. The outlines of the 3-D bars are offset by the half-size to
// the right and upwards: the front corner (120, 200) is joined to (140, 180), and (120, 700) to
// (140, 680).
const rect kRisingTo700{1, 1, 1, 700};

// Size 40 at (100, 200): h = 20, q = 10, e = 6, o = 5, t = 13, u = 15, a = 30.
const FigureCase kSize40[] = {
    {"square", MARKER_SQUARE, 40, {100, 200}, {}, {PolygonCall({{80, 180}, {120, 180}, {120, 220}, {80, 220}})}},
    {"hexagon",
     MARKER_HEXAGON,
     40,
     {100, 200},
     {},
     {PolygonCall({{80, 200}, {90, 180}, {110, 180}, {120, 200}, {110, 220}, {90, 220}, {80, 200}})}},
    {"triangle", MARKER_TRIANGLE, 40, {100, 200}, {}, {PolygonCall({{80, 220}, {120, 220}, {100, 180}, {80, 220}})}},
    {"star",
     MARKER_STAR,
     40,
     {100, 200},
     {},
     {PolygonCall({{87, 220},
                   {100, 206},
                   {113, 220},
                   {110, 205},
                   {120, 194},
                   {106, 194},
                   {100, 180},
                   {94, 194},
                   {80, 194},
                   {90, 205},
                   {87, 220}})}},
    {"six-pointed star",
     MARKER_STAR6,
     40,
     {100, 200},
     {},
     {PolygonCall({{100, 180},
                   {110, 190},
                   {120, 190},
                   {115, 200},
                   {120, 210},
                   {110, 210},
                   {100, 220},
                   {90, 210},
                   {80, 210},
                   {85, 200},
                   {80, 190},
                   {90, 190},
                   {100, 180}})}},
    {"plus",
     MARKER_PLUS,
     40,
     {100, 200},
     {},
     {PolygonCall({{90, 180}, {110, 180}, {110, 220}, {90, 220}, {90, 180}}),
      PolygonCall({{80, 190}, {120, 190}, {120, 210}, {80, 210}, {80, 190}})}},
    {"cross",
     MARKER_CROSS,
     40,
     {100, 200},
     {},
     {PolygonCall({{100, 190},
                   {110, 180},
                   {120, 190},
                   {110, 200},
                   {120, 210},
                   {110, 220},
                   {100, 210},
                   {90, 220},
                   {80, 210},
                   {90, 200},
                   {80, 190},
                   {90, 180},
                   {100, 190}})}},
    {"diamond",
     MARKER_DIAMOND,
     40,
     {100, 200},
     {},
     {PolygonCall({{100, 180}, {120, 200}, {100, 220}, {80, 200}, {100, 180}})}},
    {"open triangle",
     MARKER_OPEN_TRIANGLE,
     40,
     {100, 200},
     {},
     {PolylineCall({{80, 220}, {120, 220}, {100, 180}, {80, 220}})}},
    {"open square",
     MARKER_OPEN_SQUARE,
     40,
     {100, 200},
     {},
     {PolylineCall({{80, 180}, {120, 180}, {120, 220}, {80, 220}, {80, 180}})}},
    {"open hexagon",
     MARKER_OPEN_HEXAGON,
     40,
     {100, 200},
     {},
     {PolylineCall({{80, 200}, {90, 180}, {110, 180}, {120, 200}, {110, 220}, {90, 220}, {80, 200}})}},
    {"arrow up",
     MARKER_ARROW_UP,
     40,
     {100, 200},
     {},
     {{Kind::MoveTo, {100, 200}},
      {Kind::LineTo, {100, 160}},
      {Kind::MoveTo, {100, 160}},
      {Kind::LineTo, {90, 170}},
      {Kind::MoveTo, {100, 160}},
      {Kind::LineTo, {110, 170}}}},
    {"arrow down",
     MARKER_ARROW_DOWN,
     40,
     {100, 200},
     {},
     {{Kind::MoveTo, {100, 200}},
      {Kind::LineTo, {100, 240}},
      {Kind::MoveTo, {100, 240}},
      {Kind::LineTo, {90, 230}},
      {Kind::MoveTo, {100, 240}},
      {Kind::LineTo, {110, 230}}}},
    {"bar", MARKER_BAR, 40, {100, 200}, kRisingTo700, {PolygonCall({{80, 200}, {120, 200}, {120, 700}, {80, 700}})}},
    {"3-D bar",
     MARKER_BAR3D,
     40,
     {100, 200},
     kRisingTo700,
     {PolygonCall({{80, 200}, {120, 200}, {120, 700}, {80, 700}, {80, 200}}),
      PolylineCall({{120, 200}, {140, 180}, {100, 180}, {80, 200}, {120, 200}}),
      PolylineCall({{120, 200}, {120, 700}, {140, 680}, {140, 180}, {120, 200}})}},
    {"stacked bar",
     MARKER_STACKED_BAR,
     40,
     {100, 200},
     kRisingTo700,
     {PolygonCall({{80, 200}, {120, 200}, {120, 700}, {80, 700}})}},
    {"stacked 3-D bar",
     MARKER_STACKED_BAR3D,
     40,
     {100, 200},
     kRisingTo700,
     {PolygonCall({{80, 200}, {120, 200}, {120, 700}, {80, 700}, {80, 200}}),
      PolylineCall({{120, 200}, {140, 180}, {100, 180}, {80, 200}, {120, 200}}),
      PolylineCall({{120, 200}, {120, 700}, {140, 680}, {140, 180}, {120, 200}})}},
    {"pixel", MARKER_PIXEL, 40, {100, 200}, {}, {{Kind::SetPixel, {100, 200, kPen}}}},
};

// Odd and small sizes, where the truncating divisions show: the half-size of 3 is 1, so the
// square spans 2 pixels; t and u come from the truncated h, not from the size itself.
const FigureCase kOddSizes[] = {
    {"square of size 3",
     MARKER_SQUARE,
     3,
     {100, 200},
     {},
     {PolygonCall({{99, 199}, {101, 199}, {101, 201}, {99, 201}})}},
    {"star of size 3",
     MARKER_STAR,
     3,
     {100, 200},
     {},
     {PolygonCall({{100, 201},
                   {100, 200},
                   {100, 201},
                   {100, 200},
                   {101, 200},
                   {100, 200},
                   {100, 199},
                   {100, 200},
                   {99, 200},
                   {100, 200},
                   {100, 201}})}},
    {"six-pointed star of size 3",
     MARKER_STAR6,
     3,
     {100, 200},
     {},
     {PolygonCall({{100, 199},
                   {100, 200},
                   {101, 200},
                   {100, 200},
                   {101, 200},
                   {100, 200},
                   {100, 201},
                   {100, 200},
                   {99, 200},
                   {100, 200},
                   {99, 200},
                   {100, 200},
                   {100, 199}})}},
    {"plus of size 3",
     MARKER_PLUS,
     3,
     {100, 200},
     {},
     {PolygonCall({{100, 199}, {100, 199}, {100, 201}, {100, 201}, {100, 199}}),
      PolygonCall({{99, 200}, {101, 200}, {101, 200}, {99, 200}, {99, 200}})}},
    {"arrow up of size 3",
     MARKER_ARROW_UP,
     3,
     {100, 200},
     {},
     {{Kind::MoveTo, {100, 200}},
      {Kind::LineTo, {100, 197}},
      {Kind::MoveTo, {100, 197}},
      {Kind::LineTo, {100, 198}},
      {Kind::MoveTo, {100, 197}},
      {Kind::LineTo, {100, 198}}}},
    {"bar of size 3",
     MARKER_BAR,
     3,
     {100, 200},
     kRisingTo700,
     {PolygonCall({{99, 200}, {101, 200}, {101, 700}, {99, 700}})}},
    {"3-D bar of size 3",
     MARKER_BAR3D,
     3,
     {100, 200},
     kRisingTo700,
     {PolygonCall({{99, 200}, {101, 200}, {101, 700}, {99, 700}, {99, 200}}),
      PolylineCall({{101, 200}, {102, 199}, {100, 199}, {99, 200}, {101, 200}}),
      PolylineCall({{101, 200}, {101, 700}, {102, 699}, {102, 199}, {101, 200}})}},
    // Size 9: h = 4, t = 8 / 3 = 2 (not 2 * 9 / 6 = 3), q = 2, e = 1, o = 1.
    {"star of size 9",
     MARKER_STAR,
     9,
     {50, 50},
     {},
     {PolygonCall({{48, 54},
                   {50, 51},
                   {52, 54},
                   {52, 51},
                   {54, 49},
                   {51, 49},
                   {50, 46},
                   {49, 49},
                   {46, 49},
                   {48, 51},
                   {48, 54}})}},
    // Size 11: h = 5, u = 15 / 4 = 3 (not 3 * 11 / 8 = 4), q = 2.
    {"six-pointed star of size 11",
     MARKER_STAR6,
     11,
     {50, 50},
     {},
     {PolygonCall({{50, 45},
                   {52, 48},
                   {55, 48},
                   {53, 50},
                   {55, 52},
                   {52, 52},
                   {50, 55},
                   {48, 52},
                   {45, 52},
                   {47, 50},
                   {45, 48},
                   {48, 48},
                   {50, 45}})}},
    // Size 11: the shaft is the full size, the barbs end at a = 33 / 4 = 8.
    {"arrow down of size 11",
     MARKER_ARROW_DOWN,
     11,
     {50, 50},
     {},
     {{Kind::MoveTo, {50, 50}},
      {Kind::LineTo, {50, 61}},
      {Kind::MoveTo, {50, 61}},
      {Kind::LineTo, {48, 58}},
      {Kind::MoveTo, {50, 61}},
      {Kind::LineTo, {52, 58}}}},
    // Negative sizes turn the figures inside out; the divisions still truncate toward zero
    // (h = -1, q = 0, a = -9 / 4 = -2).
    {"square of size -3",
     MARKER_SQUARE,
     -3,
     {100, 200},
     {},
     {PolygonCall({{101, 201}, {99, 201}, {99, 199}, {101, 199}})}},
    {"arrow up of size -3",
     MARKER_ARROW_UP,
     -3,
     {100, 200},
     {},
     {{Kind::MoveTo, {100, 200}},
      {Kind::LineTo, {100, 203}},
      {Kind::MoveTo, {100, 203}},
      {Kind::LineTo, {100, 202}},
      {Kind::MoveTo, {100, 203}},
      {Kind::LineTo, {100, 202}}}},
    {"square of size -40",
     MARKER_SQUARE,
     -40,
     {100, 200},
     {},
     {PolygonCall({{120, 220}, {80, 220}, {80, 180}, {120, 180}})}},
};

// One row of a figure table: the figure drawn is the row's calls after the pen and brush.
// A row prints as its name.
void PrintTo(const FigureCase &row, std::ostream *out)
{
    *out << row.name;
}

class MarkerFigure : public testing::TestWithParam<FigureCase> {};

TEST_P(MarkerFigure, HasItsVertices)
{
    const FigureCase &c = GetParam();
    // Both sides are complete recordings, so a surplus call before, between or after the figure's
    // calls fails the row too.
    EXPECT_TRUE(SameCalls(DrawFigure(c.type, c.size, c.where, c.bar), WithColors(kPenCall, kBrushCall, c.figure)));
}

// The star shows how the distances combine: it starts at (100 - t, 200 + h) = (87, 220), goes in
// to (100, 200 + e) = (100, 206) and later to (100 + q, 200 + o) = (110, 205). For the upward
// arrow the tip is at y 200 - 40 = 160, and the barbs end at y 200 - a = 170, at x 90 and 110,
// which is q to either side.
INSTANTIATE_TEST_SUITE_P(EveryTypeOfSize40, MarkerFigure, testing::ValuesIn(kSize40), qj_test::RowName());
// Small sizes make whole distances vanish. At size 3, q is 0, so the upright polygon of the plus
// has x 100 throughout, and u = 3 * 1 / 4 = 0 puts the side notches of the six-pointed star on the
// centre. At size -3, h is -1 and the first corner of the square is 100 + 1 = 101; rounding down
// instead of toward zero would make h -2 and the corner 102.
INSTANTIATE_TEST_SUITE_P(OddSmallAndNegativeSizesTruncateTowardZero, MarkerFigure, testing::ValuesIn(kOddSizes),
                         qj_test::RowName());

// With size 0 every figure but the bars collapses onto the point, and the arrows have no length.
TEST(MarkerShapes, SizeZeroCollapsesOntoThePoint)
{
    // Types 14 to 17 are left out because a bar still reaches its base row at size 0. The rect is
    // passed all the same, so a figure that used it by mistake would show y 700.
    const int pointTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18};
    for (int type : pointTypes) {
        SCOPED_TRACE("type " + std::to_string(type));
        const std::vector<QJ_Call> calls = DrawFigure(type, 0, {100, 200}, kRisingTo700);
        // Pen and brush account for two calls, so at least one more proves that the figure is
        // still drawn and keeps the loop below from passing without a check.
        ASSERT_GT(calls.size(), 2U) << QJ_FormatCalls(calls);
        for (std::size_t k = 2; k < calls.size(); ++k) {
            const std::vector<int> &ints = calls[k].ints;
            // The third int of a pixel call is its colour, which must not be compared as a
            // coordinate.
            const std::size_t coordinates = calls[k].kind == Kind::SetPixel ? 2 : ints.size();
            ASSERT_EQ(coordinates % 2, 0U);
            for (std::size_t j = 0; j < coordinates; j += 2) {
                EXPECT_EQ(ints[j], 100) << QJ_FormatCall(calls[k]);
                EXPECT_EQ(ints[j + 1], 200) << QJ_FormatCall(calls[k]);
            }
        }
    }
    // The loop above accepts any number of calls at the point. Here the complete sequence is
    // required: all three strokes are sent, even though each ends where it begins.
    EXPECT_TRUE(SameCalls(DrawFigure(MARKER_ARROW_DOWN, 0, {100, 200}, {}), WithColors(kPenCall, kBrushCall,
                                                                                       {{Kind::MoveTo, {100, 200}},
                                                                                        {Kind::LineTo, {100, 200}},
                                                                                        {Kind::MoveTo, {100, 200}},
                                                                                        {Kind::LineTo, {100, 200}},
                                                                                        {Kind::MoveTo, {100, 200}},
                                                                                        {Kind::LineTo, {100, 200}}})));
}

// A flat bar of size 0 is the vertical segment from the point to the base row.
TEST(MarkerShapes, SizeZeroFlatBarIsAVerticalSegment)
{
    // Left and right side fall together at x 100, yet the polygon keeps its four corners and still
    // runs from 200 to 700.
    EXPECT_TRUE(
        SameCalls(DrawFigure(MARKER_BAR, 0, {100, 200}, kRisingTo700),
                  WithColors(kPenCall, kBrushCall, {PolygonCall({{100, 200}, {100, 200}, {100, 700}, {100, 700}})})));
}

// Outline figures repeat their first point; the filled square and the flat bars do not.
TEST(MarkerShapes, ClosedFiguresRepeatTheirFirstPoint)
{
    // Counting through the types relies on the values from the square to the open hexagon being
    // consecutive. The arrows and the pixel lie outside the range because they are not built from
    // vertex lists, and the bars because they need a base row.
    for (int type = MARKER_SQUARE; type <= MARKER_OPEN_HEXAGON; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const std::vector<QJ_Call> calls = DrawFigure(type, 40, {100, 200}, {});
        for (std::size_t k = 2; k < calls.size(); ++k) {
            const std::vector<int> &ints = calls[k].ints;
            ASSERT_GE(ints.size(), 4U);
            // Compares the first x and y with the last two ints of the same call. For the plus
            // this is done for both polygons, as each closes on its own start: (90, 180) for one
            // and (80, 190) for the other.
            const bool repeated = ints[0] == ints[ints.size() - 2] && ints[1] == ints[ints.size() - 1];
            // Works in both directions: the square fails if it gains a fifth point, and any other
            // type in the loop fails if it loses its closing one.
            EXPECT_EQ(repeated, type != MARKER_SQUARE) << QJ_FormatCall(calls[k]);
        }
    }
}

}  // namespace
