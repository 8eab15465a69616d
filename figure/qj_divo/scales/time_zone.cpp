// Time zones through the system's database (USE_OS_TZDB: /usr/share/zoneinfo).
#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <exception>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/civil_days.h"
#include "qj_divo/scales/qj_time_zone.h"

namespace {

// Day number of 1970-01-01, the epoch of the system clock.
constexpr double kEpochDay = qj_scales::DayNumberOf(1970, 1, 1);

using Seconds = std::chrono::duration<double>;

// Day numbers the zone converts: the calendar's with a day to spare at either end (beyond, the
// seconds would leave the clock's range).
bool Convertible(double day)
{
    return day >= QJ_FIRST_DAY - 2.0 && day <= QJ_LAST_DAY + 3.0;
}

std::chrono::sys_time<Seconds> SysTimeOf(double day)
{
    return std::chrono::sys_time<Seconds>(Seconds((day - kEpochDay) * qj_scales::kSecondsPerDay));
}

}  // namespace

QJ_TimeZoneResult QJ_TimeZone::Find(std::string_view name)
{
    QJ_TimeZoneResult result;
    if (name == "UTC") {
        result.ok = true;
        return result;
    }
    try {
        result.zone.zone_ = date::locate_zone(name);
        result.zone.name_ = std::string(name);
        result.ok = true;
    } catch (const std::exception &) {
        result.error = "no time zone named '" + std::string(name) +
                       "' in /usr/share/zoneinfo (IANA names such as Europe/Berlin, America/New_York or UTC)";
    }
    return result;
}

int QJ_TimeZone::OffsetAt(double utcDay) const
{
    if (zone_ == nullptr || !Convertible(utcDay)) return 0;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(SysTimeOf(utcDay));
    return static_cast<int>(zone_->get_info(seconds).offset.count());
}

double QJ_TimeZone::ToLocal(double utcDay) const
{
    return utcDay + OffsetAt(utcDay) / static_cast<double>(qj_scales::kSecondsPerDay);
}

double QJ_TimeZone::ToUtc(double localDay) const
{
    if (zone_ == nullptr || !Convertible(localDay)) return localDay;
    // The offset is the one in force at the instant named; the local time read as UTC lies within
    // a day of it.
    const auto local = date::local_seconds(
        std::chrono::floor<std::chrono::seconds>(Seconds((localDay - kEpochDay) * qj_scales::kSecondsPerDay)));
    const date::local_info info = zone_->get_info(local);
    double offset = 0;
    switch (info.result) {
        case date::local_info::unique:
        case date::local_info::ambiguous:
            offset = static_cast<double>(info.first.offset.count());
            break;
        case date::local_info::nonexistent:
            // The clocks jump at the end of the first period: the instant of the jump.
            return kEpochDay +
                   static_cast<double>(info.first.end.time_since_epoch().count()) / qj_scales::kSecondsPerDay;
    }
    return localDay - offset / qj_scales::kSecondsPerDay;
}
