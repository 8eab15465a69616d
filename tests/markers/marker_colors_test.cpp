// The pen and brush a marker sets for a point: series triples, per-point colours, and the
// colours of series and points that have none.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <vector>

#include "marker_test_support.h"
#include "qj_divo/markers/qj_marker.h"
#include "support/case_names.h"

namespace {

// Checks which pen and brush a marker sets before a figure, and which figure follows. A table row
// names an index, a change to a three-series marker and an optional list of point colours; the
// test prepares a new bench, draws once at (100, 200) and compares the whole recording with the
// row's calls. A point's own three ints come first, then a series triple, then a value derived
// from the index. Rgb puts red in the lowest byte, so blue 255 gives 0xFF0000.
constexpr int Rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// Half of size 40 on either side of (100, 200) gives these corners. The rows of kCases copy these
// objects during start-up, so the definitions must stay above the table.
const QJ_Call kSquare40 = PolygonCall({{80, 180}, {120, 180}, {120, 220}, {80, 220}});
const QJ_Call kTriangle40 = PolygonCall({{80, 220}, {120, 220}, {100, 180}, {80, 220}});
const QJ_Call kDiamond40 = PolygonCall({{100, 180}, {120, 200}, {100, 220}, {80, 200}, {100, 180}});

QJ_Call Pen(int color)
{
    return {Kind::Pen, {color, 0, 1}};
}

// The -1 is the same whatever style number a triple holds: ColorBench passes styles 4 and 3, and
// neither turns up in an expected brush call.
QJ_Call Brush(int color)
{
    return {Kind::Brush, {color, -1}};
}

// Series 0 a triangle, series 1 a diamond, series 2 a square; only series 0 and 1 have colours.
struct ColorBench : RecordingBench {
    ColorBench()
    {
        marker.SetMarkerSize(40);
        marker.SetMarkerType(MARKER_TRIANGLE);
        marker.SetMarkerType(MARKER_DIAMOND);
        marker.SetMarkerType(MARKER_SQUARE);
        // Triples belong to series by position in the list. Two of them fill elements 0 to 5, so
        // series 2, whose triple would start at element 6, has none.
        marker.SetColor(0x0000FF, 0x00FF00, 4);
        marker.SetColor(0x123456, 0x654321, 3);
    }
    QJ_StandardMarker marker{&gdi};
};

struct ColorCase {
    const char *name;
    // Selects the series while pointColors is null. Once a list is given it selects the point, and
    // the figure is series 0's.
    int index;
    std::function<void(ColorBench &)> prepare;
    QJ_List *pointColors;
    std::vector<QJ_Call> expected;
};

// Point p owns elements 3p to 3p + 2, so nine ints cover points 0 to 2. The eight-int list below
// ends at element 7, which leaves point 2 without its blue.
QJ_List gNinePointInts = IntList({1, 2, 3, 4, 5, 6, 10, 20, 30});
QJ_List gEightPointInts = IntList({1, 2, 3, 4, 5, 6, 10, 20});
QJ_List gBluePoint = IntList({0, 0, 255});
QJ_List gPointTexts(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 0);

void NoPreparation(ColorBench &) {}

// Where no triple applies, the expected colour matches the index's remainder by 16 with its sign
// kept: 21 gives 5, and -21 gives -5, which is 0xFFFFFB in 24 bits. A triple counts once its pen
// and brush are there: for series 2 these are elements 6 and 7, so eight ints are enough and seven
// are not.
const ColorCase kCases[] = {
    {"series 0 uses its triple; the brush style is not used",
     0,
     NoPreparation,
     nullptr,
     {Pen(0x0000FF), Brush(0x00FF00), kTriangle40}},
    {"series 1 uses the second triple", 1, NoPreparation, nullptr, {Pen(0x123456), Brush(0x654321), kDiamond40}},
    {"series 2 has no triple: colour value 2", 2, NoPreparation, nullptr, {Pen(2), Brush(2), kSquare40}},
    {"series 21 without a triple: colour value 5",
     21,
     [](ColorBench &b) {
         // The bench has types for series 0 to 2; 19 more make index 21 a series with a figure.
         for (int i = 3; i <= 21; ++i) {
             b.marker.SetMarkerType(MARKER_SQUARE);
         }
     },
     nullptr,
     {Pen(5), Brush(5), kSquare40}},
    {"a triple with pen and brush is enough",
     2,
     [](ColorBench &b) {
         b.marker.markerColors->Add(0x0A0B0C);
         b.marker.markerColors->Add(0x0D0E0F);
     },
     nullptr,
     {Pen(0x0A0B0C), Brush(0x0D0E0F), kSquare40}},
    {"a triple with only its pen falls back",
     2,
     [](ColorBench &b) { b.marker.markerColors->Add(0x0A0B0C); },
     nullptr,
     {Pen(2), Brush(2), kSquare40}},
    {"index without a type draws nothing", 3, NoPreparation, nullptr, {Pen(3), Brush(3)}},
    {"negative index draws nothing, colour value -1", -1, NoPreparation, nullptr, {Pen(0xFFFFFF), Brush(0xFFFFFF)}},
    {"negative index -21 gives colour value -5", -21, NoPreparation, nullptr, {Pen(0xFFFFFB), Brush(0xFFFFFB)}},

    {"point colours of point 2 are elements 6, 7 and 8; the figure is series 0's",
     2,
     NoPreparation,
     &gNinePointInts,
     {{Kind::Pen, {Rgb(10, 20, 30), 0, 1}}, {Kind::Brush, {Rgb(10, 20, 30), -1}}, kTriangle40}},
    {"point colours are red, green and blue",
     0,
     NoPreparation,
     &gBluePoint,
     {{Kind::Pen, {0xFF0000, 0, 1}}, {Kind::Brush, {0xFF0000, -1}}, kTriangle40}},
    {"point 1 with point colours still draws series 0's figure",
     1,
     NoPreparation,
     &gNinePointInts,
     {{Kind::Pen, {Rgb(4, 5, 6), 0, 1}}, {Kind::Brush, {Rgb(4, 5, 6), -1}}, kTriangle40}},
    {"point beyond the point colours: series 0's colours",
     3,
     NoPreparation,
     &gNinePointInts,
     {Pen(0x0000FF), Brush(0x00FF00), kTriangle40}},
    {"point with two of its three ints: series 0's colours",
     2,
     NoPreparation,
     &gEightPointInts,
     {Pen(0x0000FF), Brush(0x00FF00), kTriangle40}},
    {"negative point index: series 0's colours",
     -1,
     NoPreparation,
     &gNinePointInts,
     {Pen(0x0000FF), Brush(0x00FF00), kTriangle40}},
    {"point colours in a list of texts: series 0's colours",
     0,
     NoPreparation,
     &gPointTexts,
     {Pen(0x0000FF), Brush(0x00FF00), kTriangle40}},
};

// A row prints as its name.
void PrintTo(const ColorCase &row, std::ostream *out)
{
    *out << row.name;
}

class MarkerColorsTable : public testing::TestWithParam<ColorCase> {};

TEST_P(MarkerColorsTable, PenAndBrushOfEachCase)
{
    const ColorCase &c = GetParam();
    ColorBench bench;
    c.prepare(bench);
    rect bar;
    bench.marker.DrawMarker({100, 200}, c.index, bar, c.pointColors);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkerColorsTable, testing::ValuesIn(kCases), qj_test::RowName());

// Without any triple, a point beyond the point colours falls back to series 0, colour value 0.
TEST(MarkerColors, PointBeyondPointColorsOfAMarkerWithoutColours)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    marker.SetMarkerSize(40);
    marker.SetMarkerType(MARKER_SQUARE);
    // Point 7 would need elements 21 to 23 of a nine-int list. Had the fallback kept the index,
    // colour value 7 would be recorded.
    marker.DrawMarker({100, 200}, 7, &gNinePointInts);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), {Pen(0), Brush(0), kSquare40}));
}

TEST(MarkerColors, TypesOutsideOneToEighteenOnlySetPenAndBrush)
{
    // The list takes the neighbours of the valid range and the ends of int. The distant base row
    // in the rect would make a type mistaken for a bar show up as an extra call.
    for (int type : {0, 19, -1, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(type);
        RecordingBench bench;
        QJ_StandardMarker marker(&bench.gdi);
        marker.SetMarkerSize(40);
        marker.SetMarkerType(type);
        marker.SetColor(0x0000FF, 0x00FF00, 1);
        rect bar{1, 1, 1, 700};
        marker.DrawMarker({100, 200}, 0, bar, nullptr);
        EXPECT_TRUE(SameCalls(bench.device.Calls(), {Pen(0x0000FF), Brush(0x00FF00)}));
    }
}

// The pen and brush stay set after the call, and the pixel marker paints in the pen colour.
TEST(MarkerColors, PenAndBrushStaySet)
{
    ColorBench bench;
    bench.marker.DrawMarker({100, 200}, 1, nullptr);
    EXPECT_EQ(bench.device.CurrentPen(), (QJ_Pen{0x123456, QJ_PEN_SOLID, 1}));
    EXPECT_EQ(bench.device.CurrentBrush(), (QJ_Brush{0x654321, QJ_BRUSH_SOLID}));
    EXPECT_EQ(bench.gdi.GetColor(), 0x123456UL);
    EXPECT_EQ(bench.gdi.GetBrushColor(), 0x654321UL);
}

TEST(MarkerColors, PixelInThePenColour)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    marker.SetMarkerType(MARKER_PIXEL);
    marker.SetColor(0x0000FF, 0x00FF00, 1);
    QJ_List pointColors = IntList({0, 128, 0});
    marker.DrawMarker({3, 4}, 0, &pointColors);
    marker.DrawMarker({5, 6}, 0, nullptr);
    // Filtering leaves pen and brush calls out. Green 128 gives 256 * 128 = 0x008000, and the
    // second draw returns to the series pen instead of keeping the previous point's colour.
    EXPECT_EQ(bench.device.CallsOf(Kind::SetPixel),
              (std::vector<QJ_Call>{{Kind::SetPixel, {3, 4, 0x008000}}, {Kind::SetPixel, {5, 6, 0x0000FF}}}));
}

}  // namespace
