// Turns a fuzzer's input bytes into the arguments of library calls: ints, doubles and texts that
// favour the awkward values (limits, NaN, infinities, denormals), and an invariant check that aborts.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

// Stops the run with a message when an invariant the library promises does not hold; libFuzzer
// then reports the input as a crash.
#define QJ_FUZZ_CHECK(condition)                                                                   \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

class QJ_FuzzInput {
public:
    QJ_FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return position_ >= size_; }

    // The next byte; 0 once the input is used up, so every reader always has a value.
    std::uint8_t Byte() { return Empty() ? 0 : data_[position_++]; }

    bool Bool() { return (Byte() & 1) != 0; }

    // Four bytes as they stand.
    std::int32_t RawInt()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits = (bits << 8) | Byte();
        }
        return static_cast<std::int32_t>(bits);
    }

    // An int from lo to hi inclusive (lo <= hi).
    int IntIn(int lo, int hi)
    {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        const std::uint64_t raw = span <= 256 ? Byte() : static_cast<std::uint32_t>(RawInt());
        return static_cast<int>(lo + static_cast<std::int64_t>(raw % span));
    }

    // Any int, with small values and the limits of the type as likely as raw bit patterns.
    int AnyInt()
    {
        static constexpr std::array<int, 12> limits = {std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::min() + 1,
                                                       -65536,
                                                       -1,
                                                       0,
                                                       1,
                                                       2,
                                                       65535,
                                                       1 << 30,
                                                       std::numeric_limits<int>::max() - 1,
                                                       std::numeric_limits<int>::max(),
                                                       -(1 << 30)};
        switch (Byte() % 4) {
            case 0:
                return static_cast<std::int8_t>(Byte());
            case 1:
                return static_cast<std::int16_t>((Byte() << 8) | Byte());
            case 2:
                return limits[Byte() % limits.size()];
            default:
                return RawInt();
        }
    }

    // Any double: small whole numbers, decimal fractions, day-number sized values, the special
    // values of the type and raw bit patterns (every NaN, infinity and denormal among them).
    double AnyDouble()
    {
        static constexpr double inf = std::numeric_limits<double>::infinity();
        static constexpr std::array<double, 20> specials = {std::numeric_limits<double>::quiet_NaN(),
                                                            -std::numeric_limits<double>::quiet_NaN(),
                                                            inf,
                                                            -inf,
                                                            0.0,
                                                            -0.0,
                                                            std::numeric_limits<double>::denorm_min(),
                                                            -std::numeric_limits<double>::denorm_min(),
                                                            std::numeric_limits<double>::min(),
                                                            std::numeric_limits<double>::max(),
                                                            std::numeric_limits<double>::lowest(),
                                                            1e308,
                                                            -1e308,
                                                            1e-308,
                                                            std::numeric_limits<double>::epsilon(),
                                                            2147483648.0,
                                                            -2147483649.0,
                                                            1e15,
                                                            3652059.0,
                                                            0.5};
        switch (Byte() % 6) {
            case 0:
                return static_cast<std::int16_t>((Byte() << 8) | Byte());
            case 1:
                return static_cast<std::int16_t>((Byte() << 8) | Byte()) *
                       std::pow(10.0, -static_cast<int>(Byte() % 12));
            case 2:
                return specials[Byte() % specials.size()];
            case 3:
                return DayNumber();
            case 4:
                return static_cast<std::int16_t>((Byte() << 8) | Byte()) *
                       std::pow(10.0, static_cast<int>(Byte() % 40));
            default: {
                std::uint64_t bits = 0;
                for (int i = 0; i < 8; ++i) {
                    bits = (bits << 8) | Byte();
                }
                double value;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
        }
    }

    // A double in the span of the calendar's day numbers and a little beyond, with a fraction.
    double DayNumber() { return IntIn(-2, 3652062) + Byte() / 256.0; }

    // Up to maxLength bytes as a text; a zero byte ends it early, as it would any C text.
    std::string Text(std::size_t maxLength)
    {
        const std::size_t length = Byte() % (maxLength + 1);
        std::string text;
        for (std::size_t i = 0; i < length && !Empty(); ++i) {
            const char c = static_cast<char>(Byte());
            if (c == '\0') {
                break;
            }
            text.push_back(c);
        }
        return text;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
