// Aliased scan conversion by cairo's sampling rule.
#include "qj_divo/device/qt_spans.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t one = 256;
constexpr std::int64_t rowCentre = 128;     // where an edge counts on a row, in 1/256 pixel below its top
constexpr std::int64_t sampleOffset = 127;  // where its crossing is taken

std::int64_t Fixed(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value * one));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// The smallest integer n with n * d >= a, for d > 0.
std::int64_t CeilDiv(std::int64_t a, std::int64_t d)
{
    return -FloorDiv(-a, d);
}

}  // namespace

void QJ_SpanRasterizer::Begin(const QJ_PixelBox &limit, QJ_FillRule rule)
{
    limit_ = limit;
    rule_ = rule;
    edges_.clear();
    spans_.clear();
}

void QJ_SpanRasterizer::AddContour(const QJ_PointD *points, int count)
{
    for (int i = 0; i < count; ++i) {
        const QJ_PointD &a = points[i];
        const QJ_PointD &b = points[(i + 1) % count];
        AddEdge({Fixed(a.x), Fixed(a.y)}, {Fixed(b.x), Fixed(b.y)}, 1);
    }
}

void QJ_SpanRasterizer::AddEdge(QJ_FixedPoint a, QJ_FixedPoint b, int direction)
{
    if (a.y == b.y) {
        return;
    }
    if (a.y > b.y) {
        std::swap(a, b);
        direction = -direction;
    }
    Edge edge = {a.x, a.y, b.x, b.y, 0, 0, direction};
    // Rows whose centre 256 y + 128 lies in [y0, y1).
    const std::int64_t first = std::max<std::int64_t>(CeilDiv(edge.y0 - rowCentre, one), limit_.top);
    const std::int64_t last = std::min<std::int64_t>(CeilDiv(edge.y1 - rowCentre, one) - 1, limit_.bottom);
    if (first > last) {
        return;
    }
    edge.firstRow = static_cast<int>(first);
    edge.lastRow = static_cast<int>(last);
    edges_.push_back(edge);
}

void QJ_SpanRasterizer::AddSpan(int y, std::int64_t start, std::int64_t end)
{
    const std::int64_t left = std::max<std::int64_t>(start, limit_.left);
    const std::int64_t right = std::min<std::int64_t>(end - 1, limit_.right);
    if (left <= right) {
        spans_.push_back({y, static_cast<int>(left), static_cast<int>(right)});
    }
}

const std::vector<QJ_PixelSpan> &QJ_SpanRasterizer::Spans()
{
    spans_.clear();
    if (edges_.empty()) {
        return spans_;
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge &a, const Edge &b) { return a.firstRow < b.firstRow; });
    int lastRow = edges_.front().lastRow;
    for (const Edge &edge : edges_) {
        lastRow = std::max(lastRow, edge.lastRow);
    }
    std::size_t next = 0;
    std::vector<Edge> active;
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
            y = edges_[next].firstRow - 1;
            continue;
        }
        const std::int64_t sample = static_cast<std::int64_t>(y) * one + sampleOffset;
        crossings_.clear();
        for (const Edge &edge : active) {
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
            const bool inside = rule_ == QJ_FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
            if (inside) {
                if (!open) {
                    start = column(crossings_[i].x);
                    open = true;
                }
                continue;
            }
            const std::int64_t end = column(crossings_[i].x);
            if (i + 1 < crossings_.size() && column(crossings_[i + 1].x) <= end + 1) {
                continue;
            }
            if (open) {
                AddSpan(y, start, end);
                open = false;
            }
        }
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge &e) { return e.lastRow <= y; }),
                     active.end());
    }
    activeScratch_.swap(active);
    return spans_;
}
