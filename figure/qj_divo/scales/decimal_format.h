// One number format for every label of an axis. Labels are exact decimals, count × 10^exponent with
// an integer count, written without rounding: every label has the same decimals, and where the
// numbers are very large, very small or share many leading digits, a power of ten or an offset is
// taken out and shown once ("×10⁶", "+1000000"), so that no label needs an exponent of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "qj_divo/scales/qj_label_format.h"

namespace qj_scales {

// Room for any label DecimalFormat writes.
inline constexpr int kLabelCapacity = 48;

struct LabelText {
    char text[kLabelCapacity] = {};
    int size = 0;
    std::string_view View() const { return {text, static_cast<std::size_t>(size)}; }
};

// What the text of a label depends on: the number shown and the power of ten it is written with.
// Labels of different formats with equal keys read alike.
struct LabelKey {
    std::int64_t shown = 0;
    int exponent = 0;
};

// The text of a key: shown × 10^exponent with max(0, -exponent) decimals.
LabelText LabelTextOf(LabelKey key);
// The text of a key in format: LabelTextOf's for the axis' own labels.
std::string LabelTextIn(const QJ_LabelFormat &format, LabelKey key);

// When the power of ten of the largest label is taken out: only where plain labels would be long, or
// whenever it is not 10⁰ (shorter labels for a crowded axis: "0", "10" ×10⁻³ for "0.000", "0.010").
// Never: labels written in a caller's format, which shows every value whole.
enum class PowerOfTen { WhereLong, Always, Never };

class DecimalFormat {
public:
    // The format of the labels firstCount + t * stepCount (t = 0 .. count - 1) times 10^exponent.
    // Counts must lie within ±10^17.
    DecimalFormat(std::int64_t firstCount, std::int64_t stepCount, int count, int exponent,
                  PowerOfTen power = PowerOfTen::WhereLong);
    // The format of the labels counts[i] × 10^exponent, counts increasing.
    DecimalFormat(std::span<const std::int64_t> counts, int exponent);

    // The label of countValue × 10^exponent (the exponent given to the constructor).
    LabelText Label(std::int64_t countValue) const { return LabelTextOf(KeyOf(countValue)); }
    LabelKey KeyOf(std::int64_t countValue) const
    {
        std::int64_t shifted = countValue;
        for (int i = 0; i < shift_; ++i) shifted /= 10;
        return {shifted - offsetCount_, exponent_ - scalePower_};
    }
    // What is shown once at the axis end: "×10⁶", "+1000000", "×10⁻⁶ +1", or empty.
    std::string OffsetLabel() const;
    // 1 for plain decimals, less when a power of ten or an offset has to be read off the axis end.
    double Weight() const;
    bool IsPlain() const { return scalePower_ == 0 && offsetCount_ == 0; }

private:
    void Choose(std::int64_t lowestCount, std::int64_t highestCount, int exponent, PowerOfTen power);

    int shift_ = 0;                 // trailing zeros shared by every count, removed
    int exponent_ = 0;              // of the counts after the shift
    std::int64_t offsetCount_ = 0;  // subtracted from every count
    int scalePower_ = 0;            // labels are shown divided by 10^scalePower_
};

// "10⁶", "10⁻¹²": ten with a superscript exponent, in UTF-8.
std::string PowerOfTenText(int exponent);
// The shortest plain text of count × 10^exponent ("1500", "0.025"), or with a power of ten
// ("1.5×10⁹") when plain would be longer than six digits before or four after the point.
std::string ShortDecimalText(std::int64_t count, int exponent);

}  // namespace qj_scales
