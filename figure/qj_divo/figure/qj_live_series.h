// A line series that grows while it is shown: points appended from any thread, a level-of-detail
// pyramid kept up on every append, an optional window of the newest points, and snapshots that a
// drawing thread reduces onto pixel columns without holding the series' lock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "qj_divo/chart/qj_line_reduction.h"

// Which points a live series keeps.
enum class QJ_LiveWindowKind {
    All,         // every point appended
    LastPoints,  // the newest count points
    LastSpan,    // the points whose x lies within span of the newest x: x >= newest x - span
};

// The window of a live series. A window that keeps nothing sensible (no points, or a span that is
// negative or not a number) makes the series refuse every append with the reason; an infinite
// span keeps every point.
struct QJ_LiveWindow {
    QJ_LiveWindowKind kind = QJ_LiveWindowKind::All;
    std::uint64_t count = 0;
    double span = 0;

    static QJ_LiveWindow All() { return {}; }
    static QJ_LiveWindow LastPoints(std::uint64_t count) { return {QJ_LiveWindowKind::LastPoints, count, 0}; }
    static QJ_LiveWindow LastSpan(double span) { return {QJ_LiveWindowKind::LastSpan, 0, span}; }
};

// Why an append was refused.
enum class QJ_LiveRefusal {
    None,
    NotFinite,       // an x that is NaN or infinite
    Decreasing,      // an x below the x before it (in the block, or the series' newest)
    LengthMismatch,  // a block whose x and y differ in length
    UnusableWindow,  // the series' window keeps nothing (see QJ_LiveWindow)
};

// The answer of an append: ok, or the reason and the index in the block of the first point that
// broke it (0 for a single point). A refused append adds nothing, not even the points before it.
struct QJ_LiveAppend {
    bool ok = false;
    QJ_LiveRefusal refusal = QJ_LiveRefusal::None;
    std::size_t index = 0;
    std::string error = {};
};

// The answer of a reduction: ok, or why the view or the column count cannot be reduced onto.
struct QJ_LiveReduction {
    bool ok = false;
    std::string error = {};
};

// The points and the pyramid as they were when the snapshot was taken; it stays valid and
// unchanged while the series grows or drops old points (it shares what it reads with the series,
// which frees dropped points once no snapshot holds them).
class QJ_LiveSnapshot {
public:
    QJ_LiveSnapshot();
    ~QJ_LiveSnapshot();
    QJ_LiveSnapshot(const QJ_LiveSnapshot &);
    QJ_LiveSnapshot &operator=(const QJ_LiveSnapshot &);

    // The points in the window, oldest first; index 0 is the oldest kept point.
    std::uint64_t Count() const { return end_ - start_; }
    double X(std::uint64_t index) const;
    double Y(std::uint64_t index) const;
    // Every point ever appended, the dropped ones included.
    std::uint64_t Appended() const { return end_; }

    // The points that a line of the window's points drawn over the view [xMin, xMax] on columns
    // pixel columns shows: exactly what QJ_ReduceLine gives for the points QJ_VisibleIndices picks
    // on QJ_ColumnMapping(xMin, xMax, columns), in the same order, gaps (y not finite) kept. So a
    // line drawn from out paints the same pixels as one drawn from every point. The window's
    // oldest point starts the line and its newest ends it: nothing joins the two.
    //
    // Cost: O(columns · log n) for n points (binary search for the view, then per column at most
    // two buckets of each level of the pyramid and 62 single points), plus one step per gap and
    // per point off the columns, which are all kept. Views with at most QJ_ReducedPointsPerColumn
    // points per column are copied, as QJ_ReduceLine copies them. Refused (out left empty): columns
    // below 1, xMin or xMax not finite, xMin >= xMax, or a view so narrow that its columns cannot
    // be mapped.
    QJ_LiveReduction Reduce(double xMin, double xMax, int columns, QJ_ReducedLine &out) const;

    struct Shared;

private:
    friend class QJ_LiveSeries;
    std::shared_ptr<const Shared> shared_;
    std::uint64_t start_ = 0;
    std::uint64_t end_ = 0;
};

// A series that grows. Appends may come from any number of threads, snapshots from any other; one
// short mutex orders them. An append holds it while it copies its points and updates the pyramid
// (O(1) amortised per point: one bucket per level, each when its last point arrives; and once per
// 65,536 points a new directory of the chunks held, a pointer each, under one per point for any
// series below 2^32 points), so blocks of thousands of points keep a drawing thread's wait short;
// a snapshot holds it for three copies.
//
// Interleaving: each append is whole and contiguous. Appends from several threads follow each
// other in the order they take the lock, and x must not decrease across them either: an append
// whose first x lies below the newest x of the series is refused whole (Decreasing), whichever
// thread made it. Producers sharing one series therefore take their x from a common increasing
// source and treat a refusal as a point that came too late.
//
// Memory: the points' x and y once (16 bytes a point, in chunks of 65,536 points, whose pages the
// system provides as they are written), plus the pyramid: one bucket of 40 bytes per 16 points
// (a sixth of the points' memory). A window frees each chunk once all of its points have left
// the window and no snapshot holds it; up to one chunk beyond the window is kept.
class QJ_LiveSeries {
public:
    explicit QJ_LiveSeries(QJ_LiveWindow window = QJ_LiveWindow::All());
    ~QJ_LiveSeries();
    QJ_LiveSeries(const QJ_LiveSeries &) = delete;
    QJ_LiveSeries &operator=(const QJ_LiveSeries &) = delete;

    // Appends one point or a block (x and y of equal length). x must be finite and not below the
    // x before it; y may be anything, a y that is not finite being a gap in the line.
    QJ_LiveAppend Append(double x, double y);
    QJ_LiveAppend Append(std::span<const double> xs, std::span<const double> ys);

    // The points and pyramid as they are now.
    QJ_LiveSnapshot Snapshot() const;

    struct State;

private:
    mutable std::mutex mutex_;
    std::unique_ptr<State> state_;
};
