// Drawing markers, 3-D bars and connectors allocates no memory: counted by the counting allocator.
#include <gtest/gtest.h>

#include "qj_divo/device/null_device.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/qj_marker.h"
#include "support/counting_allocator.h"

namespace {

// The number of allocations made while draw runs.
template <typename Draw>
long AllocationsDuring(Draw draw)
{
    return qj_test::AllocationsDuring(draw).allocations;
}

// A marker with one series of every type 0 to 19 and a colour triple for each.
void FillEveryType(QJ_StandardMarker &marker)
{
    marker.SetMarkerSize(40);
    for (int type = 0; type <= 19; ++type) {
        marker.SetMarkerType(type);
        marker.SetColor(0x0000FF, 0x00FF00, 1);
    }
}

void DrawEverything(QJ_StandardMarker &marker, QJ_StandardConnector &connector, QJ_List &pointColors)
{
    const rect bars[] = {{1, 1, 1, 700}, {-1, 1, 1, 700}, {-1, 0, 0, 700}, {0, 0, 0, 0}};
    for (int index = -1; index <= 21; ++index) {
        for (const rect &record : bars) {
            rect bar = record;
            marker.DrawMarker({100, 200}, index, bar, nullptr);
            marker.DrawMarker({100, 200}, index, bar, &pointColors);
        }
        marker.DrawMarker({100, 200}, index, nullptr);
        connector.DrawConnector({1, 2}, {3, 4}, index, nullptr);
        connector.DrawConnector({1, 2}, {3, 4}, index, &pointColors);
    }
    marker.Bar3d(100, 200, 140, 500, 20, 1, 1);
}

TEST(MarkerAllocation, DrawingAllocatesNothing)
{
    QJ_NullDevice device;
    QJ_GDI gdi(&device);
    QJ_StandardMarker marker(&gdi);
    FillEveryType(marker);
    QJ_StandardConnector connector(&gdi, 2);
    connector.SetConnectorType(CONNECTOR_LINE);
    connector.SetColor(1, 2, 3);
    QJ_List pointColors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 0);
    for (int value = 0; value < 30; ++value) {
        pointColors.Add(value * 8);
    }
    for (int fill : {0, 1}) {
        gdi.SetFill(fill);
        EXPECT_EQ(AllocationsDuring([&] { DrawEverything(marker, connector, pointColors); }), 0) << "fill " << fill;
    }
}

// The counter does see allocations: the recording device stores every call it records.
TEST(MarkerAllocation, CounterSeesTheRecordingDeviceAllocate)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_StandardMarker marker(&gdi);
    FillEveryType(marker);
    EXPECT_GT(AllocationsDuring([&] { marker.DrawMarker({100, 200}, MARKER_SQUARE, nullptr); }), 0);
}

}  // namespace
