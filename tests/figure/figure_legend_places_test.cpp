// The legend's places along each told place's route: Best keeps the data clear (a free corner, else
// outside right, else below), a told outside side that has no room moves to the inside corner
// covering the least data, a told corner stays or is left out, and a legend left out says so.
#include <gtest/gtest.h>

#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

enum class Data { Grid, Diagonal };

struct RouteCase {
    const char *name;
    QJ_LegendPlace told;
    Data data;
    int width;
    int height;
    QJ_LegendPlace expected;
};

// Points at every tenth of the range each way (every corner covers some), or along the rising
// diagonal (the upper left and lower right corners are free).
void AddData(QJ_Figure &figure, Data data)
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            if (data == Data::Grid || i == j) {
                x.push_back(i);
                y.push_back(j);
            }
        }
    }
    figure.AddSeries("s", x, y, QJ_SeriesKind::Points);
}

TEST(FigureLegendPlaces, EachToldPlaceFallsBackAlongItsRoute)
{
    const std::vector<RouteCase> cases = {
        {"best, every corner covered: outside right", QJ_LegendPlace::Best, Data::Grid, 400, 400,
         QJ_LegendPlace::OutsideRight},
        {"best, too narrow for outside right: below", QJ_LegendPlace::Best, Data::Grid, 160, 160,
         QJ_LegendPlace::OutsideBottom},
        {"best, no room anywhere: left out", QJ_LegendPlace::Best, Data::Grid, 160, 90, QJ_LegendPlace::None},
        {"outside right with room", QJ_LegendPlace::OutsideRight, Data::Grid, 400, 400, QJ_LegendPlace::OutsideRight},
        {"outside bottom too low: the corner covering the least", QJ_LegendPlace::OutsideBottom, Data::Diagonal, 260,
         90, QJ_LegendPlace::UpperLeft},
        {"a corner with room", QJ_LegendPlace::UpperLeft, Data::Grid, 180, 100, QJ_LegendPlace::UpperLeft},
        {"a corner without room: left out", QJ_LegendPlace::UpperLeft, Data::Grid, 100, 90, QJ_LegendPlace::None},
    };
    for (const RouteCase &one : cases) {
        SCOPED_TRACE(one.name);
        QJ_Figure figure(one.width, one.height);
        figure.SetLegend(one.told);
        AddData(figure, one.data);
        QJ_RecordingDevice device;
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.layout.legendPlace, one.expected);
        EXPECT_EQ(result.layout.dropped.legend, one.expected == QJ_LegendPlace::None);
        if (one.expected != QJ_LegendPlace::None) {
            EXPECT_TRUE(QJ_Rect(0, 0, one.width, one.height).Contains(result.layout.legend));
            EXPECT_FALSE(result.layout.dropped.tickLabels);
        }
    }
}

}  // namespace
