// One chart axis: its length, rounded scale, tick positions, numeric or calendar labels, drawing.
#pragma once

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"

// Axis type codes; also the bits of the mask that selects axes to draw.
inline constexpr int AXIS_BOTTOM = 1;
inline constexpr int AXIS_LEFT = 2;
inline constexpr int AXIS_TOP = 4;
inline constexpr int AXIS_RIGHT = 8;

// Label kinds.
inline constexpr int LABELS_NUMERIC = 0;
inline constexpr int LABELS_DATE = 1;

// The error code stored on rejected arguments.
inline constexpr int ERROR_BAD_RANGE = 8;

// Results of calendar label computation.
inline constexpr int DATE_LABELS_NONE = 0;
inline constexpr int DATE_LABELS_YEARS = 1;
inline constexpr int DATE_LABELS_MONTHS = 2;
inline constexpr int DATE_LABELS_DAYS = 3;

// The most minor ticks FillSubmarkList makes: more than any surface has pixels along an axis, and
// few enough that no tick request can take the time and memory of billions of positions.
inline constexpr int QJ_MAX_SUBMARK_COUNT = 1 << 16;

class QJ_Axe {
public:
    int errorCode;
    QJ_GDI *gdi;
    int initFlag;
    int vertical;
    int side;
    int verticalText;
    int length;
    QJ_List *marks;
    QJ_List *submarks;
    QJ_List *labels;

    // errorCode 0, length 100, empty marks and submarks (int lists) and labels (a string list),
    // initFlag 1; vertical, side and verticalText start at 0.
    explicit QJ_Axe(QJ_GDI *gdi);
    // Copies hold lists of their own, copied element by element (a missing list stays missing);
    // the drawing object is shared, never owned. Assigning an axis to itself changes nothing.
    QJ_Axe(const QJ_Axe &other);
    QJ_Axe &operator=(const QJ_Axe &other);
    ~QJ_Axe();

    // Stores length and computes the marks, minor ticks and labels of labelKind over [min, max],
    // widening min and max in place. Returns -1, sets errorCode to ERROR_BAD_RANGE and changes
    // nothing else when length is 0 or less, or min equals max (NaN bounds count as equal), for
    // every label kind. LABELS_NUMERIC: the same refusal, before the length is stored, when min
    // is above max, a bound is infinite, or the rounded range cannot be drawn (see
    // QJ_RoundOutToTicks: a width beyond the double range, or too narrow for double precision);
    // otherwise CalcLabels, returns 0. LABELS_DATE: stores the length, then returns
    // CalcDateLabels, which refuses a range that is not a calendar range itself (-1,
    // ERROR_BAD_RANGE, the length stored); submarksPerMark is ignored, the date axis choosing its
    // minor ticks from the calendar. Any other kind stores the length only and returns 0,
    // whatever the order of the bounds.
    int SetAxe(int length, double &min, double &max, int submarksPerMark, int labelKind);
    // Stores the three values unchanged; 0 and 1 are the meaningful values of each.
    void SetAxeType(int vertical, int side, int verticalText);
    int GetLength();
    // The rounded tick interval for max - min: decade * 0.05, 0.1, 0.2, 0.5 or 1 as range / decade
    // is below 0.5, 1, 2, 3 or not, where decade = 10^e and e is the base-10 logarithm of the exact
    // range truncated toward zero (0.1 gives 0, 0.01 gives -1, 1000 gives 3). 0 when max - min is
    // not a positive finite number. Reads no field.
    double GetMarkInterval(double min, double max);

    // Widens [min, max] to whole tick intervals, then writes one "%g" label and one position for
    // each tick more than 10 pixels beyond the last labelled one (the first always), appending to
    // labels and replacing marks, and fills the minor ticks with
    // (marks - 1) * submarksPerMark positions (at most QJ_MAX_SUBMARK_COUNT). Does nothing when
    // length is 0 or less, min is not below max, or the rounded range cannot be drawn. A missing
    // list is created.
    void CalcLabels(double &min, double &max, int submarksPerMark);
    // Replaces the minor ticks by count positions: a running sum of length / count from 0,
    // truncated toward zero and kept within the axis. None when count is 0 or less; a count above
    // QJ_MAX_SUBMARK_COUNT makes QJ_MAX_SUBMARK_COUNT positions.
    void FillSubmarkList(int count);

    // Calendar labels over [min, max], day numbers of the calendar (QJ_FIRST_DAY, 1 Jan 0001, to
    // QJ_LAST_DAY, 31 Dec 9999; fractions of a day are cut off). Returns -1, sets errorCode to
    // ERROR_BAD_RANGE and changes nothing else when min is below the first day or NaN, max is NaN
    // or beyond the last day, or min is above max. Otherwise creates missing lists, replaces the
    // minor ticks, appends marks and labels (an axis is set up once), and by the span:
    // - bounds two or more years apart: min and max widen to 1 Jan and 31 Dec of their years; every
    //   year is equally wide, labelled with its number where divisible by the year step; minor ticks
    //   every few months. Returns DATE_LABELS_YEARS.
    // - else two or more months apart: min and max widen to the first and last day of their months;
    //   positions proportional to days; a label on every few month starts ("Jan" style, the year
    //   where the year changes); minor ticks every few days from each month start, or at the month
    //   starts. Returns DATE_LABELS_MONTHS.
    // - else more than one day: the range stays; labels on the days of the month divisible by the
    //   day step (the month added where it changes); one minor tick per day. DATE_LABELS_DAYS.
    // - else (within one day): no labels or marks, no minor ticks. DATE_LABELS_NONE.
    // Each step is the first of its candidates that keeps labels or ticks more than a threshold of
    // pixels apart on length (ChooseDateStep, date_steps.h), 1 when none does.
    // The date axis chooses its own minor ticks: SetAxe's submarksPerMark does not reach it.
    int CalcDateLabels(double &min, double &max);

    // Drawing. A position p along the axis is (origin.x + p, origin.y) on a horizontal axis and
    // (origin.x, origin.y - p) on a vertical one. Coordinates are computed in 64 bits and clamped
    // to the int range, so extreme origins, positions and tick sizes stay defined. An axis without
    // a drawing object draws nothing.

    // The point of mark index; the origin itself for an index outside the marks.
    loc GetLabelPos(loc origin, int index);
    // The axis line, then a stroke tickSize pixels to each side of the line at every mark and one
    // of tickSize / 2 at every minor tick, all in palette colour axisColor (set once before the
    // line and once more before the ticks).
    void ShowAxe(loc origin, int axisColor, int penWidth, int tickSize);
    // The label texts, centred on their ticks and gap pixels clear of the line on the side and in
    // the direction the axis type gives, in the pen and brush already set. For placement only
    // vertical 1 counts as a vertical axis, and the far side (above, right) is side 1 on a
    // horizontal axis and any nonzero side on a vertical one. Draws label i for each
    // mark i that has a text: a label list shorter than the marks, a missing list or a missing
    // text draws only the texts that exist. Stops at the first mark beyond the axis end. With
    // textScaled nonzero the measured width of "o" is divided by the drawing object's
    // textScaleDivisor; a divisor of 0 leaves the width unchanged.
    void ShowLabels(loc origin, int gap, int textScaled);
    // ShowAxe, then the pen and solid brush of palette colour labelColor, then ShowLabels with
    // tickSize as the gap.
    void DrawAxe(loc origin, int axisColor, int labelColor, int penWidth, int tickSize, int textScaled);
    // Replaces the label texts by newLabels, a string list allocated with new, which the axis owns
    // from then on; marks and minor ticks stay. The list the axis already holds is kept as it is.
    // Null leaves the axis with an empty label list of its own.
    void SetLabels(QJ_List *newLabels);
};
