// The bars worth drawing: a bar that the bars drawn after it in its own place cover whole is left
// out, so thousands of bars on one pixel column cost what that column shows.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qj_divo/figure/figure_bars.h"

namespace qj_figure {

// Takes the bars of a figure in any order, each with its place in the drawing order, and keeps
// those that can be seen. A bar's place is its columns and depth: bars of one place cover the same
// columns, and each covers in every column the rows of its front face shifted by what its depth
// adds there (the top face above, the side face to the right), the same shift for every bar of the
// place. So a bar whose front rows lie within the rows of the later bars of its place is painted
// over whole by them, whatever their colours: its every pixel is painted again by a later one,
// which decides the pixel. Flat bars cover whole pixels, aliased or antialiased, so leaving hidden
// ones out changes no pixel. The slanted edges of 3-D bars are soft when antialiased: a hidden bar
// there adds only the build-up of its soft edges under the later bar's (thousands of bars on one
// place would darken those edges to a hard line), so hidden 3-D bars are left out too and the
// later bar's edges look as that bar alone draws them.
//
// Each place keeps only bars that add rows to the later ones, at most one per row of the plot. A
// bar arriving in x order, rising or falling, costs a look at the bars of its place it may hide;
// one arriving amid the kept bars of its place also a look at those drawn after it.
class VisibleBars {
public:
    // Without leaveOutHidden every bar is kept.
    explicit VisibleBars(bool leaveOutHidden) : leaveOutHidden_(leaveOutHidden) {}
    VisibleBars(const VisibleBars &) = delete;
    VisibleBars &operator=(const VisibleBars &) = delete;
    // A bar placed at position order in the drawing order (drawn after the bars with a smaller one).
    void Add(const BarRect &bar, const BarOrder &order);
    // The bars kept, in the drawing order; the bars are handed over, none is left.
    std::vector<BarRect> InDrawingOrder();

private:
    struct Entry {
        BarOrder order;
        std::uint64_t arrival;
        BarRect bar;
    };
    // The rows [top, bottom) of bars, as disjoint spans in order.
    class Rows {
    public:
        void Clear() { spans_.clear(); }
        void Add(int top, int bottom);
        bool Covers(int top, int bottom) const;

    private:
        std::vector<std::pair<int, int>> spans_;
    };
    struct Place {
        int left;
        int right;
        int depth;
        friend bool operator==(const Place &, const Place &) = default;
    };
    struct PlaceHash {
        std::size_t operator()(const Place &place) const;
    };
    static bool Before(const Entry &a, const Entry &b);

    bool leaveOutHidden_;
    // Every bar, without leaveOutHidden.
    std::vector<Entry> always_;
    // The bars kept in a place, in the drawing order, and the rows they cover together (leaving
    // out a hidden bar changes none).
    struct Kept {
        std::vector<Entry> bars;
        Rows rows;
    };
    std::unordered_map<Place, Kept, PlaceHash> places_;
    // What covers the bars around an arriving one, kept to reuse their room.
    Rows later_;
    Rows withIt_;
    Rows without_;
    // The place of the bar before, and its bars (the map's elements stay where they are).
    Place lastPlace_ = {};
    Kept *last_ = nullptr;
    std::uint64_t arrivals_ = 0;
};

}  // namespace qj_figure
