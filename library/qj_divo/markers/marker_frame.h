// The sizes of the marker figures and the vertices of every figure around its point.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qj_divo/drawing/qj_loc.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_markers {

// A point whose coordinates are formed in 64 bits, before they become device pixels.
struct Vertex {
    std::int64_t x;
    std::int64_t y;
};

// The vertices as device points, each coordinate clamped into the int range. The result is a
// fixed array on the caller's stack.
template <std::size_t N>
constexpr std::array<loc, N> DevicePoints(const Vertex (&vertices)[N])
{
    std::array<loc, N> points{};
    for (std::size_t i = 0; i < N; ++i) {
        points[i] = loc(QJ_ClampToInt(vertices[i].x), QJ_ClampToInt(vertices[i].y));
    }
    return points;
}

// The three lines of an arrow: the shaft from base to tip, then a barb from the tip to each side.
struct ArrowLines {
    loc base;
    loc tip;
    loc leftBarb;
    loc rightBarb;
};

// The front face and depth of a 3-D bar, as Bar3d takes them.
struct BarBox {
    int left;
    int top;
    int right;
    int bottom;
    int depth;
};

// The point (x, y) of a marker and the sizes of its figures, from s = the marker size, every
// division truncating toward zero:
//   h = s / 2 (the half-size)   q = s / 4   e = s / 6   o = s / 8
//   t = (2 h) / 3               u = (3 h) / 4            a = (3 s) / 4
// All are held in 64 bits, so the sums and differences that make the vertices never overflow;
// each vertex is clamped into the int range, which leaves every figure that fits exact.
// The vertices are listed in drawing order, y growing downward.
struct MarkerFrame {
    MarkerFrame(loc where, int size);
    // The same sizes around another point: a series' markers share their sizes.
    void Place(loc where)
    {
        x = where.x;
        y = where.y;
    }

    std::array<loc, 4> Square() const;
    std::array<loc, 7> Hexagon() const;
    std::array<loc, 4> Triangle() const;
    std::array<loc, 11> Star() const;
    std::array<loc, 13> Star6() const;
    std::array<loc, 5> PlusUpright() const;
    std::array<loc, 5> PlusCrossbar() const;
    std::array<loc, 13> Cross() const;
    std::array<loc, 5> Diamond() const;
    ArrowLines ArrowUp() const;
    ArrowLines ArrowDown() const;
    // The bar from the point to the base row, 2h wide.
    std::array<loc, 4> FlatBar(int baseRow) const;
    // The 3-D bar rising from the base row to the point, and the one hanging below it.
    BarBox RisingBar(int baseRow) const;
    BarBox HangingBar(int baseRow) const;

    std::int64_t x;
    std::int64_t y;
    std::int64_t s;
    std::int64_t h;
    std::int64_t q;
    std::int64_t e;
    std::int64_t o;
    std::int64_t t;
    std::int64_t u;
    std::int64_t a;
};

}  // namespace qj_markers
