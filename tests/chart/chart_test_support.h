// Test doubles for the chart: a marker and a connector that record what the chart asks of them.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "qj_divo/chart/qj_chart.h"

// One DrawMarker call as the chart made it.
struct MarkerCall {
    loc where;
    int index;
    rect bar;
    QJ_List *pointColors;
    friend bool operator==(const MarkerCall &, const MarkerCall &) = default;
};

inline void PrintTo(const MarkerCall &call, std::ostream *out)
{
    *out << "marker at (" << call.where.x << ", " << call.where.y << ") index " << call.index << " bar ("
         << call.bar.left << ", " << call.bar.top << ", " << call.bar.right << ", " << call.bar.bottom << ") colors "
         << call.pointColors;
}

// One DrawConnector call as the chart made it.
struct ConnectorCall {
    loc from;
    loc to;
    int index;
    QJ_List *pointColors;
    friend bool operator==(const ConnectorCall &, const ConnectorCall &) = default;
};

inline void PrintTo(const ConnectorCall &call, std::ostream *out)
{
    *out << "connector (" << call.from.x << ", " << call.from.y << ") -> (" << call.to.x << ", " << call.to.y
         << ") index " << call.index << " colors " << call.pointColors;
}

// Records every call; reports the series type given for each series index (0 for others) and counts
// its own destruction.
class RecordingMarker : public QJ_Marker {
public:
    RecordingMarker(QJ_GDI *drawing, int size, std::vector<int> seriesTypes = {}, int *destroyed = nullptr)
        : QJ_Marker(drawing), seriesTypes_(std::move(seriesTypes)), destroyed_(destroyed)
    {
        markerSize = size;
    }
    ~RecordingMarker() override
    {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }

    void DrawMarker(loc where, int index, rect &bar, QJ_List *colors) override
    {
        calls.push_back({where, index, bar, colors});
    }
    void DrawMarker(loc, int, QJ_List *) override { ++shortFormCalls; }
    int GetSeriesType(int index) override
    {
        typeQueries.push_back(index);
        return index >= 0 && index < static_cast<int>(seriesTypes_.size()) ? seriesTypes_[index] : SERIES_PLAIN;
    }

    std::vector<MarkerCall> calls;
    std::vector<int> typeQueries;
    int shortFormCalls = 0;

private:
    std::vector<int> seriesTypes_;
    int *destroyed_;
};

class RecordingConnector : public QJ_Connector {
public:
    explicit RecordingConnector(QJ_GDI *drawing, int *destroyed = nullptr)
        : QJ_Connector(drawing), destroyed_(destroyed)
    {
    }
    ~RecordingConnector() override
    {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }

    void DrawConnector(loc from, loc to, int index, QJ_List *colors) override
    {
        calls.push_back({from, to, index, colors});
    }

    std::vector<ConnectorCall> calls;

private:
    int *destroyed_;
};

// The example chart: plot area 100, 50, 499, 349 (400 x 300 pixels), x -10 to 30, y -50 to 100,
// so x = 5 maps to column 250, y = 25 to row 199, the zero column is 200 and the zero row 249.
inline void SetExampleArea(QJ_Chart &chart)
{
    chart.SetDivoClip(100, 50, 499, 349);
    chart.SetDivoScale(-10, -50, 30, 100);
}
