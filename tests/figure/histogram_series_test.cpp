// Histogram series in pixels, aliased on a cairo image: bars as high as their counts, their edges at
// the edges' pixels (on the ticks of automatic bins), adjacent without gaps; several series side by
// side, stacked or overlaid over shared edges; densities of area 1; calendar bins; errors named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/figure/figure_data.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

// The first series takes this blue and the second the red below. Neither has any green, which the
// translucency test relies on when it tells layers apart.
constexpr QJ_Color kColor = QJ_Color::Rgb(0, 0, 200);
constexpr QJ_Color kOther = QJ_Color::Rgb(200, 0, 0);
constexpr unsigned long kWhite = 0xFFFFFF;

// Grid and zero lines are off so that a pixel inside the plot that is not white can be taken for
// bar ink. TopOfInk and the area count both depend on that.
QJ_Figure Plain()
{
    QJ_Figure figure(480, 320);
    figure.SetGrid(QJ_Grid::None).SetZeroLines(false).SetSeriesColors({kColor, kOther});
    return figure;
}

// Rounding down gives the pixel that holds the position: 123.9 lies in column 123.
int Column(const Drawn &drawn, double x)
{
    return static_cast<int>(std::floor(drawn.result.layout.PixelOf(QJ_AxisSide::Bottom, x)));
}

int Row(const Drawn &drawn, double y)
{
    return static_cast<int>(std::floor(drawn.result.layout.PixelOf(QJ_AxisSide::Left, y)));
}

// The first row from the top of the plot area down to the zero line whose pixel in column is not
// white, or -1.
int TopOfInk(Drawn &drawn, int column)
{
    const QJ_Rect plot = drawn.result.layout.plot;
    // The scan stops above the zero row, so an axis line drawn there is not taken for a bar; a bin
    // without values therefore gives -1.
    for (int y = plot.top; y < Row(drawn, 0); ++y) {
        if (drawn.output.PixelAt(column, y) != kWhite) {
            return y;
        }
    }
    return -1;
}

// The number of values in [low, high), the last bin holding its upper edge too.
std::int64_t CountIn(const std::vector<double> &values, double low, double high, bool last)
{
    // A value on an inner edge counts in the upper bin only: with edges 0, 1, 2 the value 1
    // belongs to [1, 2), while 2 still belongs to that last bin.
    return std::count_if(values.begin(), values.end(),
                         [&](double v) { return v >= low && (v < high || (last && v == high)); });
}

TEST(HistogramSeries, BarsAreAsHighAsTheirCountsAndMeetAtTheTickedEdges)
{
    // Values from 0.3 to 7.9: automatic bins on round edges that are ticks of the axis.
    std::vector<double> values;
    // Forty distinct values, five times each. The exponent crowds them towards 0.3, so bins of
    // equal width get different counts and a bar drawn at another bin's height shows up.
    for (int i = 0; i < 200; ++i) {
        values.push_back(0.3 + 7.6 * std::pow((i % 40) / 39.0, 1.5));
    }
    Drawn drawn = DrawAliased(Plain().AddHistogram("h", values));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    // The edges come from laying out a second figure built from the same input, so both calls must
    // keep the same values and options. The expected counts are worked out here from the values,
    // not taken from the layout.
    const std::vector<double> edges = qj_figure::LaySeries(Plain().AddHistogram("h", values)).histograms[0].edges;
    ASSERT_GE(edges.size(), 5u);
    std::vector<double> ticks;
    for (const QJ_Tick &tick : drawn.result.layout.Axis(QJ_AxisSide::Bottom).ticks.major) {
        ticks.push_back(tick.value);
    }
    const unsigned long fill = kColor.Colorref();
    const unsigned long outline = kColor.Darker(0.35).Colorref();
    // Two rows above zero is inside a bar yet clear of the axis line. The colour checks at this
    // row need every bin to hold enough values to reach it.
    const int lowRow = Row(drawn, 0) - 2;
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        SCOPED_TRACE(b);
        // With 6 edges there are 5 bins, and b = 4 is the last since 4 + 2 == 6; only that one
        // includes its upper edge.
        const std::int64_t count = CountIn(values, edges[b], edges[b + 1], b + 2 == edges.size());
        const int centre = Column(drawn, (edges[b] + edges[b + 1]) / 2);
        EXPECT_NEAR(TopOfInk(drawn, centre), Row(drawn, static_cast<double>(count)), 1);
        // The bar starts at its lower edge's column; the bar before ends right before it.
        const int left = Column(drawn, edges[b]);
        EXPECT_EQ(drawn.output.PixelAt(left, lowRow), outline);
        EXPECT_EQ(drawn.output.PixelAt(left + 1, lowRow), fill);
        // The column to the left belongs to the previous bar's right outline, so a gap would show
        // white here and an overlap the fill. Only the first bar has background beside it.
        EXPECT_EQ(drawn.output.PixelAt(left - 1, lowRow), b == 0 ? kWhite : outline);
        const bool ticked =
            std::any_of(ticks.begin(), ticks.end(), [&](double t) { return std::fabs(t - edges[b]) < 1e-9; });
        // An edge may lack a tick only when ticks are much sparser than edges: with 17 edges the
        // check is waived for 7 ticks or fewer, as 17 / 2 is 8.
        EXPECT_TRUE(ticked || ticks.size() < edges.size() / 2) << "edge " << edges[b] << " is no tick";
    }
    // A bar stops before its upper edge's column, so the pixel at the last edge is already
    // background.
    EXPECT_EQ(drawn.output.PixelAt(Column(drawn, edges.back()), lowRow), kWhite);
}

TEST(HistogramSeries, SeveralSeriesShareTheEdgesSideBySideOrStacked)
{
    const std::vector<double> a = {0.5, 1.5, 1.5, 2.5, 2.5, 2.5, 3.5};
    // No value falls in [2, 3), which gives the second series an empty bin: there must be no ink
    // side by side and nothing on top of the first series when stacked.
    const std::vector<double> b = {0.2, 0.4, 0.6, 1.2, 3.2, 3.4};
    const QJ_HistogramOptions options{.bins = QJ_HistogramBins::Explicit, .edges = {0, 1, 2, 3, 4}};
    const std::int64_t countsA[] = {1, 2, 3, 1};
    const std::int64_t countsB[] = {3, 1, 0, 2};
    for (const QJ_HistogramArrangement arrangement :
         {QJ_HistogramArrangement::SideBySide, QJ_HistogramArrangement::Stacked}) {
        SCOPED_TRACE(static_cast<int>(arrangement));
        QJ_HistogramOptions own = options;
        // Both series get the same arrangement, as each carries its own copy of the options.
        own.arrangement = arrangement;
        Drawn drawn = DrawAliased(Plain().AddHistogram("a", a, own).AddHistogram("b", b, own));
        ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
        for (int bin = 0; bin < 4; ++bin) {
            SCOPED_TRACE(bin);
            const auto i = static_cast<std::size_t>(bin);
            if (arrangement == QJ_HistogramArrangement::SideBySide) {
                // a in the left half of the bin, b in the right half, each as high as its count.
                EXPECT_NEAR(TopOfInk(drawn, Column(drawn, bin + 0.25)), Row(drawn, countsA[i]), 1);
                const int right = TopOfInk(drawn, Column(drawn, bin + 0.75));
                if (countsB[i] == 0) {
                    EXPECT_EQ(right, -1);
                } else {
                    EXPECT_NEAR(right, Row(drawn, countsB[i]), 1);
                }
                EXPECT_EQ(drawn.output.PixelAt(Column(drawn, bin + 0.75), Row(drawn, 0) - 2),
                          countsB[i] == 0 ? kWhite : kOther.Colorref());
            } else {
                // b on top of a across the whole bin.
                const int column = Column(drawn, bin + 0.5);
                // Stacked heights add up: bin 0 holds 1 + 3 values, so the ink starts at 4.
                EXPECT_NEAR(TopOfInk(drawn, column), Row(drawn, countsA[i] + countsB[i]), 1);
                // Half a count below a part's top is well inside that part: in bin 0, height 0.5
                // must be the first series and 3.5 the second.
                EXPECT_EQ(drawn.output.PixelAt(column, Row(drawn, countsA[i] - 0.5)), kColor.Colorref());
                // For an empty second part the sample would land in the first series' bar, at 2.5
                // in bin 2, and find its colour instead.
                if (countsB[i] > 0) {
                    EXPECT_EQ(drawn.output.PixelAt(column, Row(drawn, countsA[i] + countsB[i] - 0.5)),
                              kOther.Colorref());
                }
            }
        }
    }
}

TEST(HistogramSeries, NearestAnswersTheBarUnderThePixelWithItsBinAndHeight)
{
    QJ_Figure figure = Plain();
    figure.AddHistogram("a", {0.5, 1.5, 1.5, 2.5, 2.5, 2.5},
                        {.bins = QJ_HistogramBins::Explicit, .edges = {0, 1, 2, 3}});
    const Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    // The pixel lies inside the bar over [1, 2), hence distance 0. The answer describes the bar,
    // not the pixel: x is the bin's middle 1.5 rather than 1.4, and y its height 2 rather than 1.
    const std::optional<QJ_NearestPoint> inside =
        figure.Nearest(layout, layout.PixelOf(QJ_AxisSide::Bottom, 1.4), layout.PixelOf(QJ_AxisSide::Left, 1));
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->index, 1u);
    EXPECT_DOUBLE_EQ(inside->x, 1.5);
    EXPECT_DOUBLE_EQ(inside->y, 2);
    EXPECT_EQ(inside->distance, 0);
    // Far above the bars, nothing.
    EXPECT_FALSE(
        figure.Nearest(layout, layout.PixelOf(QJ_AxisSide::Bottom, 0.5), layout.PixelOf(QJ_AxisSide::Left, 2.9), 4));
}

TEST(HistogramSeries, OverlaidSeriesAreTranslucent)
{
    const QJ_HistogramOptions overlaid{
        .bins = QJ_HistogramBins::Explicit, .edges = {0, 1, 2}, .arrangement = QJ_HistogramArrangement::Overlaid};
    Drawn drawn =
        DrawAliased(Plain().AddHistogram("a", {0.5, 0.5, 1.5}, overlaid).AddHistogram("b", {0.5, 1.5, 1.5}, overlaid));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    // In the first bin a (2 values) rises above b (1): above b, a's blue over white; below, b's red
    // over a's blue.
    const int column = Column(drawn, 0.5);
    const QJ_Color both = QJ_Color::FromColorref(drawn.output.PixelAt(column, Row(drawn, 0.5)));
    const QJ_Color alone = QJ_Color::FromColorref(drawn.output.PixelAt(column, Row(drawn, 1.5)));
    // Blue without red or green, laid over white, leaves red and green equal. At half opacity that
    // is about (128, 128, 228): red above 60 shows the white, and the lead of blue shows the bar.
    EXPECT_EQ(alone.r(), alone.g());
    EXPECT_GT(alone.r(), 60) << "white does not show through";
    EXPECT_GT(alone.b(), alone.r() + 60);
    EXPECT_GT(both.r(), 100);
    EXPECT_GT(both.b(), 30) << "the earlier bar does not show through";
    // Since neither colour has green, each further layer dims it: at half opacity from about 128
    // to 64.
    EXPECT_LT(both.g(), alone.g()) << "the later bar is not over the earlier";
}

TEST(HistogramSeries, DensityBarsEncloseAnAreaOfOne)
{
    // The seed fixes the generator's numbers, but normal_distribution may turn them into different
    // values in another standard library. The check holds regardless, as the area must be 1 for
    // any sample.
    std::mt19937 generator(7);
    std::normal_distribution<double> normal(3, 1.5);
    std::vector<double> values(20000);
    for (double &value : values) {
        value = normal(generator);
    }
    Drawn drawn = DrawAliased(Plain().AddHistogram("h", values, {.height = QJ_HistogramHeight::Density}));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    long long inked = 0;
    for (int y = plot.top; y < plot.bottom; ++y) {
        for (int x = plot.left; x < plot.right; ++x) {
            // Bars that meet without overlap ink each pixel once, so the number of inked pixels is
            // the area of the bars in pixels.
            inked += drawn.output.PixelAt(x, y) != kWhite ? 1 : 0;
        }
    }
    const double xUnit =
        drawn.result.layout.PixelOf(QJ_AxisSide::Bottom, 1) - drawn.result.layout.PixelOf(QJ_AxisSide::Bottom, 0);
    // Pixel rows grow downwards, so 0 minus 1 gives a positive height per unit.
    const double yUnit =
        drawn.result.layout.PixelOf(QJ_AxisSide::Left, 0) - drawn.result.layout.PixelOf(QJ_AxisSide::Left, 1);
    // At 50 pixels per x unit and 800 per y unit, for example, an area of 1 is 40000 pixels. The
    // 5% covers bars rounded to whole pixels.
    EXPECT_NEAR(static_cast<double>(inked) / (xUnit * yUnit), 1.0, 0.05);
}

TEST(HistogramSeries, ACalendarAxisBinsByWholeWeeksOrMonths)
{
    const int start = DateToInt("10-Jan-2024", QJ_DATE_FORMAT_TEXT);
    struct Case {
        int days;
        int width;  // of a bin in days, at least
        int most;   // and at most
    };
    // The span picks the unit: 40 days give daily bins, 200 weekly and 700 monthly. Months differ
    // in length, so only that case allows a range.
    for (const Case c : {Case{40, 1, 1}, Case{200, 7, 7}, Case{700, 28, 31}}) {
        SCOPED_TRACE(c.days);
        std::vector<double> values;
        for (int d = 0; d < c.days; d += 2) {
            // Half a day past midnight keeps each value off the day edges.
            values.push_back(start + d + 0.5);
        }
        QJ_Figure figure = Plain();
        figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar).AddHistogram("days", values);
        const qj_figure::HistogramLayout layout = qj_figure::LaySeries(figure).histograms[0];
        // Without at least one bin the width loop would pass without checking anything.
        ASSERT_GE(layout.edges.size(), 2u);
        for (std::size_t e = 0; e + 1 < layout.edges.size(); ++e) {
            const double width = layout.edges[e + 1] - layout.edges[e];
            EXPECT_GE(width, c.width);
            EXPECT_LE(width, c.most);
        }
        if (c.width == 7) {
            // Day 1 is a Monday.
            EXPECT_EQ((static_cast<int>(layout.edges.front()) - 1) % 7, 0) << "weeks start on Monday";
        }
        EXPECT_TRUE(DrawAliased(figure).result.ok);
    }
}

TEST(HistogramSeries, ASampleWithoutFiniteValuesOrBadBinsIsAnErrorNamingTheSeries)
{
    const double nan = std::nan("");
    struct Case {
        QJ_Values values;
        QJ_HistogramOptions options;
        const char *says;
    };
    const Case cases[] = {
        {QJ_Values{}, {}, "has no values"},
        {QJ_Values{nan, nan}, {}, "has no finite value"},
        {QJ_Values{1, 2}, {.bins = QJ_HistogramBins::Count, .count = 0}, "bins"},
        {QJ_Values{1, 2}, {.bins = QJ_HistogramBins::Explicit, .edges = {1, 1}}, "bin edges"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        // A valid series goes first, so the message must pick out the second one, numbered 1 as
        // counting starts at 0.
        QJ_Figure figure = Plain().AddHistogram("fine", {1, 2, 3}).AddHistogram("sample", c.values, c.options);
        const std::optional<std::string> problem = figure.Check();
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("series 1 (\"sample\")"), std::string::npos) << *problem;
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
        // The same fault must also stop the drawing, not only show up in Check.
        EXPECT_FALSE(DrawAliased(figure).result.ok);
    }
    // Calendar bins beyond what a chart shows are the drawing's error.
    QJ_Figure days = Plain();
    // One bin a day from 1 to 3000000 would take about three million bins.
    days.AddHistogram("days", {1, 3.0e6}, {.bins = QJ_HistogramBins::Calendar, .calendarUnit = QJ_CalendarBin::Day});
    const Drawn drawn = DrawAliased(days);
    EXPECT_FALSE(drawn.result.ok);
    EXPECT_NE(drawn.result.error.find("histogram"), std::string::npos) << drawn.result.error;
}

TEST(HistogramSeries, TenMillionValuesDraw)
{
    std::vector<double> values(10'000'000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The multiplication scatters the values over 0 to 1000.002 in a repeatable way without a
        // random generator.
        values[i] = static_cast<double>((i * 2654435761U) % 1000003) / 1000.0;
    }
    QJ_Figure figure = Plain();
    // The vector is moved from here on, so the expected total below is written out rather than
    // read from its size.
    figure.AddHistogram("many", std::move(values));
    const Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const qj_figure::HistogramLayout layout = qj_figure::LaySeries(figure).histograms[0];
    std::int64_t total = 0;
    // Summing the only series' bins shows that no value is lost or counted twice, including those
    // on edges and the largest one.
    for (const std::int64_t count : layout.counts[0]) {
        total += count;
    }
    EXPECT_EQ(total, 10'000'000);
}

}  // namespace
