// Fuzzes the axis scales: any request (kind, bounds, length, orientation, category texts, a label
// format read from any text) with a measurer of arbitrary sizes, and any text read as an ISO
// date-time (offsets from UTC among them). Checks what the headers promise: an answer with a reason
// or ticks in order within a view that covers the data, labels inside the axis and apart from each
// other; parsed dates within the calendar; format texts parsed or refused with a reason, and labels
// of any value of bounded length.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

// Rounding slack of the label checks, in pixels.
constexpr double kSlackPx = 1e-3;

void CheckIsoText(const std::string &text)
{
    const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(text);
    if (!parsed.ok) {
        QJ_FUZZ_CHECK(!parsed.error.empty());
        return;
    }
    QJ_FUZZ_CHECK(parsed.error.empty());
    QJ_FUZZ_CHECK(parsed.day >= QJ_FIRST_DAY && parsed.day < QJ_LAST_DAY + 1.0);
    QJ_FUZZ_CHECK(parsed.hasTime == (text.size() > 10));
    QJ_FUZZ_CHECK(parsed.hasTime || parsed.day == std::floor(parsed.day));
}

// Parses text as a label format; a format that parses writes any value in a text of bounded size.
QJ_LabelFormat CheckFormatText(const std::string &text, QJ_FuzzInput &input)
{
    const QJ_LabelFormatResult parsed = QJ_LabelFormat::Parse(text);
    QJ_FUZZ_CHECK(parsed.ok == parsed.error.empty());
    if (!parsed.ok) return {};
    // The longest number: the 309 digits of the largest double grouped in threes, 17 decimals, the
    // text around it.
    constexpr std::size_t kLongestNumber = 600;
    const double value = input.AnyDouble();
    QJ_FUZZ_CHECK(parsed.format.Format(value).size() <= text.size() + kLongestNumber);
    const std::int64_t count = static_cast<std::int64_t>(input.RawInt()) * input.RawInt();
    const int exponent = input.AnyInt();
    QJ_FUZZ_CHECK(parsed.format.FormatDecimal(count, exponent).size() <= text.size() + kLongestNumber);
    return parsed.format;
}

void CheckTicks(const QJ_ScaleRequest &request, const QJ_MeasureText &measure, const QJ_ScaleResult &result)
{
    if (!result.ok) {
        QJ_FUZZ_CHECK(!result.error.empty());
        return;
    }
    const QJ_AxisTicks &ticks = result.ticks;
    QJ_FUZZ_CHECK(std::isfinite(ticks.viewMin) && std::isfinite(ticks.viewMax) && ticks.viewMin < ticks.viewMax);
    if (request.kind != QJ_ScaleKind::Category) {
        // A log view starts no lower than the smallest normal double.
        const double low = request.kind == QJ_ScaleKind::Log10 ? std::max(request.dataMin, DBL_MIN) : request.dataMin;
        QJ_FUZZ_CHECK(ticks.viewMin <= low && ticks.viewMax >= request.dataMax);
    }
    const double length = request.lengthPx;
    double previousValue = -INFINITY;
    double previousHigh = -INFINITY;
    for (const QJ_Tick &tick : ticks.major) {
        QJ_FUZZ_CHECK(tick.value > previousValue && tick.value >= ticks.viewMin && tick.value <= ticks.viewMax);
        previousValue = tick.value;
        if (tick.label.empty()) continue;
        const QJ_TextSize size = measure(tick.label);
        const bool alongIsWidth = request.orientation == QJ_AxisOrientation::Horizontal && !ticks.labelsTurned;
        const double half = 0.5 * std::max(0, alongIsWidth ? size.width : size.height);
        const double centre = QJ_ScaleFraction(request.kind, ticks.viewMin, ticks.viewMax, tick.value) * length;
        QJ_FUZZ_CHECK(centre - half >= -kSlackPx && centre + half <= length + kSlackPx);
        QJ_FUZZ_CHECK(centre - half >= previousHigh - kSlackPx);
        previousHigh = centre + half;
    }
    double previousMinor = -INFINITY;
    for (const double minor : ticks.minor) {
        QJ_FUZZ_CHECK(minor > previousMinor && minor >= ticks.viewMin && minor <= ticks.viewMax);
        previousMinor = minor;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    CheckIsoText(input.Text(40));
    const QJ_LabelFormat format = CheckFormatText(input.Text(24), input);

    QJ_ScaleRequest request;
    request.kind = static_cast<QJ_ScaleKind>(input.Byte() % 5);
    request.dataMin = input.Bool() ? input.DayNumber() : input.AnyDouble();
    request.dataMax = input.Bool() ? request.dataMin + input.AnyDouble() : input.AnyDouble();
    request.lengthPx = input.Bool() ? input.IntIn(-2, 3000) : input.AnyInt();
    request.orientation = input.Bool() ? QJ_AxisOrientation::Horizontal : QJ_AxisOrientation::Vertical;
    if (request.kind == QJ_ScaleKind::Category) {
        const int count = input.IntIn(0, 60);
        for (int i = 0; i < count; ++i) request.categories.push_back(input.Text(24));
    }
    // Label sizes from the input: a width per byte of the text, possibly negative, and a height.
    if (input.Bool()) request.format = format;
    // A zone from a few with daylight saving, odd offsets and none, or from any text.
    static const char *const kZones[] = {"Europe/Berlin",   "America/New_York",    "Asia/Kolkata",
                                         "Pacific/Chatham", "Australia/Lord_Howe", "UTC"};
    const std::string zoneName = input.Bool() ? std::string(kZones[input.Byte() % std::size(kZones)]) : input.Text(20);
    const QJ_TimeZoneResult zone = QJ_TimeZone::Find(zoneName);
    QJ_FUZZ_CHECK(zone.ok == zone.error.empty());
    if (zone.ok) request.timeZone = zone.zone;
    const int perByte = input.IntIn(-2, 30);
    const int height = input.IntIn(-5, 40);
    const QJ_MeasureText measure = [perByte, height](std::string_view text) {
        return QJ_TextSize{perByte * static_cast<int>(text.size()), height};
    };
    CheckTicks(request, measure, QJ_ChooseTicks(request, measure));
    return 0;
}
