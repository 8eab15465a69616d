// Wide solid chains stroked a pixel column at a time; everything else passed on in order.
#include "qj_divo/gtk/qj_joined_lines_device.h"

#include <algorithm>

#include "qj_divo/device/cairo_context_state.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/normal_pen.h"

namespace {

// How far beyond the visible area a point of a chain stroked here may lie: far within cairo's
// fixed-point range; chains reaching further go to the cairo device, which cuts them.
constexpr double reachMargin = 1 << 16;
// Antialiased pieces per stroke: fewer strokes, yet few enough that cairo's cost of a stroke,
// which grows with the overlaps within it, stays small (4 measured fastest among 1, 4 and 16).
constexpr int antialiasedPiecesPerStroke = 4;

}  // namespace

QJ_JoinedLinesDevice::QJ_JoinedLinesDevice(QJ_CairoDevice &device) : device_(device), context_(device.Context())
{
    // Without a context the reach stays zero, and PolylineTo forwards every chain.
    if (context_ != nullptr) {
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        cairo_clip_extents(context_, &x1, &y1, &x2, &y2);
        // Clip extents are in user units, here pixels: a clip from 0 to 800 gives a reach from
        // -65536 to 66336. They are read once, so a clip changed later is not followed.
        reachLeft_ = x1 - reachMargin;
        reachTop_ = y1 - reachMargin;
        reachRight_ = x2 + reachMargin;
        reachBottom_ = y2 + reachMargin;
    }
}

QJ_JoinedLinesDevice::~QJ_JoinedLinesDevice()
{
    // Draws through device_, which therefore must still exist here.
    StrokeGathered();
}

bool QJ_JoinedLinesDevice::WithinReach(const loc *points, int count) const
{
    for (int i = 0; i < count; ++i) {
        const double x = points[i].x;
        const double y = points[i].y;
        if (!(x >= reachLeft_ && x <= reachRight_ && y >= reachTop_ && y <= reachBottom_)) {
            return false;
        }
    }
    return true;
}

void QJ_JoinedLinesDevice::PolylineTo(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    // The chain begins at the device's current position, so that point has to pass the reach test
    // too.
    const loc start = device_.CurrentPosition();
    if (!joins_ || context_ == nullptr || !WithinReach(&start, 1) || !WithinReach(points, count)) {
        // Strokes earlier lines first, so the forwarded chain lies above them.
        StrokeGathered();
        device_.PolylineTo(points, count);
        return;
    }
    if (!gathering_) {
        // What the cairo device has batched lies beneath the lines.
        device_.Flush();
        // Set once per gathering, directly on the context and behind the device's back;
        // StrokeGathered makes up for that with Resynchronize.
        QJ_CairoContextState settings;
        settings.ApplySource(context_, pen_.color);
        settings.ApplyLineSettings(context_, pen_, 0);
        cairo_new_path(context_);
        piecesPerStroke_ = device_.Antialias() == QJ_Antialias::None ? 1 : antialiasedPiecesPerStroke;
        pieces_ = 0;
        gathering_ = true;
        run_ = {start, start.y, start.y, false};
    } else if (!(start == run_.last)) {
        // The chain does not continue from the last point, so the old column is finished before
        // its run is overwritten.
        EndRun();
        run_ = {start, start.y, start.y, false};
    }
    for (int i = 0; i < count; ++i) {
        const loc point = points[i];
        // Stays in the column, so only the extent grows. From (10, 5) through (10, 20), (10, 8)
        // and (11, 9), the column becomes one line from y 5 to 20, followed by a step from (10, 8)
        // to (11, 9).
        if (point.x == run_.last.x) {
            run_.top = std::min(run_.top, point.y);
            run_.bottom = std::max(run_.bottom, point.y);
            run_.last = point;
            // Set even when the point repeats the last one: with round ends a line of no length
            // still paints a dot.
            run_.drawn = true;
            continue;
        }
        EndRun();
        AddPiece(run_.last, point);
        run_ = {point, point.y, point.y, false};
    }
    // Moves the device to the chain's end, where the next PolylineTo or LineTo starts.
    device_.MoveTo(run_.last.x, run_.last.y);
}

// Clears drawn so that a second call adds nothing, but keeps run_.last, from which PolylineTo
// draws the step to the next column.
void QJ_JoinedLinesDevice::EndRun()
{
    if (run_.drawn) {
        AddPiece({run_.last.x, run_.top}, {run_.last.x, run_.bottom});
        run_.drawn = false;
    }
}

void QJ_JoinedLinesDevice::AddPiece(loc from, loc to)
{
    const double offset = QJ_LineOffset(pen_);
    // Each piece starts with its own move, so cairo makes no joins between pieces; their round
    // ends cover the corners.
    cairo_move_to(context_, from.x + offset, from.y + offset);
    cairo_line_to(context_, to.x + offset, to.y + offset);
    if (++pieces_ == piecesPerStroke_) {
        cairo_stroke(context_);
        // cairo_stroke also clears the path, so the count starts again with it.
        pieces_ = 0;
    }
}

void QJ_JoinedLinesDevice::StrokeGathered()
{
    if (!gathering_) {
        return;
    }
    // May itself stroke a full set of pieces, hence the test for leftovers after it.
    EndRun();
    if (pieces_ > 0) {
        cairo_stroke(context_);
    }
    gathering_ = false;
    // The device forgets what it had set on the context before it draws again.
    device_.Resynchronize();
}

void QJ_JoinedLinesDevice::SelectPen(const QJ_Pen &pen)
{
    const QJ_Pen normal = QJ_NormalPen(pen, QJ_CairoDevice::maxPenWidth);
    // Compares normalized pens, so selecting an equivalent pen again does not break up the
    // gathering. The lines must be stroked before pen_ changes, because AddPiece takes its offset
    // from pen_.
    if (!(normal == pen_)) {
        StrokeGathered();
        pen_ = normal;
        joins_ = normal.style == QJ_PEN_SOLID && normal.width > 1;
    }
    device_.SelectPen(pen);
}

void QJ_JoinedLinesDevice::MoveTo(int x, int y)
{
    // Paints nothing, so gathering goes on; PolylineTo notices a jump by comparing the position
    // with run_.last.
    device_.MoveTo(x, y);
}

loc QJ_JoinedLinesDevice::CurrentPosition() const
{
    return device_.CurrentPosition();
}

void QJ_JoinedLinesDevice::SetPixel(int x, int y, unsigned long color)
{
    // As in the other drawing calls below, gathered lines are stroked first, so that what is drawn
    // now covers them.
    StrokeGathered();
    device_.SetPixel(x, y, color);
}

void QJ_JoinedLinesDevice::LineTo(int x, int y)
{
    StrokeGathered();
    device_.LineTo(x, y);
}

void QJ_JoinedLinesDevice::Polyline(const loc *points, int count)
{
    StrokeGathered();
    device_.Polyline(points, count);
}

void QJ_JoinedLinesDevice::Polygon(const loc *points, int count)
{
    StrokeGathered();
    device_.Polygon(points, count);
}

void QJ_JoinedLinesDevice::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    StrokeGathered();
    device_.PolyPolygon(points, pointCounts, polygonCount);
}

void QJ_JoinedLinesDevice::PolyBezier(const loc *points, int count)
{
    StrokeGathered();
    device_.PolyBezier(points, count);
}

void QJ_JoinedLinesDevice::SelectBrush(const QJ_Brush &brush)
{
    // Selecting a brush, a font or a text alignment leaves gathered lines alone, since they depend
    // only on the pen.
    device_.SelectBrush(brush);
}

void QJ_JoinedLinesDevice::SelectFont(const QJ_Font &font)
{
    device_.SelectFont(font);
}

void QJ_JoinedLinesDevice::SetTextJustify(int along, int across)
{
    device_.SetTextJustify(along, across);
}

void QJ_JoinedLinesDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    StrokeGathered();
    device_.TextOut(x, y, text, length);
}

int QJ_JoinedLinesDevice::TextHeight()
{
    return device_.TextHeight();
}

int QJ_JoinedLinesDevice::TextWidth(const char *text, std::size_t length)
{
    return device_.TextWidth(text, length);
}

void QJ_JoinedLinesDevice::Flush()
{
    // The gathered lines go first, so that the device is back in step with the context when it
    // flushes.
    StrokeGathered();
    device_.Flush();
}
