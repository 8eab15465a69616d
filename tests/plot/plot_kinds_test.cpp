// Every chart kind with numeric, date, date-time and category x columns, drawn by the installed
// qj_plot: the series colours appear where the data lie. Series "high" has values only in the first
// half of the rows and series "low" only in the second, so high's pixels lie left of and above low's.
#include <cstdio>

#include "plot_support.h"

namespace {

struct XColumn {
    const char *kind;
    std::string (*value)(int row);
};

std::string NumberX(int row)
{
    return std::to_string(row * 10);
}

std::string DateX(int row)
{
    char text[32];
    std::snprintf(text, sizeof text, "2024-02-%02d", 20 + row);  // across the end of February
    return text;
}

std::string DateTimeX(int row)
{
    char text[32];
    std::snprintf(text, sizeof text, "2024-03-05T%02d:30", 8 + row);
    return text;
}

std::string CategoryX(int row)
{
    const char *names[] = {"north", "south", "east", "west", "up", "down", "left", "right", "in", "out"};
    return names[row];
}

constexpr XColumn kXColumns[] = {
    {"numbers", NumberX}, {"dates", DateX}, {"date-times", DateTimeX}, {"categories", CategoryX}};

// Ten rows: high = 8 or 9 in rows 0 to 4, low = 1 or 2 in rows 5 to 9, gaps elsewhere.
std::string HalfTable(const XColumn &x)
{
    const char *gaps[] = {"", "NA", "-", "NaN", "nan"};
    std::string text = "when,high,low\n";
    for (int row = 0; row < 10; ++row) {
        const std::string high = row < 5 ? std::to_string(8 + row % 2) : gaps[row % 5];
        const std::string low = row >= 5 ? std::to_string(1 + row % 2) : gaps[row % 5];
        text += x.value(row) + "," + high + "," + low + "\n";
    }
    return text;
}

class PlotKinds : public testing::TestWithParam<const char *> {};

TEST_P(PlotKinds, SeriesColoursLieWhereTheirDataLie)
{
    const std::string kind = GetParam();
    const auto directory = QJ_PlotWorkDir("kind-" + kind);
    for (const XColumn &x : kXColumns) {
        SCOPED_TRACE(std::string(x.kind) + " x");
        const auto input = directory / (std::string(x.kind) + ".csv");
        const auto output = directory / (std::string(x.kind) + ".png");
        QJ_WriteText(input, HalfTable(x));
        const QJ_PlotRun run =
            QJ_RunPlot({"-k", kind, "--aliased", "--legend", "none", "--size", "640x480", input, "-o", output});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const QJ_Picture picture = QJ_ReadPng(output);
        ASSERT_EQ(picture.width, 640);
        ASSERT_EQ(picture.height, 480);
        const QJ_ColorSpread high = QJ_FindColor(picture, QJ_PlotSeriesColor(0));
        const QJ_ColorSpread low = QJ_FindColor(picture, QJ_PlotSeriesColor(1));
        ASSERT_GT(high.count, 30);
        ASSERT_GT(low.count, 30);
        EXPECT_LT(high.maxX, low.minX) << "high's data are all left of low's";
        EXPECT_LT(high.meanY + 40, low.meanY) << "high's values lie well above low's";
        // Everything inside the picture, nothing in the outer margin where only texts go.
        EXPECT_GT(high.minX, 20);
        EXPECT_LT(low.maxX, 630);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlotKinds,
                         testing::Values("line", "points", "linepoints", "bars", "stacked", "bars3d", "stacked3d"));

TEST(PlotSeries, SeveralSeriesTakeThePaletteInOrderAndTheLegendShowsThem)
{
    const auto directory = QJ_PlotWorkDir("several");
    const auto input = directory / "three.csv";
    QJ_WriteText(input, "x;a;b;c\n1;10;20;30\n2;11;21;31\n3;12;22;32\n");
    const auto plain = directory / "no-legend.png";
    const auto legend = directory / "legend.png";
    ASSERT_EQ(QJ_RunPlot({"--aliased", "--legend", "none", input, "-o", plain}).status, 0);
    const QJ_PlotRun withLegend = QJ_RunPlot({"--aliased", input, "-o", legend});
    ASSERT_EQ(withLegend.status, 0) << withLegend.err;
    const QJ_Picture without = QJ_ReadPng(plain);
    const QJ_Picture with = QJ_ReadPng(legend);
    double previousY = 1e9;
    for (int series = 0; series < 3; ++series) {
        SCOPED_TRACE(series);
        const QJ_ColorSpread line = QJ_FindColor(without, QJ_PlotSeriesColor(series));
        ASSERT_GT(line.count, 50);
        EXPECT_LT(line.meanY, previousY) << "a, b and c are drawn one above the other in palette order";
        previousY = line.meanY;
        // The legend (shown by default for two or more series) adds a swatch of each colour.
        EXPECT_GT(QJ_FindColor(with, QJ_PlotSeriesColor(series)).count, line.count);
    }
}

}  // namespace

namespace {

TEST(PlotHorizontalKinds, BarsLieAlongTheBottomWithTheirCategoriesUpTheLeft)
{
    for (const char *kind : {"hbars", "hstacked"}) {
        SCOPED_TRACE(kind);
        const auto directory = QJ_PlotWorkDir(std::string("kind-") + kind);
        const auto input = directory / "categories.csv";
        const auto output = directory / "categories.png";
        QJ_WriteText(input, HalfTable(kXColumns[3]));
        const QJ_PlotRun run = QJ_RunPlot(
            {"-k", kind, "--labels", "--aliased", "--legend", "none", "--size", "640x480", input, "-o", output});
        ASSERT_EQ(run.status, 0) << run.err;
        const QJ_Picture picture = QJ_ReadPng(output);
        const QJ_ColorSpread high = QJ_FindColor(picture, QJ_PlotSeriesColor(0));
        const QJ_ColorSpread low = QJ_FindColor(picture, QJ_PlotSeriesColor(1));
        ASSERT_GT(high.count, 30);
        ASSERT_GT(low.count, 30);
        // High's values (8, 9) reach about four times as far right as low's (1, 2); its categories
        // come first, at the bottom of the left axis.
        EXPECT_GT(high.maxX, low.maxX + 200);
        EXPECT_GT(high.meanY, low.meanY + 40);
    }
}

TEST(PlotHorizontalKinds, APieShowsASliceInEachColour)
{
    const auto directory = QJ_PlotWorkDir("kind-pie");
    const auto input = directory / "shares.csv";
    const auto output = directory / "shares.png";
    QJ_WriteText(input, "item,amount,ignored\nRent,3,1\nFood,1,1\n");
    const QJ_PlotRun run = QJ_RunPlot({"-k", "pie", "--aliased", "--size", "400x300", input, "-o", output});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJ_Picture picture = QJ_ReadPng(output);
    const QJ_ColorSpread rent = QJ_FindColor(picture, QJ_PlotSeriesColor(0));
    const QJ_ColorSpread food = QJ_FindColor(picture, QJ_PlotSeriesColor(1));
    // Three quarters and a quarter of the disc, clockwise from 12 o'clock: Rent ends at 9 o'clock,
    // Food fills the upper left quarter.
    ASSERT_GT(food.count, 1000);
    EXPECT_NEAR(static_cast<double>(rent.count) / food.count, 3.0, 0.15);
    EXPECT_LT(food.maxX, rent.maxX);
    EXPECT_LT(food.meanY, rent.meanY);
}

}  // namespace
