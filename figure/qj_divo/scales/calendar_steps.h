// The steps of a calendar axis, from one second to millennia, and the ticks each step puts on a span
// of day numbers: seconds, minutes and hours from midnight, days of the month (1, 8, 15, 22 for a
// week), months from January, years divisible by the step.
#pragma once

#include <span>
#include <vector>

namespace qj_scales {

enum class TimeUnit { Second, Minute, Hour, Day, Month, Year };

struct CalendarStep {
    TimeUnit unit = TimeUnit::Day;
    int count = 1;
};

// Every step, finest first.
std::span<const CalendarStep> CalendarSteps();

// The length of a step in days, on average for months and years.
double StepDays(CalendarStep step);

// A tick: its day number and its calendar fields.
struct CalendarTick {
    double value = 0;
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The ticks of step within [low, high] (day numbers, clipped to the calendar), in order. False, with
// ticks incomplete, when there would be more than mostTicks.
bool CalendarTicks(CalendarStep step, double low, double high, std::size_t mostTicks, std::vector<CalendarTick> &ticks);

}  // namespace qj_scales
