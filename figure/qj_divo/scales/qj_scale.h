// Axis scales of the figure layer: which range an axis shows, where its ticks go and what their
// labels say, chosen from the axis length and the measured size of the labels.
//
// FIGURE_USE: ask once per axis and draw from the answer.
//   QJ_ScaleResult r = QJ_ChooseTicks({QJ_ScaleKind::Linear, xMin, xMax, plotWidthPx}, measure);
//   if (!r.ok) { report r.error; }
//   const QJ_AxisTicks &t = r.ticks;
//   px(v) = axisStart + QJ_ScaleFraction(kind, t.viewMin, t.viewMax, v) * lengthPx  (NaN: a gap)
//   for each t.major: tick mark and grid line at px(value), label centred on it (on a horizontal
//     axis turned a quarter turn when t.labelsTurned); an empty label draws no text.
//   for each t.minor: a shorter tick mark at px(value).
//   t.offsetLabel, when not empty, once at the axis' far end (right end / top): it completes every
//     label (label × "×10ⁿ", then "+offset"; the year or date of a calendar axis).
// Measure with the font the labels are drawn in; labels then neither overlap nor leave the axis.
// Map data with the returned view, not with the data range: the view has room for the end labels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/scales/qj_label_format.h"
#include "qj_divo/scales/qj_time_zone.h"
#include "qj_divo/support/qj_outcome.h"

// How values map onto an axis.
enum class QJ_ScaleKind {
    Linear,    // numbers, evenly
    Log10,     // positive numbers by their base-10 logarithm; values <= 0 are missing (gaps)
    Category,  // category i (0 to N-1) at the centre of the i-th of N equal slots
    Calendar,  // day numbers of the calendar (qj_calendar.h); the fraction is the time of day
    SymLog,    // numbers of either sign: evenly within ±threshold, by the base-10 logarithm beyond
};

// The threshold of SymLog axes unless a request names another: evenly from -1 to 1.
inline constexpr double QJ_SYMLOG_THRESHOLD = 1;

// Where value lies on a SymLog axis of threshold t (positive, finite): value / t within ±t, and
// sign(value) × (1 + log10(|value| / t)) beyond, so that the two meet at ±1 and each decade beyond
// the threshold is one unit long. NaN and infinities stay as they are.
double QJ_SymLog(double value, double threshold = QJ_SYMLOG_THRESHOLD);
// The value at a point of a SymLog axis: the inverse of QJ_SymLog.
double QJ_SymLogInverse(double position, double threshold = QJ_SYMLOG_THRESHOLD);

enum class QJ_AxisOrientation { Horizontal, Vertical };

// The longest axis ticks are chosen for, in pixels.
inline constexpr int QJ_LONGEST_AXIS_PX = 100000;

// The size of one label as the device draws it, in pixels.
struct QJ_TextSize {
    int width = 0;
    int height = 0;
};

// Measures one label in the axis' font, as the device will draw it. Called once per distinct text
// within one QJ_ChooseTicks call; negative sizes count as 0.
using QJ_MeasureText = std::function<QJ_TextSize(std::string_view text)>;

// What an axis is asked to show.
struct QJ_ScaleRequest {
    QJ_ScaleKind kind = QJ_ScaleKind::Linear;
    double dataMin = 0;  // the data's range; equal bounds are widened around the value
    double dataMax = 1;
    int lengthPx = 400;  // the axis length in pixels, 1 to QJ_LONGEST_AXIS_PX
    QJ_AxisOrientation orientation = QJ_AxisOrientation::Horizontal;
    std::vector<std::string> categories = {};      // the category texts, Category only
    double symLogThreshold = QJ_SYMLOG_THRESHOLD;  // SymLog only: positive and finite
    QJ_TimeZone timeZone = {};                     // Calendar only: ticks and labels in local time
    // How the labels are written: numbers on Linear and Log10 axes, dates on Calendar axes, none on
    // Category axes (which show their texts).
    QJ_LabelFormat format = {};
};

struct QJ_Tick {
    double value = 0;
    std::string label = {};
};

// The ticks of one axis. Values are in data units (day numbers for Calendar, category indices for
// Category, the numbers themselves for Log10).
struct QJ_AxisTicks {
    double viewMin = 0;  // the range mapped onto the axis length; it covers the data
    double viewMax = 1;
    std::vector<QJ_Tick> major = {};  // labelled ticks in increasing order within [viewMin, viewMax]
    std::vector<double> minor = {};   // unlabelled ticks, increasing, none at a major tick
    std::string offsetLabel = {};     // shown once at the axis end ("×10⁶", "2024"), or empty
    bool labelsTurned = false;        // labels turned a quarter turn to fit (categories)
};

// The result of choosing ticks: ok, or the reason the request cannot be shown.
struct QJ_ScaleResult : QJ_Outcome {
    QJ_AxisTicks ticks = {};
};

// Chooses the view range, the ticks and their labels for the request, measuring candidate labels
// with measure so that labels neither overlap nor leave the axis; each label's box, centred on its
// tick, lies within the axis length and keeps half the text height from its neighbours.
//
// Linear: nice steps (1, 5, 2, 2.5, 4, 3 times a power of ten) scored for simplicity, coverage,
//   density for the length and legibility. Every label has the same decimals; where numbers are
//   very large or small, or share many leading digits, a power of ten or an offset is taken out into
//   offsetLabel. Ranges narrower than 1e-12 of their magnitude (on axes over 33 px, 3e-14 per
//   pixel: mapped in doubles, narrower ones would miss their pixels), or than 1e-300, are widened.
// Log10: the range must be positive (dataMin > 0): values <= 0 have no place on the axis. Decades
//   labelled "1", "10", "100" or, beyond 0.001 to 100000, "10⁶"; every n-th decade when they crowd;
//   minor ticks at 2 to 9 times each decade where there is room. Ranges over fewer than three decade
//   ticks label the multiples that fit (2, 3, 5...), narrower ones get linear-like ticks; ranges
//   narrower than a ratio of 1 + 1e-4 are widened to it. The view starts no lower than the smallest
//   normal double (2.2e-308): subnormal values lie below it.
// SymLog: zero and the decades on both sides (every n-th decade when they crowd; 2 and 5, or 2 to 9,
//   times each where there is room), labelled as numbers; ranges within ±threshold, or within a
//   decade on one side, get the ticks of the linear or logarithmic scale they lie on. Errors: a
//   threshold that is not positive and finite.
// Category: the view is [-0.5, N - 0.5]; dataMin and dataMax are not read. Labels that do not fit
//   upright are turned (labelsTurned, horizontal axes only); where turned ones crowd too, only every
//   n-th category is labelled and the others get minor ticks.
// Calendar: the range must lie within the calendar (day numbers 1 to QJ_LAST_DAY + 1); it is at
//   least two seconds wide (on long axes as wide as a linear range of day numbers must be). Steps of seconds to
//   millennia, the finest whose labels leave 1.5 text heights between them; concise labels ("Jan 2024", "Feb"; "Mar-05"
//   at midnight, "06:00") and the rest of the date in offsetLabel ("2024", "2024-Mar", "2024-Mar-05").
//   Day numbers are UTC; in a time zone (request.timeZone) the ticks fall on the local calendar's
//   boundaries (midnights, months, hours as the clocks show them: a daylight-saving day is 23 or 25
//   hours long) and the labels say local time; a local time that does not occur maps to the instant
//   the clocks jump, and a tick that would repeat an instant is left out.
// Labels in a caller's format (request.format) are measured as written; no power of ten or offset
//   is taken out of them, and a row in which two neighbours read alike is not chosen.
// No axis gets more than 250 labels, however long.
// When no row of labels fits at all (an axis shorter than two short labels), the ticks come without
//   labels (empty texts). Errors: no measurer, a length outside 1 to QJ_LONGEST_AXIS_PX, a bound not
//   finite, dataMin > dataMax, and the kind's own conditions above.
QJ_ScaleResult QJ_ChooseTicks(const QJ_ScaleRequest &request, const QJ_MeasureText &measure);

// Why format cannot write the labels of an axis of kind, or nothing when it can: number formats
// suit Linear and Log10 axes, date patterns Calendar axes, callbacks every kind but Category, which
// takes only the axis' own labels (its texts).
std::optional<std::string> QJ_CheckLabelFormat(QJ_ScaleKind kind, const QJ_LabelFormat &format);

// The narrowest range QJ_ChooseTicks labels as it is asked on an axis of lengthPx pixels (held to 1
// to QJ_LONGEST_AXIS_PX), for a range whose largest magnitude is magnitude (for Calendar, its end):
// narrower ranges are widened to it, since their ticks could not be told apart. A view kept at
// least this narrow keeps ticks the labels tell apart all across it.
// Linear and Category: a width in data units, magnitude x max(1e-12, 3e-14 x lengthPx) and at
//   least 1e-300. Calendar: a width in days, as Linear but at least two seconds (the finest step is
//   one second). Log10: the ratio of the range's ends less one, 1e-4. SymLog: as Linear, and beyond
//   the default threshold at least 1e-4 of the magnitude (positions there are logarithms; a request
//   of another threshold is widened so beyond its own).
double QJ_NarrowestRange(QJ_ScaleKind kind, double magnitude, int lengthPx);

// Where value lies along an axis showing [viewMin, viewMax]: 0 at viewMin, 1 at viewMax, beyond for
// values outside the view. NaN for a value the scale cannot show (not finite; <= 0 on Log10) and for
// a view that is not finite and increasing (or not positive on Log10).
double QJ_ScaleFraction(QJ_ScaleKind kind, double viewMin, double viewMax, double value);

// An ISO 8601 date ("2024-03-05") or date-time ("2024-03-05T14:30", "2024-03-05 14:30:15", an
// optional "Z") as a calendar day number with the time of day as its fraction.
// Also read: fractions of a second ("14:30:15.25", up to nine digits) and offsets from UTC after a
// time ("+01:00", "-0530", "+09"): the time is then converted to UTC ("2024-03-05T01:00+02:00" is
// 23:00 on 2024-03-04). Refused with the reason: anything else, among it other layouts, missing or
// extra digits, dates that do not exist (2023-02-29, 1900-02-29), hours beyond 23, minutes and
// seconds beyond 59, offsets beyond 23:59, year 0000, a time whose UTC lies outside the calendar,
// spaces or text before or after. A text that parses allocates nothing.
struct QJ_IsoDateTime {
    bool ok = false;
    double day = 0;
    bool hasTime = false;
    std::string error = {};  // why the text is not an ISO date, when not ok
};

QJ_IsoDateTime QJ_ParseIsoDateTime(std::string_view text);
