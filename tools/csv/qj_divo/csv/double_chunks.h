// A growing column of doubles kept in fixed blocks mapped straight from the system, so growing never
// copies and never holds two copies: memory stays at 8 bytes a value plus one block. Release hands the
// values over as one vector, returning each block to the system as soon as it is copied.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class QJ_DoubleChunks {
public:
    static constexpr std::size_t kBlockValues = std::size_t{1} << 17;  // 1 MiB a block

    void Push(double value)
    {
        if (used_ == kBlockValues || blocks_.empty()) {
            AddBlock();
        }
        blocks_.back().get()[used_++] = value;
        ++size_;
    }
    std::size_t Size() const { return size_; }

    // All values in order; the chunks are empty afterwards.
    std::vector<double> Release();

private:
    struct Unmap {
        void operator()(double *block) const;
    };
    using Block = std::unique_ptr<double, Unmap>;

    void AddBlock();

    std::vector<Block> blocks_;
    std::size_t used_ = 0;  // values in the last block
    std::size_t size_ = 0;
};
