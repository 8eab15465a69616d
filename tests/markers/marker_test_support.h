// Shared pieces of the marker and connector tests: a drawing object on a recording device, int
// lists from literals, and comparison of recorded calls with a readable diff.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"

using Kind = QJ_CallKind;

inline ::testing::AssertionResult SameCalls(const std::vector<QJ_Call> &actual, const std::vector<QJ_Call> &expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "recorded:\n"
                                         << QJ_FormatCalls(actual) << "expected:\n"
                                         << QJ_FormatCalls(expected);
}

// An int list holding values, in order.
inline QJ_List IntList(std::initializer_list<int> values)
{
    QJ_List list(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 0);
    for (int value : values) {
        list.Add(value);
    }
    return list;
}

inline std::vector<int> Elements(const QJ_List &list)
{
    return std::vector<int>(list.intItems, list.intItems + list.itemCount);
}

// A Polygon or Polyline call through the given points.
inline QJ_Call PointsCall(QJ_CallKind kind, std::initializer_list<loc> points)
{
    QJ_Call call{kind};
    for (const loc &point : points) {
        call.ints.push_back(point.x);
        call.ints.push_back(point.y);
    }
    return call;
}

inline QJ_Call PolygonCall(std::initializer_list<loc> points)
{
    return PointsCall(QJ_CallKind::Polygon, points);
}

inline QJ_Call PolylineCall(std::initializer_list<loc> points)
{
    return PointsCall(QJ_CallKind::Polyline, points);
}

// The expected calls: the given pen and brush, then the calls of the figure.
inline std::vector<QJ_Call> WithColors(QJ_Call pen, QJ_Call brush, const std::vector<QJ_Call> &figure)
{
    std::vector<QJ_Call> calls{pen, brush};
    calls.insert(calls.end(), figure.begin(), figure.end());
    return calls;
}

// A drawing object on a recording device.
struct RecordingBench {
    QJ_RecordingDevice device;
    QJ_GDI gdi{&device};
};
