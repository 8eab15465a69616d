// The recording device: what it records for each call, what it leaves out, formatting and replay.
#include "qj_divo/device/recording_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/same_calls.h"

using qj_test::SameCalls;

namespace {

using Kind = QJ_CallKind;

// One row of a table-driven test: draw runs on a fresh device, and expected is the complete list
// of calls it must leave, so an extra record fails as much as a missing one. An empty list means
// that nothing may be recorded.
struct RecordCase {
    const char *name;
    std::function<void(QJ_RecordingDevice &)> draw;
    std::vector<QJ_Call> expected;
};

const loc kTriangle[] = {{1, 2}, {30, 4}, {5, 60}};
// The points of both polygons lie back to back, and the counts alone divide them: the first 3
// belong to one polygon, the next 2 to the other. The counts must add up to no more than the 5
// points here.
const loc kTwoShapes[] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}};
const int kTwoShapeCounts[] = {3, 2};

// A record is a kind, a flat list of numbers and, for some kinds, a text. Points are laid out as
// x, y pairs, cut to the count passed: the polygon of 2 points keeps 1 2 30 4 of the triangle.
// PolyPolygon puts the number of polygons first, then their counts, then the points, so 2 polygons
// of 3 and 2 points give 1 + 2 + 10 = 13 numbers. Text queries are recorded with the answer they
// gave, such as 3 characters of 8 = 24.
TEST(RecordingDevice, RecordsEachCallWithItsArguments)
{
    const RecordCase cases[] = {
        {"pixel", [](auto &d) { d.SetPixel(3, -4, 0x00FF8040); }, {{Kind::SetPixel, {3, -4, 0xFF8040}}}},
        {"move", [](auto &d) { d.MoveTo(7, 8); }, {{Kind::MoveTo, {7, 8}}}},
        {"line", [](auto &d) { d.LineTo(INT_MIN, INT_MAX); }, {{Kind::LineTo, {INT_MIN, INT_MAX}}}},
        {"polyline", [](auto &d) { d.Polyline(kTriangle, 3); }, {{Kind::Polyline, {1, 2, 30, 4, 5, 60}}}},
        {"polygon", [](auto &d) { d.Polygon(kTriangle, 2); }, {{Kind::Polygon, {1, 2, 30, 4}}}},
        {"polypolygon",
         [](auto &d) { d.PolyPolygon(kTwoShapes, kTwoShapeCounts, 2); },
         {{Kind::PolyPolygon, {2, 3, 2, 0, 0, 10, 0, 10, 10, 20, 20, 30, 20}}}},
        {"bezier", [](auto &d) { d.PolyBezier(kTriangle, 3); }, {{Kind::PolyBezier, {1, 2, 30, 4, 5, 60}}}},
        {"pen",
         [](auto &d) {
             // Recorded as colour, style and width; the dotted style is the number 2.
             d.SelectPen(QJ_Pen{0x0000FF, QJ_PEN_DOT, 3});
         },
         {{Kind::Pen, {0xFF, 2, 3}}}},
        {"brush",
         [](auto &d) {
             d.SelectBrush(QJ_Brush{0x112233, QJ_HATCH_CROSS});
         },
         {{Kind::Brush, {0x112233, 4}}}},
        {"font",
         [](auto &d) {
             // The face goes into the text of the record and the other fields into its numbers,
             // height first.
             d.SelectFont(QJ_Font{"Serif", 20, 700, 0});
         },
         {{Kind::Font, {20, 700, 0}, "Serif"}}},
        {"justify", [](auto &d) { d.SetTextJustify(QJ_TEXT_END, QJ_TEXT_BOTTOM); }, {{Kind::TextJustify, {2, 5}}}},
        {"text", [](auto &d) { d.TextOut(60, 261, "2345", 2); }, {{Kind::TextOut, {60, 261}, "23"}}},
        {"text height", [](auto &d) { EXPECT_EQ(d.TextHeight(), 14); }, {{Kind::TextHeight, {14}}}},
        {"text width", [](auto &d) { EXPECT_EQ(d.TextWidth("abc", 3), 24); }, {{Kind::TextWidth, {24}, "abc"}}},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        c.draw(device);
        EXPECT_TRUE(SameCalls(device.Calls(), c.expected));
    }
}

// Arguments that describe nothing to draw must leave no trace, and bad ones must be refused before
// an array is read through them.
TEST(RecordingDevice, CallsThatDrawNothingAreNotRecorded)
{
    // The sum is 3 - 1 = 2, which looks valid, so each count has to be checked and not just the
    // total.
    const int negativeCounts[] = {3, -1};
    // Together these exceed the int range, and the array behind them has only 5 points, so the
    // call must be turned away before a point is copied.
    const int hugeCounts[] = {INT_MAX, INT_MAX};
    // Two polygons, but no points in either: valid counts that still draw nothing.
    const int zeroCounts[] = {0, 0};
    const RecordCase cases[] = {
        {"polyline of no points", [](auto &d) { d.Polyline(kTriangle, 0); }, {}},
        {"polyline of a negative count", [](auto &d) { d.Polyline(kTriangle, -3); }, {}},
        {"polyline of a null array", [](auto &d) { d.Polyline(nullptr, 3); }, {}},
        {"polygon of no points", [](auto &d) { d.Polygon(kTriangle, 0); }, {}},
        {"polygon of a null array", [](auto &d) { d.Polygon(nullptr, 5); }, {}},
        {"bezier of a null array", [](auto &d) { d.PolyBezier(nullptr, 4); }, {}},
        {"bezier of a negative count", [](auto &d) { d.PolyBezier(kTriangle, INT_MIN); }, {}},
        {"polypolygon of no polygons", [](auto &d) { d.PolyPolygon(kTwoShapes, kTwoShapeCounts, 0); }, {}},
        {"polypolygon of null points", [](auto &d) { d.PolyPolygon(nullptr, kTwoShapeCounts, 2); }, {}},
        {"polypolygon of null counts", [](auto &d) { d.PolyPolygon(kTwoShapes, nullptr, 2); }, {}},
        {"polypolygon with a negative count", [&](auto &d) { d.PolyPolygon(kTwoShapes, negativeCounts, 2); }, {}},
        {"polypolygon beyond the int range", [&](auto &d) { d.PolyPolygon(kTwoShapes, hugeCounts, 2); }, {}},
        {"polypolygon of empty polygons", [&](auto &d) { d.PolyPolygon(kTwoShapes, zeroCounts, 2); }, {}},
        {"null text", [](auto &d) { d.TextOut(1, 2, nullptr, 10); }, {}},
        {"empty text", [](auto &d) { d.TextOut(1, 2, "abc", 0); }, {}},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        c.draw(device);
        EXPECT_TRUE(SameCalls(device.Calls(), c.expected));
    }
}

TEST(RecordingDevice, MeasuresANullTextAsEmpty)
{
    QJ_RecordingDevice device;
    // The length of 40 is ignored for a null pointer, giving 0 and not 320. The query is still
    // recorded, with an empty text, whereas a null TextOut leaves no record.
    EXPECT_EQ(device.TextWidth(nullptr, 40), 0);
    EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::TextWidth, {0}, ""}}));
}

TEST(RecordingDevice, ReportsTheMetricsItWasGiven)
{
    QJ_RecordingDevice device(20, 11);
    EXPECT_EQ(device.TextHeight(), 20);
    EXPECT_EQ(device.TextWidth("o", 1), 11);
    // The width is the number of characters times the width given to the constructor: 4 * 11 = 44.
    EXPECT_EQ(device.TextWidth("four", 4), 44);
}

TEST(RecordingDevice, WidthOfAnEnormousTextSaturates)
{
    // Only the length is multiplied; the text is read for the record, so give a real buffer.
    const std::string text(1000, 'x');
    // INT_MAX / 100 is 21474836, and 1000 characters of that would come to 21474836000, far beyond
    // int; the answer is held at INT_MAX instead of wrapping.
    QJ_RecordingDevice device(14, INT_MAX / 100);
    EXPECT_EQ(device.TextWidth(text.data(), text.size()), INT_MAX);
}

TEST(RecordingDevice, OnlyMoveAndLineMoveTheCurrentPosition)
{
    QJ_RecordingDevice device;
    EXPECT_EQ(device.CurrentPosition(), loc(0, 0));
    device.MoveTo(5, 6);
    EXPECT_EQ(device.CurrentPosition(), loc(5, 6));
    device.LineTo(-7, 8);
    EXPECT_EQ(device.CurrentPosition(), loc(-7, 8));
    // None of these shapes, nor the text, moves the position to its own end, so it remains where
    // LineTo left it.
    device.Polyline(kTriangle, 3);
    device.Polygon(kTriangle, 3);
    device.PolyBezier(kTriangle, 3);
    device.TextOut(100, 100, "x", 1);
    EXPECT_EQ(device.CurrentPosition(), loc(-7, 8));
}

// The recording device observes its calls: a chain reaches it as the LineTo calls it stands for.
TEST(RecordingDevice, ObservesItsCallsAndRecordsAChainAsItsLines)
{
    QJ_RecordingDevice device;
    EXPECT_TRUE(device.ObservesCalls());
    const loc chain[] = {{1, 2}, {3, 4}};
    device.PolylineTo(chain, 2);
    // A null array or a negative count adds no line and leaves the position at the last point of
    // the chain before, (3, 4).
    device.PolylineTo(nullptr, 2);
    device.PolylineTo(chain, -1);
    EXPECT_EQ(device.Calls(), (std::vector<QJ_Call>{{QJ_CallKind::LineTo, {1, 2}}, {QJ_CallKind::LineTo, {3, 4}}}));
    EXPECT_EQ(device.CurrentPosition(), loc(3, 4));
}

TEST(RecordingDevice, KeepsTheSelectedPenBrushAndFont)
{
    QJ_RecordingDevice device;
    EXPECT_EQ(device.CurrentPen(), QJ_Pen());
    EXPECT_EQ(device.CurrentBrush(), QJ_Brush());
    EXPECT_STREQ(device.CurrentFont().face, "Courier New");

    device.SelectPen(QJ_Pen{0x10, QJ_PEN_DASH, 4});
    device.SelectBrush(QJ_Brush{0x20, QJ_HATCH_VERTICAL});
    device.SelectFont(QJ_Font{"Mono", 9, 400, 0});
    // Clear empties the list of calls only. The selected pen, brush and font are the state of the
    // device and survive it, as the checks below require.
    device.Clear();

    EXPECT_TRUE(device.Calls().empty());
    EXPECT_EQ(device.CurrentPen(), (QJ_Pen{0x10, QJ_PEN_DASH, 4}));
    EXPECT_EQ(device.CurrentBrush(), (QJ_Brush{0x20, QJ_HATCH_VERTICAL}));
    EXPECT_STREQ(device.CurrentFont().face, "Mono");
    EXPECT_EQ(device.CurrentFont().height, 9);
}

// Opacity is recorded after the other arguments only when it is not opaque, so recordings of
// opaque drawing stay as they were, and a replay hands it on.
TEST(RecordingDevice, RecordsAndReplaysTheOpacityOfTranslucentPensAndBrushes)
{
    QJ_RecordingDevice device;
    device.SelectPen(QJ_Pen{0x10, QJ_PEN_DASH, 4});
    // The opacity of 100 becomes a fourth number; the same pen without it is recorded with three.
    device.SelectPen(QJ_Pen{0x10, QJ_PEN_DASH, 4, 100});
    // A fully transparent brush is not treated as a call that draws nothing: its 0 is recorded as
    // the third number.
    device.SelectBrush(QJ_Brush{0x20, QJ_HATCH_VERTICAL, 0});
    device.SelectBrush(QJ_Brush{0x20, QJ_HATCH_VERTICAL});
    const std::vector<QJ_Call> expected = {{QJ_CallKind::Pen, {0x10, QJ_PEN_DASH, 4}},
                                           {QJ_CallKind::Pen, {0x10, QJ_PEN_DASH, 4, 100}},
                                           {QJ_CallKind::Brush, {0x20, QJ_HATCH_VERTICAL, 0}},
                                           {QJ_CallKind::Brush, {0x20, QJ_HATCH_VERTICAL}}};
    EXPECT_TRUE(qj_test::SameCalls(device.Calls(), expected));

    QJ_RecordingDevice copy;
    device.Replay(copy);
    EXPECT_TRUE(qj_test::SameCalls(copy.Calls(), expected));
    copy.Clear();
    QJ_RecordingDevice{}.Replay(copy);
    // The opacity of 7 differs from the 100 that the copy received earlier, so the final check can
    // pass only if this replay hands it on.
    QJ_RecordingDevice translucent;
    translucent.SelectPen(QJ_Pen{0x30, QJ_PEN_SOLID, 1, 7});
    translucent.Replay(copy);
    EXPECT_EQ(copy.CurrentPen(), (QJ_Pen{0x30, QJ_PEN_SOLID, 1, 7}));
}

TEST(RecordingDevice, ReadsAnUnterminatedFaceOnlyWithinItsCapacity)
{
    QJ_Font font;
    // Fills the whole array, leaving no terminating zero. The device must stop one short of the
    // capacity, so the record holds faceCapacity - 1 letters.
    std::fill(std::begin(font.face), std::end(font.face), 'A');
    QJ_RecordingDevice device;
    device.SelectFont(font);
    EXPECT_EQ(device.Calls().at(0).text, std::string(QJ_Font::faceCapacity - 1, 'A'));
}

// The selection keeps the order of recording and does not group by kind: asking for moves and
// lines together gives move, line, move, line, with the pen and the pixel left out. An empty list
// of kinds selects nothing.
TEST(RecordingDevice, SelectsCallsByKind)
{
    QJ_RecordingDevice device;
    device.SelectPen(QJ_Pen{});
    device.MoveTo(1, 1);
    device.SetPixel(2, 2, 0);
    device.LineTo(3, 3);
    device.MoveTo(4, 4);
    device.LineTo(5, 5);

    EXPECT_TRUE(SameCalls(device.CallsOf(Kind::LineTo), {{Kind::LineTo, {3, 3}}, {Kind::LineTo, {5, 5}}}));
    EXPECT_TRUE(
        SameCalls(device.CallsOf({Kind::MoveTo, Kind::LineTo}),
                  {{Kind::MoveTo, {1, 1}}, {Kind::LineTo, {3, 3}}, {Kind::MoveTo, {4, 4}}, {Kind::LineTo, {5, 5}}}));
    EXPECT_TRUE(device.CallsOf(Kind::Polygon).empty());
    EXPECT_TRUE(device.CallsOf({}).empty());
}

// A line is the name of the kind, its numbers and, for kinds that carry a text, the text in
// quotes. The kind decides this, not the content: TextWidth shows an empty text as "", while
// TextHeight shows none. Quotes and backslashes get a backslash and a newline becomes \x0A, so one
// call never spreads over two lines.
TEST(RecordingDevice, FormatsOneReadableLinePerCall)
{
    struct FormatCase {
        QJ_Call call;
        const char *line;
    };
    const FormatCase cases[] = {
        {{Kind::LineTo, {110, 246}}, "LineTo 110 246"},
        {{Kind::TextOut, {60, 261}, "2"}, "TextOut 60 261 \"2\""},
        {{Kind::TextOut, {0, 0}, "say \"hi\"\\\n"}, "TextOut 0 0 \"say \\\"hi\\\"\\\\\\x0A\""},
        {{Kind::TextWidth, {0}, ""}, "TextWidth 0 \"\""},
        {{Kind::Font, {14, 400, 1}, "Courier New"}, "Font 14 400 1 \"Courier New\""},
        {{Kind::TextHeight, {14}}, "TextHeight 14"},
        {{Kind::Pen, {255, 0, 1}}, "Pen 255 0 1"},
        {{Kind::PolyPolygon, {1, 2, -3, 4, 5, 6}}, "PolyPolygon 1 2 -3 4 5 6"},
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(QJ_FormatCall(c.call), c.line);
    }
    // The last call ends with a newline too, and no calls give an empty string.
    EXPECT_EQ(QJ_FormatCalls({{Kind::MoveTo, {1, 2}}, {Kind::LineTo, {3, 4}}}), "MoveTo 1 2\nLineTo 3 4\n");
    EXPECT_EQ(QJ_FormatCalls({}), "");

    std::ostringstream printed;
    // GoogleTest finds PrintTo by argument-dependent lookup and uses it to show a call in failure
    // messages; it adds no newline.
    PrintTo(QJ_Call{Kind::SetPixel, {1, 2, 3}}, &printed);
    EXPECT_EQ(printed.str(), "SetPixel 1 2 3");
}

TEST(RecordingDevice, NamesEveryKind)
{
    // The loop walks only this table, so a kind added to the enum needs a row here to be covered.
    const std::pair<Kind, const char *> names[] = {
        {Kind::SetPixel, "SetPixel"},
        {Kind::MoveTo, "MoveTo"},
        {Kind::LineTo, "LineTo"},
        {Kind::Polyline, "Polyline"},
        {Kind::Polygon, "Polygon"},
        {Kind::PolyPolygon, "PolyPolygon"},
        {Kind::PolyBezier, "PolyBezier"},
        {Kind::Pen, "Pen"},
        {Kind::Brush, "Brush"},
        {Kind::Font, "Font"},
        {Kind::TextJustify, "TextJustify"},
        {Kind::TextOut, "TextOut"},
        {Kind::TextHeight, "TextHeight"},
        {Kind::TextWidth, "TextWidth"},
    };
    for (const auto &[kind, name] : names) {
        EXPECT_STREQ(QJ_CallKindName(kind), name);
    }
}

// Makes 12 calls, one for each kind that can be replayed, through the base interface so that it
// fits any device. The text queries are left to the caller, because Replay does not repeat them
// and the tests below count on that.
void DrawEveryKindOfCall(QJ_DeviceContext &device)
{
    device.SelectPen(QJ_Pen{0xFFFFFFFF, QJ_PEN_DASHDOT, 2});
    device.SelectBrush(QJ_Brush{0x00ABCDEF, QJ_HATCH_DIAGCROSS});
    device.SelectFont(QJ_Font{"Courier New", 12, 700, 0});
    device.SetTextJustify(QJ_TEXT_CENTER, QJ_TEXT_MIDDLE);
    device.SetPixel(INT_MIN, INT_MAX, 0x123456);
    device.MoveTo(1, 2);
    device.LineTo(3, 4);
    device.Polyline(kTriangle, 3);
    device.Polygon(kTriangle, 3);
    device.PolyPolygon(kTwoShapes, kTwoShapeCounts, 2);
    device.PolyBezier(kTwoShapes, 4);
    device.TextOut(9, 9, "label", 5);
}

TEST(RecordingDevice, ReplayGivesTheSameCalls)
{
    QJ_RecordingDevice original;
    DrawEveryKindOfCall(original);
    // These two must come last, since the comparison below drops exactly the final two records.
    original.TextHeight();
    original.TextWidth("o", 1);

    QJ_RecordingDevice copy;
    original.Replay(copy);

    std::vector<QJ_Call> drawing = original.Calls();
    // Replay passes on drawing calls and selections but not queries: 14 records in the original,
    // 12 in the copy.
    drawing.resize(drawing.size() - 2);
    EXPECT_TRUE(SameCalls(copy.Calls(), drawing));
    // Position, pen, brush and font are not copied by themselves; they agree because the replayed
    // calls set them again.
    EXPECT_EQ(copy.CurrentPosition(), original.CurrentPosition());
    EXPECT_EQ(copy.CurrentPen(), original.CurrentPen());
    EXPECT_EQ(copy.CurrentBrush(), original.CurrentBrush());
    EXPECT_STREQ(copy.CurrentFont().face, original.CurrentFont().face);
}

TEST(RecordingDevice, ReplayIsRepeatable)
{
    QJ_RecordingDevice original;
    DrawEveryKindOfCall(original);
    QJ_RecordingDevice target;
    original.Replay(target);
    original.Replay(target);
    // Replaying does not use up the recording, and the target appends: 12 calls replayed twice
    // make 24. The factor of 2 holds only while the original contains no text queries.
    EXPECT_EQ(target.Calls().size(), 2 * original.Calls().size());
}

}  // namespace
