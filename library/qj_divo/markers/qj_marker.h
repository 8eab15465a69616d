// Markers: how one data point of a series is drawn, from points and shapes to flat and 3-D bars.
#pragma once

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"

// Marker type codes.
inline constexpr int MARKER_SQUARE = 1;
inline constexpr int MARKER_HEXAGON = 2;
inline constexpr int MARKER_TRIANGLE = 3;
inline constexpr int MARKER_STAR = 4;
inline constexpr int MARKER_STAR6 = 5;
inline constexpr int MARKER_PLUS = 6;
inline constexpr int MARKER_CROSS = 7;
inline constexpr int MARKER_DIAMOND = 8;
inline constexpr int MARKER_OPEN_TRIANGLE = 9;
inline constexpr int MARKER_OPEN_SQUARE = 10;
inline constexpr int MARKER_OPEN_HEXAGON = 11;
inline constexpr int MARKER_ARROW_UP = 12;
inline constexpr int MARKER_ARROW_DOWN = 13;
inline constexpr int MARKER_BAR = 14;
inline constexpr int MARKER_BAR3D = 15;
inline constexpr int MARKER_STACKED_BAR = 16;
inline constexpr int MARKER_STACKED_BAR3D = 17;
inline constexpr int MARKER_PIXEL = 18;

// Series type codes.
inline constexpr int SERIES_PLAIN = 0;
inline constexpr int SERIES_CLUSTERED = 1;
inline constexpr int SERIES_STACKED = 2;

// The marker interface the chart talks to. A series is known by its index: the type of series i
// is the i-th type appended to markerTypes.
//
// Reads never leave a list: a series index with no type (a negative one included) reads as type
// 0, which draws nothing and is a plain series. A list set to null reads as empty, and the next
// setter makes a new one.
class QJ_Marker {
public:
    // The drawing object every figure is drawn on; not owned. A marker without one draws nothing.
    QJ_GDI *gdi;
    // Size of a marker in device pixels, also the width of a bar and the basis of a 3-D bar's
    // depth. 0 until set; any value is kept as it is (0 collapses the figures onto the point, a
    // negative size turns them inside out).
    int markerSize;
    // One marker type code per series index; owned.
    QJ_List *markerTypes;

    explicit QJ_Marker(QJ_GDI *gdi);
    // Copies get lists of their own with the same entries and draw on the same drawing object.
    QJ_Marker(const QJ_Marker &other);
    QJ_Marker &operator=(const QJ_Marker &other);
    virtual ~QJ_Marker();

    // Draws the point where of series index (of point index when pointColors is given).
    virtual void DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors) = 0;
    // As above, with a bar record of four zeros.
    virtual void DrawMarker(loc where, int index, QJ_List *pointColors) = 0;
    // SERIES_PLAIN, SERIES_CLUSTERED or SERIES_STACKED, from the type of series index.
    virtual int GetSeriesType(int index) = 0;

    void SetMarkerSize(int size);
    // Appends the type of the next series; any int is kept (codes outside 1 to 18 draw nothing).
    void SetMarkerType(int type);
};

// The built-in marker: a colour triple per series (pen COLORREF, brush COLORREF, brush style; the
// style is stored but not used) and the figures of the marker type codes above.
//
// Colours of a call, pen style solid and width 1, brush solid:
// - with pointColors, its three ints of point index (elements 3 index to 3 index + 2) give red,
//   green and blue of both pen and brush, and the figure is that of series 0. A point whose three
//   ints are not all in pointColors is drawn in the colours of series 0, as without pointColors;
// - otherwise the triple of series index. A series without a triple (one whose pen and brush
//   colours are not both in markerColors) is drawn in the colour value index % 16, the remainder
//   taking the sign of index, for pen and brush alike: the same rule the connector follows, so
//   the line and the points of a series without colours match (0 to 15 are shades of near
//   black, visible on any light background; a negative index gives near white).
//
// Sizes, with S = markerSize and divisions truncating toward zero: h = S / 2, q = S / 4,
// e = S / 6, o = S / 8, t = 2h / 3, u = 3h / 4, a = 3S / 4. Vertices are formed in 64 bits and
// clamped into the int range, so any size and point give defined results, exact wherever the
// figure fits in the int range. Drawing allocates nothing: the vertices are fixed local arrays.
class QJ_StandardMarker : public QJ_Marker {
public:
    // Three ints per series index: penColor, brushColor, brushStyle; owned.
    QJ_List *markerColors;

    explicit QJ_StandardMarker(QJ_GDI *gdi);
    // Copies get lists of their own with the same entries and draw on the same drawing object.
    QJ_StandardMarker(const QJ_StandardMarker &other);
    QJ_StandardMarker &operator=(const QJ_StandardMarker &other);
    ~QJ_StandardMarker() override;

    // Sets the pen and brush, then draws the figure of the type around where. The bar record
    // (direction, side-face flag, top-face flag, base row) is read by the bar types only:
    // 14 and 16 fill the rectangle 2h wide from the point's row to the base row; 15 and 17 draw
    // Bar3d(x - h, y, x + h, base, h, top, 1) when the direction is 1, and otherwise the hanging
    // Bar3d(x - S, base + h, x, y + h, h, top, side), a flag counting only when it is 1.
    void DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors) override;
    // Calls the four-argument DrawMarker through the virtual call with a bar record of zeros.
    void DrawMarker(loc where, int index, QJ_List *pointColors) override;
    int GetSeriesType(int index) override;

    // Appends the triple of the next series.
    void SetColor(int penColor, int brushColor, int brushStyle);
    // As SetColor with the COLORREFs of two palette entries; an index outside 0 to 39 gives black.
    void SetColor16(int penIndex, int brushIndex, int brushStyle);
    // A box seen from the front and a little from the upper right, in the current pen and brush:
    // the front face (left, top) to (right, bottom) as a filled polygon, then, if drawTop is
    // nonzero, the top face on the upper horizontal edge, then, if drawSide is nonzero, the side
    // face on the right edge; both recede depth pixels up and to the right and are drawn with
    // DrawPoly(5, points, 0), so the fill flag decides whether they are filled. The fill flag is
    // as before afterwards. Vertices are formed in 64 bits and clamped into the int range.
    void Bar3d(int left, int top, int right, int bottom, int depth, int drawTop, int drawSide);
};
