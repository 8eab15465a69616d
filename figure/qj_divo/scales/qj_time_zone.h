// A time zone of the system's database by its IANA name ("Europe/Berlin"), a value type: the offset
// from UTC at any instant, and conversions of day numbers between UTC and local time. Calendar
// axes in a zone put their ticks at local midnights (a daylight-saving day is 23 or 25 hours long)
// and label them in local time.
#pragma once

#include <string>
#include <string_view>

namespace date {
class time_zone;
}  // namespace date

struct QJ_TimeZoneResult;

class QJ_TimeZone {
public:
    // UTC.
    QJ_TimeZone() = default;
    // The zone of that name in /usr/share/zoneinfo, or the reason there is none.
    static QJ_TimeZoneResult Find(std::string_view name);

    const std::string &Name() const { return name_; }
    bool IsUtc() const { return zone_ == nullptr; }

    // The offset of local time from UTC, in seconds, at a UTC day number (qj_calendar.h; the
    // fraction is the time of day).
    int OffsetAt(double utcDay) const;
    // A UTC day number as the local day number of the same instant.
    double ToLocal(double utcDay) const;
    // A local day number as the UTC instant it names: of a time that occurs twice (the hour a
    // daylight-saving time ends) the first, and a time that does not occur (skipped when it
    // begins) the instant the clocks jump. Day numbers more than a day outside the calendar stay as
    // they are (offset 0).
    double ToUtc(double localDay) const;

private:
    const date::time_zone *zone_ = nullptr;  // null: UTC
    std::string name_ = "UTC";
};

struct QJ_TimeZoneResult {
    bool ok = false;
    QJ_TimeZone zone = {};
    std::string error = {};
};
