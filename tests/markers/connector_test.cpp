// Connectors: the pen and brush of each series or point, the colour fallback, the line, and
// copies that own their lists.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "marker_test_support.h"
#include "qj_divo/markers/qj_connector.h"
#include "support/case_names.h"

namespace {

// Drives QJ_StandardConnector against a recording device and compares the device calls with
// expected lists. Most tests fill the type and colour lists first, then call DrawConnector once
// and read back the pen, the brush and, when the type asks for it, a move and a line. The colour
// list is read in threes (pen colour, brush colour, brush style) and the type list holds one entry
// per series. The last tests check the setters, missing lists, and copies that must outlive their
// source. Rgb packs red into the lowest byte, so Rgb(10, 20, 30) is 10 + 5120 + 1966080 = 1971210.
constexpr int Rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

const loc kFrom{10, 20};
const loc kTo{30, 45};
// These two calls are the whole line from kFrom to kTo; a case that draws no line leaves both out.
const QJ_Call kMove{Kind::MoveTo, {10, 20}};
const QJ_Call kLine{Kind::LineTo, {30, 45}};

// Width 7, colour values 1 to 6 for series 0 and 1, types given per case.
struct ConnectorBench : RecordingBench {
    // The values go straight into the list, so this setup does not depend on SetColor. Series 0
    // gets pen 1, brush 2, style 3; series 1 gets pen 4, brush 5, style 6; series 2 finds nothing
    // at positions 6 to 8.
    ConnectorBench()
    {
        for (int value = 1; value <= 6; ++value) {
            connector.connectorColors->Add(value);
        }
    }
    QJ_StandardConnector connector{&gdi, 7};
};

// When pointColors is null, index is a series; otherwise it is a point, and series 0 supplies the
// line type and the fallback colours.
struct ConnectorCase {
    const char *name;
    std::vector<int> types;
    int index;
    QJ_List *pointColors;
    std::vector<QJ_Call> expected;
};

// Point p owns the ints at 3p to 3p + 2, so point 2 reads 10, 20, 30 at positions 6 to 8. The
// lists live at namespace scope because the cases keep only pointers to them, which must still be
// valid when the tests run.
QJ_List gNinePointInts = IntList({1, 2, 3, 4, 5, 6, 10, 20, 30});
// One int short: point 2 has no blue value at position 8, so the whole point falls back to series
// 0.
QJ_List gEightPointInts = IntList({1, 2, 3, 4, 5, 6, 10, 20});

// Pen rows hold colour, style and width; brush rows hold colour and style. Series 1 passes style
// 6, which the device records as -1. Point colours replace the width 7 by 3, while a fallback to
// series 0 keeps 7. A colour of -1 is recorded as its low 24 bits, 0xFFFFFF.
const ConnectorCase kCases[] = {
    {"series 0 with its triple", {1, 1, 1}, 0, nullptr, {{Kind::Pen, {1, 0, 7}}, {Kind::Brush, {2, 3}}, kMove, kLine}},
    {"series 1 with its triple", {1, 1, 1}, 1, nullptr, {{Kind::Pen, {4, 0, 7}}, {Kind::Brush, {5, -1}}, kMove, kLine}},
    {"series 2 without a triple: colour value 2",
     {1, 1, 1},
     2,
     nullptr,
     {{Kind::Pen, {2, 0, 7}}, {Kind::Brush, {2, -1}}, kMove, kLine}},
    {"type 0 sets the pen and brush only", {0, 0}, 1, nullptr, {{Kind::Pen, {4, 0, 7}}, {Kind::Brush, {5, -1}}}},
    {"type 2 sets the pen and brush only", {2, 2}, 1, nullptr, {{Kind::Pen, {4, 0, 7}}, {Kind::Brush, {5, -1}}}},
    {"type -1 sets the pen and brush only", {-1}, 0, nullptr, {{Kind::Pen, {1, 0, 7}}, {Kind::Brush, {2, 3}}}},
    {"series without a type draws no line", {1}, 1, nullptr, {{Kind::Pen, {4, 0, 7}}, {Kind::Brush, {5, -1}}}},
    {"negative series: colour value -1, no line",
     {1, 1},
     -1,
     nullptr,
     {{Kind::Pen, {0xFFFFFF, 0, 7}}, {Kind::Brush, {0xFFFFFF, -1}}}},
    {"point colours of point 2, pen width 3, series 0 joins",
     {1, 0, 0},
     2,
     &gNinePointInts,
     {{Kind::Pen, {Rgb(10, 20, 30), 0, 3}}, {Kind::Brush, {Rgb(10, 20, 30), -1}}, kMove, kLine}},
    {"point colours of point 2, series 0 does not join",
     {0, 1, 1},
     2,
     &gNinePointInts,
     {{Kind::Pen, {Rgb(10, 20, 30), 0, 3}}, {Kind::Brush, {Rgb(10, 20, 30), -1}}}},
    {"point beyond the point colours: series 0's colours and width",
     {1},
     3,
     &gNinePointInts,
     {{Kind::Pen, {1, 0, 7}}, {Kind::Brush, {2, 3}}, kMove, kLine}},
    {"point with two of its three ints: series 0's colours",
     {1},
     2,
     &gEightPointInts,
     {{Kind::Pen, {1, 0, 7}}, {Kind::Brush, {2, 3}}, kMove, kLine}},
    {"negative point: series 0's colours",
     {1},
     -4,
     &gNinePointInts,
     {{Kind::Pen, {1, 0, 7}}, {Kind::Brush, {2, 3}}, kMove, kLine}},
    {"point colours without series types: no line",
     {},
     0,
     &gNinePointInts,
     {{Kind::Pen, {Rgb(1, 2, 3), 0, 3}}, {Kind::Brush, {Rgb(1, 2, 3), -1}}}},
};

// A row prints as its name.
void PrintTo(const ConnectorCase &row, std::ostream *out)
{
    *out << row.name;
}

class ConnectorTable : public testing::TestWithParam<ConnectorCase> {};

TEST_P(ConnectorTable, PenBrushAndLineOfEachCase)
{
    const ConnectorCase &c = GetParam();
    ConnectorBench bench;
    // Each call appends one entry, so the position in types is the series number, and an empty
    // list leaves every series without a type.
    for (int type : c.types) {
        bench.connector.SetConnectorType(type);
    }
    bench.connector.DrawConnector(kFrom, kTo, c.index, c.pointColors);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, ConnectorTable, testing::ValuesIn(kCases), qj_test::RowName());

// A drawing object that notes the arguments of every brush it is given. The device brings brush
// styles outside -1 to 5 to solid, so the style the connector passes is seen here.
class BrushSpy : public QJ_GDI {
public:
    using QJ_GDI::QJ_GDI;
    using QJ_GDI::SetBrush;
    // Overriding the three-argument form catches the connector's call before the device changes
    // the style. The call is passed on, so the device still records its own view of the brush.
    void SetBrush(unsigned long color, unsigned long hatch, int style) override
    {
        seen.push_back({static_cast<int>(color), style});
        QJ_GDI::SetBrush(color, hatch, style);
    }
    std::vector<std::vector<int>> seen;
};

// Width 7 with the six values 1 to 6: series 1 is SetPen(4, 0, 7) and SetBrush(5, 6); series 2
// falls back to SetPen(2, 0, 7) and SetBrush(2, -1).
TEST(Connector, BrushStyleOfTheTripleReachesTheDrawingObject)
{
    QJ_RecordingDevice device;
    BrushSpy gdi(&device);
    QJ_StandardConnector connector(&gdi, 7);
    for (int value = 1; value <= 6; ++value) {
        connector.connectorColors->Add(value);
    }
    connector.DrawConnector(kFrom, kTo, 1, nullptr);
    connector.DrawConnector(kFrom, kTo, 2, nullptr);
    // Style 6 is still visible here, while the table above sees the same brush as -1.
    EXPECT_EQ(gdi.seen, (std::vector<std::vector<int>>{{5, 6}, {2, -1}}));
    EXPECT_EQ(device.CallsOf(Kind::Pen), (std::vector<QJ_Call>{{Kind::Pen, {4, 0, 7}}, {Kind::Pen, {2, 0, 7}}}));
}

TEST(Connector, SeriesWithoutTriplesUseTheirIndexModulo16)
{
    // The remainder keeps the sign of the index, as % does in C++: 21 gives 5, but -21 gives -5,
    // recorded as 0xFFFFFB. INT_MAX leaves 15. No types are set, so no line follows.
    const struct {
        int index;
        int color;
    } cases[] = {{0, 0}, {5, 5}, {15, 15}, {16, 0}, {21, 5}, {INT_MAX, 15}, {-16, 0}, {-21, 0xFFFFFB}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        RecordingBench bench;
        QJ_StandardConnector connector(&bench.gdi, 2);
        connector.DrawConnector(kFrom, kTo, c.index, nullptr);
        EXPECT_TRUE(SameCalls(bench.device.Calls(), {{Kind::Pen, {c.color, 0, 2}}, {Kind::Brush, {c.color, -1}}}));
    }
}

// A triple that lacks only its brush style still gives the pen and brush colours.
TEST(Connector, TripleWithoutItsStyleUsesASolidBrush)
{
    ConnectorBench bench;
    // These land at positions 6 and 7, the pen and brush colours of series 2; position 8, its
    // style, stays empty.
    bench.connector.connectorColors->Add(0x0A0B0C);
    bench.connector.connectorColors->Add(0x0D0E0F);
    bench.connector.DrawConnector(kFrom, kTo, 2, nullptr);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), {{Kind::Pen, {0x0A0B0C, 0, 7}}, {Kind::Brush, {0x0D0E0F, -1}}}));
}

// The chart joins the first point of a series to itself.
TEST(Connector, SamePointStillMovesAndDraws)
{
    ConnectorBench bench;
    bench.connector.SetConnectorType(CONNECTOR_LINE);
    bench.connector.DrawConnector({5, 6}, {5, 6}, 0, nullptr);
    EXPECT_TRUE(
        SameCalls(bench.device.Calls(),
                  {{Kind::Pen, {1, 0, 7}}, {Kind::Brush, {2, 3}}, {Kind::MoveTo, {5, 6}}, {Kind::LineTo, {5, 6}}}));
    // The pen position ends at the line's end point even when the line has no length.
    EXPECT_EQ(bench.device.CurrentPosition(), loc(5, 6));
}

TEST(Connector, PenAndBrushStaySet)
{
    ConnectorBench bench;
    bench.connector.SetConnectorType(CONNECTOR_NONE);
    bench.connector.SetConnectorType(CONNECTOR_NONE);
    bench.connector.DrawConnector(kFrom, kTo, 1, nullptr);
    // DrawConnector does not put the earlier pen and brush back, so whatever is drawn next
    // inherits them.
    EXPECT_EQ(bench.device.CurrentPen(), (QJ_Pen{4, QJ_PEN_SOLID, 7}));
    EXPECT_EQ(bench.device.CurrentBrush(), (QJ_Brush{5, QJ_BRUSH_SOLID}));
}

TEST(Connector, NewConnectorHasEmptyListsAndItsWidth)
{
    RecordingBench bench;
    QJ_StandardConnector connector(&bench.gdi, 4);
    EXPECT_EQ(connector.gdi, &bench.gdi);
    EXPECT_EQ(connector.lineWidth, 4);
    // The lists must exist before their counts are read, so a null pointer ends the test here.
    ASSERT_NE(connector.connectorTypes, nullptr);
    ASSERT_NE(connector.connectorColors, nullptr);
    EXPECT_EQ(connector.connectorTypes->itemCount, 0);
    EXPECT_EQ(connector.connectorColors->itemCount, 0);
    EXPECT_NE(connector.connectorColors->intItems, nullptr);
    EXPECT_TRUE(bench.device.Calls().empty());
}

TEST(Connector, SettersAppendInOrder)
{
    // The setters only touch the lists, so they work without a drawing object.
    QJ_StandardConnector connector(nullptr, 1);
    connector.SetConnectorType(CONNECTOR_LINE);
    connector.SetConnectorType(5);
    connector.SetColor(0x123456UL, 0xFFFFFFUL, 2);
    // 0xFFFFFFFF does not fit a positive int and is stored as -1.
    connector.SetColor(0xFFFFFFFFUL, 0UL, -1);
    connector.SetColor16(12, 9, 1);
    // Numbers outside the 16 colours, here -1 and 40, are both stored as colour 0.
    connector.SetColor16(-1, 40, 0);
    EXPECT_EQ(IntsOf(*connector.connectorTypes), (std::vector<int>{1, 5}));
    EXPECT_EQ(IntsOf(*connector.connectorColors),
              (std::vector<int>{0x123456, 0xFFFFFF, 2, -1, 0, -1, 0x0000FF, 0xFF0000, 1, 0, 0, 0}));
}

// A connector whose drawing object or lists are taken away draws nothing and reads no list.
TEST(Connector, MissingDrawingObjectOrListsAreSafe)
{
    RecordingBench bench;
    QJ_StandardConnector connector(&bench.gdi, 2);
    connector.SetConnectorType(CONNECTOR_LINE);
    connector.gdi = nullptr;
    connector.DrawConnector(kFrom, kTo, 0, nullptr);
    EXPECT_TRUE(bench.device.Calls().empty());
    connector.gdi = &bench.gdi;
    // The connector owns its lists, so each pointer is cleared after the delete; otherwise its
    // destructor would free the list a second time.
    delete connector.connectorTypes;
    connector.connectorTypes = nullptr;
    delete connector.connectorColors;
    connector.connectorColors = nullptr;
    connector.DrawConnector(kFrom, kTo, 3, nullptr);
    // Without lists, series 3 takes colour 3 by its index and has no type, so no line is drawn
    // although one was requested earlier.
    EXPECT_TRUE(SameCalls(bench.device.Calls(), {{Kind::Pen, {3, 0, 2}}, {Kind::Brush, {3, -1}}}));
    // A setter makes a missing list anew, so only the entries added from here on are found.
    connector.SetConnectorType(CONNECTOR_LINE);
    connector.SetColor(1, 2, 3);
    EXPECT_EQ(IntsOf(*connector.connectorTypes), (std::vector<int>{1}));
    EXPECT_EQ(IntsOf(*connector.connectorColors), (std::vector<int>{1, 2, 3}));
}

// The drawing object is shared between copies, but the two lists must be separate objects with
// equal entries.
void ExpectSameEntriesOwnLists(const QJ_StandardConnector &copy, const QJ_StandardConnector &source)
{
    EXPECT_EQ(copy.gdi, source.gdi);
    EXPECT_EQ(copy.lineWidth, source.lineWidth);
    EXPECT_NE(copy.connectorTypes, source.connectorTypes);
    EXPECT_NE(copy.connectorColors, source.connectorColors);
    EXPECT_EQ(IntsOf(*copy.connectorTypes), IntsOf(*source.connectorTypes));
    EXPECT_EQ(IntsOf(*copy.connectorColors), IntsOf(*source.connectorColors));
}

TEST(ConnectorCopy, CopiesOwnTheirLists)
{
    RecordingBench bench;
    auto source = std::make_unique<QJ_StandardConnector>(&bench.gdi, 5);
    source->SetConnectorType(CONNECTOR_LINE);
    source->SetColor(1, 2, 3);
    QJ_StandardConnector copy(*source);
    ExpectSameEntriesOwnLists(copy, *source);

    // The target starts with entries of its own, which shows that assignment replaces them instead
    // of appending.
    QJ_StandardConnector assigned(nullptr, 1);
    assigned.SetConnectorType(CONNECTOR_NONE);
    assigned.SetColor(9, 9, 9);
    assigned = *source;
    ExpectSameEntriesOwnLists(assigned, *source);

    // With the source gone, a copy that still pointed at its lists would read freed memory below.
    source.reset();
    copy.SetColor(4, 5, 6);
    EXPECT_EQ(IntsOf(*copy.connectorColors), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(IntsOf(*assigned.connectorColors), (std::vector<int>{1, 2, 3}));
    assigned.DrawConnector(kFrom, kTo, 0, nullptr);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), {{Kind::Pen, {1, 0, 5}}, {Kind::Brush, {2, 3}}, kMove, kLine}));
}

TEST(ConnectorCopy, SelfAssignmentKeepsTheEntries)
{
    QJ_StandardConnector connector(nullptr, 3);
    connector.SetConnectorType(CONNECTOR_LINE);
    connector.SetColor(1, 2, 3);
    // Going through a reference makes this a self-assignment at run time. An assignment that freed
    // its lists before copying would lose the entries.
    QJ_StandardConnector &same = connector;
    connector = same;
    EXPECT_EQ(IntsOf(*connector.connectorTypes), (std::vector<int>{1}));
    EXPECT_EQ(IntsOf(*connector.connectorColors), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(connector.lineWidth, 3);
}

}  // namespace
