// A growing column of doubles that never holds two copies of its values: memory stays at 8 bytes a
// value plus one block. When the most values it can get is known (a file of known size), it is one
// vector reserved for that many: the reservation is address space only, pages become memory as they
// are written, and Release hands the vector over as it is. Otherwise (a pipe, or a reservation the
// system refuses) the values go into fixed blocks mapped straight from the system, so growing never
// copies, and Release copies them into one vector, returning each block as soon as it is copied.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class QJ_DoubleChunks {
public:
    static constexpr std::size_t kBlockValues = std::size_t{1} << 17;  // 1 MiB a block

    // Reserves room for most values in one vector; false (blocks are used) when the system refuses or
    // values are already held.
    bool Reserve(std::size_t most);

    void Push(double value)
    {
        if (direct_) {
            values_.push_back(value);
            return;
        }
        if (used_ == kBlockValues || blocks_.empty()) {
            AddBlock();
        }
        blocks_.back().get()[used_++] = value;
        ++size_;
    }
    void Append(const double *values, std::size_t count);
    std::size_t Size() const { return direct_ ? values_.size() : size_; }

    // All values in order; the chunks are empty afterwards.
    std::vector<double> Release();

private:
    struct Unmap {
        void operator()(double *block) const;
    };
    using Block = std::unique_ptr<double, Unmap>;

    void AddBlock();

    bool direct_ = false;
    std::vector<double> values_;  // the reserved vector, when direct_
    std::vector<Block> blocks_;
    std::size_t used_ = 0;  // values in the last block
    std::size_t size_ = 0;
};
