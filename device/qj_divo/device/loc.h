// The point in device pixels shared by the device contexts and the drawing object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// A point in device pixels: x grows to the right, y downward. Arrays of loc are handed to the
// device context unchanged, so the layout is exactly two consecutive 32-bit ints.
struct loc {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr loc() = default;
    constexpr loc(int xValue, int yValue) : x(xValue), y(yValue) {}

    // Wrapping component-wise arithmetic: defined for every pair of points.
    friend constexpr loc operator+(loc a, loc b)
    {
        return loc(static_cast<std::int32_t>(static_cast<std::uint32_t>(a.x) + static_cast<std::uint32_t>(b.x)),
                   static_cast<std::int32_t>(static_cast<std::uint32_t>(a.y) + static_cast<std::uint32_t>(b.y)));
    }
    friend constexpr loc operator-(loc a, loc b)
    {
        return loc(static_cast<std::int32_t>(static_cast<std::uint32_t>(a.x) - static_cast<std::uint32_t>(b.x)),
                   static_cast<std::int32_t>(static_cast<std::uint32_t>(a.y) - static_cast<std::uint32_t>(b.y)));
    }
    friend constexpr bool operator==(loc a, loc b) = default;
};

static_assert(std::is_standard_layout_v<loc> && std::is_trivially_copyable_v<loc>);
static_assert(sizeof(loc) == 2 * sizeof(std::int32_t) && offsetof(loc, x) == 0 &&
              offsetof(loc, y) == sizeof(std::int32_t));
