// The picture sheet of the cairo device, drawn through the drawing object: pens, widths, lines,
// brushes and hatches, figures, pixels, the palette and the nine text justifications in both
// directions. Written to the test output directory as primitives.png (aliased) and
// primitives-antialiased.png, and probed at a few points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cairo_test_support.h"
#include "qj_divo/drawing/qj_gdi.h"

namespace {

using namespace cairo_test;

// Draws one large sheet of primitives through QJ_GDI, saves it and probes chosen pixels. DrawSheet
// clears the image and runs the section functions, which share one QJ_GDI, so pen, brush, font and
// justification carry over from call to call and each section selects what it needs. The test does
// this aliased and antialiased and applies the same probes to both. The probes repeat coordinates
// from the sections, so moving a figure means moving its probe too; only the text anchors are
// computed in one place.
constexpr int sheetWidth = 1100;
constexpr int sheetHeight = 830;
// Colours keep red in the lowest byte: here red is 255, green 128 and blue 0.
constexpr unsigned long orange = 0x0080FF;

// Leaves its font, black pen and justification selected, so a caller must choose its own pen after
// a label, not before it.
void Label(QJ_GDI &gdi, int x, int y, const char *text, int along = QJ_TEXT_START, int across = QJ_TEXT_TOP)
{
    gdi.CreateFontA("Courier New", 14, 0, 400, 1);
    gdi.SetPen(black, QJ_PEN_SOLID, 1);
    gdi.SetTextJustify(along, across);
    gdi.TextOutA(x, y, text, -1, 0, 0);
}

void Title(QJ_GDI &gdi, int x, int y, const char *text)
{
    gdi.CreateFontA("Courier New", 18, 0, 700, 1);
    gdi.SetPen(0x800000, QJ_PEN_SOLID, 1);
    gdi.SetTextJustify(QJ_TEXT_START, QJ_TEXT_TOP);
    gdi.TextOutA(x, y, text, -1, 0, 0);
}

void DrawPens(QJ_GDI &gdi)
{
    Title(gdi, 10, 10, "Pen styles and widths");
    const char *names[6] = {"0 solid", "1 dash", "2 dot", "3 dash-dot", "4 dash-dot-dot", "5 null"};
    const int widths[4] = {1, 2, 3, 5};
    for (int w = 0; w < 4; ++w) {
        char heading[16];
        // Centred over its column: the lines are 100 pixels long, so the middle lies 50 past the
        // start, at x = 335 for the second width.
        std::snprintf(heading, sizeof heading, "width %d", widths[w]);
        Label(gdi, 170 + 115 * w + 50, 38, heading, QJ_TEXT_CENTER, QJ_TEXT_TOP);
    }
    for (int style = 0; style < 6; ++style) {
        // The loop index is the pen style itself and also picks the name, so the names must stay
        // in style order. Rows run from y = 70 to 220.
        const int y = 70 + 30 * style;
        Label(gdi, 10, y, names[style], QJ_TEXT_START, QJ_TEXT_MIDDLE);
        for (int w = 0; w < 4; ++w) {
            gdi.SetPen(0x0000C0, style, widths[w]);
            gdi.Line(170 + 115 * w, y, 170 + 115 * w + 100, y);
        }
    }
}

void DrawLines(QJ_GDI &gdi)
{
    Title(gdi, 660, 10, "Lines, curves, pixels");
    // A fan of one-pixel lines every 15 degrees.
    const int cx = 740;
    const int cy = 140;
    gdi.SetPen(0x008000, QJ_PEN_SOLID, 1);
    for (int angle = 0; angle < 360; angle += 15) {
        const double radians = angle * 3.14159265358979 / 180;
        // The sine is subtracted because y grows downwards: 90 degrees ends at (740, 60). Rounding
        // keeps a value just under a whole number from losing a pixel.
        gdi.Line(cx, cy, cx + static_cast<int>(std::lround(80 * std::cos(radians))),
                 cy - static_cast<int>(std::lround(80 * std::sin(radians))));
    }
    // A thick polyline with round joins, and circles and an arc from Bézier curves.
    loc zigzag[6] = {{840, 210}, {870, 70}, {900, 210}, {930, 70}, {960, 210}, {990, 70}};
    gdi.SetPen(orange, QJ_PEN_SOLID, 4);
    gdi.DrawPoly(6, zigzag, 0);
    gdi.SetPen(0xC00000, QJ_PEN_SOLID, 1);
    gdi.Circle(1045, 90, 30);
    gdi.SetPen(0xC00000, QJ_PEN_SOLID, 3);
    gdi.Circle(1045, 90, 15);
    gdi.SetPen(0x800080, QJ_PEN_DASH, 1);
    gdi.Ellipse(1000, 140, 1090, 210, 0, 270, 0);
    // A pixel checkerboard.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // SetPixel takes no colour argument, so the pen is set anew for each pixel.
            gdi.SetPen((x + y) % 2 == 0 ? black : 0x00C0C0, QJ_PEN_SOLID, 1);
            gdi.SetPixel(840 + x, 222 + y);
        }
    }
    Label(gdi, 864, 230, "SetPixel", QJ_TEXT_START, QJ_TEXT_MIDDLE);
}

void DrawBrushes(QJ_GDI &gdi)
{
    Title(gdi, 10, 260, "Brushes over white and over yellow");
    const char *names[7] = {"-1 solid", "0 horiz", "1 vert", "2 fdiag", "3 bdiag", "4 cross", "5 diagx"};
    gdi.SetPen(black, QJ_PEN_NULL, 1);
    gdi.SetBrush(0x00FFFF, QJ_BRUSH_SOLID);
    // Drawn before the boxes and only behind their lower part, rows 350 to 392, so each brush
    // shows over white above and over yellow below.
    loc stripe[4] = {{10, 350}, {1090, 350}, {1090, 392}, {10, 392}};
    gdi.FillPoly(4, stripe);
    for (int i = 0; i < 7; ++i) {
        const int x = 10 + 155 * i;
        Label(gdi, x + 67, 288, names[i], QJ_TEXT_CENTER, QJ_TEXT_TOP);
        gdi.SetPen(black, QJ_PEN_SOLID, 1);
        // Brush styles start at -1 for solid, so index 0 is solid and index 6 is style 5, in step
        // with the names.
        gdi.SetBrush(0xB00000, i - 1);
        loc box[4] = {{x, 306}, {x + 135, 306}, {x + 135, 392}, {x, 392}};
        gdi.FillPoly(4, box);
    }
}

void DrawFigures(QJ_GDI &gdi)
{
    Title(gdi, 10, 402, "Figures");
    gdi.SetPen(black, QJ_PEN_SOLID, 1);
    gdi.SetBrush(0x40C040, QJ_BRUSH_SOLID);
    loc triangle[3] = {{20, 520}, {110, 520}, {65, 435}};
    gdi.FillPoly(3, triangle);
    // A five-pointed star: its middle is covered twice, so the even-odd rule leaves it open.
    loc star[5];
    for (int i = 0; i < 5; ++i) {
        const double radians = (90 + 144 * i) * 3.14159265358979 / 180;
        // Steps of 144 degrees, two fifths of a turn, join every second corner and make the sides
        // cross. The first point is (185, 433), the next (159, 514).
        star[i] = loc(185 + static_cast<int>(std::lround(45 * std::cos(radians))),
                      478 - static_cast<int>(std::lround(45 * std::sin(radians))));
    }
    gdi.SetBrush(0x00C0FF, QJ_BRUSH_SOLID);
    gdi.FillPoly(5, star);
    // A ring: two polygons in one PolyPoly call.
    loc ring[8] = {{250, 435}, {340, 435}, {340, 520}, {250, 520}, {275, 460}, {315, 460}, {315, 495}, {275, 495}};
    // The first four points form the outer square and the last four the inner one, which becomes
    // the hole.
    int counts[2] = {4, 4};
    gdi.SetBrush(0xC08040, QJ_BRUSH_SOLID);
    gdi.SetPen(0x0000C0, QJ_PEN_SOLID, 2);
    gdi.PolyPoly(2, counts, ring, 1);
    // Outline only, and a fill with the null pen.
    gdi.SetPen(black, QJ_PEN_SOLID, 1);
    gdi.Rectangle(360, 435, 440, 520);
    gdi.SetPen(black, QJ_PEN_NULL, 1);
    gdi.SetBrush(0x808000, QJ_BRUSH_SOLID);
    loc plain[4] = {{460, 435}, {540, 435}, {540, 520}, {460, 520}};
    gdi.FillPoly(4, plain);
    // A wide outline with a hatch.
    gdi.SetPen(0x000080, QJ_PEN_SOLID, 5);
    gdi.SetBrush(0x000080, QJ_HATCH_DIAGCROSS);
    loc diamond[4] = {{600, 430}, {650, 478}, {600, 525}, {550, 478}};
    gdi.FillPoly(4, diamond);
    Label(gdi, 20, 530, "filled");
    Label(gdi, 140, 530, "even-odd");
    Label(gdi, 250, 530, "PolyPoly");
    Label(gdi, 360, 530, "Rectangle");
    Label(gdi, 460, 530, "null pen");
    Label(gdi, 560, 530, "width 5");
}

void DrawPalette(QJ_GDI &gdi)
{
    Title(gdi, 760, 402, "Palette 0 to 39");
    gdi.SetPen16(0, QJ_PEN_SOLID, 1);
    for (int i = 0; i < 40; ++i) {
        // Ten swatches to a row: entry 12 is in column 2 of row 1, with its corner at (818, 456).
        const int x = 760 + 29 * (i % 10);
        const int y = 430 + 26 * (i / 10);
        gdi.SetBrush16(i, QJ_BRUSH_SOLID);
        gdi.SetPen16(0, QJ_PEN_SOLID, 1);
        loc swatch[4] = {{x, y}, {x + 24, y}, {x + 24, y + 20}, {x, y + 20}};
        gdi.FillPoly(4, swatch);
    }
}

// A red cross marking the pixel a text is justified to.
void Anchor(QJ_GDI &gdi, int x, int y)
{
    gdi.SetPen(red, QJ_PEN_SOLID, 1);
    gdi.Line(x - 4, y, x + 4, y);
    gdi.Line(x, y - 4, x, y + 4);
}

// Used for both drawing and probing, so the two cannot drift apart. Along picks the column and
// across the row: along 2 with across 5 gives (430, 730).
loc HorizontalAnchor(int along, int across)
{
    return loc(110 + 160 * along, 610 + 60 * (across - QJ_TEXT_TOP));
}

// The roles swap for vertical text: across picks the column and along the row, so along 2 with
// across 5 gives (920, 770).
loc VerticalAnchor(int along, int across)
{
    return loc(660 + 130 * (across - QJ_TEXT_TOP), 650 + 60 * along);
}

void DrawJustifications(QJ_GDI &gdi)
{
    Title(gdi, 10, 556, "Horizontal text: along 0 1 2, across 3 4 5");
    Title(gdi, 600, 556, "Vertical text: along 0 1 2, across 3 4 5");
    // Both loops rely on the justification constants being consecutive, three for each direction.
    for (int along = QJ_TEXT_START; along <= QJ_TEXT_END; ++along) {
        for (int across = QJ_TEXT_TOP; across <= QJ_TEXT_BOTTOM; ++across) {
            char text[16];
            std::snprintf(text, sizeof text, "Ag%d%d", along, across);
            const loc h = HorizontalAnchor(along, across);
            gdi.CreateFontA("Courier New", 20, 0, 400, 1);
            gdi.SetPen(0x800000, QJ_PEN_SOLID, 1);
            gdi.SetTextJustify(along, across);
            gdi.TextOutA(h.x, h.y, text, -1, 0, 0);
            // Drawn after the text, so the cross stays visible where the two overlap.
            Anchor(gdi, h.x, h.y);
            const loc v = VerticalAnchor(along, across);
            // The font is created again for each direction, because the other direction's font is
            // still selected from the step before.
            gdi.CreateFontA("Courier New", 20, 0, 400, 0);
            gdi.SetPen(0x800000, QJ_PEN_SOLID, 1);
            gdi.SetTextJustify(along, across);
            gdi.TextOutA(v.x, v.y, text, -1, 1, 0);
            Anchor(gdi, v.x, v.y);
        }
    }
}

void DrawSheet(QJ_CairoOutput &output)
{
    output.Clear(white);
    // Draws on the output's own device, so the output must outlive this object.
    QJ_GDI gdi(&output.Device());
    DrawPens(gdi);
    DrawLines(gdi);
    DrawBrushes(gdi);
    DrawFigures(gdi);
    DrawPalette(gdi);
    DrawJustifications(gdi);
    output.Device().Flush();
}

TEST(CairoSheet, PicturesOfThePrimitives)
{
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        const bool aliased = antialias == QJ_Antialias::None;
        SCOPED_TRACE(aliased ? "aliased" : "antialiased");
        QJ_CairoOutput output = QJ_CairoOutput::Png(sheetWidth, sheetHeight, antialias);
        DrawSheet(output);
        const std::string path =
            std::string(QJ_TEST_OUTPUT_DIR) + (aliased ? "/primitives.png" : "/primitives-antialiased.png");
        // Saved before the probes, so the picture is on disk to look at when one of them fails.
        ASSERT_TRUE(output.WritePng(path));

        // Pens: the middle of the solid one-pixel line, and a gap of the dashed one.
        EXPECT_EQ(output.PixelAt(220, 70), 0x0000C0UL);
        EXPECT_EQ(output.PixelAt(170 + 7, 100), white);
        // Brushes: the solid box, and the yellow showing between the hatch lines.
        EXPECT_EQ(output.PixelAt(70, 340), 0xB00000UL);
        // The box at x = 165 has the horizontal hatch, and row 372 lies in the yellow stripe.
        EXPECT_EQ(output.PixelAt(165 + 60, 372), 0x00FFFFUL);
        EXPECT_EQ(output.PixelAt(165 + 60, 368), 0xB00000UL) << "row 368 is a horizontal hatch line";
        // Figures: inside the triangle, the ring's hole, the open middle of the star.
        EXPECT_EQ(output.PixelAt(65, 500), 0x40C040UL);
        EXPECT_EQ(output.PixelAt(295, 478), white);
        // The open middle reaches about 45 * cos(72°), or 14 pixels, from the centre at (185,
        // 478), so this point is well clear of the edges.
        EXPECT_EQ(output.PixelAt(185, 480), white);
        // Palette: entry 12 is pure red.
        EXPECT_EQ(output.PixelAt(760 + 29 * 2 + 12, 430 + 26 + 10), 0x0000FFUL);
        // Every justified text has ink beside its anchor.
        for (int along = 0; along < 3; ++along) {
            for (int across = 3; across < 6; ++across) {
                for (const loc anchor : {HorizontalAnchor(along, across), VerticalAnchor(along, across)}) {
                    int ink = 0;
                    for (int dy = -30; dy <= 30; ++dy) {
                        for (int dx = -60; dx <= 60; ++dx) {
                            // The window of 121 by 61 pixels stays inside the sheet for all the
                            // anchors; the lowest row it reaches is 770 + 30 = 800.
                            const unsigned long pixel = output.PixelAt(anchor.x + dx, anchor.y + dy);
                            // Red is left out so that the pure red of the anchor's cross does not
                            // count as text.
                            ink += pixel != white && pixel != red ? 1 : 0;
                        }
                    }
                    EXPECT_GT(ink, 40) << "text at (" << anchor.x << "," << anchor.y << ")";
                }
            }
        }
    }
}

}  // namespace
