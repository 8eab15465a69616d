// A figure's calendar axis in a time zone, drawn aliased on cairo: the grid lines of a week around
// the clocks' change stand at local midnights, 23 or 25 hours of pixels apart on the day of the
// change and 24 on the others; an unknown zone is answered with the reason and changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_aliased_support.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

constexpr QJ_Color kMajorGrid = QJ_Color::Rgb(222, 222, 222);

double Utc(const char *iso)
{
    return QJ_ParseIsoDateTime(iso).day;
}

struct DstWeek {
    const char *zone;
    const char *change;  // the local date of the change, midnight
    double hours;        // that day's length
};

class FigureTimeZone : public testing::TestWithParam<DstWeek> {};

TEST_P(FigureTimeZone, GridLinesAtLocalMidnightsAreTheirHoursApart)
{
    const DstWeek &c = GetParam();
    QJ_Figure figure(1300, 300);
    ASSERT_FALSE(figure.SetTimeZone(QJ_AxisSide::Bottom, c.zone));
    const QJ_TimeZone &zone = figure.TimeZone(QJ_AxisSide::Bottom);
    EXPECT_EQ(zone.Name(), c.zone);
    const double change = Utc(c.change);
    // Hourly readings from local midnight three days before the change to three days after.
    std::vector<double> x;
    std::vector<double> y;
    for (double local = change - 3; local <= change + 3 + 1e-9; local += 1.0 / 24) {
        x.push_back(zone.ToUtc(local));
        y.push_back(std::sin(local * 6.3));
    }
    figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .SetView(QJ_AxisSide::Bottom, x.front(), x.back())
        .AddSeries("", x, y, QJ_SeriesKind::Line, {.color = QJ_RED});
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const QJ_Rect plot = layout.plot;
    const double pxPerHour = plot.Width() / ((x.back() - x.front()) * 24);
    std::vector<double> midnights;
    for (const QJ_Tick &tick : layout.Axis(QJ_AxisSide::Bottom).ticks.major) {
        const double local = zone.ToLocal(tick.value);
        if (std::fabs(local - std::round(local)) < 1e-9) midnights.push_back(tick.value);
    }
    // The end labels may leave no room for a tick at an end of the view.
    ASSERT_GE(midnights.size(), 5u);
    // The grid columns in a row of the plot where the series is not.
    const int row = plot.top + 2;
    std::vector<int> gridColumns;
    for (int column = plot.left; column < plot.right; ++column) {
        if (drawn.output.PixelAt(column, row) == kMajorGrid.Colorref()) gridColumns.push_back(column);
    }
    int changeDays = 0;
    for (std::size_t i = 0; i < midnights.size(); ++i) {
        const double px = layout.PixelOf(QJ_AxisSide::Bottom, midnights[i]);
        bool drawnThere = false;
        for (const int column : gridColumns) drawnThere = drawnThere || std::fabs(column - px) <= 1;
        EXPECT_TRUE(drawnThere || i == 0 || i + 1 == midnights.size()) << "no grid line at column " << px;
        if (i == 0) continue;
        const bool changeDay = std::round(zone.ToLocal(midnights[i - 1])) == change;
        changeDays += changeDay ? 1 : 0;
        const double hours = changeDay ? c.hours : 24;
        EXPECT_NEAR(px - layout.PixelOf(QJ_AxisSide::Bottom, midnights[i - 1]), hours * pxPerHour, 1e-6);
    }
    EXPECT_EQ(changeDays, 1) << "the day of the change lies between two ticks";
}

INSTANTIATE_TEST_SUITE_P(Changes, FigureTimeZone,
                         testing::Values(DstWeek{"America/New_York", "2024-03-10", 23},
                                         DstWeek{"America/New_York", "2024-11-03", 25},
                                         DstWeek{"Europe/Berlin", "2024-03-31", 23},
                                         DstWeek{"Europe/Berlin", "2024-10-27", 25}));

TEST(FigureTimeZoneNames, AnUnknownZoneIsAnsweredAndChangesNothing)
{
    QJ_Figure figure;
    ASSERT_FALSE(figure.SetTimeZone(QJ_AxisSide::Bottom, "Europe/Berlin"));
    const std::optional<std::string> refused = figure.SetTimeZone(QJ_AxisSide::Bottom, "Europe/Atlantis");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("Europe/Atlantis"), std::string::npos) << *refused;
    EXPECT_EQ(figure.TimeZone(QJ_AxisSide::Bottom).Name(), "Europe/Berlin");
    EXPECT_TRUE(figure.TimeZone(QJ_AxisSide::Left).IsUtc());
}

}  // namespace
