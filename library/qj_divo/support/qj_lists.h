// The lists that axes, markers and connectors own: how they are made, and made where missing.
#pragma once

#include <memory>

#include "qj_divo/companion/qj_list.h"

// Room every list of the chart library reserves: one hundred elements before it first grows.
inline constexpr int QJ_LIST_GROW_STEP = 100;

// A new, empty list of type.
inline std::unique_ptr<QJ_List> QJ_NewList(QJ_LIST_TYPE type)
{
    return std::make_unique<QJ_List>(type, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, QJ_LIST_GROW_STEP);
}

// The list, first created empty of type when it is null.
inline QJ_List &QJ_EnsureList(QJ_List *&list, QJ_LIST_TYPE type)
{
    if (list == nullptr) {
        list = QJ_NewList(type).release();
    }
    return *list;
}
