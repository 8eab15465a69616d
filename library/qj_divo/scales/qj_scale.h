// Axis scales of the figure layer: which range an axis shows, where its ticks go and what their
// labels say, chosen from the axis length and the measured size of the labels.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How values map onto an axis.
enum class QJ_ScaleKind {
    Linear,    // numbers, evenly
    Log10,     // positive numbers by their base-10 logarithm; values <= 0 are missing
    Category,  // category i (0 to N-1) at the centre of the i-th of N equal slots
    Calendar,  // day numbers of the calendar; the fraction is the time of day
};

enum class QJ_AxisOrientation { Horizontal, Vertical };

// The size of one label as the device draws it, in pixels.
struct QJ_TextSize {
    int width = 0;
    int height = 0;
};

// Measures one label in the axis' font, as the device will draw it.
using QJ_MeasureText = std::function<QJ_TextSize(std::string_view text)>;

// What an axis is asked to show.
struct QJ_ScaleRequest {
    QJ_ScaleKind kind = QJ_ScaleKind::Linear;
    double dataMin = 0;  // the data's range; equal bounds are widened around the value
    double dataMax = 1;
    int lengthPx = 400;  // the axis length in pixels
    QJ_AxisOrientation orientation = QJ_AxisOrientation::Horizontal;
    std::vector<std::string> categories = {};  // the category texts, Category only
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
    std::vector<double> minor = {};   // unlabelled ticks
    std::string offsetLabel = {};     // shown once at the axis end ("×10⁶", "2024"), or empty
    bool labelsTurned = false;        // labels turned a quarter turn to fit (categories)
};

// The result of choosing ticks: ok, or the reason the request cannot be shown.
struct QJ_ScaleResult {
    bool ok = false;
    std::string error = {};
    QJ_AxisTicks ticks = {};
};

// Chooses the view range, the ticks and their labels for the request, measuring candidate labels
// with measure so that labels neither overlap nor leave the axis.
QJ_ScaleResult QJ_ChooseTicks(const QJ_ScaleRequest &request, const QJ_MeasureText &measure);

// Where value lies along an axis showing [viewMin, viewMax]: 0 at viewMin, 1 at viewMax. NaN for a
// value the scale cannot show (not finite; <= 0 on Log10).
double QJ_ScaleFraction(QJ_ScaleKind kind, double viewMin, double viewMax, double value);

// An ISO 8601 date ("2024-03-05") or date-time ("2024-03-05T14:30", "2024-03-05 14:30:15", an
// optional "Z") as a calendar day number with the time of day as its fraction.
struct QJ_IsoDateTime {
    bool ok = false;
    double day = 0;
    bool hasTime = false;
    std::string error = {};  // why the text is not an ISO date, when not ok
};

QJ_IsoDateTime QJ_ParseIsoDateTime(std::string_view text);
