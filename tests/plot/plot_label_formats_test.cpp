// --xformat and --yformat drawn by the installed qj_plot: the tick labels in the PDF are written in
// the formats asked for, every one of them, and a date column takes a date pattern.
#include <algorithm>
#include <cmath>
#include <regex>

#include "plot_support.h"

namespace {

// The tick labels of the PDF: the y labels end at one column (they are right-aligned beside the
// plot), the x labels stand on one row; each is the largest group of words sharing it.
struct AxisWords {
    std::vector<std::string> left;
    std::vector<std::string> bottom;
};

std::vector<std::string> LargestGroup(const std::vector<QJ_PdfWord> &words, double QJ_PdfWord::*coordinate)
{
    std::vector<std::string> best;
    for (const QJ_PdfWord &seed : words) {
        std::vector<std::string> group;
        for (const QJ_PdfWord &word : words) {
            if (std::fabs(word.*coordinate - seed.*coordinate) < 0.5) group.push_back(word.text);
        }
        if (group.size() > best.size()) best = group;
    }
    return best;
}

AxisWords WordsByAxis(const std::filesystem::path &pdf)
{
    const std::vector<QJ_PdfWord> words = QJ_PdfWords(pdf);
    return {LargestGroup(words, &QJ_PdfWord::xMax), LargestGroup(words, &QJ_PdfWord::yMin)};
}

TEST(PlotLabelFormats, TickLabelsAreWrittenInTheFormatsAsked)
{
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    const auto directory = QJ_PlotWorkDir("label-formats");
    const auto input = directory / "shares.csv";
    QJ_WriteText(input, "share,price\n0,1200\n0.5,25000\n1,51000\n");
    const auto output = directory / "shares.pdf";
    ASSERT_EQ(
        QJ_RunPlot({"--xformat", "percent", "--yformat", "€%'.0f", "--size", "800x600", input, "-o", output}).status,
        0);
    const AxisWords words = WordsByAxis(output);
    const std::regex euros("€[0-9]{1,3}(,[0-9]{3})*");
    int prices = 0;
    for (const std::string &word : words.left) {
        EXPECT_TRUE(std::regex_match(word, euros)) << word;
        ++prices;
    }
    EXPECT_GE(prices, 3);
    EXPECT_FALSE(QJ_FindWords(QJ_PdfWords(output), "€50,000").empty());
    // Percent labels: a number and a "%" each.
    int numbers = 0;
    int signs = 0;
    for (const std::string &word : words.bottom) {
        if (word == "%") {
            ++signs;
        } else {
            EXPECT_TRUE(std::regex_match(word, std::regex("[0-9]+"))) << word;
            ++numbers;
        }
    }
    EXPECT_GE(numbers, 3);
    EXPECT_EQ(numbers, signs);
    EXPECT_FALSE(QJ_FindWords(QJ_PdfWords(output), "100").empty());
}

TEST(PlotLabelFormats, ADateColumnTakesADatePattern)
{
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    const auto directory = QJ_PlotWorkDir("label-date-pattern");
    const auto input = directory / "days.csv";
    QJ_WriteText(input, "day,y\n2024-03-04,1\n2024-03-08,3\n");
    const auto output = directory / "days.pdf";
    ASSERT_EQ(QJ_RunPlot({"--xformat", "%a-%d", "--size", "800x600", input, "-o", output}).status, 0);
    const AxisWords words = WordsByAxis(output);
    std::vector<std::string> dates;
    for (const std::string &word : words.bottom) {
        dates.push_back(word);
    }
    const std::vector<std::string> expected = {"Mon-04", "Tue-05", "Wed-06", "Thu-07", "Fri-08"};
    for (const std::string &date : expected) {
        EXPECT_NE(std::find(dates.begin(), dates.end(), date), dates.end()) << date;
    }
}

// --tz: the times of the table, written with offsets from UTC, are drawn in the zone asked for,
// their hour labels in local time (Berlin is an hour ahead of UTC in January).
TEST(PlotLabelFormats, ATimeZoneLabelsTheHoursInLocalTime)
{
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    const auto directory = QJ_PlotWorkDir("label-time-zone");
    const auto input = directory / "hours.csv";
    QJ_WriteText(input, "time,y\n2024-01-15T04:00Z,1\n2024-01-15T07:00+02:00,2\n2024-01-15T10:00+00:00,3\n");
    for (const bool zoned : {false, true}) {
        SCOPED_TRACE(zoned ? "Europe/Berlin" : "UTC");
        const auto output = directory / (zoned ? "berlin.pdf" : "utc.pdf");
        std::vector<std::string> arguments = {"--size", "800x600", input, "-o", output};
        if (zoned) arguments.insert(arguments.begin(), {"--tz", "Europe/Berlin"});
        ASSERT_EQ(QJ_RunPlot(arguments).status, 0);
        const std::vector<std::string> row = WordsByAxis(output).bottom;
        const auto has = [&](const char *label) { return std::find(row.begin(), row.end(), label) != row.end(); };
        EXPECT_EQ(has("04:00"), !zoned);
        EXPECT_EQ(has("11:00"), zoned);
        EXPECT_TRUE(has("06:00") && has("08:00"));
    }
}

}  // namespace
