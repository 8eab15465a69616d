// The filled and stepped kinds in pixels, aliased: areas filled from their line down to the
// baseline, stacked areas' edges at the running sums, bands between their bounds, gaps left open,
// steps changing where their mode says, stems from the baseline to each point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "qj_divo/device/null_device.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

constexpr QJ_Color kColor = QJ_Color::Rgb(0, 0, 200);
constexpr QJ_Color kOther = QJ_Color::Rgb(200, 0, 0);

QJ_Figure Plain()
{
    QJ_Figure figure(400, 300);
    figure.SetGrid(QJ_Grid::None).SetZeroLines(false).SetSeriesColors({kColor, kOther, QJ_Color::Rgb(0, 150, 0)});
    return figure;
}

QJ_SeriesStyle Thin()
{
    QJ_SeriesStyle style;
    style.lineWidth = 1;
    return style;
}

unsigned long At(Drawn &drawn, double x, double y)
{
    return drawn.output.PixelAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// The rows of a column holding the colour: first and last, or {-1, -1}.
std::pair<int, int> RowsIn(Drawn &drawn, int column, QJ_Color color)
{
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < drawn.output.Height(); ++y) {
        if (drawn.output.PixelAt(column, y) == color.Colorref()) {
            rows.first = rows.first < 0 ? y : rows.first;
            rows.second = y;
        }
    }
    return rows;
}

TEST(FigureKindsPixels, AnAreaIsFilledFromItsLineDownToTheBaseline)
{
    const std::vector<double> x = {0, 1, 2, 3, 4};
    const std::vector<double> y = {2, 4, 1, 3, 5};
    QJ_SeriesStyle style = Thin();
    style.baseline = 0.5;
    Drawn drawn = DrawAliased(Plain().AddSeries("area", x, y, QJ_SeriesKind::Area, style));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const unsigned long fill = kColor.Lighter(0.55).Colorref();
    for (const double at : {0.25, 0.5, 1.5, 2.2, 3.7}) {
        SCOPED_TRACE(at);
        // The line's value between the points, and the baseline, in rows.
        const auto i = static_cast<std::size_t>(at);
        const double value = y[i] + (y[i + 1] - y[i]) * (at - static_cast<double>(i));
        const double column = layout.PixelOf(QJ_AxisSide::Bottom, at);
        const double lineRow = layout.PixelOf(QJ_AxisSide::Left, value);
        const double baseRow = layout.PixelOf(QJ_AxisSide::Left, 0.5);
        for (double row = lineRow + 3; row < baseRow - 1; row += 1) {
            ASSERT_EQ(At(drawn, column, row), fill) << row;
        }
        EXPECT_NE(At(drawn, column, lineRow - 3), fill);
        EXPECT_NE(At(drawn, column, baseRow + 3), fill);
    }
}

TEST(FigureKindsPixels, StackedAreasLieOnTheRunningSumsAndAGapLeavesTheFillOpen)
{
    const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6};
    const std::vector<double> lower = {1, 1, 2, 2, 1, 1, 1};
    const std::vector<double> upper = {2, 3, 1, NAN, 1, 2, 2};
    QJ_Figure figure = Plain();
    figure.AddSeries("lower", x, lower, QJ_SeriesKind::StackedArea, Thin())
        .AddSeries("upper", x, upper, QJ_SeriesKind::StackedArea, Thin());
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    // Points 1 and 5 (a point before a gap ends its lines and fill one column short, as lines do).
    for (const std::size_t i : {1u, 5u}) {
        SCOPED_TRACE(i);
        const int column = static_cast<int>(std::lround(layout.PixelOf(QJ_AxisSide::Bottom, x[i])));
        const double lowerTop = layout.PixelOf(QJ_AxisSide::Left, lower[i]);
        const double upperTop = layout.PixelOf(QJ_AxisSide::Left, lower[i] + upper[i]);
        EXPECT_NEAR(RowsIn(drawn, column, kColor).first, lowerTop, 1.5);
        EXPECT_NEAR(RowsIn(drawn, column, kOther).first, upperTop, 1.5);
        // The upper area's fill lies between the two edges.
        EXPECT_EQ(At(drawn, column, (lowerTop + upperTop) / 2), kOther.Lighter(0.55).Colorref());
    }
    // Around the missing value the upper area is open: neither its fill nor its line is there.
    const double column = layout.PixelOf(QJ_AxisSide::Bottom, 3);
    const auto rows = RowsIn(drawn, static_cast<int>(std::lround(column)), kOther);
    EXPECT_EQ(rows.first, -1);
    EXPECT_NE(At(drawn, column, layout.PixelOf(QJ_AxisSide::Left, 2.5)), kOther.Lighter(0.55).Colorref());
}

TEST(FigureKindsPixels, ABandLiesBetweenItsBounds)
{
    const std::vector<double> x = {0, 1, 2, 3};
    const std::vector<double> low = {1, 2, 1.5, 3};
    const std::vector<double> high = {4, 3, 5, 6};
    Drawn drawn = DrawAliased(Plain().FillBetween("band", x, low, high));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const unsigned long fill = kColor.Lighter(0.55).Colorref();
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double at = x[i] + 0.5;
        const double column = layout.PixelOf(QJ_AxisSide::Bottom, at);
        const double top = layout.PixelOf(QJ_AxisSide::Left, (high[i] + high[i + 1]) / 2);
        const double bottom = layout.PixelOf(QJ_AxisSide::Left, (low[i] + low[i + 1]) / 2);
        EXPECT_EQ(At(drawn, column, (top + bottom) / 2), fill);
        EXPECT_NE(At(drawn, column, top - 2), fill);
        EXPECT_NE(At(drawn, column, bottom + 2), fill);
    }
}

TEST(FigureKindsPixels, StepsChangeLevelWhereTheirModeSays)
{
    const std::vector<double> x = {0, 2, 4};
    const std::vector<double> y = {1, 3, 2};
    struct Case {
        QJ_StepChange change;
        double quarter;        // the level a quarter of the way from point 0 to point 1
        double threeQuarters;  // and three quarters of the way
    };
    for (const Case &one : {Case{QJ_StepChange::AfterPoint, 1, 1}, Case{QJ_StepChange::AtPoint, 3, 3},
                            Case{QJ_StepChange::Midway, 1, 3}}) {
        SCOPED_TRACE(static_cast<int>(one.change));
        QJ_SeriesStyle style = Thin();
        style.step = one.change;
        Drawn drawn = DrawAliased(Plain().AddSeries("steps", x, y, QJ_SeriesKind::Steps, style));
        ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
        const QJ_FigureLayout &layout = drawn.result.layout;
        for (const auto &[at, level] : {std::pair{0.5, one.quarter}, std::pair{1.5, one.threeQuarters}}) {
            const int column = static_cast<int>(std::lround(layout.PixelOf(QJ_AxisSide::Bottom, at)));
            const auto rows = RowsIn(drawn, column, kColor);
            EXPECT_NEAR(rows.first, layout.PixelOf(QJ_AxisSide::Left, level), 1.0) << at;
            EXPECT_EQ(rows.first, rows.second) << at;
        }
    }
}

TEST(FigureKindsPixels, StemsRiseFromTheBaselineToEachPoint)
{
    const std::vector<double> x = {1, 2, 3};
    const std::vector<double> y = {2, -2, 4};
    QJ_SeriesStyle style = Thin();
    style.marker = QJ_MarkerShape::Plus;
    Drawn drawn = DrawAliased(Plain().AddSeries("stems", x, y, QJ_SeriesKind::Stems, style));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const double zero = layout.PixelOf(QJ_AxisSide::Left, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The column the chart draws the point in: the one its exact position falls into.
        const int column = static_cast<int>(std::floor(layout.PixelOf(QJ_AxisSide::Bottom, x[i])));
        const double point = layout.PixelOf(QJ_AxisSide::Left, y[i]);
        // Clear of the marker at the point.
        for (double row = std::min(point, zero) + 8; row < std::max(point, zero) - 8; row += 1) {
            ASSERT_EQ(At(drawn, column, row), kColor.Colorref()) << i << " " << row;
        }
        EXPECT_NE(At(drawn, column + 8, (point + zero) / 2), kColor.Colorref());
    }
}

}  // namespace

namespace {

// Counts the polygon corners and line points that reach it; it only draws (nothing).
class CornerCounter : public QJ_NullDevice {
public:
    void Polygon(const loc *points, int count) override
    {
        corners += count;
        QJ_NullDevice::Polygon(points, count);
    }
    void PolylineTo(const loc *points, int count) override
    {
        corners += count;
        QJ_NullDevice::PolylineTo(points, count);
    }
    void LineTo(int x, int y) override
    {
        ++corners;
        QJ_NullDevice::LineTo(x, y);
    }
    long long corners = 0;
};

// Dense filled kinds are reduced per pixel column: what reaches a device that only draws follows
// the columns, not the points (both edges of a band, the top of an area, a few corners a column).
TEST(FigureKindsPixels, ADenseAreaOrBandReachesTheDeviceAFewCornersAColumn)
{
    constexpr std::size_t count = 200000;
    std::vector<double> x(count);
    std::vector<double> y(count);
    std::vector<double> high(count);
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = std::sin(static_cast<double>(i) * 0.001) * 10 + static_cast<double>(i % 7);
        high[i] = y[i] + 5 + static_cast<double>(i % 3);
    }
    for (const bool band : {false, true}) {
        SCOPED_TRACE(band);
        QJ_Figure figure(400, 300);
        if (band) {
            figure.FillBetween("band", x, y, high);
        } else {
            figure.AddSeries("area", x, y, QJ_SeriesKind::Area);
        }
        CornerCounter device;
        ASSERT_TRUE(figure.Draw(device).ok);
        EXPECT_LT(device.corners, 30 * 400);
    }
}

}  // namespace

namespace {

// A translucent series colour reaches every way a series draws: the chart's line, a band's fill,
// error bars; each blends with what lies beneath (half red over white is (255, 127 or 128, ...)).
TEST(FigureKindsPixels, TranslucentSeriesColoursBlendWithWhatLiesBeneath)
{
    const QJ_Color halfRed = QJ_Color::Rgba(255, 0, 0, 128);
    QJ_Figure figure(400, 300);
    figure.SetGrid(QJ_Grid::None)
        .SetZeroLines(false)
        .AddSeries("line", {0, 4}, {1, 1}, QJ_SeriesKind::Line, {.color = halfRed, .lineWidth = 3})
        .FillBetween("band", {0, 4}, {2, 2}, {3, 3}, {.color = halfRed});
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const int column = static_cast<int>(layout.PixelOf(QJ_AxisSide::Bottom, 2));
    for (const double value : {1.0, 2.5}) {
        SCOPED_TRACE(value);
        const unsigned long pixel =
            drawn.output.PixelAt(column, static_cast<int>(std::floor(layout.PixelOf(QJ_AxisSide::Left, value))));
        const QJ_Color seen = QJ_Color::FromColorref(pixel);
        EXPECT_EQ(seen.r(), 255);
        EXPECT_NEAR(seen.g(), value == 1.0 ? 127.5 : 255 - 0.45 * 128, 4);
        EXPECT_EQ(seen.g(), seen.b());
    }
}

}  // namespace
