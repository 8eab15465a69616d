// Hovering, picking and legend toggles in the view logic both widgets share: the tooltip's text
// and place, the crosshair's pixels, clicks on points and legend entries, and the overlay drawn
// over the kept image of the scene without drawing the scene again.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/view/qj_coordinate_text.h"
#include "qj_divo/view/qj_figure_scene.h"
#include "qj_divo/view/qj_tooltip_place.h"
#include "qj_divo/view/qj_view_controller.h"

namespace {

// Checks how the controller and its scene react to pointer, click and key input, using real cairo
// frames as evidence. A figure goes into a wrapper that draws a first frame, because pixel
// positions, legend boxes and the plot area come from the last layout. Tests then send input at
// those pixels, read the controller's state at once, and draw again before looking at pixels.
// Redraw requests are only counted, so a test decides when a frame is made. Exact colour
// comparison carries the pixel checks, which is why the two-series figure is drawn without
// antialiasing.
constexpr int width = 480;
constexpr int height = 320;
constexpr std::uint32_t lowColor = 0x0000C0;   // the "low" series: blue
constexpr std::uint32_t highColor = 0xC00000;  // the "high" series: red

struct Image {
    // Declared before the context, since members are initialised in this order and the context is
    // created from the surface.
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *context = cairo_create(surface);
    // The struct owns two raw cairo handles that its destructor releases, so a copy would release
    // them twice.
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    Image() = default;
    ~Image()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    // Returns the pixel as 0xRRGGBB. Neither coordinate is checked, so callers must stay within
    // width and height.
    std::uint32_t At(int x, int y) const
    {
        cairo_surface_flush(surface);
        // The stride is in bytes and may exceed width * 4, so the row offset is added to the byte
        // pointer before the cast to 32-bit pixels.
        const auto *row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        // ARGB32 keeps alpha in the top eight bits of a native-endian word; the mask drops it so
        // that results compare with plain colour constants.
        return reinterpret_cast<const std::uint32_t *>(row)[x] & 0xFFFFFF;
    }
    // Counts exact matches only, so a blended edge pixel is not counted. Edges are truncated and
    // the right and bottom ones are left out: an area from 10.7 to 20.2 covers columns 10 to 19.
    int Count(std::uint32_t color, const QJ_PixelArea &area) const
    {
        int count = 0;
        for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y) {
            for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
                count += At(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }
};

// Two named point series, aliased so their colours are exact: "low" in 0 to 1, "high" in 5 to 10.
QJ_Figure TwoSeries()
{
    // The order of adding fixes the indices the tests use: "low" is series 0 and "high" is series
    // 1. Both share their x values, so a hover test must tell them apart by y.
    QJ_Figure figure;
    QJ_SeriesStyle low;
    // Has to stay equal to lowColor, as the other series' colour does to highColor, or the pixel
    // counts find nothing.
    low.color = QJ_Color::Rgb(0, 0, 0xC0);
    QJ_SeriesStyle high;
    high.color = QJ_Color::Rgb(0xC0, 0, 0);
    figure.SetAntialias(false)
        .AddSeries("low", {0, 25, 50, 75, 100}, {0, 1, 0.5, 1, 0}, QJ_SeriesKind::Points, low)
        .AddSeries("high", {0, 25, 50, 75, 100}, {5, 10, 7, 9, 6}, QJ_SeriesKind::Points, high);
    return figure;
}

// Couples a controller with its scene, a frame and a redraw counter. The redraw hook captures
// this, so the object must stay where it was built; the image's deleted copy already rules out
// copying and moving.
struct Viewed {
    QJ_FigureScene *scene = nullptr;
    std::unique_ptr<QJ_ViewController> view;
    Image frame;
    int redraws = 0;
    explicit Viewed(QJ_Figure figure)
    {
        auto owned = std::make_unique<QJ_FigureScene>(std::move(figure));
        // The plain pointer is taken before ownership moves into the controller. It stays usable
        // as long as the controller keeps the scene.
        scene = owned.get();
        view = std::make_unique<QJ_ViewController>(std::move(owned));
        view->SetRedrawHook([this] { ++redraws; });
        // The first frame fills in the layout and plot area that the helpers below and the tests
        // read. It must not count as a redraw request, since tests expect the counter to start at
        // 0.
        Draw();
    }
    void Draw() { view->DrawFrame(frame.context, width, height); }
    // The pixel of a data point in the last frame.
    std::pair<double, double> PixelOf(double x, double y) const
    {
        // Positions belong to the last drawn frame. After a change of view, call Draw first or the
        // pixel is that of the old axes.
        const QJ_FigureLayout &layout = scene->LastLayout();
        return {layout.PixelOf(QJ_AxisSide::Bottom, x), layout.PixelOf(QJ_AxisSide::Left, y)};
    }
    // The result points into the scene's last layout, so look the entry up again after a Draw
    // instead of keeping it. It is null when no legend entry has that name.
    const QJ_TextBox *LegendEntry(const std::string &name) const
    {
        for (const QJ_TextBox &text : scene->LastLayout().texts) {
            if (text.role == QJ_TextRole::LegendEntry && text.text == name) {
                return &text;
            }
        }
        return nullptr;
    }
};

// Shared edges count as inside.
bool Inside(const QJ_PixelArea &inner, const QJ_PixelArea &outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Edges belong to the box, so a point on the border is covered and a tooltip that merely touches
// its point fails the checks.
bool Covers(const QJ_PixelArea &box, double x, double y)
{
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

TEST(TooltipPlace, TriesTheFourQuadrantsInOrderAndNeverCoversThePoint)
{
    // From each point of this plot there are at least 100 pixels to one side and 50 above or
    // below, so a 40 by 20 box should find a quadrant everywhere.
    const QJ_PixelArea plot = {0, 0, 200, 100};
    struct Case {
        double px, py;
        bool right, above;
    };
    const Case cases[] = {
        {100, 50, true, true},    // room everywhere: above right
        {190, 50, false, true},   // at the right edge: above left
        {100, 10, true, false},   // at the top: below right
        {190, 10, false, false},  // in the upper right corner: below left
    };
    for (const Case &one : cases) {
        const std::optional<QJ_PixelArea> box = QJ_PlaceTooltip(one.px, one.py, 40, 20, plot);
        ASSERT_TRUE(box.has_value()) << one.px << "," << one.py;
        EXPECT_EQ(box->left > one.px, one.right) << one.px << "," << one.py;
        // Pixel y grows downwards, so a box above the point has its bottom edge at a smaller y.
        EXPECT_EQ(box->bottom < one.py, one.above) << one.px << "," << one.py;
    }
    // Wherever the point lies, a box that is placed lies inside and keeps clear of the point.
    for (double py = 0; py <= 100; py += 5) {
        for (double px = 0; px <= 200; px += 5) {
            const std::optional<QJ_PixelArea> box = QJ_PlaceTooltip(px, py, 40, 20, plot);
            ASSERT_TRUE(box.has_value()) << px << "," << py;
            EXPECT_TRUE(Inside(*box, plot));
            EXPECT_FALSE(Covers(*box, px, py));
        }
    }
    // From x = 100 there are 100 pixels on either side, and the box needs 150.
    EXPECT_FALSE(QJ_PlaceTooltip(100, 50, 150, 20, plot).has_value()) << "no quadrant is wide enough";
}

TEST(ViewPicking, HoveringShowsTheNearestPointsTooltipOverTheKeptImage)
{
    Viewed viewed(TwoSeries());
    Image plain;
    viewed.view->DrawFrame(plain.context, width, height);
    // Read after the plain frame, so a later increase could only come from drawing the overlay.
    const std::size_t sceneDraws = viewed.view->SceneDraws();

    const auto [px, py] = viewed.PixelOf(50, 7);
    // About 3.6 pixels off the point, to show that the pointer need not hit it exactly.
    viewed.view->PointerMoved(px + 3, py - 2);
    ASSERT_TRUE(viewed.view->Hovered().has_value());
    EXPECT_EQ(viewed.view->Hovered()->series, 1);
    EXPECT_EQ(viewed.view->Hovered()->index, 2u);
    EXPECT_EQ(viewed.redraws, 1) << "a new tooltip asks for a frame";
    const QJ_PixelArea plot = viewed.view->LastFrame().plot;
    const QJ_ViewBox shown = viewed.view->View();
    // The expected text uses the range shown and the axis length in pixels, the same inputs the
    // tooltip has to use for its digits to agree.
    const std::string x = QJ_CoordinateText({QJ_ScaleKind::Linear, shown.x, plot.right - plot.left, {}}, 50);
    const std::string y = QJ_CoordinateText({QJ_ScaleKind::Linear, shown.y, plot.bottom - plot.top, {}}, 7);
    EXPECT_EQ(viewed.view->TooltipText(), "high\nx " + x + "   y " + y);

    viewed.Draw();
    EXPECT_EQ(viewed.view->SceneDraws(), sceneDraws) << "the overlay is drawn over the kept image";
    ASSERT_TRUE(viewed.view->TooltipBox().has_value());
    const QJ_PixelArea box = *viewed.view->TooltipBox();
    EXPECT_TRUE(Inside(box, plot));
    EXPECT_FALSE(Covers(box, px, py));
    int changed = 0;
    for (int row = static_cast<int>(box.top); row < static_cast<int>(box.bottom); ++row) {
        for (int column = static_cast<int>(box.left); column < static_cast<int>(box.right); ++column) {
            changed += viewed.frame.At(column, row) != plain.At(column, row) ? 1 : 0;
        }
    }
    // More than half of the box must differ from the plain frame, which a mere outline or the text
    // alone would hardly reach.
    EXPECT_GT(changed, static_cast<int>((box.right - box.left) * (box.bottom - box.top)) / 2);
    EXPECT_EQ(viewed.frame.At(static_cast<int>(px), static_cast<int>(py)), highColor) << "the point stays in view";

    // Moving near the same point asks for nothing; moving away takes the tooltip down.
    viewed.view->PointerMoved(px - 1, py + 1);
    // The hovered point is unchanged, so the counter stays at 1.
    EXPECT_EQ(viewed.redraws, 1);
    // Near x = 50 the points lie at y 0.5 and 7, well below the top of the plot.
    viewed.view->PointerMoved((plot.left + plot.right) / 2, plot.top + 3);
    EXPECT_FALSE(viewed.view->Hovered().has_value());
    EXPECT_EQ(viewed.redraws, 2);
    viewed.Draw();
    EXPECT_FALSE(viewed.view->TooltipBox().has_value());
    // Removing the tooltip also reuses the kept image, with no new drawing of the scene.
    EXPECT_EQ(viewed.view->SceneDraws(), sceneDraws);
}

TEST(ViewPicking, TheTooltipReadsDatesAndCategoriesAsTheAxesDo)
{
    QJ_Figure dates;
    dates.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .AddSeries("rain", {738946, 738950, 738954}, {3, 8, 5}, QJ_SeriesKind::Points);  // 2024-03-01 on
    QJ_Figure months;
    months.SetCategories({"Jan", "Feb", "Mar"}).AddSeries("sales", {0, 1, 2}, {4, 9, 6}, QJ_SeriesKind::Bars);
    struct Case {
        const char *name;
        QJ_Figure figure;
        double x, y;  // the data point hovered (a bar: halfway up)
        const char *text;
    };
    // Day 738950 is four days after 738946, which is 2024-03-01, hence 2024-03-05. Category
    // positions count from 0, so x = 1 is "Feb", and 4.5 is half of its bar's height of 9.
    const Case cases[] = {
        {"calendar", dates, 738950, 8, "rain\nx 2024-03-05"},
        {"categories", months, 1, 4.5, "sales\nx Feb"},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        Viewed viewed(one.figure);
        const auto [px, py] = viewed.PixelOf(one.x, one.y);
        viewed.view->PointerMoved(px, py);
        ASSERT_TRUE(viewed.view->Hovered().has_value());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the y text that follows is left open.
        EXPECT_EQ(viewed.view->TooltipText().rfind(one.text, 0), 0u) << viewed.view->TooltipText();
    }
}

TEST(ViewPicking, ThePointerFarFromEveryPointShowsNoTooltip)
{
    Viewed viewed(TwoSeries());
    const auto [px, py] = viewed.PixelOf(50, 7);
    // Two pixels beyond the radius, measured from the constant so that the test follows a change
    // of its value.
    viewed.view->PointerMoved(px + QJ_ViewController::hoverRadius + 2, py);
    EXPECT_FALSE(viewed.view->Hovered().has_value());
    EXPECT_EQ(viewed.view->TooltipText(), "");
    EXPECT_EQ(viewed.redraws, 0);
}

TEST(ViewPicking, TheCrosshairCrossesThePlotAtThePointersPixel)
{
    Viewed viewed(TwoSeries());
    EXPECT_FALSE(viewed.view->Crosshair());
    EXPECT_EQ(viewed.view->Key(QJ_ViewKey::LetterC), QJ_ViewAction::ToggleCrosshair);
    EXPECT_TRUE(viewed.view->Crosshair());
    const QJ_PixelArea plot = viewed.view->LastFrame().plot;
    const int column = static_cast<int>(plot.left + 60);
    const int row = static_cast<int>(plot.top + 40);
    // The fractions check that the pointer's position is cut down to its pixel: rounding would put
    // 0.7 on the next row.
    viewed.view->PointerMoved(column + 0.4, row + 0.7);
    viewed.Draw();
    const auto grey = static_cast<std::uint32_t>(std::lround(QJ_ViewController::crosshairGrey * 255));
    // The same grey in all three channels, packed as At returns it.
    const std::uint32_t crosshair = grey << 16 | grey << 8 | grey;
    int onColumn = 0;
    // The first and last pixels are skipped to keep clear of the plot's border.
    for (int y = static_cast<int>(plot.top) + 1; y < static_cast<int>(plot.bottom) - 1; ++y) {
        onColumn += viewed.frame.At(column, y) == crosshair ? 1 : 0;
    }
    int onRow = 0;
    for (int x = static_cast<int>(plot.left) + 1; x < static_cast<int>(plot.right) - 1; ++x) {
        onRow += viewed.frame.At(x, row) == crosshair ? 1 : 0;
    }
    // Nearly every pixel of the column and row (a point's marker may lie on them).
    EXPECT_GT(onColumn, static_cast<int>(plot.bottom - plot.top) * 9 / 10);
    EXPECT_GT(onRow, static_cast<int>(plot.right - plot.left) * 9 / 10);
    // Two columns beside one line and 20 rows below the other, so a thick line or a filled area
    // would fail here.
    EXPECT_NE(viewed.frame.At(column + 2, row + 20), crosshair);

    viewed.view->Key(QJ_ViewKey::LetterC);
    viewed.Draw();
    // This pixel lay on the vertical line before the key switched the crosshair off again.
    EXPECT_NE(viewed.frame.At(column, row + 20), crosshair);
}

TEST(ViewPicking, AClickPicksTheNearPointAndNothingElsewhere)
{
    Viewed viewed(TwoSeries());
    std::vector<QJ_ScenePoint> picked;
    viewed.view->SetPointHandler([&picked](const QJ_ScenePoint &point) { picked.push_back(point); });
    const auto [px, py] = viewed.PixelOf(75, 1);
    viewed.view->Click(px + 2, py + 2);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].series, 0);
    EXPECT_EQ(picked[0].index, 3u);
    // Compared exactly, because the handler must get the data's own values and not ones worked
    // back from the clicked pixel.
    EXPECT_EQ(picked[0].x, 75);
    EXPECT_EQ(picked[0].y, 1);
    const QJ_PixelArea plot = viewed.view->LastFrame().plot;
    viewed.view->Click((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
    // Outside the plot, in the image's margin; the click before it was inside but far from the
    // points.
    viewed.view->Click(2, 2);
    EXPECT_EQ(picked.size(), 1u);
}

TEST(ViewPicking, ALegendClickHidesTheSeriesGreysItsSwatchAndRefitsTheAxes)
{
    Viewed viewed(TwoSeries());
    const QJ_PixelArea plot = viewed.view->LastFrame().plot;
    const double fullSpan = viewed.view->View().y.max - viewed.view->View().y.min;
    const QJ_TextBox *entry = viewed.LegendEntry("high");
    ASSERT_NE(entry, nullptr);
    // The area left of the label where its swatch is expected: two text heights wide, with 4
    // pixels to spare above and below.
    const QJ_PixelArea swatch = {static_cast<double>(entry->box.left) - 2 * entry->box.Height(),
                                 static_cast<double>(entry->box.top) - 4, static_cast<double>(entry->box.left),
                                 static_cast<double>(entry->box.bottom) + 4};
    // Without red in the first frame, the later count of 0 would prove nothing.
    ASSERT_GT(viewed.frame.Count(highColor, plot), 0);
    const QJ_Color grey = QJ_FigureScene::hiddenSeriesColor;
    const std::uint32_t hiddenGrey =
        static_cast<std::uint32_t>(grey.r()) << 16 | static_cast<std::uint32_t>(grey.g()) << 8 | grey.b();
    EXPECT_EQ(viewed.frame.Count(hiddenGrey, swatch), 0);

    viewed.view->Click((entry->box.left + entry->box.right) / 2.0, (entry->box.top + entry->box.bottom) / 2.0);
    EXPECT_TRUE(viewed.view->SeriesHidden(1));
    EXPECT_FALSE(viewed.view->SeriesHidden(0));
    viewed.Draw();
    const QJ_PixelArea after = viewed.view->LastFrame().plot;
    // The legend keeps the entry; the series' points are gone and its swatch is grey.
    entry = viewed.LegendEntry("high");
    ASSERT_NE(entry, nullptr);
    // Counted in the new frame's plot area, as refitted axes may change its size.
    EXPECT_EQ(viewed.frame.Count(highColor, after), 0);
    // The swatch area was measured in the first frame, so this also relies on the entry staying in
    // about the same place.
    EXPECT_GT(viewed.frame.Count(hiddenGrey, swatch), 0);
    EXPECT_GT(viewed.frame.Count(lowColor, after), 0);
    // The full span covers at least 0 to 10, while the low series needs only 0 to 1.
    EXPECT_LT(viewed.view->View().y.max - viewed.view->View().y.min, fullSpan / 2) << "the axes fit the low series";
    // A hidden series is never hovered.
    const auto [px, py] = viewed.PixelOf(50, 7);
    viewed.view->PointerMoved(px, py);
    EXPECT_TRUE(!viewed.view->Hovered() || viewed.view->Hovered()->series == 0);

    // Over its swatch, the entry shows the series again.
    viewed.view->Click(entry->box.left - entry->box.Height() / 2.0, (entry->box.top + entry->box.bottom) / 2.0);
    EXPECT_FALSE(viewed.view->SeriesHidden(1));
    viewed.Draw();
    EXPECT_GT(viewed.frame.Count(highColor, viewed.view->LastFrame().plot), 0);
}

TEST(ViewPicking, AZoomedViewStaysWhenASeriesIsHidden)
{
    Viewed viewed(TwoSeries());
    // A view set explicitly counts as the user's choice, unlike the whole-data view of the test
    // above, which refits when a series is hidden.
    ASSERT_TRUE(viewed.view->SetView({{10, 90}, {-2, 12}}));
    viewed.Draw();
    const QJ_ViewBox zoomed = viewed.view->View();
    ASSERT_TRUE(viewed.view->ToggleSeries(1));
    // The check waits for a frame, so that a refit done while drawing would show up too.
    viewed.Draw();
    EXPECT_EQ(viewed.view->View().x.min, zoomed.x.min);
    EXPECT_EQ(viewed.view->View().x.max, zoomed.x.max);
    EXPECT_EQ(viewed.view->View().y.min, zoomed.y.min);
    EXPECT_EQ(viewed.view->View().y.max, zoomed.y.max);
    // With two series the valid indices are 0 and 1; the toggle reports others by returning false.
    EXPECT_FALSE(viewed.view->ToggleSeries(2));
    EXPECT_FALSE(viewed.view->ToggleSeries(-1));
}

// A diagonal of points from (0, 0) to (100, 100): on the whole data the upper right corner is
// covered, so the legend takes the upper left one.
QJ_Figure Diagonal()
{
    // The 1001 points, 0.1 apart, outnumber the image's 480 columns, so the whole-data view shows
    // a line without gaps.
    std::vector<double> xs;
    for (int i = 0; i <= 1000; ++i) {
        xs.push_back(i / 10.0);
    }
    QJ_Figure figure;
    figure.AddSeries("diagonal", xs, xs, QJ_SeriesKind::Points);
    return figure;
}

TEST(LegendCorner, KeptWhileItCoversNoDataAndMovedAfterCoveringSomeForThreeFrames)
{
    // One scene is used for all the frames because it remembers the legend's place between draws,
    // even though it is const.
    const QJ_FigureScene scene(Diagonal());
    Image frame;
    scene.Draw(frame.context, width, height, nullptr);
    ASSERT_EQ(scene.LastLayout().legendPlace, QJ_LegendPlace::UpperLeft);

    // A view whose upper right corner is free: a fresh Best legend would go there, the kept one
    // stays in the free upper left corner.
    const QJ_ViewBox tall = {{0, 100}, {-100, 200}};
    // A scene without history shows what this view alone would choose. The diagonal runs from a
    // third to two thirds of the height, leaving both upper corners free.
    const QJ_FigureScene freshScene(Diagonal());
    freshScene.Draw(frame.context, width, height, &tall);
    ASSERT_EQ(freshScene.LastLayout().legendPlace, QJ_LegendPlace::UpperRight);
    for (int i = 0; i < 5; ++i) {
        scene.Draw(frame.context, width, height, &tall);
        EXPECT_EQ(scene.LastLayout().legendPlace, QJ_LegendPlace::UpperLeft) << "frame " << i;
    }

    // A view with the diagonal through its upper left corner: the legend stays for three frames
    // that cover data, then moves and keeps its new place.
    const QJ_ViewBox covered = {{40, 60}, {20, 45}};
    // The diagonal enters at the left edge at y = 40, which is 80% of the way up from 20 to 45,
    // and leaves through the top at x = 45, a quarter of the width: right through the legend's
    // corner.
    for (int i = 0; i < QJ_FigureScene::legendCoveredFramesToMove; ++i) {
        scene.Draw(frame.context, width, height, &covered);
        EXPECT_EQ(scene.LastLayout().legendPlace, QJ_LegendPlace::UpperLeft) << "frame " << i;
    }
    // One frame more than the limit brings the move. The test leaves open which corner is taken.
    scene.Draw(frame.context, width, height, &covered);
    const QJ_LegendPlace moved = scene.LastLayout().legendPlace;
    EXPECT_NE(moved, QJ_LegendPlace::UpperLeft);
    // The upper left corner is free again in this view, yet the legend must not jump back.
    scene.Draw(frame.context, width, height, &tall);
    EXPECT_EQ(scene.LastLayout().legendPlace, moved);
}

}  // namespace
