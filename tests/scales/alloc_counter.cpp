// Replaces the global operator new of the test program with one that counts each call.
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

namespace alloc_counter {

std::size_t Allocations()
{
    return allocations.load();
}

}  // namespace alloc_counter

void *operator new(std::size_t size)
{
    allocations.fetch_add(1);
    if (void *memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
