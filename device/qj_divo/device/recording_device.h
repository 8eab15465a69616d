// A device context that records every call in order, for tests and for post-processing a drawing.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "qj_divo/device/device_context.h"

enum class QJ_CallKind {
    SetPixel,     // x, y, color
    MoveTo,       // x, y
    LineTo,       // x, y
    Polyline,     // x0, y0, x1, y1, ...
    Polygon,      // x0, y0, x1, y1, ...
    PolyPolygon,  // polygonCount, count0, count1, ..., then x0, y0, x1, y1, ...
    PolyBezier,   // x0, y0, x1, y1, ...
    Pen,          // color, style, width, then alpha when it is not QJ_ALPHA_OPAQUE
    Brush,        // color, style, then alpha when it is not QJ_ALPHA_OPAQUE
    Font,         // height, weight, horizontal; text = face
    TextJustify,  // along, across
    TextOut,      // x, y; text = the text
    TextHeight,   // result
    TextWidth,    // result; text = the measured text
    Image,        // left, top, width, height, image width, image height, QJ_ImageChecksum
};

// One recorded call: its kind, its int arguments in order, and its text if it has one.
// Colours are recorded as the int holding the low 32 bits of the COLORREF. A test writes an
// expected call as {QJ_CallKind::LineTo, {110, 246}} or {QJ_CallKind::TextOut, {60, 261}, "2"}.
struct QJ_Call {
    QJ_CallKind kind;
    std::vector<int> ints = {};
    std::string text = {};
    friend bool operator==(const QJ_Call &, const QJ_Call &) = default;
};

// Readable name of a call kind ("LineTo", "Pen", ...).
const char *QJ_CallKindName(QJ_CallKind kind);
// One line per call, for test failure messages: "LineTo 110 246", "TextOut 60 261 \"2\"".
// Calls of the kinds that carry a text always show it, quoted, with '"', '\' and bytes outside
// printable ASCII escaped.
std::string QJ_FormatCall(const QJ_Call &call);
// Every call on a line of its own, each line ending in '\n'.
std::string QJ_FormatCalls(const std::vector<QJ_Call> &calls);
// Lets GoogleTest print a call the way QJ_FormatCall does.
void PrintTo(const QJ_Call &call, std::ostream *out);

// Records every call that draws, selects or measures. Calls that draw nothing (a count of 0 or
// less, a null array, a null or empty text, see QJ_DeviceContext) are not recorded, so a recording
// holds exactly what reached the surface. The device keeps the current position, pen, brush and
// font as a real device would, and reports fixed text metrics.
class QJ_RecordingDevice : public QJ_DeviceContext {
public:
    // Text metrics the device reports: line height, and advance width of every byte.
    explicit QJ_RecordingDevice(int textHeight = 14, int charWidth = 8);

    void SetPixel(int x, int y, unsigned long color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const loc *points, int count) override;
    void Polygon(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    void SelectPen(const QJ_Pen &pen) override;
    void SelectBrush(const QJ_Brush &brush) override;
    void SelectFont(const QJ_Font &font) override;
    void SetTextJustify(int along, int across) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    // Records the destination, the image's size and the checksum of its pixels, and keeps a copy
    // of the pixels for Replay.
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
    // The line height given at construction.
    int TextHeight() override;
    // length times the width given at construction, saturated at the largest int.
    int TextWidth(const char *text, std::size_t length) override;

    const std::vector<QJ_Call> &Calls() const { return calls_; }
    // The recorded calls of one kind, in order.
    std::vector<QJ_Call> CallsOf(QJ_CallKind kind) const;
    // The calls with the given kinds, in order (for example only MoveTo and LineTo).
    std::vector<QJ_Call> CallsOf(std::initializer_list<QJ_CallKind> kinds) const;
    // The pixels of the recorded Image calls, in order.
    const std::vector<QJ_Image> &Images() const { return images_; }
    // Forgets the recorded calls; position, pen, brush and font stay.
    void Clear();
    // Plays the recorded drawing calls onto another device (queries are not replayed).
    void Replay(QJ_DeviceContext &target) const;

    // The state the recorded calls left selected.
    const QJ_Pen &CurrentPen() const { return SelectedPen(); }
    const QJ_Brush &CurrentBrush() const { return SelectedBrush(); }
    const QJ_Font &CurrentFont() const { return SelectedFont(); }

private:
    void Record(QJ_CallKind kind, std::vector<int> ints, std::string text = {});
    void RecordPoints(QJ_CallKind kind, const loc *points, int count);

    std::vector<QJ_Call> calls_;
    std::vector<QJ_Image> images_;
    int textHeight_;
    int charWidth_;
};
