// The device context: the small set of drawing primitives behind every output device, three of
// them required, the rest with default bodies.
#pragma once

#include <climits>
#include <cstddef>
#include <cstring>

#include "qj_divo/device/image.h"
#include "qj_divo/device/loc.h"

// Pen style codes.
inline constexpr int QJ_PEN_SOLID = 0;
inline constexpr int QJ_PEN_DASH = 1;
inline constexpr int QJ_PEN_DOT = 2;
inline constexpr int QJ_PEN_DASHDOT = 3;
inline constexpr int QJ_PEN_DASHDOTDOT = 4;
inline constexpr int QJ_PEN_NULL = 5;

// Brush style codes: -1 solid, 0 to 5 hatch patterns.
inline constexpr int QJ_BRUSH_SOLID = -1;
inline constexpr int QJ_HATCH_HORIZONTAL = 0;
inline constexpr int QJ_HATCH_VERTICAL = 1;
inline constexpr int QJ_HATCH_FDIAGONAL = 2;
inline constexpr int QJ_HATCH_BDIAGONAL = 3;
inline constexpr int QJ_HATCH_CROSS = 4;
inline constexpr int QJ_HATCH_DIAGCROSS = 5;

// Text justification codes: along the writing direction, then across it.
inline constexpr int QJ_TEXT_START = 0;
inline constexpr int QJ_TEXT_CENTER = 1;
inline constexpr int QJ_TEXT_END = 2;
inline constexpr int QJ_TEXT_TOP = 3;
inline constexpr int QJ_TEXT_MIDDLE = 4;
inline constexpr int QJ_TEXT_BOTTOM = 5;

// Opacity of a pen or brush: 0 lets what lies below show through whole, QJ_ALPHA_OPAQUE (255)
// covers it; in between the colour is laid over what is there (source over).
inline constexpr int QJ_ALPHA_OPAQUE = 255;

// A pen as the device sees it: COLORREF (0x00BBGGRR), style code, width in pixels, opacity. The
// opacity also applies to text, which is drawn in the pen colour, and to SetPixel.
struct QJ_Pen {
    unsigned long color = 0;
    int style = QJ_PEN_SOLID;
    int width = 1;
    int alpha = QJ_ALPHA_OPAQUE;
    friend bool operator==(const QJ_Pen &, const QJ_Pen &) = default;
};

// A brush: COLORREF, style code and opacity (hatch lines take it too).
struct QJ_Brush {
    unsigned long color = 0xFFFFFF;
    int style = QJ_BRUSH_SOLID;
    int alpha = QJ_ALPHA_OPAQUE;
    friend bool operator==(const QJ_Brush &, const QJ_Brush &) = default;
};

// A colour and its opacity in one value, for devices that key batches and caches by colour:
// 0xTTBBGGRR, the COLORREF with the transparency (255 - alpha) in the byte a COLORREF leaves
// empty. An opaque ink is its COLORREF, unchanged.
inline constexpr unsigned long QJ_Ink(unsigned long colorref, int alpha)
{
    const int clamped = alpha < 0 ? 0 : alpha > QJ_ALPHA_OPAQUE ? QJ_ALPHA_OPAQUE : alpha;
    return (colorref & 0xFFFFFFUL) | static_cast<unsigned long>(QJ_ALPHA_OPAQUE - clamped) << 24;
}
inline constexpr unsigned long QJ_InkColorref(unsigned long ink)
{
    return ink & 0xFFFFFFUL;
}
inline constexpr int QJ_InkAlpha(unsigned long ink)
{
    return QJ_ALPHA_OPAQUE - static_cast<int>((ink >> 24) & 0xFF);
}
inline constexpr bool QJ_InkOpaque(unsigned long ink)
{
    return (ink >> 24) == 0;
}

// A font request: face name, height in pixels, weight (400 normal, 700 bold), and whether the
// text runs horizontally (1) or vertically, reading bottom to top (0).
struct QJ_Font {
    static constexpr std::size_t faceCapacity = 32;
    char face[faceCapacity] = "Courier New";
    int height = 14;
    int weight = 400;
    int horizontal = 1;
    // Equal fonts ask for the same: the face compared up to its end, whatever bytes follow it.
    friend bool operator==(const QJ_Font &a, const QJ_Font &b)
    {
        return std::strncmp(a.face, b.face, faceCapacity) == 0 && a.height == b.height && a.weight == b.weight &&
               a.horizontal == b.horizontal;
    }
};

// The number of points a PolyPolygon call reads: the sum of the first polygonCount point counts,
// or -1 when the call is refused (no polygon, a null array, a negative count, or a total beyond
// the int range). A device draws nothing when the result is 0 or less.
inline int QJ_PolyPolygonPointTotal(const loc *points, const int *pointCounts, int polygonCount)
{
    if (points == nullptr || pointCounts == nullptr || polygonCount <= 0) {
        return -1;
    }
    long long total = 0;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] < 0) {
            return -1;
        }
        total += pointCounts[i];
        if (total > INT_MAX) {
            return -1;
        }
    }
    return static_cast<int>(total);
}

// The width of length bytes of text at byteWidth pixels each, as a device of fixed metrics
// measures it: 0 for a null text, at most INT_MAX bytes counted, saturated at the ends of the int
// range.
inline int QJ_FixedTextWidth(const char *text, std::size_t length, int byteWidth)
{
    if (text == nullptr) {
        return 0;
    }
    const long long bytes = length < static_cast<std::size_t>(INT_MAX) ? static_cast<long long>(length) : INT_MAX;
    const long long width = bytes * byteWidth;
    return static_cast<int>(width > INT_MAX ? INT_MAX : width < INT_MIN ? INT_MIN : width);
}

// The device context behind a QJ_GDI. Each primitive of the drawing object is one call here.
// Points are handed over as the caller's array, never copied by the caller.
//
// What every device guarantees, whatever the caller passes:
// - a count of 0 or less, or a null array, draws nothing and reads nothing; so does a PolyPolygon
//   with a negative point count or more points in total than an int holds;
// - a null text, or a length of 0, draws nothing; a text is never read past length bytes;
// - every int coordinate is accepted: what lies on the surface is drawn, nothing else appears;
// - pen style codes outside 0 to 5 and brush style codes outside -1 to 5 act as solid;
// - a new device has the default QJ_Pen, QJ_Brush and QJ_Font selected, justification
//   QJ_TEXT_START / QJ_TEXT_TOP, and the current position (0, 0);
// - only MoveTo and LineTo move the current position.
// Hatched brushes draw their lines in the brush colour and leave the rest of the figure unpainted.
// Vertical text (QJ_Font::horizontal 0) is turned a quarter turn and reads bottom to top.
//
// Writing a device: only Polyline, Polygon and TextOut must be implemented; every other call has a
// default body built on them and on the state the defaults below keep (selected pen, brush, font,
// justification and current position), so a new device, a GUI toolkit's painter say, draws a
// whole chart with three functions and reads what it needs through SelectedPen(), SelectedBrush(),
// SelectedFont() and TextJustify(). Marked "should implement" are the calls whose default is
// correct but slow or approximate: a device should give its own body when it can. Without any
// override a device draws nothing, like QJ_NullDevice, the template of these defaults.
// A device that must react to a new selection overrides its hook (PenChanged(), FontChanged()...);
// one that overrides a selection itself, to record every call say, passes it on to the default
// (QJ_DeviceContext::SelectPen(pen)). A device that draws its own LineTo keeps the position with
// KeepPosition().
class QJ_DeviceContext {
public:
    QJ_DeviceContext() = default;
    QJ_DeviceContext(const QJ_DeviceContext &) = delete;
    QJ_DeviceContext &operator=(const QJ_DeviceContext &) = delete;
    virtual ~QJ_DeviceContext() = default;

    // Must implement: open polyline through count points in the current pen.
    virtual void Polyline(const loc *points, int count) = 0;
    // Must implement: closed polygon, filled with the current brush and outlined with the current pen.
    virtual void Polygon(const loc *points, int count) = 0;
    // Must implement: length bytes of text at (x, y), justified as set, in the current font and pen
    // colour.
    virtual void TextOut(int x, int y, const char *text, std::size_t length) = 0;

    // Should implement: the pixel (x, y) in the given COLORREF at the opacity of the selected pen.
    // The default fills the unit square at (x, y) through Polygon with a pen of style QJ_PEN_NULL
    // and a solid brush of the colour and that opacity, then selects the pen and brush selected
    // before.
    virtual void SetPixel(int x, int y, unsigned long color);
    // Moves the current position without drawing. The default keeps it for CurrentPosition.
    virtual void MoveTo(int x, int y) { kept_.position = loc(x, y); }
    // A line in the current pen from the current position to (x, y), which becomes current. The
    // default is a Polyline of the two points.
    virtual void LineTo(int x, int y);
    // polygonCount polygons, polygon i having pointCounts[i] consecutive points of points.
    // Should implement: the default draws each polygon as a Polygon of its own, so where polygons
    // overlap, as a hole inside its outline, nothing is cut out.
    virtual void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount);
    // Cubic Bézier curves: a start point, then three points per curve; points beyond the last
    // whole curve are not read. Should implement: the default draws each curve as a Polyline of
    // bezierSegments straight pieces through points on the curve rounded to whole pixels.
    virtual void PolyBezier(const loc *points, int count);
    static constexpr int bezierSegments = 16;
    // The image scaled into the destination box of width x height pixels whose top-left pixel is
    // (left, top), nearest neighbour (QJ_NearestSource: destination pixel i of a row shows source
    // pixel floor((i + 0.5) * image.width / width), ties to the first); the pixels beyond the int
    // range are not drawn. An empty image, or a width or height of 0 or less, draws nothing and
    // reads nothing. The pen, brush and position stay. Should implement: the default paints each
    // run of one colour within a source row, over the destination pixels it shows, as a rectangle
    // (Polygon with the null pen and a solid brush, as SetPixel does), so it makes at most
    // min(image.width, width) x min(image.height, height) Polygon calls, whatever lies out of sight.
    virtual void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image);
    // The current position: the default gives the one MoveTo and LineTo keep.
    virtual loc CurrentPosition() const { return kept_.position; }

    // The selections: the defaults keep them for SelectedPen() and the others, and tell the
    // device through PenChanged() and the other hooks only when what is kept changes, so a pen
    // or brush selected again unchanged costs one compare.
    virtual void SelectPen(const QJ_Pen &pen)
    {
        if (pen != kept_.pen) {
            const QJ_Pen previous = kept_.pen;
            kept_.pen = pen;
            PenChanged(previous);
        }
    }
    virtual void SelectBrush(const QJ_Brush &brush)
    {
        if (brush != kept_.brush) {
            kept_.brush = brush;
            BrushChanged();
        }
    }
    virtual void SelectFont(const QJ_Font &font)
    {
        if (font != kept_.font) {
            const QJ_Font previous = kept_.font;
            kept_.font = font;
            FontChanged(previous);
        }
    }
    virtual void SetTextJustify(int along, int across)
    {
        if (along != kept_.along || across != kept_.across) {
            kept_.along = along;
            kept_.across = across;
            TextJustifyChanged();
        }
    }
    // Line height of the current font in pixels. Should implement: the default is the height the
    // font asks for, at least 1.
    virtual int TextHeight();
    // Advance width of length bytes of text in the current font, in pixels. Should implement: the
    // default gives every byte half the line height (at least 1 pixel), saturated at the largest
    // int; 0 for a null text.
    virtual int TextWidth(const char *text, std::size_t length);
    // Hands everything batched so far to the output.
    virtual void Flush() {}

    // Lines from the current position through count points, each point becoming current in turn:
    // exactly LineTo(points[i].x, points[i].y) for i = 0 to count - 1, which is what this default
    // does. A device may draw the chain faster than the calls one by one, painting the same pixels.
    virtual void PolylineTo(const loc *points, int count)
    {
        if (points == nullptr) {
            return;
        }
        for (int i = 0; i < count; ++i) {
            LineTo(points[i].x, points[i].y);
        }
    }

    // Whether anything besides the picture and the device state (current position, pen, brush,
    // font, justification) depends on the calls: a device that records, forwards or counts its
    // calls observes them, and that is the default. A device that only draws answers false; a
    // caller may then leave out a selection of the pen or brush already selected and a MoveTo to
    // the current position, hand a chain of LineTo calls over as one PolylineTo (see
    // QJ_Chart::PlotData), and leave out the points of a solid line that change none of its pixels
    // (QJ_ReduceLine, which the figure applies to dense lines).
    virtual bool ObservesCalls() const { return true; }

protected:
    // The state the default bodies keep: the one copy of it for every device.
    const QJ_Pen &SelectedPen() const { return kept_.pen; }
    const QJ_Brush &SelectedBrush() const { return kept_.brush; }
    const QJ_Font &SelectedFont() const { return kept_.font; }
    // Justification along the writing direction and across it (QJ_TEXT_*), as selected.
    int TextJustifyAlong() const { return kept_.along; }
    int TextJustifyAcross() const { return kept_.across; }
    // The position MoveTo and LineTo keep, without a virtual call.
    loc KeptPosition() const { return kept_.position; }

    // For a device that draws its own LineTo or PolylineTo: moves the kept position.
    void KeepPosition(loc position) { kept_.position = position; }
    // For a device that draws a selection in a normal form (a width clamped, say): keeps that
    // form instead, so that the next selection of it again costs one compare.
    void KeepPen(const QJ_Pen &pen) { kept_.pen = pen; }
    void KeepBrush(const QJ_Brush &brush) { kept_.brush = brush; }
    void KeepFont(const QJ_Font &font) { kept_.font = font; }

    // The hooks of the selections, called after the new state is kept and only when it differs
    // from what was kept before; previous is that state. The defaults do nothing.
    virtual void PenChanged(const QJ_Pen &previous) { static_cast<void>(previous); }
    virtual void BrushChanged() {}
    virtual void FontChanged(const QJ_Font &previous) { static_cast<void>(previous); }
    virtual void TextJustifyChanged() {}

private:
    struct Kept {
        QJ_Pen pen;
        QJ_Brush brush;
        QJ_Font font;
        int along = QJ_TEXT_START;
        int across = QJ_TEXT_TOP;
        loc position;
    };
    Kept kept_;
};
