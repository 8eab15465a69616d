// Fuzzes the numeric axis: any doubles for the range (NaN, infinities, denormals, the limits of the
// type), any length and minor tick count, then drawing, copying and relabelling on a recording device.
#include <cmath>
#include <cstdint>

#include "axis_checks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    RecordingDrawing drawing(input);
    QJ_Axe axis(&drawing.gdi);

    const int length = input.Bool() ? input.IntIn(-2, 2000) : input.AnyInt();
    const double givenMin = input.AnyDouble();
    const double givenMax = input.AnyDouble();
    // Huge tick requests now and then: each draws tens of thousands of recorded ticks.
    const int submarksPerMark = input.Byte() % 4 != 0 ? input.IntIn(-2, 10) : input.AnyInt();
    const int labelKind = input.Byte() % 8 == 0 ? input.AnyInt() : LABELS_NUMERIC;
    double min = givenMin;
    double max = givenMax;
    axis.GetMarkInterval(givenMin, givenMax);
    const int result = axis.SetAxe(length, min, max, submarksPerMark, labelKind);

    // Every kind refuses equal or NaN bounds before the length is stored; numeric labels refuse a
    // range that is not finite and increasing too; other label kinds store the length first (date
    // labels then judge the range themselves).
    const bool boundsDiffer = givenMin < givenMax || givenMin > givenMax;
    const bool drawable = givenMin < givenMax && std::isfinite(givenMin) && std::isfinite(givenMax);
    const bool refusedFirst = length <= 0 || !boundsDiffer || (labelKind == LABELS_NUMERIC && !drawable);
    if (refusedFirst) {
        QJ_FUZZ_CHECK(result == -1);
    }
    if (result == -1) {
        CheckRejectedAxis(axis, length);
        if (refusedFirst || labelKind == LABELS_NUMERIC) {
            QJ_FUZZ_CHECK(axis.length == 100);
        } else {
            QJ_FUZZ_CHECK(axis.length == length);
        }
        QJ_FUZZ_CHECK(std::memcmp(&min, &givenMin, sizeof min) == 0 && std::memcmp(&max, &givenMax, sizeof max) == 0);
    } else if (labelKind == LABELS_NUMERIC) {
        QJ_FUZZ_CHECK(result == 0);
        CheckComputedAxis(axis, length);
        // The rounded range holds the given one (up to a billionth of its width, what rounding to
        // whole intervals can lose when a bound is far below one interval), labelled at up to 13 ticks,
        // the first at 0.
        QJ_FUZZ_CHECK(std::isfinite(min) && std::isfinite(max) && min < max);
        const double slack = (max - min) * 1e-9;
        QJ_FUZZ_CHECK(givenMin - min >= -slack && max - givenMax >= -slack);
        QJ_FUZZ_CHECK(axis.marks->itemCount >= 1 && axis.marks->itemCount <= 13);
        QJ_FUZZ_CHECK(axis.marks->intItems[0] == 0);
        for (int i = 1; i < axis.marks->itemCount; ++i) {
            QJ_FUZZ_CHECK(axis.marks->intItems[i] - axis.marks->intItems[i - 1] > 10);
        }
    } else if (labelKind != LABELS_DATE) {
        QJ_FUZZ_CHECK(result == 0 && axis.length == length && axis.marks->itemCount == 0);
    }

    if (input.Bool()) {
        axis.FillSubmarkList(input.Bool() ? input.IntIn(-2, 3000) : input.AnyInt());
        CheckComputedAxis(axis, axis.length);
    }
    ExerciseAxisObjects(input, drawing.device, axis);
    return 0;
}
