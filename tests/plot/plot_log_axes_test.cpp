// --logx and --logy drawn by the installed qj_plot: data growing by a factor at equal steps lie on a
// straight line in pixels, the axis labels powers of ten at equal distances, and values a
// logarithm cannot show (zero, negatives) leave gaps in the line.
#include <cmath>

#include "plot_support.h"

namespace {

// The series' line as the mean row of its pixels in each column it crosses.
struct Trace {
    int first = 0;
    int last = -1;
    std::vector<double> rows;  // NaN where the column holds none of the line
    double At(int x) const { return rows[static_cast<std::size_t>(x - first)]; }
};

Trace TraceOf(const QJ_Picture &picture, QJ_Color color)
{
    const QJ_ColorSpread spread = QJ_FindColor(picture, color);
    const std::uint32_t wanted = (std::uint32_t{color.r()} << 16) | (std::uint32_t{color.g()} << 8) | color.b();
    Trace trace;
    if (spread.count == 0) {
        return trace;
    }
    trace.first = spread.minX;
    trace.last = spread.maxX;
    for (int x = spread.minX; x <= spread.maxX; ++x) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            if (picture.At(x, y) == wanted) {
                sum += y;
                ++count;
            }
        }
        trace.rows.push_back(count > 0 ? sum / count : std::nan(""));
    }
    return trace;
}

// How far, in pixels, the columns from..to of the trace stray from the straight line through the
// ends of the whole trace; infinite when a column there holds none of the line.
double Straying(const Trace &trace, int from, int to)
{
    const double slope = (trace.At(trace.last) - trace.At(trace.first)) / (trace.last - trace.first);
    double worst = 0;
    for (int x = from; x <= to; ++x) {
        const double row = trace.At(x);
        if (std::isnan(row)) {
            return INFINITY;
        }
        worst = std::max(worst, std::fabs(row - (trace.At(trace.first) + slope * (x - trace.first))));
    }
    return worst;
}

struct LogCase {
    const char *what;
    const char *table;
    std::vector<std::string> flags;
};

TEST(PlotLogAxes, GrowthByAFactorAtEqualStepsIsAStraightLine)
{
    const LogCase cases[] = {
        {"--logy", "x,y\n1,1\n2,10\n3,100\n4,1000\n", {"--logy"}},
        {"--logx", "x,y\n1,1\n10,2\n100,3\n1000,4\n", {"--logx"}},
        {"--logx --logy", "x,y\n1,1\n10,100\n100,10000\n1000,1000000\n", {"--logx", "--logy"}},
    };
    const auto directory = QJ_PlotWorkDir("log-straight");
    for (const LogCase &item : cases) {
        SCOPED_TRACE(item.what);
        const auto input = directory / "table.csv";
        QJ_WriteText(input, item.table);
        std::vector<std::string> logArguments = {"--aliased", input.string(), "-o", (directory / "log.png").string()};
        logArguments.insert(logArguments.begin(), item.flags.begin(), item.flags.end());
        const QJ_PlotRun log = QJ_RunPlot(logArguments);
        ASSERT_EQ(log.status, 0) << log.err;
        EXPECT_EQ(log.err, "");
        ASSERT_EQ(QJ_RunPlot({"--aliased", input.string(), "-o", (directory / "linear.png").string()}).status, 0);
        const Trace logTrace = TraceOf(QJ_ReadPng(directory / "log.png"), QJ_PlotSeriesColor(0));
        const Trace linearTrace = TraceOf(QJ_ReadPng(directory / "linear.png"), QJ_PlotSeriesColor(0));
        ASSERT_GT(logTrace.last - logTrace.first, 400) << "the line spans the plot";
        ASSERT_GT(linearTrace.last - linearTrace.first, 400);
        EXPECT_LT(Straying(logTrace, logTrace.first, logTrace.last), 2.0);
        // The same table on linear axes bends sharply: the check tells the two apart.
        EXPECT_GT(Straying(linearTrace, linearTrace.first, linearTrace.last), 20.0);
    }
}

TEST(PlotLogAxes, ZerosAndNegativesLeaveGapsAndTheRestStaysOnTheLine)
{
    // Wherever a point can be shown, its logarithmic coordinate is the other one less 1 (on --logy)
    // or plus 1 (on --logx), so all the points drawn lie on one line; the row with 0 leaves a gap
    // on each side, and the row with -1 (the last) has nothing to show.
    const LogCase cases[] = {
        {"--logy", "x,y\n1,1\n2,10\n3,0\n4,1000\n5,10000\n6,-1\n", {"--logy"}},
        {"--logx", "x,y\n1,1\n10,2\n0,3\n1000,4\n10000,5\n-1,6\n", {"--logx"}},
    };
    const auto directory = QJ_PlotWorkDir("log-gaps");
    for (const LogCase &item : cases) {
        SCOPED_TRACE(item.what);
        const auto input = directory / "gaps.csv";
        const auto output = directory / "gaps.png";
        QJ_WriteText(input, item.table);
        std::vector<std::string> arguments = {"--aliased", input.string(), "-o", output.string()};
        arguments.insert(arguments.begin(), item.flags.begin(), item.flags.end());
        const QJ_PlotRun run = QJ_RunPlot(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Trace trace = TraceOf(QJ_ReadPng(output), QJ_PlotSeriesColor(0));
        ASSERT_GT(trace.last - trace.first, 400);
        // The line runs from the first point to the fifth, evenly spaced along it with the third
        // missing: the second and fourth lie a quarter and three quarters along.
        const double step = (trace.last - trace.first) / 4.0;
        const int second = static_cast<int>(std::lround(trace.first + step));
        const int fourth = static_cast<int>(std::lround(trace.first + 3 * step));
        EXPECT_LT(Straying(trace, trace.first, second - 3), 2.0) << "the first segment, drawn and straight";
        EXPECT_LT(Straying(trace, fourth + 3, trace.last), 2.0) << "the last segment, on the same line";
        for (int x = second + 3; x <= fourth - 3; ++x) {
            EXPECT_TRUE(std::isnan(trace.At(x))) << "column " << x << " lies in the gap around the zero";
        }
    }
}

TEST(PlotLogAxes, LabelsArePowersOfTenAtEqualDistances)
{
    if (!QJ_HavePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    }
    const auto directory = QJ_PlotWorkDir("log-labels");
    const auto input = directory / "decades.csv";
    QJ_WriteText(input, "x,y\n1,1\n2,10\n3,100\n4,1000\n");
    ASSERT_EQ(QJ_RunPlot({"--logy", input, "-o", directory / "decades.pdf"}).status, 0);
    const std::vector<QJ_PdfWord> words = QJ_PdfWords(directory / "decades.pdf");
    std::vector<double> centres;
    for (const char *label : {"1", "10", "100", "1000"}) {
        SCOPED_TRACE(label);
        std::vector<QJ_PdfWord> left;
        for (const QJ_PdfWord &word : QJ_FindWords(words, label)) {
            if (word.xMax < 100) {
                left.push_back(word);
            }
        }
        ASSERT_EQ(left.size(), 1u) << "the label is on the left axis once";
        centres.push_back((left[0].yMin + left[0].yMax) / 2);
    }
    const double decade = centres[0] - centres[1];
    EXPECT_GT(decade, 100) << "each power of ten lies above the one before, far apart";
    EXPECT_NEAR(centres[1] - centres[2], decade, 1.0);
    EXPECT_NEAR(centres[2] - centres[3], decade, 1.0);
}

}  // namespace
