/*
 * Maps fixed blocks of doubles from the system and copies them out in order, giving each block
 * back once it is copied.
 */
#include "qj_divo/csv/double_chunks.h"

#include <sys/mman.h>

#include <new>

namespace {

constexpr std::size_t kBlockBytes = QJ_DoubleChunks::kBlockValues * sizeof(double);

}  // namespace

void QJ_DoubleChunks::Unmap::operator()(double *block) const
{
    // All blocks have the same length, so the deleter needs no state.
    munmap(block, kBlockBytes);
}

void QJ_DoubleChunks::AddBlock()
{
    void *memory = mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    blocks_.emplace_back(static_cast<double *>(memory));
    used_ = 0;
}

std::vector<double> QJ_DoubleChunks::Release()
{
    std::vector<double> values;
    // Reserving touches no page: the vector becomes resident only as blocks are copied and unmapped.
    values.reserve(size_);
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // Blocks before the last are full: 131073 values copy as 131072 and then 1.
        const std::size_t count = i + 1 == blocks_.size() ? used_ : kBlockValues;
        values.insert(values.end(), blocks_[i].get(), blocks_[i].get() + count);
        blocks_[i].reset();
    }
    blocks_.clear();
    used_ = 0;
    size_ = 0;
    return values;
}
