// The vertex tables of the marker figures, written as offsets from the marker's point.
#include "qj_divo/markers/marker_frame.h"

namespace qj_markers {

MarkerFrame::MarkerFrame(loc where, int size)
    : x(where.x),
      y(where.y),
      s(size),
      h(s / 2),
      q(s / 4),
      e(s / 6),
      o(s / 8),
      t((2 * h) / 3),
      u((3 * h) / 4),
      a((3 * s) / 4)
{
}

std::array<loc, 4> MarkerFrame::Square() const
{
    return DevicePoints({{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}});
}

// Corners left and right, flat top and bottom edges.
std::array<loc, 7> MarkerFrame::Hexagon() const
{
    return DevicePoints(
        {{x - h, y}, {x - q, y - h}, {x + q, y - h}, {x + h, y}, {x + q, y + h}, {x - q, y + h}, {x - h, y}});
}

// Apex up.
std::array<loc, 4> MarkerFrame::Triangle() const
{
    return DevicePoints({{x - h, y + h}, {x + h, y + h}, {x, y - h}, {x - h, y + h}});
}

// Five points, one up: outer points at the top, at (x +- h, y - e) and at the bottom corners;
// inner points at (x +- e, y - e), (x +- q, y + o) and (x, y + e).
std::array<loc, 11> MarkerFrame::Star() const
{
    return DevicePoints({{x - t, y + h},
                         {x, y + e},
                         {x + t, y + h},
                         {x + q, y + o},
                         {x + h, y - e},
                         {x + e, y - e},
                         {x, y - h},
                         {x - e, y - e},
                         {x - h, y - e},
                         {x - q, y + o},
                         {x - t, y + h}});
}

// Six points, up and down: outer points at (x, y -+ h) and (x +- h, y +- q); inner points at
// (x +- q, y +- q) and (x +- u, y).
std::array<loc, 13> MarkerFrame::Star6() const
{
    return DevicePoints({{x, y - h},
                         {x + q, y - q},
                         {x + h, y - q},
                         {x + u, y},
                         {x + h, y + q},
                         {x + q, y + q},
                         {x, y + h},
                         {x - q, y + q},
                         {x - h, y + q},
                         {x - u, y},
                         {x - h, y - q},
                         {x - q, y - q},
                         {x, y - h}});
}

// The plus sign is two bars 2q wide crossing at the point: the upright one, then the crossbar.
std::array<loc, 5> MarkerFrame::PlusUpright() const
{
    return DevicePoints({{x - q, y - h}, {x + q, y - h}, {x + q, y + h}, {x - q, y + h}, {x - q, y - h}});
}

std::array<loc, 5> MarkerFrame::PlusCrossbar() const
{
    return DevicePoints({{x - h, y - q}, {x + h, y - q}, {x + h, y + q}, {x - h, y + q}, {x - h, y - q}});
}

// Diagonal cross: four arms ending in the corners of the square, notched at (x, y -+ q) and
// (x -+ q, y).
std::array<loc, 13> MarkerFrame::Cross() const
{
    return DevicePoints({{x, y - q},
                         {x + q, y - h},
                         {x + h, y - q},
                         {x + q, y},
                         {x + h, y + q},
                         {x + q, y + h},
                         {x, y + q},
                         {x - q, y + h},
                         {x - h, y + q},
                         {x - q, y},
                         {x - h, y - q},
                         {x - q, y - h},
                         {x, y - q}});
}

// A square standing on a corner.
std::array<loc, 5> MarkerFrame::Diamond() const
{
    return DevicePoints({{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}, {x, y - h}});
}

// Shaft of the full size s; both barbs end at the same height, a quarter of the way back.
ArrowLines MarkerFrame::ArrowUp() const
{
    const auto p = DevicePoints({{x, y}, {x, y - s}, {x - q, y - a}, {x + q, y - a}});
    return {p[0], p[1], p[2], p[3]};
}

ArrowLines MarkerFrame::ArrowDown() const
{
    const auto p = DevicePoints({{x, y}, {x, y + s}, {x - q, y + a}, {x + q, y + a}});
    return {p[0], p[1], p[2], p[3]};
}

// Exactly the rectangle between the point's row and the base row, whichever is higher.
std::array<loc, 4> MarkerFrame::FlatBar(int baseRow) const
{
    return DevicePoints({{x - h, y}, {x + h, y}, {x + h, baseRow}, {x - h, baseRow}});
}

// Front face from x - h to x + h between the point and the base row; the box recedes h.
BarBox MarkerFrame::RisingBar(int baseRow) const
{
    return {QJ_ClampToInt(x - h), QJ_ClampToInt(y), QJ_ClampToInt(x + h), baseRow, QJ_ClampToInt(h)};
}

// Front face from x - s to x, lowered by h from the base row to the point, so that with the
// depth h its back edges run from x - s + h to x + h and from the base row to the point.
BarBox MarkerFrame::HangingBar(int baseRow) const
{
    return {QJ_ClampToInt(x - s), QJ_ClampToInt(baseRow + h), QJ_ClampToInt(x), QJ_ClampToInt(y + h), QJ_ClampToInt(h)};
}

}  // namespace qj_markers
