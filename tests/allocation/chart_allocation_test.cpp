// PlotData allocates nothing: counted by the counting allocator.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/recording_device.h"
#include "support/counting_allocator.h"

namespace {

// A marker and a connector that only count, so every allocation during plotting is the chart's.
class CountingMarker : public QJ_Marker {
public:
    explicit CountingMarker(QJ_GDI *drawing, int seriesType) : QJ_Marker(drawing), seriesType_(seriesType)
    {
        markerSize = 6;
    }
    void DrawMarker(loc, int, rect &, QJ_List *) override { ++drawn; }
    void DrawMarker(loc, int, QJ_List *) override { ++drawn; }
    // Gives the same type for every series index, so the chart plots by whichever series type the
    // test's loop is trying.
    int GetSeriesType(int) override { return seriesType_; }
    long drawn = 0;

private:
    int seriesType_;
};

class CountingConnector : public QJ_Connector {
public:
    explicit CountingConnector(QJ_GDI *drawing) : QJ_Connector(drawing) {}
    void DrawConnector(loc, loc, int, QJ_List *) override { ++drawn; }
    long drawn = 0;
};

TEST(ChartAllocation, PlotDataAllocatesNothing)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    constexpr int count = 10000;
    std::vector<double> x(count), y(count);
    for (int i = 0; i < count; ++i) {
        // y repeats -3 to 3 every seven points (i = 6 gives 3, i = 7 gives -3 again), which keeps
        // it inside the scale of -4 to 4 set below.
        x[i] = i;
        y[i] = (i % 7) - 3;
    }
    // One point has no position; it is what the expected counts leave out.
    x[17] = std::numeric_limits<double>::quiet_NaN();
    std::vector<int> offsets(2 * count, 0);

    for (const int seriesType : {SERIES_PLAIN, SERIES_CLUSTERED, SERIES_STACKED}) {
        SCOPED_TRACE(seriesType);
        QJ_Chart chart(&gdi);
        chart.SetDivoClip(0, 0, 799, 599);
        chart.SetDivoScale(0, -4, count, 4);
        // Made anew for each series type, so both counts start from zero.
        auto *marker = new CountingMarker(&gdi, seriesType);
        auto *connector = new CountingConnector(&gdi);
        chart.SetMarker(marker);
        chart.SetConnector(connector);

        // Only PlotData runs inside the counted function; the chart, the vectors and the two
        // counters took their memory before it.
        const long during = qj_test::AllocationsDuring([&] {
                                chart.PlotData(0, x.data(), y.data(), count, offsets.data());
                            }).allocations;

        EXPECT_EQ(during, 0);
        // 10000 points less the NaN one make 9999. The count also shows that plotting ran to the
        // end, so that zero allocations cannot come from an early return.
        EXPECT_EQ(marker->drawn, count - 1);
        EXPECT_EQ(connector->drawn, count - 1);
    }
}

}  // namespace
