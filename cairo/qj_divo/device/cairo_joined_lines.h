// Wide solid chains of lines stroked in a few pieces per pixel column, for the cairo device's fast
// path (QJ_CairoFastPath), which owns the context state while they are gathered.
#pragma once

#include <cairo.h>

#include "qj_divo/device/loc.h"

// A chain in a solid pen wider than one pixel, drawn line by line, is a cairo stroke per line: a
// dense series is thousands of strokes, most of them overlapping. The points of a chain that
// follow each other in one pixel column lie on one vertical line, and the lines between them
// cover exactly the stretch from their lowest to their highest point, with round ends. Such a run
// is stroked as the lines from its first point to the extreme it reaches first, on to the other
// extreme and on to its last point (those that have a length), and each step to another column as
// a line of its own: at most four strokes per column, covering the same area as the lines one by
// one. Each piece is a stroke of its own, so when aliased every pixel is painted exactly when one
// of the lines would paint it; antialiased, the same pixels are touched, and the round ends meet
// at the run's first, last and extreme points as they do when drawn line by line, so only the
// soft edges the inner lines of a run add to each other differ. On vector surfaces (SVG, PDF)
// the pieces are stroked many to a path instead: a chain whose points jump between columns (x in
// any order) is then a few paths, not a path element per line, and the viewer paints the
// overlaps of one path once.
class QJ_CairoJoinedLines {
public:
    // The pieces of one stroke on a vector surface.
    static constexpr int vectorPiecesPerStroke = 1024;

    // Begins gathering on context, whose source and line settings are the pen's, from start;
    // offset is where the pen's lines run within their pixels (QJ_LineOffset); piecesPerStroke is
    // how many pieces go into one stroke (1 on images, where each piece paints its own pixels).
    void Start(cairo_t *context, loc start, double offset, int piecesPerStroke);
    // Where the chain gathered so far ends.
    loc Last() const { return run_.last; }
    // Continues the chain through the points, from Last().
    void Add(const loc *points, int count);
    // Ends the chain; the next Add starts a new one at start.
    void Restart(loc start);
    // Strokes the run still gathered.
    void Finish();

private:
    // Strokes the run's pieces, if it has any.
    void EndRun();
    void Stroke(int x, int fromY, int toY);
    void Stroke(loc from, loc to);

    cairo_t *context_ = nullptr;
    double offset_ = 0;
    int piecesPerStroke_ = 1;
    // Pieces added to the context's path and not yet stroked.
    int pending_ = 0;
    // The points of the chain so far in the pixel column of its last point: the rows of the
    // first, the last, the lowest and the highest, and which extreme came first (drawn: there is
    // at least one line among them).
    struct ColumnRun {
        loc last;
        int first = 0;
        int top = 0;
        int bottom = 0;
        bool topFirst = true;
        bool drawn = false;
    };
    static ColumnRun RunAt(loc point) { return {point, point.y, point.y, point.y, true, false}; }
    ColumnRun run_;
};
