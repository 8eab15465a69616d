// A device for the figure view's dense frames: the cairo device, with wide solid chains stroked
// in a few pieces per pixel column.
#pragma once

#include <cairo.h>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/device_context.h"

// Forwards every call to the cairo device it is given, except PolylineTo in a solid pen wider
// than one pixel. The cairo device strokes every segment of such a chain on its own, which for a
// line reduced on pixel columns (up to four points per column, all in that column) is thousands
// of strokes. This device strokes the same area in fewer, smaller pieces: the points of a chain
// that follow each other in one pixel column lie on one vertical line, whose segments together
// cover exactly the line from their top to their bottom point with round ends, so each column
// becomes that one line, and each step to the next column a line of its own. The pieces are
// stroked with the settings the cairo device gives the pen (round ends and joins), one at a time
// when aliased, so the pixels are exactly those of the segments, and a few to a stroke when
// antialiased, where overlapping pieces of one stroke are painted once rather than once each: the
// same pixels are touched, but the soft edges where segments overlap are not darkened. Pieces
// are stroked when anything else is drawn, the pen changes, on Flush and at the end, so the
// picture is layered as the caller drew it.
//
// A chain with a point beyond the visible area enlarged by a wide margin is handed to the cairo
// device as it is, which cuts it to what cairo can take; so is every chain in any other pen.
class QJ_JoinedLinesDevice : public QJ_DeviceContext {
public:
    // device must outlive this one and draw on a context whose user units are pixels.
    explicit QJ_JoinedLinesDevice(QJ_CairoDevice &device);
    // Strokes what is gathered.
    ~QJ_JoinedLinesDevice() override;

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
    void Flush() override;
    void PolylineTo(const loc *points, int count) override;
    bool ObservesCalls() const override { return false; }

private:
    // Whether every point lies where the path may go straight to cairo.
    bool WithinReach(const loc *points, int count) const;
    // Strokes the pieces gathered, if any, and lets the cairo device set the context again.
    void StrokeGathered();
    // Adds the run's vertical line, if it has one, to the path.
    void EndRun();
    // Adds the line from-to to the path, stroking the path when it holds piecesPerStroke_ lines.
    void AddPiece(loc from, loc to);

    QJ_CairoDevice &device_;
    cairo_t *context_;
    QJ_Pen pen_;
    bool joins_ = false;  // pen_ is solid and wider than one pixel
    bool gathering_ = false;
    int pieces_ = 0;
    int piecesPerStroke_ = 1;
    // The points of the chain so far in the pixel column of its last point: one vertical line
    // from top to bottom covers all the lines between them (drawn: there is at least one).
    struct ColumnRun {
        loc last;
        int top = 0;
        int bottom = 0;
        bool drawn = false;
    };
    ColumnRun run_;
    // The visible area enlarged by the margin within which chains are stroked here.
    double reachLeft_ = 0;
    double reachTop_ = 0;
    double reachRight_ = 0;
    double reachBottom_ = 0;
};
