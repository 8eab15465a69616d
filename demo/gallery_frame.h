// What the gallery's pictures share: dates and deterministic example data.
#pragma once

#include <cstdint>

// The day number of a date, from the calendar of the utility library.
int DayNumber(int year, int month, int day);

// A small deterministic random source, so every run draws the same pictures.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    double Uniform();
    // Roughly normal, mean 0 and standard deviation 1.
    double Normal();

private:
    std::uint64_t state_;
};
