// Figures in pixels on cairo, aliased so that every colour is exact: legend swatches in their
// series' colours, the title centred, bars centred on their categories in series order, log axes
// mapped by the logarithm with gaps where values are not positive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

constexpr QJ_Color kColors[] = {QJ_BLUE, QJ_ORANGE, QJ_TEAL};

// Every colour a bar of colour c is painted in: its face, outline and the shaded 3-D faces.
std::set<unsigned long> BarShades(QJ_Color c)
{
    return {c.Colorref(), c.Darker(0.35).Colorref(), c.Lighter(0.3).Colorref(), c.Darker(0.25).Colorref()};
}

struct Drawn {
    QJ_CairoOutput output;
    QJ_DrawResult result;
};

Drawn DrawAliased(QJ_Figure figure)
{
    figure.SetAntialias(false);
    Drawn drawn{QJ_CairoOutput::Png(figure.Width(), figure.Height()), {}};
    drawn.result = figure.Draw(drawn.output.Device());
    return drawn;
}

// The columns from..to - 1 and rows of the box holding a pixel of one of the colours: first and
// last column, or {INT_MAX, INT_MIN} when none does.
std::pair<int, int> ColumnsOf(QJ_CairoOutput &output, const QJ_Rect &box, const std::set<unsigned long> &colors)
{
    int first = INT_MAX;
    int last = INT_MIN;
    for (int y = std::max(0, box.top); y < std::min(output.Height(), box.bottom); ++y) {
        for (int x = std::max(0, box.left); x < std::min(output.Width(), box.right); ++x) {
            if (colors.count(output.PixelAt(x, y)) != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

std::pair<int, int> RowsOf(QJ_CairoOutput &output, const QJ_Rect &box, const std::set<unsigned long> &colors)
{
    int first = INT_MAX;
    int last = INT_MIN;
    for (int y = std::max(0, box.top); y < std::min(output.Height(), box.bottom); ++y) {
        for (int x = std::max(0, box.left); x < std::min(output.Width(), box.right); ++x) {
            if (colors.count(output.PixelAt(x, y)) != 0) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
        }
    }
    return {first, last};
}

TEST(FigurePixelsTest, Log10AxesMapByTheLogarithmAndLeaveGapsAtValuesNotPositive)
{
    QJ_Figure figure(500, 300);
    figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10).SetLegend(QJ_LegendPlace::None);
    figure.AddSeries("s", {0, 1, 2, 3, 4, 5}, {1, 10, -1, 100, 0, 1000}, QJ_SeriesKind::Line, {.color = QJ_RED});
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const std::set<unsigned long> red = {QJ_RED.Colorref()};

    // Only the join of 1 and 10 is a line; 100 and 1000 have missing neighbours on both sides and
    // stay single pixels, so nothing of the series lies between them and the join.
    const double x0 = layout.PixelOf(QJ_AxisSide::Bottom, 0);
    const double x1 = layout.PixelOf(QJ_AxisSide::Bottom, 1);
    const double x3 = layout.PixelOf(QJ_AxisSide::Bottom, 3);
    const double x5 = layout.PixelOf(QJ_AxisSide::Bottom, 5);
    const auto columnsBetween = [&](double from, double to) {
        return ColumnsOf(drawn.output,
                         {static_cast<int>(from) + 3, layout.plot.top, static_cast<int>(to) - 2, layout.plot.bottom},
                         red);
    };
    EXPECT_EQ(columnsBetween(x1, x3).first, INT_MAX) << "series pixels where 2 maps to a gap";
    EXPECT_EQ(columnsBetween(x3, x5).first, INT_MAX) << "series pixels where 4 maps to a gap";
    const auto [single, singleLast] = columnsBetween(x3 - 5, x3 + 5);
    EXPECT_NEAR(single, x3, 2);
    EXPECT_NEAR(singleLast, x3, 2);
    EXPECT_NEAR(RowsOf(drawn.output, {single, layout.plot.top, singleLast + 1, layout.plot.bottom}, red).first,
                layout.PixelOf(QJ_AxisSide::Left, 100), 2);

    // Halfway between 1 and 10 the line passes the square root of 10, not 5.5.
    const int middle = static_cast<int>(std::lround((x0 + x1) / 2));
    const auto [top, bottom] = RowsOf(drawn.output, {middle, layout.plot.top, middle + 1, layout.plot.bottom}, red);
    ASSERT_LE(top, bottom) << "no series pixel in column " << middle;
    EXPECT_NEAR((top + bottom) / 2.0, layout.PixelOf(QJ_AxisSide::Left, std::sqrt(10.0)), 2.0);
}

TEST(FigurePixelsTest, LegendSwatchesHaveTheirSeriesColours)
{
    for (const QJ_LegendPlace place :
         {QJ_LegendPlace::OutsideRight, QJ_LegendPlace::UpperLeft, QJ_LegendPlace::OutsideBottom}) {
        QJ_Figure figure(640, 400);
        figure.SetLegend(place).SetCategories({"a", "b", "c"});
        figure.AddSeries("line", {1, 3, 2}, QJ_SeriesKind::Line, {.color = kColors[0]});
        figure.AddSeries("points", {2, 1, 3}, QJ_SeriesKind::Points,
                         {.color = kColors[1], .marker = QJ_MarkerShape::Diamond, .markerSize = 11});
        figure.AddSeries("bars", {1, 2, 1}, QJ_SeriesKind::Bars3D, {.color = kColors[2]});
        Drawn drawn = DrawAliased(figure);
        ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
        std::vector<QJ_TextBox> entries;
        for (const QJ_TextBox &text : drawn.result.layout.texts) {
            if (text.role == QJ_TextRole::LegendEntry) {
                entries.push_back(text);
            }
        }
        ASSERT_EQ(entries.size(), 3u);
        const QJ_Rect legend = drawn.result.layout.legend;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The swatch is the part of the entry's row left of its name.
            const QJ_Rect swatch{
                i == 0 || place != QJ_LegendPlace::OutsideBottom ? legend.left : entries[i - 1].box.right,
                entries[i].box.top - 4, entries[i].box.left, entries[i].box.bottom + 4};
            for (std::size_t j = 0; j < 3; ++j) {
                const auto found = ColumnsOf(drawn.output, swatch, {kColors[j].Colorref()});
                if (i == j) {
                    EXPECT_NE(found.first, INT_MAX) << "swatch " << i << " lacks its series colour";
                } else {
                    EXPECT_EQ(found.first, INT_MAX) << "swatch " << i << " shows the colour of series " << j;
                }
            }
        }
    }
}

TEST(FigurePixelsTest, TitleIsCentred)
{
    for (const int width : {300, 641, 1000}) {
        QJ_Figure figure(width, 300);
        figure.SetTitle("Centred title").AddSeries("", {1, 2, 3});
        Drawn drawn = DrawAliased(figure);
        ASSERT_TRUE(drawn.result.ok);
        const auto title = std::find_if(drawn.result.layout.texts.begin(), drawn.result.layout.texts.end(),
                                        [](const QJ_TextBox &text) { return text.role == QJ_TextRole::Title; });
        ASSERT_NE(title, drawn.result.layout.texts.end());
        // The ink of the title's rows across the whole width.
        const QJ_Rect rows{0, title->box.top, width, title->box.bottom};
        const auto ink = ColumnsOf(drawn.output, rows, {QJ_BLACK.Colorref()});
        ASSERT_NE(ink.first, INT_MAX);
        const double centre = (ink.first + ink.second + 1) / 2.0;
        EXPECT_NEAR(centre, width / 2.0, 2.0) << "width " << width << ": ink " << ink.first << " to " << ink.second;
    }
}

struct BarCase {
    const char *name;
    QJ_SeriesKind kind;
};

void PrintTo(const BarCase &bar, std::ostream *out)
{
    *out << bar.name;
}

class FigureBarPixelsTest : public ::testing::TestWithParam<BarCase> {};

// Bars of mixed signs, grouped and stacked, flat and 3-D: each category's bars are centred on it
// within a pixel, grouped bars stand in series order left to right, stacked parts share the centre
// and stack in series order away from zero.
TEST_P(FigureBarPixelsTest, BarsAreCentredOnTheirCategoryInSeriesOrder)
{
    const BarCase &bar = GetParam();
    const bool stacked = bar.kind == QJ_SeriesKind::StackedBars || bar.kind == QJ_SeriesKind::StackedBars3D;
    const std::vector<std::vector<double>> values = {{3, -2, 4, 1}, {-1, 5, -3, 2}, {2, 2, -4, 3}};
    for (const int width : {480, 733, 1111}) {
        QJ_Figure figure(width, 420);
        figure.SetCategories({"one", "two", "three", "four"}).SetZeroLines(false).SetLegend(QJ_LegendPlace::None);
        for (std::size_t s = 0; s < values.size(); ++s) {
            figure.AddSeries("s" + std::to_string(s), values[s], bar.kind, {.color = kColors[s]});
        }
        Drawn drawn = DrawAliased(figure);
        ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
        const QJ_FigureLayout &layout = drawn.result.layout;
        const QJ_Rect plot = layout.plot;
        const double slot = layout.PixelOf(QJ_AxisSide::Bottom, 1) - layout.PixelOf(QJ_AxisSide::Bottom, 0);
        for (int category = 0; category < 4; ++category) {
            const double centre = layout.PixelOf(QJ_AxisSide::Bottom, category);
            const QJ_Rect area{static_cast<int>(centre - slot / 2) + 1, plot.top - 20,
                               static_cast<int>(centre + slot / 2), plot.bottom};
            std::vector<std::pair<int, int>> spans;
            for (const QJ_Color color : kColors) {
                spans.push_back(ColumnsOf(drawn.output, area, BarShades(color)));
                ASSERT_NE(spans.back().first, INT_MAX) << bar.name << ": no bar in category " << category;
            }
            const std::string where =
                std::string(bar.name) + ", width " + std::to_string(width) + ", category " + std::to_string(category);
            if (stacked) {
                for (const auto &span : spans) {
                    EXPECT_NEAR((span.first + span.second + 1) / 2.0, centre, 1.0) << where;
                }
                // Parts of one sign stack away from zero in series order.
                int lastPositive = INT_MAX;
                int lastNegative = INT_MIN;
                for (std::size_t s = 0; s < values.size(); ++s) {
                    const auto rows = RowsOf(drawn.output, area, {kColors[s].Colorref()});
                    if (values[s][category] > 0) {
                        EXPECT_LT(rows.second, lastPositive) << where << ", series " << s;
                        lastPositive = rows.first;
                    } else {
                        EXPECT_GT(rows.first, lastNegative) << where << ", series " << s;
                        lastNegative = rows.second;
                    }
                }
            } else {
                const int left = spans.front().first;
                const int right = spans.back().second;
                EXPECT_NEAR((left + right + 1) / 2.0, centre, 1.0) << where;
                for (std::size_t s = 1; s < spans.size(); ++s) {
                    EXPECT_GT(spans[s].first, spans[s - 1].first)
                        << where << ": series " << s << " not right of " << s - 1;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FigureBarPixelsTest,
                         ::testing::Values(BarCase{"grouped flat", QJ_SeriesKind::Bars},
                                           BarCase{"grouped 3-D", QJ_SeriesKind::Bars3D},
                                           BarCase{"stacked flat", QJ_SeriesKind::StackedBars},
                                           BarCase{"stacked 3-D", QJ_SeriesKind::StackedBars3D}),
                         [](const ::testing::TestParamInfo<BarCase> &param) {
                             std::string name = param.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

struct MarkCase {
    const char *name;
    QJ_SeriesKind kind;
};

void PrintTo(const MarkCase &mark, std::ostream *out)
{
    *out << mark.name;
}

class FigureCategoryMarksTest : public ::testing::TestWithParam<MarkCase> {};

// Lines and markers on a category axis: each point at its category's centre within a pixel. The
// values zig-zag, so that every inner point is the top (or bottom) of the series in its slot, and
// the columns of that extreme row are centred on the point.
TEST_P(FigureCategoryMarksTest, PointsLieAtTheirCategoryCentres)
{
    const MarkCase &mark = GetParam();
    const std::vector<double> values = {1, 5, 1, 5, 1};
    // A line's ends are its caps, not a centred row: lines are checked at the inner points.
    const bool lineOnly = mark.kind == QJ_SeriesKind::Line;
    for (const int width : {480, 733, 1111}) {
        QJ_Figure figure(width, 420);
        figure.SetCategories({"one", "two", "three", "four", "five"})
            .SetZeroLines(false)
            .SetGrid(QJ_Grid::None)
            .SetLegend(QJ_LegendPlace::None);
        figure.AddSeries("s", values, mark.kind, {.color = kColors[0], .marker = QJ_MarkerShape::Square});
        Drawn drawn = DrawAliased(figure);
        ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
        const QJ_FigureLayout &layout = drawn.result.layout;
        const QJ_Rect plot = layout.plot;
        const double slot = layout.PixelOf(QJ_AxisSide::Bottom, 1) - layout.PixelOf(QJ_AxisSide::Bottom, 0);
        const std::set<unsigned long> color = {kColors[0].Colorref()};
        for (int category = lineOnly ? 1 : 0; category < (lineOnly ? 4 : 5); ++category) {
            const std::string where =
                std::string(mark.name) + ", width " + std::to_string(width) + ", category " + std::to_string(category);
            const double centre = layout.PixelOf(QJ_AxisSide::Bottom, category);
            const QJ_Rect area{static_cast<int>(centre - slot / 2) + 1, plot.top, static_cast<int>(centre + slot / 2),
                               plot.bottom};
            const auto [top, bottom] = RowsOf(drawn.output, area, color);
            ASSERT_LE(top, bottom) << where << ": no pixel of the series";
            const bool peak = values[static_cast<std::size_t>(category)] > 1;
            const int row = peak ? top : bottom;
            EXPECT_NEAR(row, layout.PixelOf(QJ_AxisSide::Left, values[static_cast<std::size_t>(category)]), 6.0)
                << where;
            const auto [first, last] = ColumnsOf(drawn.output, {area.left, row, area.right, row + 1}, color);
            ASSERT_LE(first, last) << where;
            EXPECT_NEAR((first + last + 1) / 2.0, centre, 1.0) << where << ": columns " << first << " to " << last;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FigureCategoryMarksTest,
                         ::testing::Values(MarkCase{"line", QJ_SeriesKind::Line},
                                           MarkCase{"points", QJ_SeriesKind::Points},
                                           MarkCase{"line_and_points", QJ_SeriesKind::LinePoints}),
                         [](const ::testing::TestParamInfo<MarkCase> &param) { return std::string(param.param.name); });

}  // namespace
