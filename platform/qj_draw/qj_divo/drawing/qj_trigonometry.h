// Integer sine and cosine of whole-degree angles.
#pragma once

#include <cstdint>

// sin and cos return the sine and cosine times this scale, rounded to the nearest int.
inline constexpr int QJ_TRIG_SCALE = 10000;

struct QJ_SineTable;

class QJ_Trigonometry {
public:
    // Owned storage of the drawing library: the sine table.
    QJ_SineTable *table;

    QJ_Trigonometry();
    // Copies get a table of their own (assignment copies the values into the target's table),
    // so no storage is ever released twice.
    QJ_Trigonometry(const QJ_Trigonometry &other);
    QJ_Trigonometry &operator=(const QJ_Trigonometry &other);
    ~QJ_Trigonometry();

    // Drawing library: the sine of angle degrees, scaled (see QJ_TRIG_SCALE). Every int angle is
    // accepted; it is reduced modulo 360, so sin(angle + 360) is sin(angle).
    int sin(int angle);
    // sin(90 - angle), with the angle not brought into a range first; the subtraction wraps.
    int cos(int angle) { return sin(static_cast<int>(90u - static_cast<std::uint32_t>(angle))); }
};
