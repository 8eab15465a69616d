// Calendar axes in a time zone: zones found by name or refused with the reason, UTC and local day
// numbers converted both ways, ticks at local midnights so that a daylight-saving day of 23 or 25
// hours takes 23 or 25 hours of pixels, and labels in local time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qj_divo/scales/qj_scale.h"
#include "qj_divo/scales/qj_scale_map.h"
#include "scale_test_support.h"

namespace {

constexpr double kHour = 1.0 / 24;

double Utc(const char *iso)
{
    const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(iso);
    EXPECT_TRUE(parsed.ok) << iso << ": " << parsed.error;
    return parsed.day;
}

QJ_TimeZone Zone(const char *name)
{
    const QJ_TimeZoneResult found = QJ_TimeZone::Find(name);
    EXPECT_TRUE(found.ok) << name << ": " << found.error;
    return found.zone;
}

TEST(TimeZone, ZonesAreFoundByNameAndConvertDayNumbersBothWays)
{
    const QJ_TimeZone berlin = Zone("Europe/Berlin");
    EXPECT_EQ(berlin.Name(), "Europe/Berlin");
    EXPECT_FALSE(berlin.IsUtc());
    EXPECT_EQ(berlin.OffsetAt(Utc("2024-01-15T12:00Z")), 3600);
    EXPECT_EQ(berlin.OffsetAt(Utc("2024-07-15T12:00Z")), 7200);
    EXPECT_EQ(Zone("America/New_York").OffsetAt(Utc("2024-01-15T12:00Z")), -5 * 3600);
    EXPECT_EQ(Zone("Asia/Kolkata").OffsetAt(Utc("2024-01-15T12:00Z")), 19800);
    EXPECT_TRUE(Zone("UTC").IsUtc());
    // Local 2024-03-31 01:30 is 00:30 UTC; 03:30, after the clocks jumped, is 01:30 UTC.
    EXPECT_NEAR(berlin.ToUtc(Utc("2024-03-31T01:30")), Utc("2024-03-31T00:30Z"), 1e-9);
    EXPECT_NEAR(berlin.ToUtc(Utc("2024-03-31T03:30")), Utc("2024-03-31T01:30Z"), 1e-9);
    // 02:30 does not occur that night: the instant the clocks jump.
    EXPECT_NEAR(berlin.ToUtc(Utc("2024-03-31T02:30")), Utc("2024-03-31T01:00Z"), 1e-9);
    // 02:30 on 27 October occurs twice: the first.
    EXPECT_NEAR(berlin.ToUtc(Utc("2024-10-27T02:30")), Utc("2024-10-27T00:30Z"), 1e-9);
    // Local times convert back to the instant they came from, but for the second of the hour that
    // occurs twice, which reads as the first.
    const double repeated = Utc("2024-10-27T01:00Z");
    for (double day = Utc("2024-01-01"); day < Utc("2025-01-01"); day += 0.037) {
        const double back = berlin.ToUtc(berlin.ToLocal(day));
        EXPECT_NEAR(back, day >= repeated && day < repeated + kHour ? day - kHour : day, 1e-9) << day;
    }
    for (const char *bad : {"Mars/Olympus_Mons", "", "Europe/", "../../etc/passwd"}) {
        const QJ_TimeZoneResult refused = QJ_TimeZone::Find(bad);
        EXPECT_FALSE(refused.ok) << bad;
        EXPECT_NE(refused.error.find("no time zone named"), std::string::npos) << refused.error;
    }
    // Far outside the calendar nothing is converted.
    EXPECT_EQ(berlin.ToUtc(1e300), 1e300);
    EXPECT_EQ(berlin.OffsetAt(-1e300), 0);
}

struct DstDay {
    const char *zone;
    const char *date;  // the local date the clocks change
    double hours;      // its length
};

const DstDay kDstDays[] = {
    {"America/New_York", "2024-03-10", 23},
    {"America/New_York", "2024-11-03", 25},
    {"Europe/Berlin", "2024-03-31", 23},
    {"Europe/Berlin", "2024-10-27", 25},
};

TEST(TimeZone, DaysAreTickedAtLocalMidnightsAndTakeTheirHoursOfPixels)
{
    constexpr int kLength = 1200;
    for (const DstDay &c : kDstDays) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date);
        const QJ_TimeZone zone = Zone(c.zone);
        QJ_ScaleRequest request;
        request.kind = QJ_ScaleKind::Calendar;
        request.timeZone = zone;
        // Local midnight two days before the change to local midnight three days after.
        const double day = Utc(c.date);
        request.dataMin = zone.ToUtc(day - 2);
        request.dataMax = zone.ToUtc(day + 3);
        request.lengthPx = kLength;
        const QJ_MeasureText measure = scale_test::FixedWidthMeasure();
        const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
        ASSERT_TRUE(result.ok) << result.error;
        const QJ_AxisTicks &ticks = result.ticks;
        scale_test::ExpectLabelsFit(QJ_ScaleKind::Calendar, ticks, kLength, QJ_AxisOrientation::Horizontal, measure);
        // The midnights among the ticks, local and UTC.
        std::vector<double> midnights;
        for (const QJ_Tick &tick : ticks.major) {
            const double local = zone.ToLocal(tick.value);
            if (std::fabs(local - std::round(local)) < 1e-9) midnights.push_back(tick.value);
        }
        ASSERT_GE(midnights.size(), 5u);
        const double pxPerHour = kLength * kHour / (ticks.viewMax - ticks.viewMin);
        for (std::size_t i = 1; i < midnights.size(); ++i) {
            const double localDay = std::round(zone.ToLocal(midnights[i - 1]));
            const double hours = localDay == day ? c.hours : 24;
            EXPECT_NEAR((midnights[i] - midnights[i - 1]) / kHour, hours, 1e-6) << "after local day " << localDay;
            const double px = scale_test::PixelOf(QJ_ScaleKind::Calendar, ticks, midnights[i], kLength) -
                              scale_test::PixelOf(QJ_ScaleKind::Calendar, ticks, midnights[i - 1], kLength);
            EXPECT_NEAR(px, hours * pxPerHour, 1e-6);
        }
    }
}

TEST(TimeZone, LabelsSayLocalTime)
{
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::Calendar;
    request.timeZone = Zone("Europe/Berlin");
    request.dataMin = Utc("2024-01-15T04:00Z");
    request.dataMax = Utc("2024-01-15T10:00Z");
    request.lengthPx = 600;
    const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(result.ok) << result.error;
    bool sawSix = false;
    for (const QJ_Tick &tick : result.ticks.major) {
        if (tick.label == "06:00") {
            sawSix = true;
            EXPECT_NEAR(tick.value, Utc("2024-01-15T05:00Z"), 1e-9);
        }
    }
    EXPECT_TRUE(sawSix);
    // A pattern writes local time too.
    request.format = QJ_LabelFormat::Parse("%H:%M").format;
    const QJ_ScaleResult patterned = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(patterned.ok) << patterned.error;
    ASSERT_FALSE(patterned.ticks.major.empty());
    for (const QJ_Tick &tick : patterned.ticks.major) {
        EXPECT_EQ(tick.label, request.format.Format(request.timeZone.ToLocal(tick.value)));
    }
}

}  // namespace
