// qj_plot's panels: --facet makes one panel per value of a column in order of first appearance,
// titled by it, near-square unless --columns says, sharing x and y unless --free-y; --panels one
// per y column in its own colour. Checked on the grid qj_plot builds and on the installed program's
// pictures.
#include "plot_panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_support.h"

namespace {

// Three values per station of stations in an order no sort gives: "north" first.
std::string Stations(int count)
{
    std::string table = "station,day,rain,sun\n";
    for (int day = 0; day < 3; ++day) {
        for (int s = count - 1; s >= 0; --s) {
            table += "st" + std::to_string(s) + "," + std::to_string(day) + "," + std::to_string(s * 10 + day) + "," +
                     std::to_string(day) + "\n";
        }
    }
    return table;
}

QJ_PlotOptions FacetOptions(const std::filesystem::path &input)
{
    QJ_PlotOptions options;
    options.input = input.string();
    options.facet = "station";
    options.x = "day";
    return options;
}

TEST(PlotPanels, FacetsInOrderOfFirstAppearanceNearSquareSharingBothAxes)
{
    const auto directory = QJ_PlotWorkDir("facets");
    QJ_WriteText(directory / "in.csv", Stations(12));
    const QJ_PlotGrid made = QJ_MakeFacetGrid(FacetOptions(directory / "in.csv"));
    ASSERT_TRUE(made.ok) << made.error;
    const QJ_FigureGrid &grid = made.grid;
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Columns(), 4);
    EXPECT_EQ(grid.Shared(), QJ_SharedAxes::All);
    EXPECT_EQ(grid.Legend(), QJ_GridLegend::Right);
    ASSERT_EQ(grid.Panels().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const QJ_GridPanel &panel = grid.Panels()[static_cast<std::size_t>(i)];
        EXPECT_EQ(panel.figure.Title(), "st" + std::to_string(11 - i));
        EXPECT_EQ(panel.row, i / 4);
        EXPECT_EQ(panel.column, i % 4);
        ASSERT_EQ(panel.figure.Series().size(), 2u);
        // The panel holds its station's rows only: rain is ten times the station plus the day.
        const QJ_Values &rain = panel.figure.Series()[0].y;
        ASSERT_EQ(rain.size(), 3u);
        EXPECT_EQ(rain[2], (11 - i) * 10 + 2);
    }
    QJ_PlotOptions options = FacetOptions(directory / "in.csv");
    options.columns = 5;
    options.freeY = true;
    options.y = {"rain"};
    const QJ_PlotGrid five = QJ_MakeFacetGrid(options);
    ASSERT_TRUE(five.ok) << five.error;
    EXPECT_EQ(five.grid.Columns(), 5);
    EXPECT_EQ(five.grid.Rows(), 3);
    EXPECT_EQ(five.grid.Shared(), QJ_SharedAxes::AllX);
    EXPECT_EQ(five.grid.Legend(), QJ_GridLegend::PerPanel) << "one series needs no legend";
}

TEST(PlotPanels, NumberFacetsAreTitledByTheirValues)
{
    const auto directory = QJ_PlotWorkDir("number_facets");
    QJ_WriteText(directory / "in.csv", "year,day,rain\n2024,1,3\n2023,1,4\n2024,2,5\n,3,1\n2.5,1,1\n");
    QJ_PlotOptions options = FacetOptions(directory / "in.csv");
    options.facet = "year";
    const QJ_PlotGrid made = QJ_MakeFacetGrid(options);
    ASSERT_TRUE(made.ok) << made.error;
    std::vector<std::string> titles;
    for (const QJ_GridPanel &panel : made.grid.Panels()) {
        titles.push_back(panel.figure.Title());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"2024", "2023", "2.5"}));
    EXPECT_EQ(made.grid.Panels()[0].figure.Series()[0].y.size(), 2u);
}

TEST(PlotPanels, InstalledProgramDrawsFacetsAndPanels)
{
    const auto directory = QJ_PlotWorkDir("facets_run");
    QJ_WriteText(directory / "in.csv", Stations(12));
    const auto facets = directory / "facets.png";
    const QJ_PlotRun run = QJ_RunPlot({"--facet", "station", "-x", "day", "--aliased", "--size", "1000x700",
                                       (directory / "in.csv").string(), "-o", facets.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJ_Picture picture = QJ_ReadPng(facets);
    ASSERT_EQ(picture.width, 1000);
    ASSERT_EQ(picture.height, 700);
    // Both series in every row and column of panels: the first colour left, right, top and bottom.
    const QJ_ColorSpread rain = QJ_FindColor(picture, QJ_PlotSeriesColor(0));
    const QJ_ColorSpread sun = QJ_FindColor(picture, QJ_PlotSeriesColor(1));
    EXPECT_LT(rain.minX, 200);
    EXPECT_GT(rain.maxX, 700);
    EXPECT_LT(rain.minY, 200);
    EXPECT_GT(rain.maxY, 500);
    EXPECT_GT(sun.count, 0);

    const auto panels = directory / "panels.png";
    const QJ_PlotRun second = QJ_RunPlot({"--panels", "-x", "day", "-y", "rain,sun", "--aliased",
                                          (directory / "in.csv").string(), "-o", panels.string()});
    ASSERT_EQ(second.status, 0) << second.err;
    const QJ_Picture two = QJ_ReadPng(panels);
    // Side by side, each column in its own colour: rain on the left, sun on the right.
    const QJ_ColorSpread left = QJ_FindColor(two, QJ_PlotSeriesColor(0));
    const QJ_ColorSpread right = QJ_FindColor(two, QJ_PlotSeriesColor(1));
    ASSERT_GT(left.count, 0);
    ASSERT_GT(right.count, 0);
    EXPECT_LT(left.maxX, two.width / 2);
    EXPECT_GT(right.minX, two.width / 2);
}

}  // namespace
