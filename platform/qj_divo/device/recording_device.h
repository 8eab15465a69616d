// A device context that records every call in order, for tests and for post-processing a drawing.
#pragma once

#include <cstddef>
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
    Pen,          // color, style, width
    Brush,        // color, style
    Font,         // height, weight, horizontal; text = face
    TextJustify,  // along, across
    TextOut,      // x, y; text = the text
    TextHeight,   // result
    TextWidth,    // result; text = the measured text
};

// One recorded call: its kind, its int arguments in order, and its text if it has one.
struct QJ_Call {
    QJ_CallKind kind;
    std::vector<int> ints;
    std::string text;
    friend bool operator==(const QJ_Call &, const QJ_Call &) = default;
};

// Readable name of a call kind ("LineTo", "Pen", ...).
const char *QJ_CallKindName(QJ_CallKind kind);
// One line per call, for test failure messages: "LineTo 110 246", "TextOut 60 261 \"2\"".
std::string QJ_FormatCall(const QJ_Call &call);
std::string QJ_FormatCalls(const std::vector<QJ_Call> &calls);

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
    loc CurrentPosition() const override;
    void SelectPen(const QJ_Pen &pen) override;
    void SelectBrush(const QJ_Brush &brush) override;
    void SelectFont(const QJ_Font &font) override;
    void SetTextJustify(int along, int across) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    int TextHeight() override;
    int TextWidth(const char *text, std::size_t length) override;

    const std::vector<QJ_Call> &Calls() const { return calls_; }
    // The recorded calls of one kind, in order.
    std::vector<QJ_Call> CallsOf(QJ_CallKind kind) const;
    // The calls with the given kinds, in order (for example only MoveTo and LineTo).
    std::vector<QJ_Call> CallsOf(std::initializer_list<QJ_CallKind> kinds) const;
    void Clear();
    // Plays the recorded drawing calls onto another device (queries are not replayed).
    void Replay(QJ_DeviceContext &target) const;

private:
    std::vector<QJ_Call> calls_;
    loc position_;
    int textHeight_;
    int charWidth_;
};
