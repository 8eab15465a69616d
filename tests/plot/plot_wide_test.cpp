// A table of 10^5 columns through the installed qj_plot: without -y it draws the first 1000 y
// columns and says so on standard error, and the columns it does not draw cost no memory.
#include "plot_support.h"

namespace {

// columns columns named c0, c1, ...; three rows, column c holding r + c / 100 in row r.
std::string WideTable(std::size_t columns)
{
    std::string text;
    for (std::size_t c = 0; c < columns; ++c) {
        text += (c == 0 ? "c" : ",c") + std::to_string(c);
    }
    text += '\n';
    for (int r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            text += (c == 0 ? "" : ",") + std::to_string(r) + "." + std::to_string(c % 100);
        }
        text += '\n';
    }
    return text;
}

TEST(PlotWide, WithoutYTheFirstThousandColumnsAreDrawnWithANote)
{
    const auto directory = QJ_PlotWorkDir("wide");
    const auto wide = directory / "wide.csv";
    const auto narrow = directory / "narrow.csv";
    QJ_WriteText(wide, WideTable(100000));
    QJ_WriteText(narrow, WideTable(1001));  // x and exactly the 1000 columns drawn
    const QJ_PlotRun many = QJ_RunPlot({wide.string(), "-o", (directory / "wide.png").string()});
    ASSERT_EQ(many.status, 0) << many.err;
    EXPECT_EQ(many.err,
              "qj_plot: " + wide.string() + ": drawing the first 1000 of 99999 y columns; choose others with -y\n");
    const QJ_PlotRun few = QJ_RunPlot({narrow.string(), "-o", (directory / "narrow.png").string()});
    ASSERT_EQ(few.status, 0) << few.err;
    EXPECT_EQ(few.err, "");
    // The same 1000 series drawn: the same picture, and about the same memory.
    const std::string picture = QJ_ReadText(directory / "narrow.png");
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(QJ_ReadText(directory / "wide.png"), picture);
    EXPECT_LT(many.peakKiB, few.peakKiB + 16 * 1024)
        << "10^5 columns: " << many.peakKiB << " KiB; 1001 columns: " << few.peakKiB << " KiB";
    // A column far along, asked for, is drawn alone and without a note.
    const QJ_PlotRun far = QJ_RunPlot({wide.string(), "-y", "c99999", "-o", (directory / "far.png").string()});
    ASSERT_EQ(far.status, 0) << far.err;
    EXPECT_EQ(far.err, "");
    EXPECT_GT(QJ_FindColor(QJ_ReadPng(directory / "far.png"), QJ_PlotSeriesColor(0)).count, 100);
}

}  // namespace
