/*
 * Stores doubles either in one reserved vector or in a list of mapped blocks, with direct_
 * choosing the path for Append, Push, Size and Release. Reserve has to come before the first value
 * to have an effect, because values already in blocks are not moved over. On the block path used_
 * counts the last block and size_ the whole column.
 */
#include "qj_divo/csv/double_chunks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t kBlockBytes = QJ_DoubleChunks::kBlockValues * sizeof(double);

}  // namespace

void QJ_DoubleChunks::Unmap::operator()(double *block) const
{
    munmap(block, kBlockBytes);
}

void QJ_DoubleChunks::AddBlock()
{
    void *memory = mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    blocks_.emplace_back(static_cast<double *>(memory));
    // used_ describes the last block only, so it restarts with each new one.
    used_ = 0;
}

bool QJ_DoubleChunks::Reserve(std::size_t most)
{
    if (direct_ || size_ > 0) {
        return direct_;
    }
    try {
        values_.reserve(most);
        direct_ = true;
    } catch (const std::exception &) {  // bad_alloc, or length_error beyond the vector's reach
        direct_ = false;
    }
    return direct_;
}

void QJ_DoubleChunks::Append(const double *values, std::size_t count)
{
    if (direct_) {
        values_.insert(values_.end(), values, values + count);
        return;
    }
    while (count > 0) {
        // A block is added only when a value is waiting for it: appending 200000 values to an
        // empty column fills one block with 131072 and puts 68928 in a second.
        if (used_ == kBlockValues || blocks_.empty()) {
            AddBlock();
        }
        const std::size_t room = std::min(count, kBlockValues - used_);
        std::memcpy(blocks_.back().get() + used_, values, room * sizeof(double));
        used_ += room;
        size_ += room;
        values += room;
        count -= room;
    }
}

std::vector<double> QJ_DoubleChunks::Release()
{
    if (direct_) {
        // Later values go to blocks unless Reserve is called again.
        direct_ = false;
        return std::move(values_);
    }
    std::vector<double> values;
    // Reserving touches no page: the vector becomes resident only as blocks are copied and unmapped.
    values.reserve(size_);
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // Only the last block can be partly filled; the earlier ones are full.
        const std::size_t count = i + 1 == blocks_.size() ? used_ : kBlockValues;
        values.insert(values.end(), blocks_[i].get(), blocks_[i].get() + count);
        blocks_[i].reset();
    }
    blocks_.clear();
    used_ = 0;
    size_ = 0;
    return values;
}
