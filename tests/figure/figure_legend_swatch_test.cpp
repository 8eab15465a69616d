// Legend swatches on the recording device have their series' shape: a line series a line, a marker
// series its marker's figure (a diamond), a 3-D bar series a box of front, top and side faces, a
// flat bar series a single rectangle, an area its filled region under its line, a band the region
// alone, steps a line, stems a stem under their marker, a histogram two adjacent bars, a box plot a
// box with its median and whiskers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// What the recording drew wholly inside one box: its polygons (without a closing repeat of the
// first vertex) and its straight lines.
struct Drawing {
    // Vertices in drawing order, so neighbours in the list are joined by an edge.
    std::vector<Points> polygons;
    // Two points each, the start and the end.
    std::vector<Points> lines;
};

// Right and bottom are exclusive: in a box from 10 to 20, column 19 is inside and column 20 is
// not.
bool Inside(const QJ_Rect &box, const Points &points)
{
    return std::all_of(points.begin(), points.end(), [&](const std::pair<int, int> &p) {
        return p.first >= box.left && p.first < box.right && p.second >= box.top && p.second < box.bottom;
    });
}

// A figure with a single point outside the box is left out whole, which keeps the legend's frame
// and most of its surroundings out of a swatch's drawing.
Drawing DrawnInside(const std::vector<QJ_Call> &calls, const QJ_Rect &box)
{
    Drawing drawing;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const QJ_Call &call = calls[i];
        if (call.kind == QJ_CallKind::Polygon) {
            Points points;
            for (std::size_t k = 0; k + 1 < call.ints.size(); k += 2) {
                points.emplace_back(call.ints[k], call.ints[k + 1]);
            }
            // Without the closing repeat a rectangle has exactly four points, as IsRectangle and
            // IsDiamond require; the size check keeps a lone point from being compared with itself
            // and removed.
            if (points.size() > 1 && points.front() == points.back()) {
                points.pop_back();
            }
            if (Inside(box, points)) {
                drawing.polygons.push_back(points);
            }
        } else if (call.kind == QJ_CallKind::MoveTo && i + 1 < calls.size() &&
                   calls[i + 1].kind == QJ_CallKind::LineTo) {
            // Only the LineTo directly after a MoveTo makes a line, so further segments of a
            // longer path are not collected. The LineTo is visited again on the next pass and
            // matches neither branch.
            const Points line = {{call.ints[0], call.ints[1]}, {calls[i + 1].ints[0], calls[i + 1].ints[1]}};
            if (Inside(box, line)) {
                drawing.lines.push_back(line);
            }
        }
    }
    return drawing;
}

// Every edge, the closing one included, has to run along a row or a column. The starting corner
// and the direction do not matter, unlike in a check on fixed positions.
bool IsRectangle(const Points &p)
{
    if (p.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const auto &a = p[i];
        const auto &b = p[(i + 1) % 4];
        if (a.first != b.first && a.second != b.second) {
            return false;
        }
    }
    return true;
}

// Four corners at the ends of a vertical and a horizontal diagonal that cross at their middles.
bool IsDiamond(const Points &p)
{
    if (p.size() != 4 || IsRectangle(p)) {
        return false;
    }
    // The vertical diagonal joins points 0 and 2 or points 1 and 3, depending on where the outline
    // starts, so both pairings are tried.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto &a = p[i];
        const auto &c = p[i + 2];
        const auto &b = p[i + 1];
        const auto &d = p[(i + 3) % 4];
        const bool verticalDiagonal = a.first == c.first && b.second == d.second;
        // Doubling one side compares the middles without halving: with (5, 0), (10, 5), (5, 10),
        // (0, 5), 5 * 2 equals 10 + 0 across and 0 + 10 down. The last two conditions rule out a
        // figure collapsed to a line.
        if (verticalDiagonal && a.first * 2 == b.first + d.first && b.second * 2 == a.second + c.second &&
            a.second != c.second && b.first != d.first) {
            return true;
        }
    }
    return false;
}

int SharedCorners(const Points &a, const Points &b)
{
    int shared = 0;
    for (const auto &p : a) {
        // A corner of a counts once, even if b holds it twice.
        shared += std::count(b.begin(), b.end(), p) > 0 ? 1 : 0;
    }
    return shared;
}

// One series to add and the swatch to expect for it; its position in the table is also its
// position in the legend.
struct Shape {
    const char *series;
    QJ_SeriesKind kind;
    // Passed on only for the kinds added through AddSeries.
    QJ_MarkerShape marker;
};

const Shape kShapes[] = {
    {"line", QJ_SeriesKind::Line, QJ_MarkerShape::Square},
    {"diamonds", QJ_SeriesKind::Points, QJ_MarkerShape::Diamond},
    {"boxes", QJ_SeriesKind::Bars3D, QJ_MarkerShape::Square},
    {"flat bars", QJ_SeriesKind::Bars, QJ_MarkerShape::Square},
    {"area", QJ_SeriesKind::Area, QJ_MarkerShape::Square},
    {"stacked area", QJ_SeriesKind::StackedArea, QJ_MarkerShape::Square},
    {"band", QJ_SeriesKind::Band, QJ_MarkerShape::Square},
    {"steps", QJ_SeriesKind::Steps, QJ_MarkerShape::Square},
    {"stems", QJ_SeriesKind::Stems, QJ_MarkerShape::Diamond},
};
// The kinds of raw values, in a legend of their own.
const Shape kStatisticsShapes[] = {
    {"histogram", QJ_SeriesKind::Histogram, QJ_MarkerShape::Square},
    {"box plot", QJ_SeriesKind::Box, QJ_MarkerShape::Square},
};

// A failed ASSERT leaves only this function, so the caller goes on with the next swatch. Several
// cases need that early return, as they index polygons afterwards.
void ExpectShape(const Shape &shape, const Drawing &drawn, const std::string &where)
{
    // Eight pixels or more, so that short strokes such as whisker caps are not meant to count as
    // the line of a swatch.
    const auto horizontalLines = std::count_if(drawn.lines.begin(), drawn.lines.end(), [](const Points &line) {
        return line[0].second == line[1].second && std::abs(line[1].first - line[0].first) >= 8;
    });
    // Three pixels are enough here, since stems and whiskers are short.
    const auto verticalLines = std::count_if(drawn.lines.begin(), drawn.lines.end(), [](const Points &line) {
        return line[0].first == line[1].first && std::abs(line[1].second - line[0].second) >= 3;
    });
    switch (shape.kind) {
        case QJ_SeriesKind::Area:
        case QJ_SeriesKind::StackedArea:
            // The filled region with its line along the top.
            EXPECT_EQ(horizontalLines, 1) << where;
            ASSERT_EQ(drawn.polygons.size(), 1u) << where;
            EXPECT_TRUE(IsRectangle(drawn.polygons[0])) << where;
            break;
        case QJ_SeriesKind::Stems:
            EXPECT_EQ(verticalLines, 1) << where << ": a stem swatch without its stem";
            ASSERT_EQ(drawn.polygons.size(), 1u) << where;
            EXPECT_TRUE(IsDiamond(drawn.polygons[0])) << where << ": the marker's figure is no diamond";
            break;
        case QJ_SeriesKind::Line:
        case QJ_SeriesKind::Steps:
            EXPECT_EQ(horizontalLines, 1) << where;
            // The table gives these kinds a square marker, and the swatch still has to be the line
            // alone.
            EXPECT_TRUE(drawn.polygons.empty()) << where << ": a line swatch with a filled figure";
            break;
        case QJ_SeriesKind::Points:
            EXPECT_EQ(horizontalLines, 0) << where << ": a marker swatch with a line";
            ASSERT_EQ(drawn.polygons.size(), 1u) << where;
            EXPECT_TRUE(IsDiamond(drawn.polygons[0])) << where << ": the marker's figure is no diamond";
            break;
        case QJ_SeriesKind::Bars3D: {
            ASSERT_EQ(drawn.polygons.size(), 3u) << where << ": a box has three faces";
            // The front is the face with only upright and level edges, so the faces may be drawn
            // in any order.
            const auto front = std::find_if(drawn.polygons.begin(), drawn.polygons.end(), IsRectangle);
            ASSERT_NE(front, drawn.polygons.end()) << where << ": no front face";
            int top = 0;
            int side = 0;
            for (const Points &face : drawn.polygons) {
                // Compares addresses, as front points into the same vector; a second face with
                // equal corners would still be examined.
                if (&face == &*front) {
                    continue;
                }
                EXPECT_FALSE(IsRectangle(face)) << where << ": a second flat face";
                // A face joined to the front along an edge has that edge's two corners in common
                // with it.
                EXPECT_EQ(SharedCorners(face, *front), 2) << where << ": a face not joined to the front";
                const auto [low, high] =
                    std::minmax_element(face.begin(), face.end(), [](auto &a, auto &b) { return a.second < b.second; });
                const auto frontTop = std::min_element(front->begin(), front->end(),
                                                       [](auto &a, auto &b) { return a.second < b.second; });
                // Rows grow downwards, so low is the highest point on screen. With a front over
                // rows 10 to 20, a face over rows 6 to 10 is the top; one that reaches below row
                // 10 counts as the side.
                const bool above = low->second < frontTop->second && high->second == frontTop->second;
                top += above ? 1 : 0;
                side += above ? 0 : 1;
            }
            EXPECT_EQ(top, 1) << where << ": no top face";
            EXPECT_EQ(side, 1) << where << ": no side face";
            break;
        }
        case QJ_SeriesKind::Histogram: {
            // Two adjacent bars of different heights on one bottom row.
            ASSERT_EQ(drawn.polygons.size(), 2u) << where;
            const Points &a = drawn.polygons[0];
            const Points &b = drawn.polygons[1];
            ASSERT_TRUE(IsRectangle(a) && IsRectangle(b)) << where;
            const auto bottom = [](const Points &p) {
                return std::max_element(p.begin(), p.end(), [](auto &l, auto &r) { return l.second < r.second; })
                    ->second;
            };
            const auto top = [](const Points &p) {
                return std::min_element(p.begin(), p.end(), [](auto &l, auto &r) { return l.second < r.second; })
                    ->second;
            };
            // Pairs compare by their first member first, so the plain minimum and maximum give the
            // outer columns without a comparator.
            const auto right = [](const Points &p) { return std::max_element(p.begin(), p.end())->first; };
            const auto left = [](const Points &p) { return std::min_element(p.begin(), p.end())->first; };
            EXPECT_EQ(bottom(a), bottom(b)) << where;
            EXPECT_NE(top(a), top(b)) << where;
            // Corners are the last pixels drawn, so bars that meet are one column apart: right 14,
            // left 15. This also requires the left bar to be drawn first.
            EXPECT_EQ(right(a) + 1, left(b)) << where << ": the bars do not meet";
            break;
        }
        case QJ_SeriesKind::Box:
            // The box, its median across it and a whisker above and below.
            ASSERT_EQ(drawn.polygons.size(), 1u) << where;
            EXPECT_TRUE(IsRectangle(drawn.polygons[0])) << where;
            // The median spans the box; the whiskers' caps are narrower.
            EXPECT_TRUE(std::any_of(
                drawn.lines.begin(), drawn.lines.end(),
                [&](const Points &line) {
                    // In pair order low is the top left corner and high the bottom right one: a
                    // box from (10, 5) to (30, 15) needs a level line from column 10 to 30 below
                    // row 5, so its top edge does not pass for the median.
                    const auto [low, high] = std::minmax_element(drawn.polygons[0].begin(), drawn.polygons[0].end());
                    return line[0].second == line[1].second && std::min(line[0].first, line[1].first) == low->first &&
                           std::max(line[0].first, line[1].first) == high->first && line[0].second > low->second;
                }))
                << where << ": no median";
            // One whisker on each side of the box; a single line drawn through it would count as
            // one.
            EXPECT_EQ(verticalLines, 2) << where << ": no whiskers";
            break;
        default:
            // Flat bars and bands come here: one rectangle and no line.
            ASSERT_EQ(drawn.polygons.size(), 1u) << where;
            EXPECT_TRUE(IsRectangle(drawn.polygons[0])) << where;
            EXPECT_EQ(horizontalLines, 0) << where;
            break;
    }
}

void ExpectSwatches(std::span<const Shape> shapes)
{
    for (const QJ_LegendPlace place :
         {QJ_LegendPlace::OutsideRight, QJ_LegendPlace::UpperLeft, QJ_LegendPlace::OutsideBottom}) {
        QJ_Figure figure(720, 420);
        figure.SetLegend(place).SetCategories({"a", "b", "c"}).SetGrid(QJ_Grid::None).SetZeroLines(false);
        // The series are added in table order, because entry i of the legend is later checked
        // against shapes[i].
        for (const Shape &shape : shapes) {
            // Bands, histograms and box plots take other data than one value per category, so each
            // has its own call.
            if (shape.kind == QJ_SeriesKind::Band) {
                figure.FillBetween(shape.series, {0, 1, 2}, {1, 3, 2}, {2, 4, 3});
            } else if (shape.kind == QJ_SeriesKind::Histogram) {
                figure.AddHistogram(shape.series, {0.5, 1.5, 1.6});
            } else if (shape.kind == QJ_SeriesKind::Box) {
                figure.AddBoxPlot(shape.series, {0, 0, 1, 1}, {1, 3, 2, 4});
            } else {
                figure.AddSeries(shape.series, {1, 3, 2}, shape.kind, {.marker = shape.marker, .markerSize = 11});
            }
        }
        QJ_RecordingDevice device;
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        std::vector<QJ_TextBox> entries;
        for (const QJ_TextBox &text : result.layout.texts) {
            if (text.role == QJ_TextRole::LegendEntry) {
                entries.push_back(text);
            }
        }
        // Guards the shared index below; a missing or extra entry would pair swatches with the
        // wrong shapes.
        ASSERT_EQ(entries.size(), shapes.size());
        const QJ_Rect legend = result.layout.legend;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The swatch is the part of the entry's row before its name.
            // Below the plot the entries flow in rows: an entry left of the one before starts a row.
            const bool rowStart = i == 0 || entries[i].box.left < entries[i - 1].box.left;
            // In a legend beside or inside the plot each swatch starts at the legend's edge. Below
            // the plot it starts where the previous name ended: if that is column 120 and this
            // name begins at 150, the swatch is sought in columns 120 to 149.
            const int left =
                rowStart || place != QJ_LegendPlace::OutsideBottom ? legend.left : entries[i - 1].box.right;
            // Four rows more on each side leave room for a swatch taller than its text; one that
            // reached further would be missed by DrawnInside.
            const QJ_Rect swatch{left, entries[i].box.top - 4, entries[i].box.left, entries[i].box.bottom + 4};
            ExpectShape(
                shapes[i], DrawnInside(device.Calls(), swatch),
                std::string(shapes[i].series) + " swatch, legend place " + std::to_string(static_cast<int>(place)));
        }
    }
}

TEST(FigureLegendSwatchTest, SwatchesHaveTheShapeOfTheirSeries)
{
    // Each call draws its table at three legend places, so a swatch has to keep its shape wherever
    // the legend stands.
    ExpectSwatches(kShapes);
    ExpectSwatches(kStatisticsShapes);
}

}  // namespace
