// Aliased scan conversion by cairo's sampling rule.
#include "qj_divo/device/qt_spans.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinates are fixed-point with 256 steps to the pixel.
constexpr std::int64_t one = 256;
constexpr std::int64_t rowCentre = 128;     // where an edge counts on a row, in 1/256 pixel below its top
constexpr std::int64_t sampleOffset = 127;  // where its crossing is taken

std::int64_t Fixed(double value)
{
    // Rounds to the nearest 1/256, so 1.5 becomes 384.
    return static_cast<std::int64_t>(std::nearbyint(value * one));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // C++ division rounds toward zero, so an inexact negative quotient is lowered by one: -7 / 2
    // gives -3 and becomes -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// The smallest integer n with n * d >= a, for d > 0.
std::int64_t CeilDiv(std::int64_t a, std::int64_t d)
{
    // For 257 and 256 the inner floor of -257 / 256 is -2, so the result is 2.
    return -FloorDiv(-a, d);
}

}  // namespace

// Starts a new figure: edges are then added, and Spans turns them into pixel spans. The limit must
// be set before any edge, as edges are cut to it on arrival.
void QJ_SpanRasterizer::Begin(const QJ_PixelBox &limit, QJ_FillRule rule)
{
    limit_ = limit;
    rule_ = rule;
    edges_.clear();
    spans_.clear();
}

void QJ_SpanRasterizer::LimitEdges(std::int64_t &left, std::int64_t &top, std::int64_t &right,
                                   std::int64_t &bottom) const
{
    left = limit_.left * one;
    top = limit_.top * one;
    // The limit includes its last pixel, so the far sides lie one pixel further: columns 0 to 9
    // become 0 to 2560.
    right = (limit_.right + 1) * one;
    bottom = (limit_.bottom + 1) * one;
}

void QJ_SpanRasterizer::AddContour(const QJ_PointD *points, int count)
{
    for (int i = 0; i < count; ++i) {
        const QJ_PointD &a = points[i];
        // The last point joins the first, so a contour need not be closed by the caller.
        const QJ_PointD &b = points[(i + 1) % count];
        AddEdge({Fixed(a.x), Fixed(a.y)}, {Fixed(b.x), Fixed(b.y)}, 1);
    }
}

void QJ_SpanRasterizer::AddEdge(QJ_FixedPoint a, QJ_FixedPoint b, int direction)
{
    // A horizontal edge crosses no row centre and would later give a division by zero.
    if (a.y == b.y) {
        return;
    }
    if (a.y > b.y) {
        // Edges are stored running downward; the flipped direction remembers which way they went
        // for the winding count.
        std::swap(a, b);
        direction = -direction;
    }
    // Cut to the limit box as cairo cuts the edges of figures reaching beyond its surface: the
    // parts beside the box become the box's side, so that the winding inside stays the same.
    std::int64_t boxLeft = 0;
    std::int64_t boxTop = 0;
    std::int64_t boxRight = 0;
    std::int64_t boxBottom = 0;
    LimitEdges(boxLeft, boxTop, boxRight, boxBottom);
    if (b.y <= boxTop || a.y >= boxBottom) {
        return;
    }
    std::int64_t top = std::max(a.y, boxTop);
    std::int64_t bottom = std::min(b.y, boxBottom);
    const std::int64_t low = std::min(a.x, b.x);
    const std::int64_t high = std::max(a.x, b.x);
    const QJ_FixedPoint leftTop = {boxLeft, boxTop};
    const QJ_FixedPoint leftBottom = {boxLeft, boxBottom};
    const QJ_FixedPoint rightTop = {boxRight, boxTop};
    const QJ_FixedPoint rightBottom = {boxRight, boxBottom};
    // Only the height needs cutting here. The line keeps its original end points, so its crossings
    // are not shifted by rounding.
    if (boxLeft <= low && high <= boxRight) {
        AddEdgeRows(a, b, top, bottom, direction);
        return;
    }
    if (high <= boxLeft) {
        // An edge wholly to the left still changes the winding of each pixel to its right, so it
        // is replaced by the box's left side rather than dropped.
        AddEdgeRows(leftTop, leftBottom, top, bottom, direction);
        return;
    }
    if (boxRight <= low) {
        AddEdgeRows(rightTop, rightBottom, top, bottom, direction);
        return;
    }
    // The y where the line meets x, and the x where it meets y, rounded toward zero.
    const auto yForX = [&](std::int64_t x) {
        // The end points are returned exactly, which also avoids rounding there.
        if (x == a.x) {
            return a.y;
        }
        if (x == b.x) {
            return b.y;
        }
        return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    };
    const auto xForY = [&](std::int64_t y) {
        if (y == a.y) {
            return a.x;
        }
        if (y == b.y) {
            return b.x;
        }
        return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    };
    if (a.x <= b.x) {
        // Down to the right: left of the box above, right of it below.
        std::int64_t leftY = top;
        if (low < boxLeft) {
            // With a box from 0 to 2560, an edge from (-256, 0) to (768, 1024) meets the left side
            // at y = 256. The box side stands in for heights 0 to 256 and the edge itself for the
            // rest.
            leftY = yForX(boxLeft);
            // Rounding can leave the found point just outside the box; one more step of 1/256
            // brings the edge back in.
            if (xForY(leftY) < boxLeft) {
                ++leftY;
            }
        }
        // The crossing may lie below the cut-off bottom; then the whole remaining height belongs
        // to the box side.
        leftY = std::min(leftY, bottom);
        if (top < leftY) {
            AddEdgeRows(leftTop, leftBottom, top, leftY, direction);
            top = leftY;
        }
        std::int64_t rightY = bottom;
        if (high > boxRight) {
            rightY = yForX(boxRight);
            if (xForY(rightY) > boxRight) {
                --rightY;
            }
        }
        // Keeps the right part from reaching above what the left part has already taken, so that
        // no height is counted twice.
        rightY = std::max(rightY, top);
        if (bottom > rightY) {
            AddEdgeRows(rightTop, rightBottom, rightY, bottom, direction);
            bottom = rightY;
        }
    } else {
        // Down to the left: right of the box above, left of it below.
        std::int64_t rightY = top;
        if (high > boxRight) {
            // The mirrored case: here the right part comes first and moves top, then the left part
            // moves bottom.
            rightY = yForX(boxRight);
            if (xForY(rightY) > boxRight) {
                ++rightY;
            }
        }
        rightY = std::min(rightY, bottom);
        if (top < rightY) {
            AddEdgeRows(rightTop, rightBottom, top, rightY, direction);
            top = rightY;
        }
        std::int64_t leftY = bottom;
        if (low < boxLeft) {
            leftY = yForX(boxLeft);
            if (xForY(leftY) < boxLeft) {
                --leftY;
            }
        }
        leftY = std::max(leftY, top);
        if (bottom > leftY) {
            AddEdgeRows(leftTop, leftBottom, leftY, bottom, direction);
            bottom = leftY;
        }
    }
    // Nothing is left when the box sides have taken the whole height.
    if (top != bottom) {
        AddEdgeRows(a, b, top, bottom, direction);
    }
}

void QJ_SpanRasterizer::AddEdgeRows(QJ_FixedPoint a, QJ_FixedPoint b, std::int64_t top, std::int64_t bottom,
                                    int direction)
{
    // Rows whose centre 256 y + 128 lies in [top, bottom); crossings on the line through a and b.
    const std::int64_t first = std::max<std::int64_t>(CeilDiv(top - rowCentre, one), limit_.top);
    // Heights 0 to 1024 give rows 0 to 3. Since the bottom is excluded, two edges meeting at y =
    // 384, the centre of row 1, count once: the upper one ends with row 0 and the lower one starts
    // with row 1.
    const std::int64_t last = std::min<std::int64_t>(CeilDiv(bottom - rowCentre, one) - 1, limit_.bottom);
    if (first > last) {
        return;
    }
    edges_.push_back({a.x, a.y, b.x, b.y, static_cast<int>(first), static_cast<int>(last), direction});
}

// Takes columns from start up to but not including end and stores an inclusive span. An interval
// without pixels, or one outside the limit, adds nothing.
void QJ_SpanRasterizer::AddSpan(int y, std::int64_t start, std::int64_t end)
{
    const std::int64_t left = std::max<std::int64_t>(start, limit_.left);
    const std::int64_t right = std::min<std::int64_t>(end - 1, limit_.right);
    if (left <= right) {
        spans_.push_back({y, static_cast<int>(left), static_cast<int>(right)});
    }
}

// Goes down the rows with a list of the edges active on each, sorts their crossings and sums the
// directions to find the inside. The result refers to a member and changes with the next Begin or
// Spans.
const std::vector<QJ_PixelSpan> &QJ_SpanRasterizer::Spans()
{
    spans_.clear();
    if (edges_.empty()) {
        return spans_;
    }
    // Ordered by first row, so that new edges can be taken from the front as the rows advance.
    std::sort(edges_.begin(), edges_.end(), [](const Edge &a, const Edge &b) { return a.firstRow < b.firstRow; });
    int lastRow = edges_.front().lastRow;
    for (const Edge &edge : edges_) {
        lastRow = std::max(lastRow, edge.lastRow);
    }
    std::size_t next = 0;
    std::vector<Edge> active;
    // Borrows the member's storage to keep its capacity between calls; it is handed back at the
    // end.
    active.swap(activeScratch_);
    active.clear();
    for (int y = edges_.front().firstRow; y <= lastRow; ++y) {
        while (next < edges_.size() && edges_[next].firstRow <= y) {
            active.push_back(edges_[next++]);
        }
        if (active.empty()) {
            if (next == edges_.size()) {
                break;
            }
            // Skips rows without edges; one is subtracted because the loop adds it again.
            y = edges_[next].firstRow - 1;
            continue;
        }
        const std::int64_t sample = static_cast<std::int64_t>(y) * one + sampleOffset;
        crossings_.clear();
        for (const Edge &edge : active) {
            // An edge from (0, 0) to (1024, 1024) is sampled on row 2 at 639 and crosses there at
            // x = 639. Rounding down keeps the result consistent for negative slopes as well.
            crossings_.push_back(
                {edge.x0 + FloorDiv((sample - edge.y0) * (edge.x1 - edge.x0), edge.y1 - edge.y0), edge.direction});
        }
        std::sort(crossings_.begin(), crossings_.end(), [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
        // Inside intervals as pixel columns [start, end); like cairo's, a gap of one pixel or
        // less between two intervals is painted.
        const auto column = [](std::int64_t x) { return CeilDiv(x - one / 2, one); };
        std::int64_t start = 0;
        bool open = false;
        int winding = 0;
        for (std::size_t i = 0; i < crossings_.size(); ++i) {
            winding += crossings_[i].direction;
            // Even-odd looks only at the lowest bit of the winding, while non-zero also counts
            // negative sums as inside.
            const bool inside = rule_ == QJ_FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
            if (inside) {
                if (!open) {
                    start = column(crossings_[i].x);
                    open = true;
                }
                continue;
            }
            const std::int64_t end = column(crossings_[i].x);
            // With end = 5 and the next crossing in column 6, only pixel 5 would be left out, so
            // the interval stays open and runs on across it.
            if (i + 1 < crossings_.size() && column(crossings_[i + 1].x) <= end + 1) {
                continue;
            }
            if (open) {
                AddSpan(y, start, end);
                open = false;
            }
        }
        // Edges ending on this row are removed only after it has been drawn, as their last row is
        // included.
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge &e) { return e.lastRow <= y; }),
                     active.end());
    }
    activeScratch_.swap(active);
    return spans_;
}
