// Bounded reads and copies of the type and colour lists of markers and connectors.
#include "qj_divo/markers/style_lists.h"

namespace qj_markers {

namespace {

// Room reserved by a new list: one hundred elements before it first grows.
constexpr int kStyleListGrowBy = 100;

}  // namespace

QJ_List *NewStyleList()
{
    return new QJ_List(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, kStyleListGrowBy);
}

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

}  // namespace qj_markers
