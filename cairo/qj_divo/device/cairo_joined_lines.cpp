// Wide solid chains gathered a pixel column at a time and stroked a piece at a time (on vector
// surfaces many pieces to a stroke).
#include "qj_divo/device/cairo_joined_lines.h"

void QJ_CairoJoinedLines::Start(cairo_t *context, loc start, double offset, int piecesPerStroke)
{
    context_ = context;
    offset_ = offset;
    piecesPerStroke_ = piecesPerStroke < 1 ? 1 : piecesPerStroke;
    pending_ = 0;
    run_ = RunAt(start);
}

void QJ_CairoJoinedLines::Restart(loc start)
{
    EndRun();
    run_ = RunAt(start);
}

void QJ_CairoJoinedLines::Add(const loc *points, int count)
{
    for (int i = 0; i < count; ++i) {
        const loc point = points[i];
        if (point.x == run_.last.x) {
            if (point.y < run_.top) {
                run_.top = point.y;
                run_.topFirst = false;
            } else if (point.y > run_.bottom) {
                run_.bottom = point.y;
                run_.topFirst = true;
            }
            run_.last = point;
            run_.drawn = true;
            continue;
        }
        EndRun();
        Stroke(run_.last, point);
        run_ = RunAt(point);
    }
}

void QJ_CairoJoinedLines::Finish()
{
    if (context_ == nullptr) {
        return;
    }
    EndRun();
    if (pending_ > 0) {
        cairo_stroke(context_);
        pending_ = 0;
    }
    context_ = nullptr;
}

void QJ_CairoJoinedLines::EndRun()
{
    if (!run_.drawn) {
        return;
    }
    run_.drawn = false;
    const int x = run_.last.x;
    if (run_.top == run_.bottom) {
        // Lines of no length: a dot.
        Stroke(x, run_.top, run_.top);
        return;
    }
    // From the first point to the extreme the run reached earlier, to the other one and on to the
    // last point: the whole stretch, with round ends where the lines one by one have theirs.
    const int early = run_.topFirst ? run_.top : run_.bottom;
    const int late = run_.topFirst ? run_.bottom : run_.top;
    const int rows[] = {run_.first, early, late, run_.last.y};
    for (int i = 1; i < 4; ++i) {
        if (rows[i] != rows[i - 1]) {
            Stroke(x, rows[i - 1], rows[i]);
        }
    }
}

void QJ_CairoJoinedLines::Stroke(int x, int fromY, int toY)
{
    Stroke(loc(x, fromY), loc(x, toY));
}

void QJ_CairoJoinedLines::Stroke(loc from, loc to)
{
    cairo_move_to(context_, from.x + offset_, from.y + offset_);
    cairo_line_to(context_, to.x + offset_, to.y + offset_);
    if (++pending_ >= piecesPerStroke_) {
        cairo_stroke(context_);
        pending_ = 0;
    }
}
