// Concise labels for calendar ticks: each label names only the finest field the step changes
// ("Mar", "05", "14:30", "14:30:15"); where a coarser field turns over, the label names it instead
// ("Jan 2024" on a month axis, "Feb" among days, "Mar-05" at midnight among hours); the rest of the
// date is said once, in the offset label at the axis end ("2024", "2024-Mar", "2024-Mar-05").
#pragma once

#include <span>
#include <string>
#include <vector>

#include "qj_divo/scales/calendar_steps.h"

namespace qj_scales {

struct ConciseLabels {
    std::vector<std::string> labels;  // one per tick
    std::string offsetLabel;
};

ConciseLabels LabelCalendarTicks(TimeUnit unit, std::span<const CalendarTick> ticks);

}  // namespace qj_scales
