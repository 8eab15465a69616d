// Flat and 3-D bars: every bar record case, the overload without a bar record, and Bar3d itself.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "marker_test_support.h"
#include "qj_divo/markers/qj_marker.h"
#include "support/case_names.h"

namespace {

// Draws bars and other markers through QJ_StandardMarker and compares the recorded polygons and
// polylines with expected corners. DrawMarker sets the pen and brush, then turns the point, the
// marker size and the bar record into one flat polygon or a Bar3d call. Bar3d draws the front,
// then the optional top and side faces, using only its arguments and the current drawing state.
// The fill flag of the drawing object is shared by all of these steps: filled figures raise it for
// one call and must put the old value back, and the later tests check that with spies and preset
// flags.
constexpr int kPen = 0x112233;
constexpr int kBrush = 0x445566;
const QJ_Call kPenCall{Kind::Pen, {kPen, 0, 1}};
// The brush is expected to be solid, although BarBench passes 1 as the third colour argument.
const QJ_Call kBrushCall{Kind::Brush, {kBrush, -1}};

// A marker of size 40 with one series of the given type.
struct BarBench : RecordingBench {
    // Size 40 reaches 20 to each side, so a flat bar at column 100 spans columns 80 to 120. The
    // 3-D bars also use 20 as their depth.
    explicit BarBench(int type)
    {
        marker.SetMarkerSize(40);
        marker.SetMarkerType(type);
        marker.SetColor(kPen, kBrush, 1);
    }
    QJ_StandardMarker marker{&gdi};
};

// Bar3d(80, 200, 120, 700, 20, top, 1): the rising bar at (100, 200) over base row 700.
const QJ_Call kRisingFront = PolygonCall({{80, 200}, {120, 200}, {120, 700}, {80, 700}, {80, 200}});
// The top face starts at the front's upper right corner and moves 20 right and 20 up to the back
// edge: (120, 200) goes to (140, 180). It returns to its first point.
const QJ_Call kRisingTop = PolylineCall({{120, 200}, {140, 180}, {100, 180}, {80, 200}, {120, 200}});
const QJ_Call kRisingSide = PolylineCall({{120, 200}, {120, 700}, {140, 680}, {140, 180}, {120, 200}});
// Bar3d(60, 720, 100, 220, 20, top, side): the hanging bar at (100, 200) over base row 700.
const QJ_Call kHangingFront = PolygonCall({{60, 720}, {100, 720}, {100, 220}, {60, 220}, {60, 720}});
// For a hanging bar the back edge, not the front, lies on the point's row: the front is shifted 20
// left and 20 down, so its upper edge is at row 220 and the back edge at row 200, columns 80 to
// 120.
const QJ_Call kHangingTop = PolylineCall({{100, 220}, {120, 200}, {80, 200}, {60, 220}, {100, 220}});
const QJ_Call kHangingSide = PolylineCall({{100, 720}, {100, 220}, {120, 200}, {120, 700}, {100, 720}});

struct BarCase {
    const char *name;
    int type;
    // The four numbers are, in order, the direction, the side flag, the top flag and the base row.
    rect bar;
    std::vector<QJ_Call> figure;
};

// Flat bars give four corners and leave closing to the polygon, while the front of a 3-D bar
// repeats its first corner as a fifth point.
const QJ_Call kFlatTo700 = PolygonCall({{80, 200}, {120, 200}, {120, 700}, {80, 700}});
// The corner order stays the same when the base row is above the point, so the second pair of
// corners is then the upper one.
const QJ_Call kFlatTo50 = PolygonCall({{80, 200}, {120, 200}, {120, 50}, {80, 50}});

// Only direction 1 rises; 0, 2 and -1 all hang. A rising bar has its side face whatever the flag
// says, whereas a hanging bar needs the side flag to be exactly 1. The top flag must be exactly 1
// in both directions, so {1, 5, 2, 700} gives the front and side only.
const BarCase kBarCases[] = {
    {"bar down to its base row", MARKER_BAR, {1, 1, 1, 700}, {kFlatTo700}},
    {"bar up to a base row above the point", MARKER_BAR, {1, 0, 0, 50}, {kFlatTo50}},
    {"bar ignores the direction and the flags", MARKER_BAR, {-1, 0, 0, 700}, {kFlatTo700}},
    {"stacked bar", MARKER_STACKED_BAR, {1, 1, 1, 700}, {kFlatTo700}},
    {"hanging stacked bar", MARKER_STACKED_BAR, {-1, 1, 1, 50}, {kFlatTo50}},

    {"rising 3-D bar with both faces", MARKER_BAR3D, {1, 1, 1, 700}, {kRisingFront, kRisingTop, kRisingSide}},
    {"rising 3-D bar always gets its side face", MARKER_BAR3D, {1, 0, 0, 700}, {kRisingFront, kRisingSide}},
    {"rising 3-D bar with its top face", MARKER_BAR3D, {1, 0, 1, 700}, {kRisingFront, kRisingTop, kRisingSide}},
    {"top flag counts only when it is 1", MARKER_BAR3D, {1, 5, 2, 700}, {kRisingFront, kRisingSide}},
    {"hanging 3-D bar with both faces", MARKER_BAR3D, {-1, 1, 1, 700}, {kHangingFront, kHangingTop, kHangingSide}},
    {"hanging 3-D bar without its side face", MARKER_BAR3D, {-1, 0, 1, 700}, {kHangingFront, kHangingTop}},
    {"hanging 3-D bar without its top face", MARKER_BAR3D, {-1, 1, 0, 700}, {kHangingFront, kHangingSide}},
    {"side flag counts only when it is 1", MARKER_BAR3D, {-1, 2, 1, 700}, {kHangingFront, kHangingTop}},
    {"direction 0 hangs", MARKER_BAR3D, {0, 1, 1, 700}, {kHangingFront, kHangingTop, kHangingSide}},
    {"direction 2 hangs", MARKER_BAR3D, {2, 1, 1, 700}, {kHangingFront, kHangingTop, kHangingSide}},
    {"rising stacked 3-D bar", MARKER_STACKED_BAR3D, {1, 0, 1, 700}, {kRisingFront, kRisingTop, kRisingSide}},
    {"hanging stacked 3-D bar", MARKER_STACKED_BAR3D, {-1, 1, 0, 700}, {kHangingFront, kHangingSide}},
};

TEST(MarkerBars, EachBarRecordGivesItsFaces)
{
    for (const BarCase &c : kBarCases) {
        SCOPED_TRACE(c.name);
        BarBench bench(c.type);
        // DrawMarker takes the record by non-const reference, so it gets a copy, which is compared
        // with the row afterwards.
        rect bar = c.bar;
        bench.marker.DrawMarker({100, 200}, 0, bar, nullptr);
        EXPECT_TRUE(SameCalls(bench.device.Calls(), WithColors(kPenCall, kBrushCall, c.figure)));
        EXPECT_EQ(bar, c.bar) << "the bar record is only read";
    }
}

// Without a bar record the bar is read as four zeros: flat bars reach up to row 0, 3-D bars hang
// without faces: Bar3d(60, 20, 100, 220, 20, 0, 0).
TEST(MarkerBars, OverloadWithoutBarRecordUsesZeros)
{
    // Direction 0 hangs, so the front runs from row 0 + 20 = 20 to row 200 + 20 = 220 and from
    // column 100 - 40 = 60 to column 100. Both flags are 0, which leaves the front alone.
    const std::vector<QJ_Call> hangingFrontOnly = {PolygonCall({{60, 20}, {100, 20}, {100, 220}, {60, 220}, {60, 20}})};
    const struct {
        int type;
        std::vector<QJ_Call> figure;
    } cases[] = {
        {MARKER_BAR3D, hangingFrontOnly},
        {MARKER_STACKED_BAR3D, hangingFrontOnly},
        {MARKER_BAR, {PolygonCall({{80, 200}, {120, 200}, {120, 0}, {80, 0}})}},
        {MARKER_SQUARE, {PolygonCall({{80, 180}, {120, 180}, {120, 220}, {80, 220}})}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        BarBench bench(c.type);
        bench.marker.DrawMarker({100, 200}, 0, nullptr);
        EXPECT_TRUE(SameCalls(bench.device.Calls(), WithColors(kPenCall, kBrushCall, c.figure)));
    }
}

// A marker that overrides the four-argument form sees the calls of the three-argument form.
class BarRecordSpy : public QJ_StandardMarker {
public:
    using QJ_StandardMarker::DrawMarker;
    using QJ_StandardMarker::QJ_StandardMarker;
    // Nothing is passed on to the base class, so a call that arrives here leaves the device
    // without any calls.
    void DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors) override
    {
        seen.push_back({where, index, bar, pointColors});
    }
    struct Seen {
        loc where;
        int index;
        // Held by value, since the record that the three-argument form supplies need not outlive
        // the call.
        rect bar;
        QJ_List *pointColors;
    };
    std::vector<Seen> seen;
};

TEST(MarkerBars, OverloadWithoutBarRecordCallsTheVirtualForm)
{
    RecordingBench bench;
    BarRecordSpy spy(&bench.gdi);
    QJ_List colors = IntList({1, 2, 3});
    // The call goes through the base type, so it reaches the spy only by virtual dispatch.
    QJ_Marker &marker = spy;
    marker.DrawMarker({7, 8}, 3, &colors);
    ASSERT_EQ(spy.seen.size(), 1U);
    EXPECT_EQ(spy.seen[0].where, loc(7, 8));
    EXPECT_EQ(spy.seen[0].index, 3);
    // The missing record arrives as four zeros, while the point, index and colour list pass
    // through unchanged.
    EXPECT_EQ(spy.seen[0].bar, rect{});
    EXPECT_EQ(spy.seen[0].pointColors, &colors);
    EXPECT_TRUE(bench.device.Calls().empty()) << QJ_FormatCalls(bench.device.Calls());
}

struct Bar3dCase {
    const char *name;
    // Same order as the arguments of Bar3d. The value of top may be larger than bottom, and then
    // it names the lower edge on the screen.
    int left, top, right, bottom, depth, drawTop, drawSide;
    std::vector<QJ_Call> expected;
};

// The top face sits on the smaller of the two rows: with top 500 and bottom 200 it starts at (140,
// 200). The side face instead follows the order given, from top to bottom. Here any nonzero flag
// counts, 5 and -3 included, unlike the flags of a bar record, which must be 1.
const Bar3dCase kBar3dCases[] = {
    {"upright box",
     100,
     200,
     140,
     500,
     20,
     1,
     1,
     {PolygonCall({{100, 200}, {140, 200}, {140, 500}, {100, 500}, {100, 200}}),
      PolylineCall({{140, 200}, {160, 180}, {120, 180}, {100, 200}, {140, 200}}),
      PolylineCall({{140, 200}, {140, 500}, {160, 480}, {160, 180}, {140, 200}})}},
    {"top below bottom: the top face goes on the upper edge",
     100,
     500,
     140,
     200,
     20,
     1,
     1,
     {PolygonCall({{100, 500}, {140, 500}, {140, 200}, {100, 200}, {100, 500}}),
      PolylineCall({{140, 200}, {160, 180}, {120, 180}, {100, 200}, {140, 200}}),
      PolylineCall({{140, 500}, {140, 200}, {160, 180}, {160, 480}, {140, 500}})}},
    {"no faces",
     100,
     200,
     140,
     500,
     20,
     0,
     0,
     {PolygonCall({{100, 200}, {140, 200}, {140, 500}, {100, 500}, {100, 200}})}},
    {"any nonzero flag draws its face",
     100,
     200,
     140,
     500,
     20,
     5,
     -3,
     {PolygonCall({{100, 200}, {140, 200}, {140, 500}, {100, 500}, {100, 200}}),
      PolylineCall({{140, 200}, {160, 180}, {120, 180}, {100, 200}, {140, 200}}),
      PolylineCall({{140, 200}, {140, 500}, {160, 480}, {160, 180}, {140, 200}})}},
    {"side face only",
     100,
     200,
     140,
     500,
     20,
     0,
     1,
     {PolygonCall({{100, 200}, {140, 200}, {140, 500}, {100, 500}, {100, 200}}),
      PolylineCall({{140, 200}, {140, 500}, {160, 480}, {160, 180}, {140, 200}})}},
    {"depth 0 collapses the faces onto the front edges",
     100,
     200,
     140,
     500,
     0,
     1,
     1,
     {PolygonCall({{100, 200}, {140, 200}, {140, 500}, {100, 500}, {100, 200}}),
      PolylineCall({{140, 200}, {140, 200}, {100, 200}, {100, 200}, {140, 200}}),
      PolylineCall({{140, 200}, {140, 500}, {140, 500}, {140, 200}, {140, 200}})}},
    {"flat box: the top face on top",
     10,
     50,
     30,
     50,
     5,
     1,
     0,
     {PolygonCall({{10, 50}, {30, 50}, {30, 50}, {10, 50}, {10, 50}}),
      PolylineCall({{30, 50}, {35, 45}, {15, 45}, {10, 50}, {30, 50}})}},
};

// A row prints as its name.
void PrintTo(const Bar3dCase &row, std::ostream *out)
{
    *out << row.name;
}

class Bar3dTable : public testing::TestWithParam<Bar3dCase> {};

TEST_P(Bar3dTable, FacesInOrderFrontTopSide)
{
    const Bar3dCase &c = GetParam();
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    // No size, type or colour is set first, because Bar3d takes its geometry from the arguments
    // alone. That is also why no expected list holds a pen or brush call.
    marker.Bar3d(c.left, c.top, c.right, c.bottom, c.depth, c.drawTop, c.drawSide);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, Bar3dTable, testing::ValuesIn(kBar3dCases), qj_test::RowName());

// Bar3d sets no pen or brush of its own: the faces use what is current.
TEST(Bar3d, UsesTheCurrentPenAndBrush)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    bench.gdi.SetPen(0x0000FFUL, QJ_PEN_DASH, 2);
    bench.gdi.SetBrush(0x00FF00UL, QJ_HATCH_CROSS);
    // Drops the recorded pen and brush calls, so the loop below sees only what Bar3d adds. The
    // current pen and brush survive this and are compared at the end.
    bench.device.Clear();
    marker.Bar3d(0, 0, 10, 10, 2, 1, 1);
    for (const QJ_Call &call : bench.device.Calls()) {
        EXPECT_TRUE(call.kind == Kind::Polygon || call.kind == Kind::Polyline) << QJ_FormatCall(call);
    }
    EXPECT_EQ(bench.device.CurrentPen(), (QJ_Pen{0x0000FF, QJ_PEN_DASH, 2}));
    EXPECT_EQ(bench.device.CurrentBrush(), (QJ_Brush{0x00FF00, QJ_HATCH_CROSS}));
}

// The front face is always filled; the top and side faces follow the fill flag, which is as
// before afterwards.
TEST(Bar3d, FillFlagDecidesTheFacesAndIsRestored)
{
    // The value 5 shows that the exact old flag comes back, not just a 1 for any nonzero value.
    for (int fillBefore : {0, 1, 5}) {
        SCOPED_TRACE(fillBefore);
        RecordingBench bench;
        QJ_StandardMarker marker(&bench.gdi);
        bench.gdi.SetFill(fillBefore);
        marker.Bar3d(100, 200, 140, 500, 20, 1, 1);
        // The outline faces are drawn with the caller's flag: 0 records them as polylines, 1 and 5
        // as polygons with the same points.
        const Kind faces = fillBefore != 0 ? Kind::Polygon : Kind::Polyline;
        EXPECT_TRUE(
            SameCalls(bench.device.Calls(), {PolygonCall({{100, 200}, {140, 200}, {140, 500}, {100, 500}, {100, 200}}),
                                             {faces, {140, 200, 160, 180, 120, 180, 100, 200, 140, 200}},
                                             {faces, {140, 200, 140, 500, 160, 480, 160, 180, 140, 200}}}));
        EXPECT_EQ(bench.gdi.GetFill(), fillBefore);
    }
}

TEST(MarkerBars, FillFlagIsRestoredAfterEveryFilledFigure)
{
    const int filledTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17};
    for (int type : filledTypes) {
        // Starting from 0 shows that the marker raises the flag itself, since a polygon is still
        // recorded; starting from 7 shows that the old value is restored exactly.
        for (int fillBefore : {0, 7}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", fill " << fillBefore);
            BarBench bench(type);
            bench.gdi.SetFill(fillBefore);
            // One record serves all the types: the bars read it as a rising bar down to row 700.
            rect bar{1, 1, 1, 700};
            bench.marker.DrawMarker({100, 200}, 0, bar, nullptr);
            EXPECT_EQ(bench.gdi.GetFill(), fillBefore);
            EXPECT_FALSE(bench.device.CallsOf(Kind::Polygon).empty());
        }
    }
}

// A drawing object that notes the closed argument and the fill flag of every DrawPoly call.
class DrawPolySpy : public QJ_GDI {
public:
    using QJ_GDI::QJ_GDI;
    void DrawPoly(int count, loc *points, int closed) override
    {
        // The flag has to be read during the call, because the marker puts the old value back as
        // soon as the call returns.
        seen.push_back({closed, fill});
        QJ_GDI::DrawPoly(count, points, closed);
    }
    struct Seen {
        int closed;
        int fill;
        // Comparing the recorded vector with the expected one needs equality of the elements.
        friend bool operator==(const Seen &, const Seen &) = default;
    };
    std::vector<Seen> seen;
};

// Filled figures are DrawPoly(n, points, 1) with the fill flag 1 for that call; outlines are
// DrawPoly(n, points, 0) with the flag as the caller left it.
TEST(MarkerBars, FilledFiguresRaiseTheFillFlagForOneCall)
{
    using Seen = DrawPolySpy::Seen;
    const Seen filled{1, 1};
    // The test sets the flag to 3 beforehand. As 3 differs from the raised value 1, an untouched
    // flag can be told from a raised one.
    const Seen outline{0, 3};
    // The entries follow drawing order: a 3-D bar is its filled front, then the top and side
    // outlines, and a plus is two filled figures. An empty list means the figure is drawn without
    // DrawPoly.
    const struct {
        int type;
        std::vector<Seen> calls;
    } cases[] = {
        {MARKER_SQUARE, {filled}},
        {MARKER_PLUS, {filled, filled}},
        {MARKER_STAR, {filled}},
        {MARKER_OPEN_TRIANGLE, {outline}},
        {MARKER_OPEN_HEXAGON, {outline}},
        {MARKER_OPEN_SQUARE, {}},
        {MARKER_BAR, {filled}},
        {MARKER_BAR3D, {filled, outline, outline}},
        {MARKER_ARROW_UP, {}},
        {MARKER_PIXEL, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        QJ_RecordingDevice device;
        DrawPolySpy gdi(&device);
        gdi.SetFill(3);
        QJ_StandardMarker marker(&gdi);
        marker.SetMarkerSize(40);
        marker.SetMarkerType(c.type);
        marker.SetColor(kPen, kBrush, 1);
        rect bar{1, 1, 1, 700};
        marker.DrawMarker({100, 200}, 0, bar, nullptr);
        EXPECT_EQ(gdi.seen, c.calls);
        EXPECT_EQ(gdi.GetFill(), 3);
    }
}

// The open figures leave the fill flag alone, so with the flag up the drawing library fills the
// open triangle and hexagon; the open square is a Rectangle, always an outline.
TEST(MarkerBars, OpenFiguresFollowTheFillFlag)
{
    const struct {
        int type;
        Kind whileFilling;
    } cases[] = {{MARKER_OPEN_TRIANGLE, Kind::Polygon},
                 {MARKER_OPEN_HEXAGON, Kind::Polygon},
                 {MARKER_OPEN_SQUARE, Kind::Polyline}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        BarBench bench(c.type);
        bench.gdi.SetFill(1);
        bench.marker.DrawMarker({100, 200}, 0, nullptr);
        const std::vector<QJ_Call> &calls = bench.device.Calls();
        // The pen and brush calls come first, so the figure is the third call; the count is
        // checked before it is indexed.
        ASSERT_EQ(calls.size(), 3U) << QJ_FormatCalls(calls);
        EXPECT_EQ(calls[2].kind, c.whileFilling) << QJ_FormatCall(calls[2]);
        EXPECT_EQ(bench.gdi.GetFill(), 1);
    }
}

}  // namespace
