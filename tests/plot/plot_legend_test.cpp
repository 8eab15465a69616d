// The legend of the installed qj_plot: the series' names from the header, each beside a swatch of
// its series' colour, in the order of the columns. The names are read as text from the PDF file
// (pdftotext) and the swatches from the PNG file of the same run, whose pixels are the PDF's points.
#include "plot_support.h"

namespace {

// Pixels of the colour in the band left of the word, where its legend swatch lies.
long SwatchPixels(const QJ_Picture &picture, const QJ_PdfWord &word, QJ_Color color)
{
    const std::uint32_t wanted = (std::uint32_t{color.r()} << 16) | (std::uint32_t{color.g()} << 8) | color.b();
    long count = 0;
    for (int y = std::max(0, static_cast<int>(word.yMin));
         y <= std::min(picture.height - 1, static_cast<int>(word.yMax)); ++y) {
        for (int x = std::max(0, static_cast<int>(word.xMin) - 40); x < static_cast<int>(word.xMin); ++x) {
            count += picture.At(x, y) == wanted ? 1 : 0;
        }
    }
    return count;
}

TEST(PlotLegend, NamesFromTheHeaderBesideTheirColoursInColumnOrder)
{
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    struct Header {
        std::string first;
        std::string second;
    };
    // The same names in both orders: each name must follow its own column, not a place.
    const Header headers[] = {{"Zebrafinch", "Quokkah\xC3\xB6he"}, {"Quokkah\xC3\xB6he", "Zebrafinch"}};
    const auto directory = QJ_PlotWorkDir("legend");
    for (const Header &header : headers) {
        SCOPED_TRACE(header.first + " then " + header.second);
        const auto input = directory / "two.csv";
        QJ_WriteText(input, "x," + header.first + "," + header.second + "\n1,2,5\n2,3,4\n3,5,9\n4,4,7\n");
        const QJ_PlotRun run =
            QJ_RunPlot({"--aliased", input, "-o", directory / "legend.pdf", "-o", directory / "legend.png"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<QJ_PdfWord> words = QJ_PdfWords(directory / "legend.pdf");
        const std::vector<QJ_PdfWord> first = QJ_FindWords(words, header.first);
        const std::vector<QJ_PdfWord> second = QJ_FindWords(words, header.second);
        ASSERT_EQ(first.size(), 1u) << "the first series' name is shown once";
        ASSERT_EQ(second.size(), 1u) << "the second series' name is shown once";
        EXPECT_NEAR(first[0].xMin, second[0].xMin, 0.5) << "the names line up in one column";
        EXPECT_LE(first[0].yMax, second[0].yMin + 0.5) << "the first column's name comes first";
        const QJ_Picture picture = QJ_ReadPng(directory / "legend.png");
        ASSERT_EQ(picture.width, 800);
        EXPECT_GT(SwatchPixels(picture, first[0], QJ_PlotSeriesColor(0)), 10);
        EXPECT_EQ(SwatchPixels(picture, first[0], QJ_PlotSeriesColor(1)), 0);
        EXPECT_GT(SwatchPixels(picture, second[0], QJ_PlotSeriesColor(1)), 10);
        EXPECT_EQ(SwatchPixels(picture, second[0], QJ_PlotSeriesColor(0)), 0);
    }
}

TEST(PlotLegend, NoLegendShowsNoNames)
{
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    const auto directory = QJ_PlotWorkDir("legend-none");
    const auto input = directory / "two.csv";
    QJ_WriteText(input, "x,Zebrafinch,Quokkaheight\n1,2,5\n2,3,4\n3,5,9\n");
    ASSERT_EQ(QJ_RunPlot({input, "--legend", "none", "-o", directory / "none.pdf"}).status, 0);
    ASSERT_EQ(QJ_RunPlot({input, "-o", directory / "shown.pdf"}).status, 0);
    const std::vector<QJ_PdfWord> none = QJ_PdfWords(directory / "none.pdf");
    const std::vector<QJ_PdfWord> shown = QJ_PdfWords(directory / "shown.pdf");
    ASSERT_FALSE(none.empty()) << "the axes' labels are read";
    EXPECT_TRUE(QJ_FindWords(none, "Zebrafinch").empty());
    EXPECT_TRUE(QJ_FindWords(none, "Quokkaheight").empty());
    EXPECT_EQ(QJ_FindWords(shown, "Zebrafinch").size(), 1u);
    EXPECT_EQ(QJ_FindWords(shown, "Quokkaheight").size(), 1u);
}

}  // namespace
