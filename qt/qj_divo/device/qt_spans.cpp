// Aliased scan conversion by cairo's sampling rule.
#include "qj_divo/device/qt_spans.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t one = 256;
constexpr std::int64_t sampleOffset = 127;  // the row's sample, in 1/256 pixel below its top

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

void QJ_SpanRasterizer::Begin(const QJ_PixelBox &limit)
{
    limit_ = limit;
    edges_.clear();
    spans_.clear();
}

void QJ_SpanRasterizer::AddContour(const QJ_PointD *points, int count)
{
    for (int i = 0; i < count; ++i) {
        const QJ_PointD &a = points[i];
        const QJ_PointD &b = points[(i + 1) % count];
        Edge edge = {Fixed(a.x), Fixed(a.y), Fixed(b.x), Fixed(b.y), 0, 0};
        if (edge.y0 == edge.y1) {
            continue;
        }
        if (edge.y0 > edge.y1) {
            std::swap(edge.x0, edge.x1);
            std::swap(edge.y0, edge.y1);
        }
        // Rows whose sample s = 256 y + 127 lies in [y0, y1).
        const std::int64_t first = std::max<std::int64_t>(CeilDiv(edge.y0 - sampleOffset, one), limit_.top);
        const std::int64_t last = std::min<std::int64_t>(CeilDiv(edge.y1 - sampleOffset, one) - 1, limit_.bottom);
        if (first > last) {
            continue;
        }
        edge.firstRow = static_cast<int>(first);
        edge.lastRow = static_cast<int>(last);
        edges_.push_back(edge);
    }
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
            crossings_.push_back(edge.x0 + FloorDiv((sample - edge.y0) * (edge.x1 - edge.x0), edge.y1 - edge.y0));
        }
        std::sort(crossings_.begin(), crossings_.end());
        // Inside intervals as pixel columns [start, end); like cairo's, a gap of one pixel or
        // less between two intervals is painted.
        std::int64_t start = 0;
        std::int64_t end = 0;
        bool open = false;
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            const std::int64_t left = CeilDiv(crossings_[i] - one / 2, one);
            const std::int64_t right = CeilDiv(crossings_[i + 1] - one / 2, one);
            if (open && left <= end + 1) {
                end = std::max(end, right);
                continue;
            }
            if (open) {
                AddSpan(y, start, end);
            }
            start = left;
            end = right;
            open = true;
        }
        if (open) {
            AddSpan(y, start, end);
        }
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge &e) { return e.lastRow <= y; }),
                     active.end());
    }
    activeScratch_.swap(active);
    return spans_;
}
