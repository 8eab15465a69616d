// The status line's coordinate texts: digits as fine as a pixel, dates and times, category names.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "qj_divo/view/qj_coordinate_text.h"

namespace {

TEST(CoordinateText, NumbersCarryTheDigitsOnePixelResolves)
{
    struct Case {
        QJ_ViewRange view;
        double value;
        const char *text;
    };
    // 1000 pixels along each axis.
    const Case cases[] = {
        {{0, 100}, 12.3456, "12.3"},          // 0.1 per pixel
        {{0, 1}, 0.123456, "0.123"},          // 0.001 per pixel
        {{0, 1e6}, 123456.7, "123457"},       // 1000 per pixel: no decimals
        {{0, 1}, -1e-9, "0.000"},             // rounds to zero: no sign
        {{1e20, 2e20}, 1.5e20, "1.500e+20"},  // beyond fixed notation
        {{0, 1e-9}, 5.5e-10, "5.50e-10"},     // finer than fixed notation shows
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Linear, c.view, 1000}, c.value), c.text) << c.value;
    }
}

TEST(CoordinateText, LogAxesResolveRelativeToTheValue)
{
    const QJ_AxisReading axis = {QJ_ScaleKind::Log10, {1, 1e4}, 400};
    // 0.01 decade per pixel: about 2.3 % of the value.
    EXPECT_EQ(QJ_CoordinateText(axis, 2.345), "2.35");
    EXPECT_EQ(QJ_CoordinateText(axis, 2345.6), "2346");
    EXPECT_EQ(QJ_CoordinateText(axis, 0), "");
    EXPECT_EQ(QJ_CoordinateText(axis, -3), "");
}

TEST(CoordinateText, CalendarDaysShowDatesAndTimesAsFineAsAPixel)
{
    constexpr double day = 738950;  // 2024-03-05
    const double afternoon = day + (14 * 60 + 30) / 1440.0 + 15 / 86400.0;
    EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Calendar, {day - 500, day + 500}, 500}, afternoon), "2024-03-05");
    EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Calendar, {day, day + 1}, 500}, afternoon), "2024-03-05 14:30");
    EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Calendar, {day, day + 0.01}, 500}, afternoon), "2024-03-05 14:30:15");
    EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Calendar, {719163, 719164}, 100}, 719163), "1970-01-01 00:00");
    // Outside the calendar's years: the number.
    EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Calendar, {-10, 0}, 10}, -5), "-5");
}

TEST(CoordinateText, CategoriesShowTheNearestName)
{
    const std::vector<std::string> names = {"north", "south", "east"};
    const QJ_AxisReading axis = {QJ_ScaleKind::Category, {-0.5, 2.5}, 300, names};
    EXPECT_EQ(QJ_CoordinateText(axis, 0.4), "north");
    EXPECT_EQ(QJ_CoordinateText(axis, 1.6), "east");
    EXPECT_EQ(QJ_CoordinateText(axis, 3.2), "3.20");
}

TEST(CoordinateText, ValuesThatAreNotFiniteHaveNoText)
{
    const QJ_AxisReading axis = {QJ_ScaleKind::Linear, {0, 1}, 100};
    EXPECT_EQ(QJ_CoordinateText(axis, std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(QJ_CoordinateText(axis, std::numeric_limits<double>::infinity()), "");
    // A degenerate axis still gives a number.
    EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Linear, {1, 1}, 0}, 1), "1");
}

}  // namespace
