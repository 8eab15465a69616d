// Horizontal bars through the figure, and value labels on bars of either direction: bars whose ends
// lie at their values' pixels, centred on their categories up the left axis; long category names
// set horizontally beside them; their legend swatch; labels that never overlap each other, the
// legend, other texts or any bar but their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "figure/figure_test_support.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/figure_value_labels.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

// The axis-aligned rectangles drawn inside box (bars, swatches), as faces: right and bottom one
// past their last column and row.
std::vector<QJ_Rect> Rectangles(const std::vector<QJ_Call> &calls, const QJ_Rect &box)
{
    // The rectangles come back in drawing order, whatever they stand for: anything rectangular
    // that lies in the box counts, so callers pick out bars or swatches by position and size.
    std::vector<QJ_Rect> rects;
    for (const QJ_Call &call : calls) {
        // The indexing below reads p[0] to p[7], so a call with fewer than four corners has to be
        // skipped first.
        if (call.kind != QJ_CallKind::Polygon || call.ints.size() < 8) {
            continue;
        }
        const std::vector<int> &p = call.ints;
        // A ring that ends by repeating its first corner has ten ints and is taken like the plain
        // eight; a true five-cornered figure also has ten and is skipped.
        const bool closedRepeat = p.size() == 10 && p[0] == p[8] && p[1] == p[9];
        if (p.size() != 8 && !closedRepeat) {
            continue;
        }
        // Corners (l, t) (r, t) (r, b) (l, b), as DrawBar hands them over.
        if (p[1] != p[3] || p[2] != p[4] || p[5] != p[7] || p[6] != p[0]) {
            continue;
        }
        // Min and max make the face the same whichever way the corners run: opposite corners (10,
        // 20) and (30, 25), in either order, give left 10, top 20, right 31, bottom 26.
        const QJ_Rect face{std::min(p[0], p[2]), std::min(p[1], p[5]), std::max(p[0], p[2]) + 1,
                           std::max(p[1], p[5]) + 1};
        if (box.Contains(face)) {
            rects.push_back(face);
        }
    }
    return rects;
}

// Copies the boxes in the layout's order; a role without texts gives an empty vector, which the
// unlabelled figure's check relies on.
std::vector<QJ_TextBox> TextsOf(const QJ_FigureLayout &layout, QJ_TextRole role)
{
    std::vector<QJ_TextBox> found;
    for (const QJ_TextBox &text : layout.texts) {
        if (text.role == role) {
            found.push_back(text);
        }
    }
    return found;
}

struct Orientation {
    const char *name;
    QJ_SeriesKind kind;
    // Tells the test where to expect the second series: on the end of the first bar, or at zero.
    bool stacked;
};

constexpr Orientation kHorizontal[] = {{"grouped", QJ_SeriesKind::HBars, false},
                                       {"stacked", QJ_SeriesKind::HStackedBars, true}};

// The expected spans are worked out from the data and then looked up among the recorded rectangles
// by position, so the order in which the bars are drawn does not matter.
TEST(FigureHorizontalBars, EndsLieAtTheirValuesPixelsAndGroupsAreCentredOnTheirCategories)
{
    const std::vector<double> first = {3, -2, 5};
    const std::vector<double> second = {1, 2, 4};
    for (const Orientation &o : kHorizontal) {
        SCOPED_TRACE(o.name);
        QJ_Figure figure(640, 400);
        figure.SetGrid(QJ_Grid::None)
            .SetZeroLines(false)
            .SetCategories(QJ_AxisSide::Left, {"north", "south", "east"})
            .AddSeries("", first, o.kind)
            .AddSeries("", second, o.kind);
        QJ_RecordingDevice device;
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        const QJ_FigureLayout &layout = result.layout;
        EXPECT_EQ(layout.Axis(QJ_AxisSide::Left).kind, QJ_ScaleKind::Category);
        const std::vector<QJ_Rect> bars = Rectangles(device.Calls(), layout.plot);
        // Two series of three values; any further rectangle inside the plot would fail here,
        // before the search could mistake it for a bar.
        ASSERT_EQ(bars.size(), 6u);
        // Pixels between neighbouring categories, with fabs because rows may grow against the
        // category index.
        const double slot = std::fabs(layout.PixelOf(QJ_AxisSide::Left, 1) - layout.PixelOf(QJ_AxisSide::Left, 0));
        for (int category = 0; category < 3; ++category) {
            const double centre = layout.PixelOf(QJ_AxisSide::Left, category);
            // The second series starts at zero, or stacked where the first ends when of its sign.
            const double firstValue = first[category];
            // For stacks, north has 3 and 1 of one sign, so its second bar runs from 3 to 4; south
            // has -2 and 2, so its second bar starts at 0 again and runs to 2.
            const double secondFrom = o.stacked && (firstValue >= 0) == (second[category] >= 0) ? firstValue : 0;
            const std::pair<double, double> spans[] = {{0, firstValue}, {secondFrom, secondFrom + second[category]}};
            // Both start at the opposite extreme, so the first bar found replaces them.
            int top = layout.height;
            int bottom = 0;
            for (const auto &[from, to] : spans) {
                // A negative bar runs leftwards from zero, so the smaller value gives the left
                // edge: south's first bar lies between the pixels of -2 and 0.
                const double a = layout.PixelOf(QJ_AxisSide::Bottom, std::min(from, to));
                const double b = layout.PixelOf(QJ_AxisSide::Bottom, std::max(from, to));
                const auto bar = std::find_if(bars.begin(), bars.end(), [&](const QJ_Rect &r) {
                    // The 1.5 pixels take up rounding and the right edge being one past the last
                    // column; the half slot keeps a similar bar of the next category from
                    // matching.
                    return std::fabs(r.left - a) <= 1.5 && std::fabs(r.right - b) <= 1.5 &&
                           std::fabs((r.top + r.bottom) / 2.0 - centre) < slot / 2;
                });
                ASSERT_NE(bar, bars.end()) << "category " << category << ": no bar from " << from << " to " << to;
                top = std::min(top, bar->top);
                bottom = std::max(bottom, bar->bottom);
            }
            // Grouped bars lie above and below the centre, so only their common extent is centred,
            // not each bar.
            EXPECT_NEAR((top + bottom) / 2.0, centre, 1.5) << "category " << category;
        }
    }
}

TEST(FigureHorizontalBars, ErrorBarsOnThemAreRefused)
{
    QJ_Figure figure(400, 300);
    figure.AddSeries("lying", {1, 2}, QJ_SeriesKind::HBars).SetErrorBars(0, QJ_ErrorBars::Y({0.5, 0.5}));
    // An accepted figure has no message, and value_or turns that into a text that shows up plainly
    // in the failure.
    EXPECT_EQ(figure.Check().value_or("accepted"),
              "series 0 (\"lying\") has error bars, which horizontal bars do not draw");
    // The same values and error bars on upright bars pass, so the refusal depends on the kind of
    // bar alone.
    QJ_Figure upright(400, 300);
    upright.AddSeries("standing", {1, 2}, QJ_SeriesKind::Bars).SetErrorBars(0, QJ_ErrorBars::Y({0.5, 0.5}));
    EXPECT_FALSE(upright.Check().has_value());
}

TEST(FigureHorizontalBars, LongCategoryNamesStandHorizontallyBesideTheBars)
{
    QJ_RecordingDevice measure;
    // The figure draws through this wrapper, whose Texts() gives every check below its strings,
    // boxes and directions.
    figure_test::TextBoxDevice device(measure);
    const std::vector<std::string> names = {"Harbour to the old town", "Airport express", "University ring road"};
    QJ_Figure figure(640, 300);
    figure.SetCategories(QJ_AxisSide::Left, names).AddSeries("", {4, 7, 2}, QJ_SeriesKind::HBars);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    figure_test::ExpectInsideAndApart(device.Texts(), 640, 300, "horizontal bars");
    for (const std::string &name : names) {
        // The whole string has to match, so a name that was shortened or split over two lines
        // would not be found.
        const auto text = std::find_if(device.Texts().begin(), device.Texts().end(),
                                       [&](const figure_test::DrawnText &drawn) { return drawn.text == name; });
        ASSERT_NE(text, device.Texts().end()) << name;
        EXPECT_FALSE(text->vertical) << name;
        EXPECT_LE(text->box.right, result.layout.plot.left) << name;
    }
}

TEST(FigureHorizontalBars, TheSwatchIsABarLyingDown)
{
    QJ_Figure figure(640, 400);
    figure.SetCategories(QJ_AxisSide::Left, {"a", "b"})
        .SetLegend(QJ_LegendPlace::OutsideRight)
        .AddSeries("lying", {1, 2}, QJ_SeriesKind::HBars);
    QJ_Figure upright(640, 400);
    upright.SetCategories({"a", "b"})
        .SetLegend(QJ_LegendPlace::OutsideRight)
        .AddSeries("standing", {1, 2}, QJ_SeriesKind::Bars);
    double ratios[2] = {};
    int at = 0;
    // The order fixes the meaning of the ratios: index 0 is the lying swatch, index 1 the upright
    // one.
    for (const QJ_Figure *one : {&figure, &upright}) {
        QJ_RecordingDevice device;
        const QJ_DrawResult result = one->Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        std::vector<QJ_Rect> swatches = Rectangles(device.Calls(), result.layout.legend);
        // A rectangle within two pixels of the legend's full width is taken for its frame or
        // background: in a legend 80 wide, those from 78 up are dropped.
        std::erase_if(swatches, [&](const QJ_Rect &r) { return r.Width() >= result.layout.legend.Width() - 2; });
        ASSERT_EQ(swatches.size(), 1u);
        // The cast keeps the fraction: 20 by 7 gives about 2.86, where integer division would give
        // 2.
        ratios[at++] = static_cast<double>(swatches[0].Width()) / swatches[0].Height();
    }
    EXPECT_GT(ratios[0], 2.5);
    // The comparison with the upright swatch catches a legend that draws the same flat shape for
    // both kinds.
    EXPECT_GT(ratios[0], ratios[1] * 1.5);
}

struct LabelCase {
    const char *name;
    QJ_SeriesKind kind;
    // Must agree with kind, since it picks the axis that gets the category names.
    bool horizontal;
    // Up to 4 counts as roomy below, and then no label may be missing.
    int categories;
};

constexpr LabelCase kLabelCases[] = {
    {"few upright", QJ_SeriesKind::Bars, false, 4},
    {"crowded upright", QJ_SeriesKind::Bars, false, 60},
    {"crowded stacks", QJ_SeriesKind::StackedBars, false, 40},
    {"boxes", QJ_SeriesKind::Bars3D, false, 12},
    {"few lying", QJ_SeriesKind::HBars, true, 4},
    {"crowded lying", QJ_SeriesKind::HBars, true, 50},
    {"lying stacks", QJ_SeriesKind::HStackedBars, true, 8},
};

TEST(FigureValueLabels, NeverOverlapEachOtherTheLegendOtherTextsOrOtherBars)
{
    // The seed is fixed, but one generator serves all cases, so adding or reordering a case
    // changes the data of those after it. The distribution's values may also differ between
    // standard libraries, which is why only general rules are checked.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-40, 100);
    for (const LabelCase &c : kLabelCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        std::vector<double> a;
        std::vector<double> b;
        for (int i = 0; i < c.categories; ++i) {
            names.push_back("c" + std::to_string(i));
            a.push_back(std::round(value(random)));
            // Keeps one decimal, 12.34 becoming 12.3, so the second series mixes longer labels
            // with the whole numbers of the first.
            b.push_back(std::round(value(random) * 10) / 10);
        }
        QJ_SeriesStyle style;
        style.valueLabels = true;
        QJ_Figure figure(640, 420);
        figure.SetCategories(c.horizontal ? QJ_AxisSide::Left : QJ_AxisSide::Bottom, names)
            .SetLegend(QJ_LegendPlace::UpperRight)
            .AddSeries("first", a, c.kind, style)
            .AddSeries("second", b, c.kind, style);
        QJ_RecordingDevice device;
        const QJ_DrawResult result = figure.Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        const QJ_FigureLayout &layout = result.layout;
        const std::vector<QJ_TextBox> labels = TextsOf(layout, QJ_TextRole::ValueLabel);
        // For the 3-D boxes only upright flat faces pass; slanted ones fail the corner test in
        // Rectangles.
        const std::vector<QJ_Rect> bars = Rectangles(device.Calls(), layout.plot);
        ASSERT_FALSE(labels.empty());
        // At most one label per bar; a crowded chart may leave some out, though not all.
        EXPECT_LE(labels.size(), 2u * c.categories);
        if (c.categories <= 4) {
            EXPECT_EQ(labels.size(), 2u * c.categories) << "every bar of a roomy chart is labelled";
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QJ_Rect &box = labels[i].box;
            EXPECT_TRUE(layout.plot.Contains(box)) << labels[i].text;
            if (layout.legendPlace != QJ_LegendPlace::None) {
                EXPECT_FALSE(box.Overlaps(layout.legend)) << labels[i].text << " covers the legend";
            }
            for (const QJ_TextBox &other : layout.texts) {
                // The list also holds the label itself, which overlaps its own box, so value
                // labels are compared with each other in the next loop.
                if (other.role != QJ_TextRole::ValueLabel) {
                    EXPECT_FALSE(other.box.Overlaps(box)) << labels[i].text << " covers " << other.text;
                }
            }
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(box.Overlaps(labels[j].box)) << labels[i].text << " overlaps " << labels[j].text;
            }
            // A label covers no bar, but for the one it is written inside.
            int covered = 0;
            for (const QJ_Rect &bar : bars) {
                if (bar.Overlaps(box)) {
                    ++covered;
                    // Touching a bar at all means lying wholly within it; a label half in and half
                    // out fails.
                    EXPECT_TRUE(bar.Contains(box)) << labels[i].text << " lies across a bar";
                }
            }
            // Two bars containing the same label would mean that the bars themselves overlap
            // there.
            EXPECT_LE(covered, 1) << labels[i].text;
        }
    }
}

TEST(FigureValueLabels, AnUnlabelledFigureKeepsItsTextsAndALabelSitsAtItsBarsEnd)
{
    QJ_Figure plain(640, 300);
    plain.SetCategories(QJ_AxisSide::Left, {"a", "b"}).AddSeries("", {3, -2}, QJ_SeriesKind::HBars);
    QJ_RecordingDevice plainDevice;
    const QJ_DrawResult without = plain.Draw(plainDevice);
    ASSERT_TRUE(without.ok);
    EXPECT_TRUE(TextsOf(without.layout, QJ_TextRole::ValueLabel).empty());

    QJ_Figure labelled(640, 300);
    labelled.SetCategories(QJ_AxisSide::Left, {"a", "b"})
        .AddSeries("", {3, -2}, QJ_SeriesKind::HBars, {.valueLabels = true});
    QJ_RecordingDevice device;
    const QJ_DrawResult result = labelled.Draw(device);
    ASSERT_TRUE(result.ok);
    const std::vector<QJ_TextBox> labels = TextsOf(result.layout, QJ_TextRole::ValueLabel);
    ASSERT_EQ(labels.size(), 2u);
    const std::vector<QJ_Rect> bars = Rectangles(device.Calls(), result.layout.plot);
    ASSERT_EQ(bars.size(), 2u);
    for (const QJ_TextBox &label : labels) {
        const bool positive = label.text == "3";
        ASSERT_TRUE(positive || label.text == "-2") << label.text;
        // The bars lie in different rows, so the bar whose rows enclose the label's is its own;
        // this needs bars at least as tall as the text.
        const auto bar = std::find_if(bars.begin(), bars.end(), [&](const QJ_Rect &r) {
            return r.top <= label.box.top && r.bottom >= label.box.bottom;
        });
        ASSERT_NE(bar, bars.end()) << label.text;
        // Just beyond the end that shows the value: right of a positive bar, left of a negative one.
        if (positive) {
            // The gap may be 0 to 8 pixels: for a bar whose right is 400, the label starts at 400
            // to 408.
            EXPECT_GE(label.box.left, bar->right);
            EXPECT_LE(label.box.left, bar->right + 8);
        } else {
            // The mirrored case: a negative bar ends at its left edge, so the label's right edge
            // is the one measured.
            EXPECT_LE(label.box.right, bar->left);
            EXPECT_GE(label.box.right, bar->left - 8);
        }
    }
}

TEST(FigureValueLabels, Texts)
{
    EXPECT_EQ(qj_figure::ValueLabelText(1.5), "1.5");
    // Negative zero must lose its sign.
    EXPECT_EQ(qj_figure::ValueLabelText(-0.0), "0");
    EXPECT_EQ(qj_figure::ValueLabelText(-2), "-2");
    // Six significant digits, with an exponent once the number needs more, as printf's %g writes
    // it; 0.000125 below is still written out.
    EXPECT_EQ(qj_figure::ValueLabelText(1234567), "1.23457e+06");
    EXPECT_EQ(qj_figure::ValueLabelText(0.000125), "0.000125");
}

}  // namespace
