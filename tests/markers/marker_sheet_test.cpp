// A rendered sheet of every marker type at several sizes and colours, and of flat and 3-D bars
// rising and hanging, with the fill flag off and on; pixels probed where the figures must be.
#include <gtest/gtest.h>

#include <string>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/markers/qj_marker.h"

namespace {

constexpr unsigned long kWhite = 0xFFFFFF;
constexpr unsigned long kBlack = 0x000000;
constexpr unsigned long kGray = 0x808080;

// The point-like types, one column each.
struct Column {
    int type;
    const char *name;
};
const Column kColumns[] = {
    {MARKER_SQUARE, "square"},       {MARKER_HEXAGON, "hexagon"},       {MARKER_TRIANGLE, "triangle"},
    {MARKER_STAR, "star"},           {MARKER_STAR6, "star6"},           {MARKER_PLUS, "plus"},
    {MARKER_CROSS, "cross"},         {MARKER_DIAMOND, "diamond"},       {MARKER_OPEN_TRIANGLE, "open tri"},
    {MARKER_OPEN_SQUARE, "open sq"}, {MARKER_OPEN_HEXAGON, "open hex"}, {MARKER_ARROW_UP, "arrow up"},
    {MARKER_ARROW_DOWN, "arrow dn"}, {MARKER_PIXEL, "pixel"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// Brush colours by column (palette entries), and the dark pens of the coloured-pen row.
const int kBrushEntries[kColumnCount] = {12, 10, 9, 14, 13, 11, 17, 24, 28, 29, 31, 20, 22, 25};
const int kPenEntries[kColumnCount] = {1, 2, 3, 4, 5, 6, 8, 1, 2, 3, 4, 5, 6, 8};

int ColumnX(int column)
{
    return 150 + 60 * column;
}

// One row of shapes: a marker with one series per column.
struct ShapeRow {
    const char *label;
    int y;
    int size;
    int fill;
    bool colouredPens;
};
const ShapeRow kShapeRows[] = {
    {"size 12", 70, 12, 0, false},
    {"size 24, pens", 140, 24, 0, true},
    {"size 40, fill 0", 220, 40, 0, false},
    {"size 40, fill 1", 310, 40, 1, false},
};
constexpr int kFlatRow = 2;
constexpr int kFilledRow = 3;

unsigned long BrushOfColumn(int column)
{
    return QJ_GDI::ColorrefFrom16(kBrushEntries[column]);
}

void Label(QJ_GDI &gdi, int x, int y, const char *text)
{
    gdi.SetPen(kBlack, QJ_PEN_SOLID, 1);
    gdi.TextOutA(x, y, text, -1, 0, 0);
}

void DrawShapeRow(QJ_GDI &gdi, const ShapeRow &row)
{
    QJ_StandardMarker marker(&gdi);
    marker.SetMarkerSize(row.size);
    for (int column = 0; column < kColumnCount; ++column) {
        marker.SetMarkerType(kColumns[column].type);
        const unsigned long pen = row.colouredPens ? QJ_GDI::ColorrefFrom16(kPenEntries[column]) : kBlack;
        marker.SetColor(static_cast<int>(pen), static_cast<int>(BrushOfColumn(column)), -1);
    }
    gdi.SetFill(row.fill);
    for (int column = 0; column < kColumnCount; ++column) {
        marker.DrawMarker({ColumnX(column), row.y}, column, nullptr);
    }
    gdi.SetFill(0);
    gdi.SetTextJustify(QJ_TEXT_START, QJ_TEXT_MIDDLE);
    Label(gdi, 10, row.y, row.label);
}

// The bars of one panel, all of size 30 over one base row.
struct Bar {
    int type;
    loc where;
    rect record;
    unsigned long brush;
};
constexpr int kBaseRow = 560;
constexpr int kBarSize = 30;

Bar PanelBar(int panelLeft, int type, int x, int y, rect record, int brushEntry)
{
    return {type, {panelLeft + x, y}, record, QJ_GDI::ColorrefFrom16(brushEntry)};
}

// Rising bars stand on the base row; hanging ones go below it.
struct Panel {
    int left;
    int fill;
    Bar flatRising;
    Bar flatHanging;
    Bar rising3d;
    Bar hanging3d;
    Bar stackedRising;
    Bar stackedRising3d;
    Bar stackedHanging3d;
};

Panel MakePanel(int left, int fill)
{
    return {left,
            fill,
            PanelBar(left, MARKER_BAR, 50, 430, {1, 1, 1, kBaseRow}, 12),
            PanelBar(left, MARKER_BAR, 100, 690, {-1, 1, 1, kBaseRow}, 9),
            PanelBar(left, MARKER_BAR3D, 160, 450, {1, 1, 1, kBaseRow}, 10),
            PanelBar(left, MARKER_BAR3D, 250, 680, {-1, 1, 1, kBaseRow}, 14),
            PanelBar(left, MARKER_STACKED_BAR, 300, 470, {1, 1, 1, kBaseRow}, 13),
            PanelBar(left, MARKER_STACKED_BAR3D, 360, 440, {1, 1, 1, kBaseRow}, 17),
            PanelBar(left, MARKER_STACKED_BAR3D, 440, 700, {-1, 0, 1, kBaseRow}, 28)};
}

void DrawBar(QJ_GDI &gdi, const Bar &bar)
{
    QJ_StandardMarker marker(&gdi);
    marker.SetMarkerSize(kBarSize);
    marker.SetMarkerType(bar.type);
    marker.SetColor(static_cast<int>(kBlack), static_cast<int>(bar.brush), -1);
    rect record = bar.record;
    marker.DrawMarker(bar.where, 0, record, nullptr);
}

void DrawPanel(QJ_GDI &gdi, const Panel &panel)
{
    gdi.SetPen(kGray, QJ_PEN_SOLID, 1);
    gdi.MoveTo(panel.left, kBaseRow);
    gdi.LineTo(panel.left + 470, kBaseRow);
    gdi.SetFill(panel.fill);
    for (const Bar *bar : {&panel.flatRising, &panel.flatHanging, &panel.rising3d, &panel.hanging3d,
                           &panel.stackedRising, &panel.stackedRising3d, &panel.stackedHanging3d}) {
        DrawBar(gdi, *bar);
    }
    gdi.SetFill(0);
    gdi.SetTextJustify(QJ_TEXT_START, QJ_TEXT_TOP);
    Label(gdi, panel.left, 390, panel.fill != 0 ? "bars, fill 1" : "bars, fill 0");
}

class MarkerSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        output_ = new QJ_CairoOutput(QJ_CairoOutput::Png(1000, 760));
        output_->Clear(kWhite);
        QJ_GDI gdi(&output_->Device());
        gdi.CreateFontA("DejaVu Sans", 11, 0, 400, 1);
        gdi.SetTextJustify(QJ_TEXT_CENTER, QJ_TEXT_TOP);
        for (int column = 0; column < kColumnCount; ++column) {
            Label(gdi, ColumnX(column), 10, kColumns[column].name);
        }
        for (const ShapeRow &row : kShapeRows) {
            DrawShapeRow(gdi, row);
        }
        for (const Panel &panel : kPanels) {
            DrawPanel(gdi, panel);
        }
        output_->Device().Flush();
    }
    static void TearDownTestSuite()
    {
        delete output_;
        output_ = nullptr;
    }

    static unsigned long At(int x, int y) { return output_->PixelAt(x, y); }

    static const Panel kPanels[2];
    static QJ_CairoOutput *output_;
};

const Panel MarkerSheet::kPanels[2] = {MakePanel(20, 0), MakePanel(510, 1)};
QJ_CairoOutput *MarkerSheet::output_ = nullptr;

// Only this test writes the picture, so test runs in parallel never write the file together.
TEST_F(MarkerSheet, IsWrittenAsPng)
{
    EXPECT_TRUE(output_->Ok());
    EXPECT_TRUE(output_->WritePng(std::string(QJ_TEST_OUTPUT_DIR) + "/markers.png"));
}

// A filled square of size 40: brush inside, pen on its edges (h = 20 from the point), background
// just outside.
TEST_F(MarkerSheet, FilledSquareHasBrushInsidePenOnItsEdges)
{
    const int x = ColumnX(0);
    const int y = kShapeRows[kFlatRow].y;
    const unsigned long brush = BrushOfColumn(0);
    EXPECT_EQ(At(x, y), brush);
    EXPECT_EQ(At(x - 19, y - 19), brush);
    EXPECT_EQ(At(x + 19, y + 19), brush);
    for (const loc edge : {loc(x - 20, y), loc(x + 20, y), loc(x, y - 20), loc(x, y + 20), loc(x - 20, y - 20)}) {
        EXPECT_EQ(At(edge.x, edge.y), kBlack) << edge.x << ", " << edge.y;
    }
    for (const loc outside : {loc(x - 22, y), loc(x + 22, y), loc(x, y - 22), loc(x, y + 22)}) {
        EXPECT_EQ(At(outside.x, outside.y), kWhite) << outside.x << ", " << outside.y;
    }
}

// Every filled figure is centred on its point: the point itself has the brush colour, in the
// coloured-pen row as well.
TEST_F(MarkerSheet, FilledFiguresAreCentredOnTheirPoints)
{
    for (int row : {1, kFlatRow, kFilledRow}) {
        for (int column = 0; column < 8; ++column) {
            SCOPED_TRACE(testing::Message() << kColumns[column].name << " in " << kShapeRows[row].label);
            const int x = ColumnX(column);
            const int y = kShapeRows[row].y;
            EXPECT_EQ(At(x, y), BrushOfColumn(column));
            const int reach = kShapeRows[row].size / 2 + 3;
            for (const loc outside : {loc(x - reach, y), loc(x + reach, y), loc(x, y - reach), loc(x, y + reach)}) {
                EXPECT_EQ(At(outside.x, outside.y), kWhite) << outside.x << ", " << outside.y;
            }
        }
    }
}

// The open triangle and hexagon follow the fill flag; the open square never fills.
TEST_F(MarkerSheet, OpenFiguresFillOnlyWithTheFillFlag)
{
    const struct {
        int column;
        bool fillsWithFlag;
    } cases[] = {{8, true}, {9, false}, {10, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(kColumns[c.column].name);
        const int x = ColumnX(c.column);
        EXPECT_EQ(At(x, kShapeRows[kFlatRow].y + 5), kWhite);
        EXPECT_EQ(At(x, kShapeRows[kFilledRow].y + 5), c.fillsWithFlag ? BrushOfColumn(c.column) : kWhite);
        EXPECT_EQ(At(x, kShapeRows[kFlatRow].y + 20), kBlack) << "bottom edge in the pen";
    }
}

// Arrows: a shaft of the full size in the pen, starting at the point; the pixel marker is one
// pixel in the pen colour.
TEST_F(MarkerSheet, ArrowsAndPixelInThePen)
{
    const int y = kShapeRows[kFlatRow].y;
    const int up = ColumnX(11);
    const int down = ColumnX(12);
    EXPECT_EQ(At(up, y), kBlack);
    EXPECT_EQ(At(up, y - 20), kBlack);
    EXPECT_EQ(At(up, y - 40), kBlack);
    EXPECT_EQ(At(up, y + 2), kWhite);
    EXPECT_EQ(At(up - 10, y - 30), kBlack) << "left barb end";
    EXPECT_EQ(At(up + 10, y - 30), kBlack) << "right barb end";
    EXPECT_EQ(At(down, y + 40), kBlack);
    EXPECT_EQ(At(down, y - 2), kWhite);
    const int pixel = ColumnX(13);
    EXPECT_EQ(At(pixel, y), kBlack);
    for (const loc around : {loc(pixel - 1, y), loc(pixel + 1, y), loc(pixel, y - 1), loc(pixel, y + 1)}) {
        EXPECT_EQ(At(around.x, around.y), kWhite);
    }
}

// Bars reach exactly from the point's row to the base row; 3-D faces are outlines with the fill
// flag off and filled with it on.
TEST_F(MarkerSheet, BarsAndTheirFaces)
{
    for (const Panel &panel : kPanels) {
        SCOPED_TRACE(panel.fill);
        const Bar &flat = panel.flatRising;
        EXPECT_EQ(At(flat.where.x, 500), flat.brush);
        EXPECT_EQ(At(flat.where.x, flat.where.y - 2), kWhite) << "above the top of the bar";
        EXPECT_EQ(At(flat.where.x - 15, 500), kBlack) << "left edge at x - h";
        const Bar &hanging = panel.flatHanging;
        EXPECT_EQ(At(hanging.where.x, 620), hanging.brush);
        EXPECT_EQ(At(hanging.where.x, hanging.where.y + 2), kWhite) << "below the end of the bar";

        // Rising 3-D bar: front face (x - 15 .. x + 15, y .. base), faces receding 15 up-right.
        const Bar &rising = panel.rising3d;
        const int x = rising.where.x;
        const int y = rising.where.y;
        const unsigned long faceInside = panel.fill != 0 ? rising.brush : kWhite;
        EXPECT_EQ(At(x, 500), rising.brush);
        EXPECT_EQ(At(x + 7, y - 7), faceInside) << "inside the top face";
        EXPECT_EQ(At(x + 22, 500), faceInside) << "inside the side face";
        EXPECT_EQ(At(x + 15, 500), kBlack) << "front face's right edge";
        EXPECT_EQ(At(x + 30, 500), kBlack) << "back edge of the side face";
        EXPECT_EQ(At(x + 34, 500), kWhite) << "beyond the side face";

        // Hanging 3-D bar: front face x - 30 .. x, base + 15 .. y + 15.
        const Bar &hanging3d = panel.hanging3d;
        EXPECT_EQ(At(hanging3d.where.x - 15, 640), hanging3d.brush);
        EXPECT_EQ(At(hanging3d.where.x - 30, 640), kBlack) << "front face's left edge";
        EXPECT_EQ(At(hanging3d.where.x, 640), kBlack) << "front face's right edge";
        EXPECT_EQ(At(hanging3d.where.x + 7, 640), panel.fill != 0 ? hanging3d.brush : kWhite) << "inside the side face";
    }
}

}  // namespace
