// A figure told in words, and the files that carry the words: an SVG's <title> and <desc> as the
// first children of <svg>, a PDF's title and subject.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "qj_divo/figure/qj_figure_files.h"

namespace {

std::string Contents(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

QJ_Figure Sales()
{
    QJ_Figure figure(480, 320);
    figure.SetTitle("Sales & returns")
        .SetAxisTitle(QJ_AxisSide::Left, "units")
        .SetCategories({"Q1", "Q2", "Q3", "Q4"})
        .AddSeries("north", {12, 15, 9, 17}, QJ_SeriesKind::Bars)
        .AddSeries("trend", {10, 12, 13, 15}, QJ_SeriesKind::LinePoints);
    return figure;
}

TEST(FigureDescription, SaysTheTitleSeriesAndAxes)
{
    const std::string sales = Sales().Description();
    for (const char *part :
         {"\"Sales & returns\"", "2 series", "north (bars, 4 values)", "trend (line with points, 4 values)",
          "4 categories, Q1 to Q4", "(units) runs from 0 to 17"}) {
        EXPECT_NE(sales.find(part), std::string::npos) << part << " in: " << sales;
    }
    QJ_Figure days(480, 320);
    days.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .AddSeries({}, {QJ_ParseIsoDateTime("2024-03-05").day, QJ_ParseIsoDateTime("2024-04-01").day}, {1, 2});
    const std::string calendar = days.Description();
    EXPECT_NE(calendar.find("runs from 2024-03-05 to 2024-04-01"), std::string::npos) << calendar;
    EXPECT_NE(calendar.find("unnamed (line, 2 values)"), std::string::npos) << calendar;
    EXPECT_NE(QJ_Figure().Description().find("of 0 series."), std::string::npos);
}

TEST(FigureDescription, SvgAndPdfFilesCarryTheTitleAndTheDescription)
{
    const auto folder = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "figure_description";
    std::filesystem::create_directories(folder);
    const QJ_Figure figure = Sales();
    ASSERT_TRUE(QJ_WriteFigure(figure, {(folder / "sales.svg").string(), (folder / "sales.pdf").string()}).ok);
    const std::string svg = Contents(folder / "sales.svg");
    const std::size_t root = svg.find("<svg");
    ASSERT_NE(root, std::string::npos);
    const std::size_t title = svg.find("<title>Sales &amp; returns</title>");
    const std::size_t desc = svg.find("<desc>A chart titled \"Sales &amp; returns\"");
    ASSERT_NE(title, std::string::npos) << svg.substr(0, 400);
    ASSERT_NE(desc, std::string::npos);
    // The first children of the root: nothing but white space between the root's tag and them.
    const std::string between = svg.substr(svg.find('>', root) + 1, title - svg.find('>', root) - 1);
    EXPECT_EQ(between.find_first_not_of(" \n"), std::string::npos) << between;
    EXPECT_LT(title, desc);
    const std::string pdf = Contents(folder / "sales.pdf");
    EXPECT_NE(pdf.find("/Title (Sales & returns)"), std::string::npos);
    // The subject as a plain string, or (holding quotes) as UTF-16 in hex: "A chart" begins it.
    const bool plain = pdf.find("/Subject (A chart titled") != std::string::npos;
    const bool hex = pdf.find("/Subject <FEFF00410020006300680061007200740020") != std::string::npos;
    EXPECT_TRUE(plain || hex);
}

}  // namespace
