// A sheet of two plot areas, each framed by all four axes with numeric and date labels in both
// text directions, drawn on a cairo image and probed pixel by pixel: the axis lines are whole,
// every label sits centred on its tick inside the box beside it, and no label ink reaches the
// line or the gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/device/cairo_output.h"

namespace {

using namespace axes_test;

constexpr int sheetWidth = 1000;
constexpr int sheetHeight = 520;
constexpr int axisColor = 9;    // blue
constexpr int labelColor = 12;  // red
constexpr int gap = 5;

// One axis of a plot area: its type, data range, label kind, text direction and minor ticks.
struct SheetAxis {
    int type;
    double min;
    double max;
    int labelKind;
    int verticalText;
    int submarksPerMark;
};

// A plot area: its lower left corner, size and its four axes.
struct Panel {
    loc origin;
    int width;
    int height;
    std::vector<SheetAxis> axes;
};

double Day(const char *date)
{
    return DateToInt(date, QJ_DATE_FORMAT_TEXT);
}

std::vector<Panel> SheetPanels()
{
    return {
        // Horizontal text below and left; vertical text above and right. Dates in years and days.
        {loc(70, 440),
         340,
         320,
         {{AXIS_BOTTOM, 0.0, 10.0, LABELS_NUMERIC, 0, 2},
          {AXIS_LEFT, -1.0, 1.0, LABELS_NUMERIC, 0, 1},
          {AXIS_TOP, Day("15-Mar-1995"), Day("20-Sep-2003"), LABELS_DATE, 1, 0},
          {AXIS_RIGHT, Day("10-Dec-1999"), Day("20-Jan-2000"), LABELS_DATE, 1, 0}}},
        // Vertical text below and left; horizontal text above and right. Dates in months.
        {loc(540, 380),
         360,
         300,
         {{AXIS_BOTTOM, Day("10-Feb-1999"), Day("20-Jul-1999"), LABELS_DATE, 1, 0},
          {AXIS_LEFT, 3.0, 97.0, LABELS_NUMERIC, 1, 2},
          {AXIS_TOP, -250.0, -20.0, LABELS_NUMERIC, 0, 1},
          {AXIS_RIGHT, 0.0, 0.3, LABELS_NUMERIC, 0, 1}}},
    };
}

// A device rectangle of whole pixels, both ends included.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Where one label must lie, in the coordinates of its axis: "along" runs with the axis, "across"
// away from it.
struct LabelExpectation {
    std::string text;
    int tick;                   // along coordinate of the tick
    int acrossNear, acrossFar;  // extent across the axis, nearest the line first
    int alongLow, alongHigh;    // extent along the axis
    PixelBox box;
};

// One drawn axis: where its line runs and where its labels must be.
struct AxisExpectation {
    std::string name;
    bool verticalAxis;
    int line;        // row of a horizontal axis, column of a vertical one
    int alongFirst;  // first and last pixel of the line along the axis
    int alongLast;
    int outward;  // +1 when labels lie at larger device coordinates, -1 otherwise
    std::vector<LabelExpectation> labels;

    loc Pixel(int along, int across) const { return verticalAxis ? loc(across, along) : loc(along, across); }
};

QJ_Axe *AxisOfType(const QJ_Axes &axes, int type)
{
    switch (type) {
        case AXIS_BOTTOM:
            return axes.bottomAxis;
        case AXIS_LEFT:
            return axes.leftAxis;
        case AXIS_TOP:
            return axes.topAxis;
        default:
            return axes.rightAxis;
    }
}

// The text cell of every label, placed as the axis promises: centred on its tick and, across the
// axis, starting half a text height plus the gap from the line when the text's height faces the
// line, or the width of "o" plus the gap when its length faces it. Measured on the device that
// draws the sheet; one pixel of slack around each cell.
AxisExpectation Expect(QJ_GDI &gdi, QJ_Axe &axis, loc origin, const std::string &name)
{
    const bool verticalAxis = axis.vertical == 1;
    const int along0 = verticalAxis ? origin.y : origin.x;
    AxisExpectation result{name,
                           verticalAxis,
                           verticalAxis ? origin.x : origin.y,
                           verticalAxis ? origin.y - axis.length : origin.x,
                           verticalAxis ? origin.y : origin.x + axis.length,
                           verticalAxis == (axis.side != 0) ? 1 : -1,
                           {}};
    gdi.CreateFontA("Courier New", 14, 0, 400, axis.verticalText == 0 ? 1 : 0);
    const int height = gdi.GetTextHeight();
    const int charWidth = gdi.GetTextWidth("o");
    const bool lengthFacesLine = (axis.verticalText != 0) != verticalAxis;
    EXPECT_EQ(axis.labels->itemCount, axis.marks->itemCount) << name;
    for (int i = 0; i < std::min(axis.marks->itemCount, axis.labels->itemCount); ++i) {
        const std::string text = axis.labels->stringItems[i];
        const int width = gdi.GetTextWidth(text.c_str());
        const int tick = verticalAxis ? along0 - axis.marks->intItems[i] : along0 + axis.marks->intItems[i];
        const int offset = (lengthFacesLine ? charWidth : height / 2) + gap;
        const int acrossSize = lengthFacesLine ? width : height;
        const int alongSize = lengthFacesLine ? height : width;
        LabelExpectation label{text,
                               tick,
                               result.line + result.outward * offset,
                               result.line + result.outward * (offset + acrossSize - 1),
                               tick - alongSize / 2 - 1,
                               tick + alongSize / 2 + 1,
                               {}};
        const int acrossLow = std::min(label.acrossNear, label.acrossFar) - 1;
        const int acrossHigh = std::max(label.acrossNear, label.acrossFar) + 1;
        const loc corner1 = result.Pixel(label.alongLow, acrossLow);
        const loc corner2 = result.Pixel(label.alongHigh, acrossHigh);
        label.box = {std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y), std::max(corner1.x, corner2.x),
                     std::max(corner1.y, corner2.y)};
        result.labels.push_back(label);
    }
    return result;
}

// The sheet as drawn: its pixels as COLORREF values, and what each of its axes promises.
struct Sheet {
    std::vector<unsigned long> pixels;
    std::vector<AxisExpectation> axes;

    unsigned long At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * sheetWidth + x]; }
    bool On(int x, int y) const { return x >= 0 && y >= 0 && x < sheetWidth && y < sheetHeight; }
};

const unsigned long axisPixel = QJ_GDI::ColorrefFrom16(axisColor);
const unsigned long labelPixel = QJ_GDI::ColorrefFrom16(labelColor);

Sheet DrawSheet()
{
    Sheet sheet;
    QJ_CairoOutput output = QJ_CairoOutput::Png(sheetWidth, sheetHeight);
    EXPECT_TRUE(output.Ok());
    output.Clear(0xFFFFFF);
    QJ_GDI gdi(&output.Device());
    const char *names[] = {"", "bottom", "left", "", "top", "", "", "", "right"};
    int panelNumber = 0;
    for (const Panel &panel : SheetPanels()) {
        ++panelNumber;
        QJ_Axes axes(&gdi);
        for (const SheetAxis &a : panel.axes) {
            double min = a.min;
            double max = a.max;
            const int length = a.type == AXIS_BOTTOM || a.type == AXIS_TOP ? panel.width : panel.height;
            EXPECT_GE(axes.SetAxe(a.type, length, min, max, a.submarksPerMark, a.verticalText, a.labelKind), 0);
        }
        axes.DrawAxes(panel.origin, 15, axisColor, labelColor, 1, gap, 0, 0, 0);
        const loc origins[] = {panel.origin, panel.origin, loc(panel.origin.x, panel.origin.y - panel.height),
                               loc(panel.origin.x + panel.width, panel.origin.y)};
        for (int k = 0; k < 4; ++k) {
            const int type = AXIS_BOTTOM << k;
            sheet.axes.push_back(Expect(gdi, *AxisOfType(axes, type), origins[k],
                                        "panel " + std::to_string(panelNumber) + " " + names[type] + " axis"));
        }
    }
    EXPECT_TRUE(output.WritePng(std::string(QJ_TEST_OUTPUT_DIR) + "/axes_sheet.png"));
    sheet.pixels.reserve(static_cast<std::size_t>(sheetWidth) * sheetHeight);
    for (int y = 0; y < sheetHeight; ++y) {
        for (int x = 0; x < sheetWidth; ++x) {
            sheet.pixels.push_back(output.PixelAt(x, y));
        }
    }
    return sheet;
}

const Sheet &TheSheet()
{
    static const Sheet sheet = DrawSheet();
    return sheet;
}

TEST(AxesSheet, EveryAxisHasLabels)
{
    for (const AxisExpectation &axis : TheSheet().axes) {
        SCOPED_TRACE(axis.name);
        EXPECT_GE(axis.labels.size(), 4U);
    }
}

TEST(AxesSheet, AxisLinesAreWholeInTheAxisColour)
{
    const Sheet &sheet = TheSheet();
    for (const AxisExpectation &axis : sheet.axes) {
        SCOPED_TRACE(axis.name);
        int wrong = 0;
        for (int along = axis.alongFirst; along <= axis.alongLast; ++along) {
            const loc p = axis.Pixel(along, axis.line);
            wrong += sheet.At(p.x, p.y) != axisPixel ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(AxesSheet, MajorTicksCrossTheLineByTheTickSize)
{
    const Sheet &sheet = TheSheet();
    for (const AxisExpectation &axis : sheet.axes) {
        SCOPED_TRACE(axis.name);
        for (const LabelExpectation &label : axis.labels) {
            SCOPED_TRACE("tick of " + label.text);
            for (int across = axis.line - gap; across <= axis.line + gap; ++across) {
                const loc p = axis.Pixel(label.tick, across);
                EXPECT_EQ(sheet.At(p.x, p.y), axisPixel) << "at " << p.x << ", " << p.y;
            }
        }
    }
}

TEST(AxesSheet, NoLabelInkOnTheLineOrWithinTheGap)
{
    const Sheet &sheet = TheSheet();
    for (const AxisExpectation &axis : sheet.axes) {
        SCOPED_TRACE(axis.name);
        int inked = 0;
        for (int along = axis.alongFirst; along <= axis.alongLast; ++along) {
            for (int across = axis.line - gap; across <= axis.line + gap; ++across) {
                const loc p = axis.Pixel(along, across);
                inked += sheet.At(p.x, p.y) == labelPixel ? 1 : 0;
            }
        }
        EXPECT_EQ(inked, 0);
    }
}

TEST(AxesSheet, EachLabelSitsCentredOnItsTickBeyondTheGap)
{
    const Sheet &sheet = TheSheet();
    for (const AxisExpectation &axis : sheet.axes) {
        SCOPED_TRACE(axis.name);
        for (const LabelExpectation &label : axis.labels) {
            SCOPED_TRACE("label \"" + label.text + "\"");
            int alongLow = INT_MAX, alongHigh = INT_MIN, nearest = INT_MAX;
            for (int x = label.box.left; x <= label.box.right; ++x) {
                for (int y = label.box.top; y <= label.box.bottom; ++y) {
                    if (!sheet.On(x, y) || sheet.At(x, y) != labelPixel) {
                        continue;
                    }
                    const int along = axis.verticalAxis ? y : x;
                    const int across = axis.verticalAxis ? x : y;
                    alongLow = std::min(alongLow, along);
                    alongHigh = std::max(alongHigh, along);
                    nearest = std::min(nearest, (across - axis.line) * axis.outward);
                }
            }
            ASSERT_NE(nearest, INT_MAX) << "no ink in the label's box";
            EXPECT_GT(nearest, gap) << "ink closer to the line than the gap";
            // Glyph ink is narrower than the text cell; its middle lies within two pixels of the
            // cell's middle, which is the tick.
            EXPECT_NEAR((alongLow + alongHigh) / 2.0, label.tick, 2.0);
        }
    }
}

TEST(AxesSheet, AllLabelInkLiesInsideTheLabelBoxes)
{
    const Sheet &sheet = TheSheet();
    int stray = 0;
    int inked = 0;
    for (int y = 0; y < sheetHeight; ++y) {
        for (int x = 0; x < sheetWidth; ++x) {
            if (sheet.At(x, y) != labelPixel) {
                continue;
            }
            ++inked;
            const bool inABox = std::any_of(sheet.axes.begin(), sheet.axes.end(), [&](const AxisExpectation &axis) {
                return std::any_of(axis.labels.begin(), axis.labels.end(),
                                   [&](const LabelExpectation &label) { return label.box.Contains(x, y); });
            });
            if (!inABox && ++stray <= 10) {
                ADD_FAILURE() << "label ink outside every label box at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(stray, 0);
}

TEST(AxesSheet, OnlyAxisAndLabelColoursAreDrawn)
{
    const Sheet &sheet = TheSheet();
    int other = 0;
    for (int y = 0; y < sheetHeight; ++y) {
        for (int x = 0; x < sheetWidth; ++x) {
            const unsigned long pixel = sheet.At(x, y);
            other += pixel != 0xFFFFFF && pixel != axisPixel && pixel != labelPixel ? 1 : 0;
        }
    }
    EXPECT_EQ(other, 0);
}

}  // namespace
