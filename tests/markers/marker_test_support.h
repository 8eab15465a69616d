// Shared pieces of the marker and connector tests: a drawing object on a recording device, int
// lists from literals, expected calls.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "support/list_readers.h"
#include "support/same_calls.h"

using Kind = QJ_CallKind;

using qj_test::IntsOf;
using qj_test::SameCalls;

// An int list holding values, in order.
inline QJ_List IntList(std::initializer_list<int> values)
{
    QJ_List list(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 0);
    for (int value : values) {
        list.Add(value);
    }
    return list;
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
