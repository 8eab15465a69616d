// Counts the allocations of the scale tests' program (operator new replaced in alloc_counter.cpp).
#pragma once

#include <cstddef>

namespace alloc_counter {

std::size_t Allocations();

}  // namespace alloc_counter
