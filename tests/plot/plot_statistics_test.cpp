// Histograms and box plots drawn by the installed qj_plot: -k hist draws every column of numbers as
// a sample over shared bins, -k box one box per column or, with a category x column, per category.
#include <cmath>

#include "plot_support.h"

namespace {

// The colour a translucent overlaid histogram of colour c shows over white.
QJ_Color OverWhite(QJ_Color c)
{
    // At this opacity a channel of 0 shows as 255 - 140 = 115, one of 100 as 170, and one of 255
    // stays 255.
    const double alpha = 140.0 / 255.0;
    const auto mix = [&](int channel) {
        return static_cast<std::uint8_t>(std::lround(channel * alpha + 255 * (1 - alpha)));
    };
    return QJ_Color::Rgb(mix(c.r()), mix(c.g()), mix(c.b()));
}

// Adds up the differences of red, green and blue, ignoring the pixel's top eight bits: 0 is an
// exact match, and 0xFF102030 against the colour 10 20 33 (hex) gives 3.
int Distance(std::uint32_t pixel, QJ_Color c)
{
    const int r = static_cast<int>(pixel >> 16 & 0xFF) - c.r();
    const int g = static_cast<int>(pixel >> 8 & 0xFF) - c.g();
    const int b = static_cast<int>(pixel & 0xFF) - c.b();
    return std::abs(r) + std::abs(g) + std::abs(b);
}

TEST(PlotStatistics, AHistogramOfEachColumnOfNumbersOverSharedBins)
{
    const auto directory = QJ_PlotWorkDir("hist");
    const auto input = directory / "two.csv";
    const auto output = directory / "two.png";
    // low's values lie from 1 to 5, high's from 11 to 15: low's bars stand left of high's.
    std::string table = "low,high\n";
    // Row 1 reads "3.1,14.1". As 7 and 3 share no factor with 5, each whole part comes up 12 times
    // in 60 rows, so every part of both ranges gets values.
    for (int i = 0; i < 60; ++i) {
        table += std::to_string(1 + (i * 7) % 5) + "." + std::to_string(i % 10) + "," +
                 std::to_string(11 + (i * 3) % 5) + "." + std::to_string(i % 10) + "\n";
    }
    QJ_WriteText(input, table);
    // A legend would show samples of the same colours away from the bars and spoil the extents
    // measured below.
    const QJ_PlotRun run = QJ_RunPlot({"-k", "hist", "--aliased", "--legend", "none", input, "-o", output});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJ_Picture picture = QJ_ReadPng(output);
    ASSERT_GT(picture.width, 0);
    const QJ_Color low = OverWhite(QJ_PlotSeriesColor(0));
    const QJ_Color high = OverWhite(QJ_PlotSeriesColor(1));
    QJ_ColorSpread lows;
    QJ_ColorSpread highs;
    // minX starts one past the last column, so the first matching pixel lowers it.
    lows.minX = highs.minX = picture.width;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The pairs are copies, but they carry pointers, so the counts reach lows and highs
            // themselves.
            for (auto [colour, spread] : {std::pair{low, &lows}, std::pair{high, &highs}}) {
                // The tolerance of 6 over three channels leaves room for rounding in the blend.
                if (Distance(picture.At(x, y), colour) <= 6) {
                    ++spread->count;
                    spread->minX = std::min(spread->minX, x);
                    spread->maxX = std::max(spread->maxX, x);
                }
            }
        }
    }
    // The extents compared below mean something only once pixels of both colours were found.
    ASSERT_GT(lows.count, 1000);
    ASSERT_GT(highs.count, 1000);
    EXPECT_LT(lows.maxX, highs.minX);
    // Between the samples, no value: a stretch of the plot without bars.
    EXPECT_GT(highs.minX - lows.maxX, picture.width / 6);
}

TEST(PlotStatistics, ABoxPerCategoryOfTheXColumn)
{
    const auto directory = QJ_PlotWorkDir("box");
    const auto input = directory / "teams.csv";
    const auto output = directory / "teams.png";
    // Team a scores about 10, team b about 50.
    std::string table = "team,score\n";
    for (int i = 0; i < 40; ++i) {
        // Even rows go to team a with scores 8 to 12, odd rows to team b with 48 to 52; row 3
        // reads "b,51".
        table += std::string(i % 2 == 0 ? "a" : "b") + "," + std::to_string((i % 2 == 0 ? 8 : 48) + i % 5) + "\n";
    }
    QJ_WriteText(input, table);
    const QJ_PlotRun run = QJ_RunPlot({"-k", "box", "-x", "team", "--aliased", input, "-o", output});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJ_Picture picture = QJ_ReadPng(output);
    ASSERT_GT(picture.width, 0);
    // These sum the y of matching pixels in each half of the picture, to be divided by the counts
    // for a mean height.
    double leftY = 0;
    double rightY = 0;
    long left = 0;
    long right = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The match is exact, which --aliased makes possible; 0.35 must agree with the shade
            // the program uses for the boxes.
            if (Distance(picture.At(x, y), QJ_PlotSeriesColor(0).Darker(0.35)) == 0) {
                (x < picture.width / 2 ? leftY : rightY) += y;
                ++(x < picture.width / 2 ? left : right);
            }
        }
    }
    // These also keep the divisions below from having a zero count.
    ASSERT_GT(left, 50);
    ASSERT_GT(right, 50);
    // Pixel y grows downwards, so the lower scores have the larger mean. In a picture 600 high,
    // the means must lie more than 150 pixels apart.
    EXPECT_GT(leftY / left, rightY / right + picture.height / 4.0) << "team a's box lies well below team b's";
}

TEST(PlotStatistics, ABoxPerColumnAtSlotsNamedByTheColumns)
{
    const auto directory = QJ_PlotWorkDir("boxes");
    const auto input = directory / "columns.csv";
    // The output is a PDF because its words can be read back with their positions.
    const auto output = directory / "columns.pdf";
    QJ_WriteText(input, "first,second\n1,10\n2,11\n3,12\n4,13\n");
    const QJ_PlotRun run = QJ_RunPlot({"-k", "box", input, "-o", output});
    ASSERT_EQ(run.status, 0) << run.err;
    // The skip comes after the run, so the drawing's exit status is checked even where pdftotext
    // is absent.
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    const std::vector<QJ_PdfWord> words = QJ_PdfWords(output);
    const std::vector<QJ_PdfWord> first = QJ_FindWords(words, "first");
    const std::vector<QJ_PdfWord> second = QJ_FindWords(words, "second");
    // Each name must appear exactly once, which also makes the [0] below valid.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_LT(first[0].xMax, second[0].xMin);
}

}  // namespace
