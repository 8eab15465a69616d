// Fuzzes the calendar axis: any doubles for the range (day numbers of the calendar's span and
// beyond, NaN, infinities, negative and huge values) and any length, then drawing, copying and
// relabelling on a recording device.
#include <cmath>
#include <cstdint>

#include "axis_checks.h"
#include "fuzz_input.h"
#include "qj_divo/companion/qj_calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    RecordingDrawing drawing(input);
    QJ_Axe axis(&drawing.gdi);

    const int length = input.Bool() ? input.IntIn(-2, 2000) : input.AnyInt();
    const double givenMin = input.Bool() ? input.DayNumber() : input.AnyDouble();
    // Mostly a range of days, months or a few centuries after the first bound, as a chart would
    // have; sometimes any second bound (ranges of thousands of years are slow to draw).
    double givenMax = 0;
    switch (input.Byte() % 8) {
        case 0:
        case 1:
            givenMax = givenMin + input.IntIn(-2, 70);
            givenMax += input.Byte() / 256.0;
            break;
        case 2:
        case 3:
            givenMax = givenMin + input.IntIn(0, 800);
            break;
        case 4:
        case 5:
        case 6:
            givenMax = givenMin + 365.25 * input.IntIn(0, 300);
            break;
        default:
            givenMax = input.Bool() ? input.DayNumber() : input.AnyDouble();
            break;
    }
    double min = givenMin;
    double max = givenMax;
    const int result = axis.SetAxe(length, min, max, input.AnyInt(), LABELS_DATE);

    // Equal or NaN bounds are refused before the length is stored; any other range is stored first
    // and judged by the date labels.
    const bool boundsDiffer = givenMin < givenMax || givenMin > givenMax;
    const bool dated = length > 0 && givenMin < givenMax && givenMin >= 0 && std::isfinite(givenMax);
    if (!dated) {
        QJ_FUZZ_CHECK(result == -1);
    }
    QJ_FUZZ_CHECK(result >= -1 && result <= DATE_LABELS_DAYS);
    if (result == -1) {
        CheckRejectedAxis(axis, length);
        if (length > 0 && boundsDiffer) {
            QJ_FUZZ_CHECK(axis.length == length);
        } else {
            QJ_FUZZ_CHECK(axis.length == 100);
        }
    } else {
        CheckComputedAxis(axis, length);
        QJ_FUZZ_CHECK(std::isfinite(min) && std::isfinite(max) && min <= max);
        // Years and months widen the range to whole units; days and a single day keep it.
        if (result == DATE_LABELS_YEARS || result == DATE_LABELS_MONTHS) {
            QJ_FUZZ_CHECK(min <= givenMin && max >= std::trunc(givenMax));
            QJ_FUZZ_CHECK(min >= QJ_FIRST_DAY && max <= QJ_LAST_DAY);
        } else {
            QJ_FUZZ_CHECK(min == givenMin && max == givenMax);
        }
        if (result == DATE_LABELS_NONE) {
            QJ_FUZZ_CHECK(axis.marks->itemCount == 0 && axis.submarks->itemCount == 0);
        }
    }
    ExerciseAxisObjects(input, drawing.device, axis);
    return 0;
}
