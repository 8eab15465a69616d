// Values in colour through the installed qj_plot: a matrix heatmap with its rows as written, a long
// table's heatmap with a missing cell, a 2-D histogram's counts and points coloured by a column,
// each colour where its values lie, and the colour bar beside the plot.
#include "plot_support.h"
#include "qj_divo/figure/qj_color_map.h"

namespace {

const QJ_Color kHigh = QJ_ColorMap::Viridis().Entry(255);
const QJ_Color kLow = QJ_ColorMap::Viridis().Entry(0);

QJ_Picture Draw(const std::string &name, const std::string &table, const std::vector<std::string> &options)
{
    const std::filesystem::path directory = QJ_PlotWorkDir(name);
    const std::string input = (directory / "in.csv").string();
    const std::string output = (directory / "out.png").string();
    QJ_WriteText(input, table);
    std::vector<std::string> arguments = {input, "--aliased", "--size", "400x300", "-o", output};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const QJ_PlotRun run = QJ_RunPlot(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return QJ_ReadPng(output);
}

TEST(PlotHeatmap, AMatrixPutsItsFirstRowAtTheTopAndTheBarBeside)
{
    const std::string matrix = "name,a,b\nr1,1,0.5\nr2,0.5,0\n";
    const QJ_Picture bare = Draw("matrix_bare", matrix, {"-k", "heatmap", "--matrix", "--colorbar", "none"});
    const QJ_ColorSpread high = QJ_FindColor(bare, kHigh);
    const QJ_ColorSpread low = QJ_FindColor(bare, kLow);
    ASSERT_GT(high.count, 1000);
    ASSERT_GT(low.count, 1000);
    EXPECT_LT(high.meanX, low.meanX);
    EXPECT_LT(high.meanY, low.meanY);
    // With the bar, the map's colours next to its ends, which no cell has, show in a narrow strip at
    // the right of the picture.
    const QJ_Picture barred = Draw("matrix_bar", matrix, {"-k", "heatmap", "--matrix"});
    for (const int entry : {1, 254}) {
        const QJ_ColorSpread bar = QJ_FindColor(barred, QJ_ColorMap::Viridis().Entry(entry));
        EXPECT_GT(bar.count, 0) << entry;
        EXPECT_GT(bar.minX, 300) << entry;
        EXPECT_LT(bar.maxX - bar.minX, 30) << entry;
    }
}

TEST(PlotHeatmap, ALongTableLeavesAMissingCellEmpty)
{
    // Three of the four cells; (1, 1) has no row and shows the background.
    const QJ_Picture picture =
        Draw("long", "x,y,v\n0,0,0\n1,0,5\n0,1,10\n", {"-k", "heatmap", "--colorbar", "none", "--cmap", "viridis_r"});
    const QJ_ColorSpread high = QJ_FindColor(picture, kLow);  // reversed: 10 takes entry 0
    const QJ_ColorSpread low = QJ_FindColor(picture, kHigh);
    ASSERT_GT(high.count, 1000);
    ASSERT_GT(low.count, 1000);
    EXPECT_LT(high.meanY, low.meanY);
    const QJ_ColorSpread white = QJ_FindColor(picture, QJ_Color::Rgb(255, 255, 255));
    // The empty cell is a quarter of the plot, at its upper right.
    EXPECT_GT(white.count, high.count / 2);
}

TEST(PlotHeatmap, AHistogramCountsThePointsInEachBin)
{
    const QJ_Picture picture =
        Draw("hist2d", "x,y\n0,0\n0.1,0.2\n0.2,0.1\n1,1\n", {"-k", "hist2d", "--bins", "2", "--colorbar", "none"});
    // Three points in the lower left bin, the most; one in the upper right, the fewest.
    const QJ_ColorSpread most = QJ_FindColor(picture, kHigh);
    const QJ_ColorSpread fewest = QJ_FindColor(picture, kLow);
    ASSERT_GT(most.count, 1000);
    ASSERT_GT(fewest.count, 1000);
    EXPECT_LT(most.meanX, fewest.meanX);
    EXPECT_GT(most.meanY, fewest.meanY);
    EXPECT_NEAR(static_cast<double>(most.count), static_cast<double>(fewest.count), most.count * 0.1);
}

TEST(PlotHeatmap, PointsTakeTheColoursOfTheirColumn)
{
    const QJ_Picture picture =
        Draw("color_by", "x,y,t\n0,0,-4\n1,1,2\n2,0,8\n", {"-k", "points", "--color-by", "t", "--colorbar", "none"});
    const QJ_ColorSpread coldest = QJ_FindColor(picture, kLow);
    const QJ_ColorSpread warmest = QJ_FindColor(picture, kHigh);
    ASSERT_GT(coldest.count, 4);
    ASSERT_GT(warmest.count, 4);
    EXPECT_LT(coldest.meanX + 100, warmest.meanX);
    EXPECT_NEAR(coldest.meanY, warmest.meanY, 2);
}

}  // namespace
