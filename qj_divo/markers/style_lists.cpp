// Bounded reads and copies of the type and colour lists of markers and connectors.
#include "qj_divo/markers/style_lists.h"

#include "qj_divo/device/device_context.h"

namespace qj_markers {

namespace {

// Room reserved by a new list: one hundred elements before it first grows.
constexpr int kStyleListGrowBy = 100;

}  // namespace

QJ_List *NewStyleList()
{
    return new QJ_List(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, kStyleListGrowBy);
}

// The pointer is taken by reference so that a list created here reaches the caller's own variable.
// Passed by value, the new list would be lost and leaked.
void Append(QJ_List *&list, int value)
{
    if (list == nullptr) {
        list = NewStyleList();
    }
    list->Add(value);
}

QJ_List *CopyOf(const QJ_List *list)
{
    return list != nullptr ? new QJ_List(*list) : nullptr;
}

bool ReadElement(const QJ_List *list, std::int64_t position, int &value)
{
    // The null test has to come first, since the later tests read through the pointer.
    if (list == nullptr || list->intItems == nullptr || position < 0 || position >= list->itemCount) {
        return false;
    }
    value = list->intItems[position];
    return true;
}

int TypeOf(const QJ_List *types, int index)
{
    int type = 0;
    ReadElement(types, index, type);
    return type;
}

bool ReadTriple(const QJ_List *list, int index, int (&values)[3])
{
    // Widened before multiplying: index 800000000 gives 2400000000, which a 32-bit int cannot
    // hold.
    const std::int64_t first = 3 * static_cast<std::int64_t>(index);
    // Read into a local array first, so a triple that breaks off after one or two elements leaves
    // the caller's values as they were.
    int read[3];
    if (!ReadElement(list, first, read[0]) || !ReadElement(list, first + 1, read[1]) ||
        !ReadElement(list, first + 2, read[2])) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        values[i] = read[i];
    }
    return true;
}

int FallbackSeriesColor(int index)
{
    return index % 16;
}

SeriesColors SeriesColorsOf(const QJ_List *colors, int index)
{
    const std::int64_t first = 3 * static_cast<std::int64_t>(index);
    int pen = 0;
    int brush = 0;
    int brushStyle = QJ_BRUSH_SOLID;
    // Pen and brush stand or fall together. With five elements, series 1 finds elements 3 and 4
    // and keeps the solid style for the missing element 5; with four elements, its lone pen is
    // dropped and both colours become 1.
    if (!ReadElement(colors, first, pen) || !ReadElement(colors, first + 1, brush)) {
        const auto fallback = static_cast<unsigned long>(FallbackSeriesColor(index));
        return {fallback, fallback, QJ_BRUSH_SOLID};
    }
    ReadElement(colors, first + 2, brushStyle);
    return {static_cast<unsigned long>(pen), static_cast<unsigned long>(brush), brushStyle};
}

}  // namespace qj_markers
