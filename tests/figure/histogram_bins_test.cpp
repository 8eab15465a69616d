// Histogram bins and counts against hand-computed cases: automatic round bins (Sturges against
// Freedman–Diaconis, rounded up to a tick step), bin counts, explicit and calendar edges, the
// membership of values on edges, heights, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "qj_divo/figure/qj_histogram.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> Range(int count, double scale = 1)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(i * scale);
    return values;
}

QJ_BinEdges AutoOf(const std::vector<double> &values)
{
    const std::span<const double> samples[] = {values};
    return QJ_AutoBinEdges(samples);
}

std::vector<std::int64_t> CountsOf(const std::vector<double> &values, const QJ_BinEdges &bins)
{
    const std::span<const double> samples[] = {values};
    const QJ_Histogram histogram = QJ_CountInBins(samples, bins, QJ_HistogramHeight::Count);
    EXPECT_TRUE(histogram.ok) << histogram.error;
    return histogram.ok ? histogram.series[0].counts : std::vector<std::int64_t>{};
}

struct AutoCase {
    const char *what;
    std::vector<double> values;
    std::vector<double> edges;
};

// 990 values evenly over [0, 1] and 10 at 3: a long thin tail.
std::vector<double> EvenWithTail()
{
    std::vector<double> values;
    for (int k = 0; k < 990; ++k) values.push_back(k / 989.0);
    for (int k = 0; k < 10; ++k) values.push_back(3);
    return values;
}

std::vector<double> Steps(double first, double step, int count)
{
    std::vector<double> edges;
    for (int i = 0; i <= count; ++i) edges.push_back(first + i * step);
    return edges;
}

TEST(HistogramAutoBins, RoundsTheSmallerOfSturgesAndFreedmanDiaconisUpToATickStep)
{
    const AutoCase cases[] = {
        // n = 10, range 9: Sturges 9 / (⌈log2 10⌉ + 1) = 1.8; quartiles 2.25 and 6.75 give
        // Freedman–Diaconis 2 × 4.5 / 10^(1/3) = 4.18. 1.8 rounds up to 2.
        {"0 to 9", Range(10), {0, 2, 4, 6, 8, 10}},
        // numpy's documented sample: n = 9, range 5; Sturges 5 / 5 = 1; quartiles 0 and 3 give
        // Freedman–Diaconis 6 / 9^(1/3) = 2.88. Width 1.
        {"0 0 0 1 2 3 3 4 5", {0, 0, 0, 1, 2, 3, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        // n = 1000, range 3: Sturges 3 / 11 = 0.27; quartiles 249.75 / 989 and 749.25 / 989 give
        // Freedman–Diaconis 2 × 0.50505 / 10 = 0.101, narrower: rounded up to 0.2.
        {"tail", EvenWithTail(), Steps(0, 0.2, 15)},
        // Scaled by 10^-6: the same bins, a decade of steps lower.
        {"0 to 9 micro", Range(10, 1e-6), {0, 2e-6, 4e-6, 6e-6, 8e-6, 10e-6}},
        // Negative: range 9 from -9; width 2; edges from -10 (the multiple at or below -9) to 0.
        {"-9 to 0", Range(10, -1), {-10, -8, -6, -4, -2, 0}},
        // Equal values: one bin of the value's decade from a multiple of it.
        {"all 7", {7, 7, 7}, {7, 8}},
        {"all 0", {0}, {0, 1}},
        {"all -3", {-3, -3}, {-3, -2}},
        {"all 0.05", {0.05}, {0.05, 0.06}},
        {"all 1234", {1234}, {1000, 2000}},
    };
    for (const AutoCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QJ_BinEdges bins = AutoOf(c.values);
        ASSERT_TRUE(bins.ok) << bins.error;
        ASSERT_EQ(bins.edges.size(), c.edges.size());
        for (std::size_t i = 0; i < c.edges.size(); ++i) {
            EXPECT_NEAR(bins.edges[i], c.edges[i], 1e-12 * std::max(1.0, std::fabs(c.edges[i]))) << "edge " << i;
        }
        EXPECT_TRUE(bins.equalWidth);
    }
}

TEST(HistogramAutoBins, EdgesAreTheDoublesNearestToTheRoundNumbers)
{
    std::vector<double> values;
    for (int i = 0; i <= 1000; ++i) values.push_back(i / 1000.0);
    const QJ_BinEdges bins = AutoOf(values);
    ASSERT_TRUE(bins.ok) << bins.error;
    // n = 1001: Sturges 1 / 11 = 0.0909, Freedman–Diaconis 2 × 0.5 / 10.003 = 0.09997: 0.1 steps.
    ASSERT_EQ(bins.edges.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(bins.edges[static_cast<std::size_t>(i)], i / 10.0) << i;
    // 0.3 lies on an edge: it opens bin 3 although 0.3 / 0.1 is 2.9999999999999996 in doubles.
    const std::vector<double> onEdges = {0.3, 0.6, 0.7, 1.0};
    const std::vector<std::int64_t> counts = CountsOf(onEdges, bins);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{0, 0, 0, 1, 0, 0, 1, 1, 0, 1}));
}

TEST(HistogramAutoBins, AFarOutlierWidensTheBinsInsteadOfMultiplyingThem)
{
    // Freedman–Diaconis would give bins of about 0.1 over a range of 10^6: ten million of them.
    std::vector<double> values = Range(1000, 0.001);
    values.push_back(1e6);
    const QJ_BinEdges bins = AutoOf(values);
    ASSERT_TRUE(bins.ok) << bins.error;
    EXPECT_LE(bins.edges.size(), static_cast<std::size_t>(QJ_MOST_AUTO_BINS) + 1);
    // 10^6 / 1000 = 1000 exactly: the width rounds to 1000 and the last edge is the outlier.
    EXPECT_EQ(bins.edges.front(), 0);
    EXPECT_EQ(bins.edges.back(), 1e6);
    EXPECT_EQ(bins.edges[1], 1000);
}

TEST(HistogramAutoBins, SeveralSamplesShareTheBinsOfAllTheirValues)
{
    const std::vector<double> low = {0, 1, 2, 3, 4};
    const std::vector<double> high = {5, 6, 7, 8, 9};
    const std::span<const double> samples[] = {low, high};
    const QJ_BinEdges bins = QJ_AutoBinEdges(samples);
    ASSERT_TRUE(bins.ok) << bins.error;
    EXPECT_EQ(bins.edges, (std::vector<double>{0, 2, 4, 6, 8, 10}));  // as for 0 to 9 together
    const QJ_Histogram histogram = QJ_CountInBins(samples, bins, QJ_HistogramHeight::Count);
    ASSERT_TRUE(histogram.ok) << histogram.error;
    ASSERT_EQ(histogram.series.size(), 2u);
    EXPECT_EQ(histogram.series[0].counts, (std::vector<std::int64_t>{2, 2, 1, 0, 0}));
    EXPECT_EQ(histogram.series[1].counts, (std::vector<std::int64_t>{0, 0, 1, 2, 2}));
}

TEST(HistogramAutoBins, RefusesWhatHasNoRoundEdges)
{
    struct Refusal {
        const char *what;
        std::vector<double> values;
    };
    const Refusal refusals[] = {
        {"range beyond the doubles", {-1.7e308, 1.7e308}},
        {"equal values near the largest double", {1.7e308}},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        const QJ_BinEdges bins = AutoOf(r.values);
        EXPECT_FALSE(bins.ok);
        EXPECT_NE(bins.error.find("largest double"), std::string::npos) << bins.error;
    }
    // Up to the largest double itself the bins are still round and finite.
    const QJ_BinEdges wide = AutoOf({-0.85e308, 0.85e308});
    ASSERT_TRUE(wide.ok) << wide.error;
    for (const double edge : wide.edges) EXPECT_TRUE(std::isfinite(edge));
}

TEST(HistogramSamples, NotFiniteValuesAreLeftOutAndCountedAndEmptySamplesAreRefused)
{
    const std::vector<double> values = {kNaN, 0, kInf, 9, -kInf, 4};
    const std::span<const double> samples[] = {values};
    const QJ_BinEdges bins = QJ_AutoBinEdges(samples);
    ASSERT_TRUE(bins.ok) << bins.error;
    EXPECT_EQ(bins.edges.front(), 0);  // the infinities do not reach the range
    EXPECT_EQ(bins.edges.back(), 10);
    const QJ_Histogram histogram = QJ_CountInBins(samples, bins, QJ_HistogramHeight::Count);
    ASSERT_TRUE(histogram.ok) << histogram.error;
    EXPECT_EQ(histogram.series[0].notFinite, 3);
    EXPECT_EQ(std::accumulate(histogram.series[0].counts.begin(), histogram.series[0].counts.end(), std::int64_t{0}),
              3);

    const std::vector<double> onlyNaN = {kNaN, kInf};
    const std::vector<double> none;
    const std::span<const double> withNaN[] = {values, onlyNaN};
    const std::span<const double> withEmpty[] = {values, values, none};
    EXPECT_EQ(QJ_AutoBinEdges(withNaN).error, "sample 1 has no finite value");
    EXPECT_EQ(QJ_CountBinEdges(withEmpty, 4).error, "sample 2 has no finite value");
    EXPECT_EQ(QJ_CalendarBinEdges(withEmpty, QJ_CalendarBin::Day).error, "sample 2 has no finite value");
    EXPECT_EQ(QJ_CountInBins(withNaN, bins, QJ_HistogramHeight::Count).error, "sample 1 has no finite value");
    EXPECT_FALSE(QJ_AutoBinEdges(QJ_Samples{}).ok);
    EXPECT_FALSE(QJ_CountInBins(samples, QJ_BinEdges{}, QJ_HistogramHeight::Count).ok);
}

TEST(HistogramCountBins, EqualBinsFromTheLeastToTheGreatestValue)
{
    const std::vector<double> values = {0, 10, 3, 7.5};
    const std::span<const double> samples[] = {values};
    const QJ_BinEdges bins = QJ_CountBinEdges(samples, 4);
    ASSERT_TRUE(bins.ok) << bins.error;
    EXPECT_EQ(bins.edges, (std::vector<double>{0, 2.5, 5, 7.5, 10}));
    EXPECT_EQ(CountsOf(values, bins), (std::vector<std::int64_t>{1, 1, 0, 2}));
    // Equal values: the count splits their one round bin.
    const std::vector<double> sevens = {7, 7};
    const std::span<const double> equal[] = {sevens};
    EXPECT_EQ(QJ_CountBinEdges(equal, 2).edges, (std::vector<double>{7, 7.5, 8}));
    // A range wider than the largest double still gets finite edges.
    const std::vector<double> extremes = {-1.7e308, 1.7e308};
    const std::span<const double> wide[] = {extremes};
    const QJ_BinEdges wideBins = QJ_CountBinEdges(wide, 2);
    ASSERT_TRUE(wideBins.ok) << wideBins.error;
    EXPECT_EQ(wideBins.edges, (std::vector<double>{-1.7e308, 0, 1.7e308}));
    EXPECT_EQ(CountsOf(extremes, wideBins), (std::vector<std::int64_t>{1, 1}));

    EXPECT_FALSE(QJ_CountBinEdges(samples, 0).ok);
    EXPECT_FALSE(QJ_CountBinEdges(samples, -3).ok);
    EXPECT_FALSE(QJ_CountBinEdges(samples, QJ_MOST_BINS + 1).ok);
    EXPECT_TRUE(QJ_CountBinEdges(samples, QJ_MOST_BINS).ok);
}

TEST(HistogramExplicitBins, MustRiseAndBeFiniteAndCountWhatLiesOutside)
{
    struct Refusal {
        std::vector<double> edges;
        const char *error;
    };
    const Refusal refusals[] = {
        {{}, "bins need at least two edges"},
        {{1}, "bins need at least two edges"},
        {{0, 1, 1}, "edge 2 does not rise above edge 1"},
        {{0, 2, 1}, "edge 2 does not rise above edge 1"},
        {{0, kNaN, 1}, "edge 1 is not finite"},
        {{0, 1, kInf}, "edge 2 is not finite"},
    };
    for (const Refusal &r : refusals) {
        const QJ_BinEdges bins = QJ_ExplicitBinEdges(r.edges);
        EXPECT_FALSE(bins.ok);
        EXPECT_EQ(bins.error, r.error);
    }
    EXPECT_FALSE(QJ_ExplicitBinEdges(Range(QJ_MOST_BINS + 2)).ok);

    const QJ_BinEdges bins = QJ_ExplicitBinEdges({0, 1, 10, 100});
    ASSERT_TRUE(bins.ok) << bins.error;
    EXPECT_FALSE(bins.equalWidth);
    const std::vector<double> values = {-1, 0, 0.5, 1, 9.99, 10, 99, 100, 100.5, kNaN};
    const std::span<const double> samples[] = {values};
    const QJ_Histogram histogram = QJ_CountInBins(samples, bins, QJ_HistogramHeight::Count);
    ASSERT_TRUE(histogram.ok) << histogram.error;
    // Half-open bins, the last closed: 100 is in the last bin, 100.5 above it.
    EXPECT_EQ(histogram.series[0].counts, (std::vector<std::int64_t>{2, 2, 3}));
    EXPECT_EQ(histogram.series[0].below, 1);
    EXPECT_EQ(histogram.series[0].above, 1);
    EXPECT_EQ(histogram.series[0].notFinite, 1);
}

TEST(HistogramCounting, ArithmeticAndSearchedBinsAgreeOnEveryValue)
{
    // The same edges counted both ways: equal-width bins by arithmetic and as explicit edges by
    // binary search, over values drawn to land on and next to edges.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> tenths(-50, 50);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double onEdge = tenths(random) / 10.0;
        values.push_back(onEdge);
        values.push_back(std::nextafter(onEdge, -kInf));
        values.push_back(std::nextafter(onEdge, kInf));
    }
    const std::span<const double> samples[] = {values};
    const std::vector<double> cases[] = {{-5, 5}, {-5.0, 5.0, 0.0}, {-4.9, 4.9}};
    for (const std::vector<double> &range : cases) {
        const std::span<const double> rangeSample[] = {range};
        for (const int count : {1, 7, 100, 1000}) {
            const QJ_BinEdges equal = QJ_CountBinEdges(rangeSample, count);
            ASSERT_TRUE(equal.ok && equal.equalWidth);
            const QJ_BinEdges searched = QJ_ExplicitBinEdges(equal.edges);
            ASSERT_TRUE(searched.ok && !searched.equalWidth);
            const QJ_Histogram a = QJ_CountInBins(samples, equal, QJ_HistogramHeight::Count);
            const QJ_Histogram b = QJ_CountInBins(samples, searched, QJ_HistogramHeight::Count);
            ASSERT_TRUE(a.ok && b.ok);
            EXPECT_EQ(a.series[0].counts, b.series[0].counts) << count;
            EXPECT_EQ(a.series[0].below, b.series[0].below);
            EXPECT_EQ(a.series[0].above, b.series[0].above);
        }
    }
    // And the auto edges of tenths (multiples of 0.1, 0.2 ...).
    const QJ_BinEdges automatic = QJ_AutoBinEdges(samples);
    ASSERT_TRUE(automatic.ok);
    const QJ_Histogram a = QJ_CountInBins(samples, automatic, QJ_HistogramHeight::Count);
    const QJ_Histogram b = QJ_CountInBins(samples, QJ_ExplicitBinEdges(automatic.edges), QJ_HistogramHeight::Count);
    EXPECT_EQ(a.series[0].counts, b.series[0].counts);
}

TEST(HistogramCounting, BinsMadeByHandAreCheckedAndAWrongEqualWidthClaimStillCountsRight)
{
    const std::vector<double> values = {-1, 0, 0.5, 3, 999, 1000, 1e6};
    const std::span<const double> samples[] = {values};
    struct Refusal {
        std::vector<double> edges;
        const char *error;
    };
    const Refusal refusals[] = {
        {{1}, "bins need at least two edges"},
        {{1, 0}, "edge 1 does not rise above edge 0"},
        {{0, kNaN}, "edge 1 is not finite"},
        {{0, 1e-301, 1}, "edge 1 lies within 1e-300 of edge 0"},
    };
    for (const Refusal &r : refusals) {
        for (const bool equalWidth : {false, true}) {
            const QJ_BinEdges byHand{true, "", r.edges, equalWidth};
            EXPECT_EQ(QJ_CountInBins(samples, byHand, QJ_HistogramHeight::Count).error, r.error);
        }
    }
    // Said to be of equal width but not: the arithmetic guess is settled against the edges.
    const QJ_BinEdges unequal{true, "", {0, 1, 1000}, true};
    const QJ_Histogram histogram = QJ_CountInBins(samples, unequal, QJ_HistogramHeight::Count);
    ASSERT_TRUE(histogram.ok) << histogram.error;
    EXPECT_EQ(histogram.series[0].counts, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(histogram.series[0].below, 1);
    EXPECT_EQ(histogram.series[0].above, 1);
}

TEST(HistogramHeights, DensityHasAreaOneAndCumulativeRisesToTheTotal)
{
    const std::vector<double> values = {0, 0.5, 1, 1, 3, 9, 9.5, 20};
    const std::span<const double> samples[] = {values};
    const QJ_BinEdges bins = QJ_ExplicitBinEdges({0, 1, 2, 5, 10});
    struct Expected {
        QJ_HistogramHeight height;
        std::vector<double> heights;
    };
    // 7 values in the bins (20 is above): counts 2, 2, 1, 2 over widths 1, 1, 3, 5.
    const Expected expected[] = {
        {QJ_HistogramHeight::Count, {2, 2, 1, 2}},
        {QJ_HistogramHeight::Density, {2 / 7.0, 2 / 7.0, 1 / 21.0, 2 / 35.0}},
        {QJ_HistogramHeight::Cumulative, {2, 4, 5, 7}},
        {QJ_HistogramHeight::CumulativeFraction, {2 / 7.0, 4 / 7.0, 5 / 7.0, 1}},
    };
    for (const Expected &e : expected) {
        const QJ_Histogram histogram = QJ_CountInBins(samples, bins, e.height);
        ASSERT_TRUE(histogram.ok) << histogram.error;
        ASSERT_EQ(histogram.series[0].heights.size(), e.heights.size());
        for (std::size_t i = 0; i < e.heights.size(); ++i) {
            EXPECT_NEAR(histogram.series[0].heights[i], e.heights[i], 1e-15) << static_cast<int>(e.height) << " " << i;
        }
    }
    // No value in the bins: every height is 0 rather than a division by 0.
    const std::vector<double> outside = {50, 60};
    const std::span<const double> outsideSample[] = {outside};
    const QJ_Histogram empty = QJ_CountInBins(outsideSample, bins, QJ_HistogramHeight::Density);
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.series[0].heights, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(empty.series[0].above, 2);
}

// Day numbers worked out from 1 January 1970, day 719163, a Thursday.
constexpr double k1970Jan1 = 719163;
constexpr double k1969Dec29 = 719160;  // the Monday before
constexpr double k2023Jan1 = 738521;   // 53 years of 365 days and 13 leap days later
constexpr double k2024Jan1 = 738886;   // + 365
constexpr double k2024Feb1 = k2024Jan1 + 31;
constexpr double k2024Mar1 = k2024Feb1 + 29;  // 2024 is a leap year
constexpr double k2024Apr1 = k2024Mar1 + 31;
constexpr double k2025Jan1 = k2024Jan1 + 366;

TEST(HistogramCalendarBins, DaysMondayWeeksMonthsAndYears)
{
    struct Case {
        const char *what;
        QJ_CalendarBin unit;
        std::vector<double> values;
        std::vector<double> edges;
        std::vector<std::int64_t> counts;
    };
    const Case cases[] = {
        {"days",
         QJ_CalendarBin::Day,
         {k1970Jan1 + 0.5, k1970Jan1 + 2},
         {k1970Jan1, k1970Jan1 + 1, k1970Jan1 + 2, k1970Jan1 + 3},
         {1, 0, 1}},
        {"weeks from Monday",
         QJ_CalendarBin::Week,
         {k1970Jan1, k1970Jan1 + 4},
         {k1969Dec29, k1969Dec29 + 7, k1969Dec29 + 14},
         {1, 1}},
        {"months",
         QJ_CalendarBin::Month,
         {k2024Feb1 - 1, k2024Mar1 + 0.75, k2024Mar1},
         {k2024Jan1, k2024Feb1, k2024Mar1, k2024Apr1},
         {1, 0, 2}},
        {"years", QJ_CalendarBin::Year, {k2023Jan1 + 151, k2025Jan1 - 0.5}, {k2023Jan1, k2024Jan1, k2025Jan1}, {1, 1}},
        // The calendar's last month ends at the day after its last day.
        {"last month", QJ_CalendarBin::Month, {QJ_LAST_DAY + 0.5}, {QJ_LAST_DAY - 30, QJ_LAST_DAY + 1}, {1}},
        {"first week", QJ_CalendarBin::Week, {1, 7.9}, {1, 8}, {2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::span<const double> samples[] = {c.values};
        const QJ_BinEdges bins = QJ_CalendarBinEdges(samples, c.unit);
        ASSERT_TRUE(bins.ok) << bins.error;
        EXPECT_EQ(bins.edges, c.edges);
        EXPECT_EQ(CountsOf(c.values, bins), c.counts);
    }
}

TEST(HistogramCalendarBins, RefusesDaysOutsideTheCalendarAndTooManyBins)
{
    const std::vector<double> refusedSpans[] = {{0.5, 10}, {10, QJ_LAST_DAY + 1.0}, {-1e300, 5}};
    for (const std::vector<double> &values : refusedSpans) {
        const std::span<const double> samples[] = {values};
        EXPECT_FALSE(QJ_CalendarBinEdges(samples, QJ_CalendarBin::Year).ok);
    }
    // 300 years of days: over 100000 bins; as months they are fine.
    const std::vector<double> centuries = {k1970Jan1, k1970Jan1 + 300 * 365.25};
    const std::span<const double> samples[] = {centuries};
    const QJ_BinEdges days = QJ_CalendarBinEdges(samples, QJ_CalendarBin::Day);
    EXPECT_FALSE(days.ok);
    EXPECT_NE(days.error.find("100000"), std::string::npos) << days.error;
    const QJ_BinEdges months = QJ_CalendarBinEdges(samples, QJ_CalendarBin::Month);
    ASSERT_TRUE(months.ok) << months.error;
    // January 1970 to January 2270 (the last value is 3 January 2270): 3601 months.
    EXPECT_EQ(months.edges.size(), 300u * 12 + 2);
}

}  // namespace
