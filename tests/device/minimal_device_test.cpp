// A device that implements only the three required calls (Polyline, Polygon, TextOut) and relies
// on the default bodies for the rest: each default in its own right, then a whole chart, which
// must reach it as the recording device records it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/recording_device.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What reached the surface of the minimal device, with the state it was drawn in.
struct Shape {
    // PrintTo indexes its names by these values, so the order here and in kKinds must match.
    enum class Kind { Line, Fill, Text } kind;
    // Points flattened as x, y, x, y; a text has just its anchor, two numbers.
    std::vector<int> ints;
    std::string text = {};
    QJ_Pen pen = {};
    QJ_Brush brush = {};
    int fontHeight = 0;
    int along = 0;
    int across = 0;
    // Compares every member, so a line also has to agree in brush, font height and justification.
    // AsMinimalShapes therefore tracks all of that state, not just what a shape visibly uses.
    friend bool operator==(const Shape &, const Shape &) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Shape.
void PrintTo(const Shape &shape, std::ostream *out)
{
    static const char *const kKinds[] = {"line", "fill", "text"};
    *out << kKinds[static_cast<int>(shape.kind)] << " '" << shape.text << "'";
    for (const int value : shape.ints) {
        *out << ' ' << value;
    }
    *out << " pen " << shape.pen.color << '/' << shape.pen.style << '/' << shape.pen.width << " brush "
         << shape.brush.color << '/' << shape.brush.style << " font " << shape.fontHeight << " justify " << shape.along
         << '/' << shape.across;
}

// Does not check for null; the callers below do so first. Two numbers result for each point.
std::vector<int> Ints(const loc *points, int count)
{
    std::vector<int> ints;
    for (int i = 0; i < count; ++i) {
        ints.push_back(points[i].x);
        ints.push_back(points[i].y);
    }
    return ints;
}

class MinimalDevice : public QJ_DeviceContext {
public:
    void Polyline(const loc *points, int count) override
    {
        // Empty calls leave no entry, so the counts of shapes in the tests are counts of things
        // drawn.
        if (points != nullptr && count > 0) Add(Shape::Kind::Line, Ints(points, count));
    }
    void Polygon(const loc *points, int count) override
    {
        if (points != nullptr && count > 0) Add(Shape::Kind::Fill, Ints(points, count));
    }
    void TextOut(int x, int y, const char *text, std::size_t length) override
    {
        // The string is built from the length, so the text needs no terminating zero.
        if (text != nullptr && length > 0) Add(Shape::Kind::Text, {x, y}, std::string(text, length));
    }

    using QJ_DeviceContext::SelectedBrush;
    using QJ_DeviceContext::SelectedPen;

    std::vector<Shape> shapes;

private:
    void Add(Shape::Kind kind, std::vector<int> ints, std::string text = {})
    {
        // Copies the selections at the moment of the call, so later ones do not alter a shape
        // already stored. This is also how the pen and brush that SetPixel selects for a moment
        // become visible to the tests.
        shapes.push_back({kind, std::move(ints), std::move(text), SelectedPen(), SelectedBrush(), SelectedFont().height,
                          TextJustifyAlong(), TextJustifyAcross()});
    }
};

TEST(MinimalDevice, LineToDrawsFromTheCurrentPositionAndMovesIt)
{
    MinimalDevice device;
    EXPECT_EQ(device.CurrentPosition(), loc(0, 0));
    device.MoveTo(10, 20);
    EXPECT_THAT(device.shapes, IsEmpty());
    EXPECT_EQ(device.CurrentPosition(), loc(10, 20));
    device.LineTo(30, 40);
    // The far corner checks that the default passes coordinates on without arithmetic. PolylineTo
    // reaches the device as one two-point line for each point, each starting where the last one
    // ended.
    const loc chain[] = {{50, 60}, {INT_MAX, INT_MIN}};
    device.PolylineTo(chain, 2);
    EXPECT_EQ(device.CurrentPosition(), loc(INT_MAX, INT_MIN));
    ASSERT_EQ(device.shapes.size(), 3U);
    EXPECT_EQ(device.shapes[0].ints, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(device.shapes[1].ints, (std::vector<int>{30, 40, 50, 60}));
    EXPECT_EQ(device.shapes[2].ints, (std::vector<int>{50, 60, INT_MAX, INT_MIN}));
}

TEST(MinimalDevice, SelectionsAreKeptForTheDevice)
{
    MinimalDevice device;
    EXPECT_EQ(device.SelectedPen(), QJ_Pen{});
    EXPECT_EQ(device.SelectedBrush(), QJ_Brush{});
    device.SelectPen({0x123456, QJ_PEN_DASH, 3});
    device.SelectBrush({0x654321, QJ_HATCH_CROSS});
    QJ_Font font;
    font.height = 20;
    device.SelectFont(font);
    device.SetTextJustify(QJ_TEXT_CENTER, QJ_TEXT_BOTTOM);
    device.TextOut(1, 2, "ab", 2);
    ASSERT_EQ(device.shapes.size(), 1U);
    const Shape expected{Shape::Kind::Text,          {1, 2}, "ab",           {0x123456, QJ_PEN_DASH, 3},
                         {0x654321, QJ_HATCH_CROSS}, 20,     QJ_TEXT_CENTER, QJ_TEXT_BOTTOM};
    EXPECT_EQ(device.shapes[0], expected);
}

TEST(MinimalDevice, SetPixelFillsItsSquareThenRestoresPenAndBrush)
{
    MinimalDevice device;
    const QJ_Pen pen{0x111111, QJ_PEN_DOT, 2};
    const QJ_Brush brush{0x222222, QJ_HATCH_VERTICAL};
    device.SelectPen(pen);
    device.SelectBrush(brush);
    device.SetPixel(5, 7, 0x0000FF);
    // The square's far corner would be INT_MAX + 1, which overflows; the default has to hold it at
    // INT_MAX, so all four corners fall together.
    device.SetPixel(INT_MAX, INT_MAX, 0x00FF00);
    ASSERT_EQ(device.shapes.size(), 2U);
    EXPECT_EQ(device.shapes[0].kind, Shape::Kind::Fill);
    EXPECT_EQ(device.shapes[0].ints, (std::vector<int>{5, 7, 6, 7, 6, 8, 5, 8}));
    // With no outline, the fill alone makes the pixel.
    EXPECT_EQ(device.shapes[0].pen.style, QJ_PEN_NULL);
    EXPECT_EQ(device.shapes[0].brush, (QJ_Brush{0x0000FF, QJ_BRUSH_SOLID}));
    // Parentheses matter here: they make eight copies of INT_MAX, where braces would make a list
    // of two numbers.
    EXPECT_EQ(device.shapes[1].ints, (std::vector<int>(8, INT_MAX)));
    EXPECT_EQ(device.SelectedPen(), pen);
    EXPECT_EQ(device.SelectedBrush(), brush);
}

TEST(MinimalDevice, PolyPolygonFillsEachPolygonOnItsOwn)
{
    MinimalDevice device;
    // One array serves both polygons: the first takes points 0 to 2, the second points 3 to 6.
    const loc points[] = {{0, 0}, {4, 0}, {4, 4}, {10, 10}, {12, 10}, {12, 12}, {10, 12}};
    const int counts[] = {3, 4};
    device.PolyPolygon(points, counts, 2);
    ASSERT_EQ(device.shapes.size(), 2U);
    EXPECT_EQ(device.shapes[0].ints, (std::vector<int>{0, 0, 4, 0, 4, 4}));
    EXPECT_EQ(device.shapes[1].ints, (std::vector<int>{10, 10, 12, 10, 12, 12, 10, 12}));

    // A negative count refuses the whole call, including the valid triangle before it, so the
    // number of shapes stays at 2.
    const int refused[] = {3, -1};
    device.PolyPolygon(points, refused, 2);
    device.PolyPolygon(nullptr, counts, 2);
    device.PolyPolygon(points, counts, 0);
    EXPECT_EQ(device.shapes.size(), 2U);
}

TEST(MinimalDevice, PolyBezierFollowsEachWholeCurve)
{
    MinimalDevice device;
    // Two straight curves along the x axis, control points evenly spaced: every point of the
    // polyline lies on the line, the ends exactly, and the stray eighth point is not read.
    const loc points[] = {{0, 0}, {16, 0}, {32, 0}, {48, 0}, {48, 16}, {48, 32}, {48, 48}, {999, 999}};
    // A chain of n curves has 3n + 1 points, the end of one being the start of the next. Eight
    // points give (8 - 1) / 3 = 2 curves and use seven of them.
    device.PolyBezier(points, 8);
    ASSERT_EQ(device.shapes.size(), 2U);
    const std::vector<int> &first = device.shapes[0].ints;
    ASSERT_EQ(first.size(), 2U * (QJ_DeviceContext::bezierSegments + 1));
    for (std::size_t k = 0; k < first.size(); k += 2) {
        // The curve is 48 long and each step is 3, which holds for 16 segments: index 4 is point
        // 2, at x = 6. Another value of bezierSegments needs other control points or another step
        // here.
        EXPECT_EQ(first[k], static_cast<int>(k / 2) * 3);
        EXPECT_EQ(first[k + 1], 0);
    }
    const std::vector<int> &second = device.shapes[1].ints;
    EXPECT_THAT(std::vector<int>(second.begin(), second.begin() + 2), ElementsAre(48, 0));
    EXPECT_THAT(std::vector<int>(second.end() - 2, second.end()), ElementsAre(48, 48));

    device.PolyBezier(points, 3);
    device.PolyBezier(nullptr, 4);
    EXPECT_EQ(device.shapes.size(), 2U);
}

TEST(MinimalDevice, TextMetricsFollowTheFontHeight)
{
    MinimalDevice device;
    EXPECT_EQ(device.TextHeight(), 14);
    // Each byte counts as half the font height: 3 * (14 / 2) = 21.
    EXPECT_EQ(device.TextWidth("abc", 3), 21);
    EXPECT_EQ(device.TextWidth(nullptr, 3), 0);
    // The width must come from the length alone, since the text has a single character to read,
    // and the product must stop at INT_MAX instead of wrapping.
    EXPECT_EQ(device.TextWidth("x", static_cast<std::size_t>(INT_MAX) + 10), INT_MAX);
    QJ_Font font;
    font.height = 1;
    device.SelectFont(font);
    // Half of height 1 is 0 in integers, so each byte is raised to one pixel and the width is 3 *
    // 1.
    EXPECT_EQ(device.TextWidth("abc", 3), 3);
    font.height = -5;
    device.SelectFont(font);
    EXPECT_EQ(device.TextHeight(), 1);
}

// The recorded calls as the minimal device would receive them: lines as two-point polylines from
// the current position, pixels as filled unit squares, each with the pen, brush, font and
// justification selected at the time.
std::vector<Shape> AsMinimalShapes(const std::vector<QJ_Call> &calls)
{
    std::vector<Shape> shapes;
    loc position;
    QJ_Pen pen;
    QJ_Brush brush;
    // These starting values must equal the device's own defaults, since shapes drawn before the
    // first selection carry them.
    int fontHeight = QJ_Font{}.height;
    int along = QJ_TEXT_START;
    int across = QJ_TEXT_TOP;
    const auto add = [&](Shape::Kind kind, std::vector<int> ints, std::string text = {}) {
        shapes.push_back({kind, std::move(ints), std::move(text), pen, brush, fontHeight, along, across});
    };
    for (const QJ_Call &call : calls) {
        const std::vector<int> &a = call.ints;
        switch (call.kind) {
            case QJ_CallKind::MoveTo:
                position = loc(a[0], a[1]);
                break;
            case QJ_CallKind::LineTo:
                add(Shape::Kind::Line, {position.x, position.y, a[0], a[1]});
                // Moved only after the line is added, which needs the old position as its start.
                position = loc(a[0], a[1]);
                break;
            case QJ_CallKind::Polyline:
                // A polyline leaves the current position alone.
                add(Shape::Kind::Line, a);
                break;
            case QJ_CallKind::Polygon:
                add(Shape::Kind::Fill, a);
                break;
            case QJ_CallKind::SetPixel: {
                const QJ_Pen kept = pen;
                const QJ_Brush keptBrush = brush;
                // The colour was recorded as an int. Going through unsigned keeps a set top bit
                // from spreading when unsigned long is wider: -1 becomes 0xFFFFFFFF.
                pen = {static_cast<unsigned long>(static_cast<unsigned>(a[2])), QJ_PEN_NULL, 1};
                brush = {pen.color, QJ_BRUSH_SOLID};
                // The corners run in the order the default SetPixel uses, as the shapes compare
                // number by number. The additions need coordinates below INT_MAX, as there is no
                // clamping here.
                add(Shape::Kind::Fill, {a[0], a[1], a[0] + 1, a[1], a[0] + 1, a[1] + 1, a[0], a[1] + 1});
                pen = kept;
                brush = keptBrush;
                break;
            }
            case QJ_CallKind::Pen:
                pen = {static_cast<unsigned long>(static_cast<unsigned>(a[0])), a[1], a[2]};
                break;
            case QJ_CallKind::Brush:
                brush = {static_cast<unsigned long>(static_cast<unsigned>(a[0])), a[1]};
                break;
            case QJ_CallKind::Font:
                fontHeight = a[0];
                // Only the height is taken, because Shape keeps nothing else of the font.
                break;
            case QJ_CallKind::TextJustify:
                along = a[0];
                across = a[1];
                break;
            case QJ_CallKind::TextOut:
                add(Shape::Kind::Text, a, call.text);
                break;
            case QJ_CallKind::TextHeight:
            case QJ_CallKind::TextWidth:
                break;
            default:
                // A drawing call added to DrawChart that has no case above fails here by name,
                // rather than as a puzzling mismatch of shapes later.
                ADD_FAILURE() << "a call the chart below does not make: " << QJ_FormatCall(call);
        }
    }
    return shapes;
}

// A chart with axes, a grid, labels, lines, filled and outlined markers, pixels and the zero cross.
void DrawChart(QJ_DeviceContext &device)
{
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(40, 10, 439, 289);
    chart.SetDivoScale(0, -5, 10, 5);
    auto *marker = new QJ_StandardMarker(&gdi);
    marker->SetMarkerSize(8);
    auto *connector = new QJ_StandardConnector(&gdi, 2);
    chart.SetMarker(marker);
    chart.SetConnector(connector);
    chart.AddSeriesStyle(MARKER_SQUARE, CONNECTOR_LINE);
    chart.AddSeriesStyle(MARKER_PIXEL, CONNECTOR_LINE);
    chart.AddSeriesStyle(MARKER_OPEN_TRIANGLE, 0);
    // Runs once for each of the three styles added above, giving marker and connector the same
    // colour pair: 1 and 4, then 2 and 5, then 3 and 6.
    for (int series = 0; series < 3; ++series) {
        marker->SetColor16(series + 1, series + 4, QJ_BRUSH_SOLID);
        connector->SetColor16(series + 1, series + 4, QJ_BRUSH_SOLID);
    }
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(0, 0, QJ_PEN_DOT, 7, 1, 4, AXIS_BOTTOM | AXIS_LEFT, 0);
    const double x[] = {0, 2, 4, 6, 8, 10};
    // All values lie within the scale of -5 to 5 set above, and each series has points on both
    // sides of zero.
    const double y[][6] = {{-4, -1, 2, 3, 1, 4}, {1, 2, 0, -2, -3, -1}, {3, -3, 3, -3, 3, -3}};
    for (int series = 0; series < 3; ++series) {
        chart.PlotData(series, x, y[series], 6, nullptr);
    }
    chart.DrawCross(8, 1);
}

TEST(MinimalDevice, DrawsAChartAsTheRecordingDeviceRecordsIt)
{
    // The recording device measures text as the defaults do for the chart's 14-pixel font.
    QJ_RecordingDevice recording(14, 7);
    DrawChart(recording);
    MinimalDevice minimal;
    DrawChart(minimal);

    const std::vector<Shape> expected = AsMinimalShapes(recording.Calls());
    // Guards against two nearly empty drawings agreeing.
    ASSERT_GT(expected.size(), 50U);
    ASSERT_EQ(minimal.shapes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Stops at the first difference, since one extra or missing shape would make all the
        // following ones differ too.
        ASSERT_EQ(minimal.shapes[i], expected[i]) << "shape " << i;
    }
}

}  // namespace
