// A column of values that figures share instead of copying: immutable once made, so copying a
// figure, handing one x column to several series, or showing a slice of a series in a viewer frame
// costs a reference count, not the data.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QJ_Values {
public:
    QJ_Values() = default;
    // Takes the vector: moved in, it is never copied.
    QJ_Values(std::vector<double> values) : QJ_Values(std::make_shared<const std::vector<double>>(std::move(values))) {}
    QJ_Values(std::initializer_list<double> values) : QJ_Values(std::vector<double>(values)) {}
    // Shares the caller's vector, which must not change while a figure holds it (it is const here
    // for that reason); a null pointer is an empty column.
    QJ_Values(std::shared_ptr<const std::vector<double>> shared)
        : owner_(std::move(shared)),
          data_(owner_ != nullptr ? owner_->data() : nullptr),
          size_(owner_ != nullptr ? owner_->size() : 0)
    {
    }

    // Values first to last - 1 (held to the column), sharing this column's storage.
    QJ_Values Slice(std::size_t first, std::size_t last) const
    {
        QJ_Values slice = *this;
        last = std::min(last, size_);
        first = std::min(first, last);
        slice.data_ = data_ + first;
        slice.size_ = last - first;
        return slice;
    }

    std::span<const double> Span() const { return {data_, size_}; }
    operator std::span<const double>() const { return Span(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const double *data() const { return data_; }
    double operator[](std::size_t i) const { return data_[i]; }
    double front() const { return data_[0]; }
    double back() const { return data_[size_ - 1]; }
    const double *begin() const { return data_; }
    const double *end() const { return data_ + size_; }

    // True when every value is a number no smaller than the one before (an empty column rises): a
    // column that rises is searched by value. Known after one look at the stored values, shared by
    // every copy and slice of them.
    bool Rising() const;

    // True when both show the same stored values (not merely equal ones).
    bool SharesWith(const QJ_Values &other) const { return data_ == other.data_ && size_ == other.size_; }
    friend bool operator==(const QJ_Values &a, const QJ_Values &b)
    {
        return a.SharesWith(b) || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // What one look at the stored values found: whether they rise (unknown until asked).
    struct Facts {
        mutable std::atomic<int> rising{-1};
    };

    std::shared_ptr<const std::vector<double>> owner_;
    std::shared_ptr<const Facts> facts_ = std::make_shared<const Facts>();
    const double *data_ = nullptr;
    std::size_t size_ = 0;
};

inline bool QJ_Values::Rising() const
{
    const auto rises = [](const double *first, const double *last) {
        for (const double *value = first; value != last; ++value) {
            if (std::isnan(*value) || (value != first && *value < value[-1])) {
                return false;
            }
        }
        return true;
    };
    const int known = facts_->rising.load(std::memory_order_relaxed);
    if (known == 1) {
        return true;
    }
    if (owner_ == nullptr || data_ != owner_->data() || size_ != owner_->size()) {
        // A slice of values that do not rise as a whole may rise on its own.
        return rises(begin(), end());
    }
    if (known == 0) {
        return false;
    }
    const bool rising = rises(begin(), end());
    facts_->rising.store(rising ? 1 : 0, std::memory_order_relaxed);
    return rising;
}
