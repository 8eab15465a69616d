// The global allocation functions, counting what the calling thread asks for while it counts.
// Every other behaviour is the standard one: memory from malloc, bad_alloc when there is none.
#include "support/counting_allocator.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool counting = false;
thread_local qj_test::AllocationCount counted;

void *Allocate(std::size_t size)
{
    if (counting) {
        ++counted.allocations;
        counted.bytes += size;
        if (size > counted.largest) {
            counted.largest = size;
        }
    }
    if (void *memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace qj_test {

void StartCountingAllocations()
{
    counted = AllocationCount{};
    counting = true;
}

AllocationCount StopCountingAllocations()
{
    counting = false;
    return counted;
}

AllocationCount AllocationsCounted()
{
    return counted;
}

}  // namespace qj_test

void *operator new(std::size_t size)
{
    return Allocate(size);
}

void *operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}
