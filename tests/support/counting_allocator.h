// Counting the allocations code makes. The library qj_test_counting_allocator replaces the global
// operator new and delete; that changes the whole executable it is linked into, so only the
// allocation tests (tests/allocation/) link it.
#pragma once

#include <cstddef>

namespace qj_test {

// What the global operator new was asked for on the counting thread.
struct AllocationCount {
    long allocations = 0;
    std::size_t bytes = 0;
    std::size_t largest = 0;
};

// Starts counting the allocations of the calling thread from zero.
void StartCountingAllocations();
// Stops counting and returns what was counted since the start.
AllocationCount StopCountingAllocations();
// What has been counted so far, counting or not.
AllocationCount AllocationsCounted();

// The allocations made on this thread while work runs.
template <class Work>
AllocationCount AllocationsDuring(Work work)
{
    StartCountingAllocations();
    work();
    return StopCountingAllocations();
}

}  // namespace qj_test
