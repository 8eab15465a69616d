// What the gallery's pictures share: dates and deterministic example data.
#include "gallery_frame.h"

#include <cstdio>

#include "qj_divo/companion/qj_calendar.h"

int DayNumber(int year, int month, int day)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[QJ_DATE_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%02d-%s-%d", day, months[month - 1], year);
    return DateToInt(text, QJ_DATE_FORMAT_TEXT);
}

double DemoRandom::Uniform()
{
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double DemoRandom::Normal()
{
    // The sum of twelve uniforms, less 6: close enough to normal for example data.
    double sum = 0;
    for (int i = 0; i < 12; ++i) {
        sum += Uniform();
    }
    return sum - 6;
}
