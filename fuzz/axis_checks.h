// What the axis fuzz targets share: the invariants of a computed axis, and drawing, copying and
// relabelling an axis with arguments taken from the input.
#pragma once

#include <memory>

#include "fuzz_input.h"
#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/companion/qj_list.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"

// A new axis that rejected its arguments keeps its empty lists, and its length unless the length
// was stored before the calendar refused the range.
inline void CheckRejectedAxis(const QJ_Axe &axis, int givenLength)
{
    QJ_FUZZ_CHECK(axis.errorCode == ERROR_BAD_RANGE);
    QJ_FUZZ_CHECK(axis.length == 100 || axis.length == givenLength);
    QJ_FUZZ_CHECK(axis.marks->itemCount == 0 && axis.submarks->itemCount == 0 && axis.labels->itemCount == 0);
}

// A computed axis: one label per mark, marks and minor ticks never decreasing (crowded calendar
// labels may share a pixel), all within the axis.
inline void CheckComputedAxis(const QJ_Axe &axis, int length)
{
    QJ_FUZZ_CHECK(axis.length == length);
    QJ_FUZZ_CHECK(axis.labels->itemCount == axis.marks->itemCount);
    for (int i = 0; i < axis.marks->itemCount; ++i) {
        const int position = axis.marks->intItems[i];
        QJ_FUZZ_CHECK(position >= 0 && position <= length);
        QJ_FUZZ_CHECK(i == 0 || position >= axis.marks->intItems[i - 1]);
        QJ_FUZZ_CHECK(axis.labels->stringItems[i] != nullptr);
    }
    for (int i = 0; i < axis.submarks->itemCount; ++i) {
        const int position = axis.submarks->intItems[i];
        QJ_FUZZ_CHECK(position >= 0 && position <= length);
        QJ_FUZZ_CHECK(i == 0 || position >= axis.submarks->intItems[i - 1]);
    }
}

// Two axes with the same lists held in storage of their own.
inline void CheckSameContent(const QJ_Axe &copy, const QJ_Axe &source)
{
    QJ_FUZZ_CHECK(copy.length == source.length && copy.errorCode == source.errorCode);
    const QJ_List *copied[] = {copy.marks, copy.submarks, copy.labels};
    const QJ_List *original[] = {source.marks, source.submarks, source.labels};
    for (int k = 0; k < 3; ++k) {
        QJ_FUZZ_CHECK(copied[k] != original[k] && copied[k]->itemCount == original[k]->itemCount);
    }
    for (int i = 0; i < copy.marks->itemCount; ++i) {
        QJ_FUZZ_CHECK(copy.marks->intItems[i] == source.marks->intItems[i]);
    }
}

// Sets the axis type and draws the axis with arguments from the input: any origin, colours, pen
// width, tick size and text scaling. A label is written only at a mark.
inline void DrawAxisFromInput(QJ_FuzzInput &input, QJ_Axe &axis, QJ_RecordingDevice *recorder)
{
    if (recorder != nullptr) {
        recorder->Clear();
    }
    // Braced lists read their values in order, whatever the compiler.
    const int type[] = {input.IntIn(-1, 2), input.IntIn(-1, 2), input.IntIn(-1, 2)};
    axis.SetAxeType(type[0], type[1], type[2]);
    const loc origin{input.Bool() ? input.IntIn(-100, 1000) : input.AnyInt(),
                     input.Bool() ? input.IntIn(-100, 1000) : input.AnyInt()};
    const int a[] = {input.AnyInt(), input.AnyInt(), input.IntIn(-2, 8),
                     input.Bool() ? input.IntIn(-10, 10) : input.AnyInt(), input.IntIn(-1, 2)};
    axis.DrawAxe(origin, a[0], a[1], a[2], a[3], a[4]);
    if (recorder != nullptr) {
        QJ_FUZZ_CHECK(recorder->CallsOf(QJ_CallKind::TextOut).size() <=
                      static_cast<std::size_t>(axis.marks->itemCount));
    }
    for (int k = 0; k < 3; ++k) {
        const int index = input.Bool() ? input.IntIn(-1, 14) : input.AnyInt();
        const loc position = axis.GetLabelPos(origin, index);
        if (index < 0 || index >= axis.marks->itemCount) {
            QJ_FUZZ_CHECK(position.x == origin.x && position.y == origin.y);
        }
    }
}

// Copies and relabels the axis, and builds and draws a set of axes, all from the input. The axis
// itself is drawn on the recording device; copies and sets draw on a device that draws nothing
// (recording every stroke of them would only slow the search).
inline void ExerciseAxisObjects(QJ_FuzzInput &input, QJ_RecordingDevice &recorder, QJ_Axe &axis)
{
    QJ_NullDevice nothing;
    QJ_GDI quiet(&nothing);
    {
        QJ_Axe copy(axis);
        CheckSameContent(copy, axis);
        QJ_Axe assigned(&quiet);
        assigned = axis;
        CheckSameContent(assigned, axis);
        QJ_Axe &alias = assigned;
        assigned = alias;
        CheckSameContent(assigned, axis);
        copy.gdi = &quiet;
        DrawAxisFromInput(input, copy, nullptr);
    }
    // Labels from the application, as many as it likes (fewer than the marks, or none at all).
    if (input.Bool()) {
        auto *labels = new QJ_List(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
        for (int count = input.IntIn(0, 16); count > 0; --count) {
            labels->Add(input.Text(12).c_str());
        }
        axis.SetLabels(labels);
    } else if (input.Bool()) {
        axis.SetLabels(nullptr);
    }
    // Axes of tens of thousands of ticks (calendar years, huge tick requests) draw on the quiet
    // device too: the same drawing code, without recording every stroke.
    const bool recordable = axis.marks->itemCount + axis.submarks->itemCount <= 4096;
    if (!recordable) {
        axis.gdi = &quiet;
    }
    DrawAxisFromInput(input, axis, recordable ? &recorder : nullptr);

    QJ_Axes set(&quiet);
    for (int count = input.IntIn(0, 6); count > 0; --count) {
        double min = input.AnyDouble();
        double max = input.AnyDouble();
        const int type = input.Bool() ? 1 << input.IntIn(0, 3) : input.AnyInt();
        const int a[] = {input.Bool() ? input.IntIn(-2, 800) : input.AnyInt(),
                         input.Byte() % 4 != 0 ? input.IntIn(-1, 5) : input.AnyInt(), input.IntIn(-1, 2),
                         input.IntIn(-1, 2)};
        set.SetAxe(type, a[0], min, max, a[1], a[2], a[3]);
    }
    const QJ_Axes copy(set);
    QJ_Axes assigned(&quiet);
    assigned = copy;
    const loc origin{input.AnyInt(), input.AnyInt()};
    const int a[] = {input.AnyInt(), input.AnyInt(), input.AnyInt(), input.IntIn(-2, 8),
                     input.AnyInt(), input.AnyInt(), input.AnyInt(), input.IntIn(-1, 2)};
    assigned.DrawAxes(origin, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

// A drawing object on a recording device whose text metrics come from the input.
struct RecordingDrawing {
    explicit RecordingDrawing(QJ_FuzzInput &input) : device{input.IntIn(-2, 40), input.IntIn(-2, 20)}, gdi(&device)
    {
        gdi.SetTextScaleDivisor(input.IntIn(-1, 4));
    }
    QJ_RecordingDevice device;
    QJ_GDI gdi;
};
