// Hovering, picking and legend toggles in the Qt figure widget, driven by Qt events on the
// offscreen platform: a hover shows the tooltip in the widget's pixels, a click on a point emits
// PointClicked with its series and index, a click on a legend entry hides the series.
#include <cairo.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "qj_divo/qt/qj_figure_widget.h"
#include "qj_divo/view/qj_figure_scene.h"

namespace {

// Both the widget and the separate drawing in FirstLayout use this size; they have to agree, or
// positions from the layout would miss the widget's points.
constexpr int width = 640;
constexpr int height = 400;
// The colour given to "high" in TwoSeries, with full alpha because pixel() reports RGB32 pixels as
// opaque. The two must be changed together.
constexpr QRgb highColor = 0xFFC00000;

// Two named point series, aliased so their colours are exact; "high" lies above "low".
QJ_Figure TwoSeries()
{
    QJ_SeriesStyle low;
    low.color = QJ_Color::Rgb(0, 0, 0xC0);
    QJ_SeriesStyle high;
    high.color = QJ_Color::Rgb(0xC0, 0, 0);
    QJ_Figure figure;
    // The order of adding sets the series numbers the tests expect: "low" is 0 and "high" is 1.
    figure.SetAntialias(false)
        .AddSeries("low", {0, 25, 50, 75, 100}, {0, 1, 0.5, 1, 0}, QJ_SeriesKind::Points, low)
        .AddSeries("high", {0, 25, 50, 75, 100}, {5, 10, 7, 9, 6}, QJ_SeriesKind::Points, high);
    return figure;
}

// The layout of the widget's first frame, as the scene lays it out.
QJ_FigureLayout FirstLayout()
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *context = cairo_create(surface);
    const QJ_FigureScene scene(TwoSeries());
    // The scene has a last layout only after drawing, so the figure is drawn once on a throwaway
    // surface. The layout is kept by value and outlives the scene.
    scene.Draw(context, width, height, nullptr);
    QJ_FigureLayout layout = scene.LastLayout();
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return layout;
}

QImage Grab(QJ_FigureWidget &widget)
{
    // grab() renders the widget at once, so no waiting for a pending repaint is needed after an
    // event.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The button is the one that changed, and held is the state after the event: a press has the left
// button in both, a release only in the first. sendEvent delivers directly, so the event can live
// on the stack and its effects are there on return.
void Mouse(QWidget &widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Click(QWidget &widget, QPointF at)
{
    // The pointer arrives before it presses, as a real one would.
    Mouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
    Mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    Mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
}

// Right and bottom are exclusive, so {0, 0, width, height} covers the whole picture. Colours must
// match exactly, which relies on the figure being drawn without antialiasing.
int Count(const QImage &image, QRgb color, const QJ_Rect &area)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += image.pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// Each test gets a fresh fixture, so a series hidden or a tooltip shown in one test does not carry
// over to the next.
class FigurePicking : public testing::Test {
protected:
    void SetUp() override
    {
        // Sized before it is shown, so that the first frame already has the size layout_ was
        // computed for.
        widget_.resize(width, height);
        widget_.show();
        // If the window never appears, the fatal failure ends SetUp and the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
        // The widget before any mouse event, the reference for what later changes.
        first_ = Grab(widget_);
    }

    // Turns data coordinates into widget pixels, x by the bottom axis and y by the left one.
    QPointF PixelOf(double x, double y) const
    {
        return {layout_.PixelOf(QJ_AxisSide::Bottom, x), layout_.PixelOf(QJ_AxisSide::Left, y)};
    }

    QJ_FigureWidget widget_{TwoSeries()};
    QJ_FigureLayout layout_ = FirstLayout();
    QImage first_;
};

TEST_F(FigurePicking, HoverShowsTheTooltipInThePixels)
{
    // The third point of "high". The pointer is put a little beside it, about 2.2 pixels away, so
    // the hover has to find the nearest point and not just an exact hit.
    const QPointF point = PixelOf(50, 7);
    Mouse(widget_, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, point + QPointF(2, 1));
    EXPECT_EQ(widget_.TooltipText().split('\n').front(), QStringLiteral("high"));
    const QImage hovered = Grab(widget_);
    // The tooltip goes above and to the right of the point, inside the plot area.
    const QJ_Rect above = {static_cast<int>(point.x()) + 10, static_cast<int>(point.y()) - 30,
                           static_cast<int>(point.x()) + 40, static_cast<int>(point.y()) - 10};
    int changed = 0;
    for (int y = above.top; y < above.bottom; ++y) {
        for (int x = above.left; x < above.right; ++x) {
            changed += hovered.pixel(x, y) != first_.pixel(x, y) ? 1 : 0;
        }
    }
    // The area is 30 by 20 pixels, so more than 300 of its 600 must have changed: a tooltip's
    // filled box does that, a stray mark does not.
    EXPECT_GT(changed, above.Width() * above.Height() / 2);
    EXPECT_EQ(hovered.pixel(point.toPoint()), highColor) << "the point stays in view";

    // A spot between the two series, with no data point close by.
    Mouse(widget_, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, PixelOf(40, 3));
    EXPECT_TRUE(widget_.TooltipText().isEmpty());
    const QImage away = Grab(widget_);
    int left = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            left += away.pixel(x, y) != first_.pixel(x, y) ? 1 : 0;
        }
    }
    // The whole widget must be back to its first frame, so nothing of the hover may remain
    // anywhere.
    EXPECT_EQ(left, 0);
}

TEST_F(FigurePicking, AClickOnAPointEmitsPointClicked)
{
    struct Picked {
        int series;
        qulonglong index;
        double x, y;
    };
    std::vector<Picked> picked;
    // The signal arrives while the mouse event is being delivered, so picked is up to date as soon
    // as Click returns.
    QObject::connect(&widget_, &QJ_FigureWidget::PointClicked,
                     [&picked](int series, qulonglong index, double x, double y) {
                         picked.push_back({series, index, x, y});
                     });
    // A click about 3.6 pixels off the point still picks it, and the signal must carry the data
    // values 75 and 1, not the position of the mouse.
    Click(widget_, PixelOf(75, 1) + QPointF(-2, 3));
    // Fatal on purpose: picked[0] is read next and must exist.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].series, 0);
    EXPECT_EQ(picked[0].index, 3u);
    EXPECT_EQ(picked[0].x, 75);
    EXPECT_EQ(picked[0].y, 1);
    Click(widget_, PixelOf(25, 10));
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1].series, 1);
    EXPECT_EQ(picked[1].index, 1u);
    // Nothing near: no signal; a drag is no click.
    Click(widget_, PixelOf(40, 3));
    // The drag starts exactly on a point that a click would pick, so only the 30 pixels of
    // movement can keep the signal from being sent.
    const QPointF from = PixelOf(50, 7);
    Mouse(widget_, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    Mouse(widget_, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from + QPointF(30, 0));
    Mouse(widget_, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, from + QPointF(30, 0));
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(FigurePicking, AClickOnALegendEntryHidesTheSeries)
{
    // Makes sure the colour is there at the start; otherwise finding none of it later would prove
    // nothing.
    ASSERT_GT(Count(first_, highColor, layout_.plot), 0);
    // Points into layout_, which the test leaves alone, so it stays valid for the second click.
    const QJ_TextBox *entry = nullptr;
    for (const QJ_TextBox &text : layout_.texts) {
        // The role is checked as well as the text, so another label reading "high" is not taken
        // for the legend entry.
        if (text.role == QJ_TextRole::LegendEntry && text.text == "high") {
            entry = &text;
        }
    }
    ASSERT_NE(entry, nullptr);
    Click(widget_, QPointF((entry->box.left + entry->box.right) / 2.0, (entry->box.top + entry->box.bottom) / 2.0));
    EXPECT_TRUE(widget_.SeriesHidden(1));
    const QImage hidden = Grab(widget_);
    // Searched over the whole widget and not just the plot, so the legend may not show the full
    // colour either while the series is hidden.
    EXPECT_EQ(Count(hidden, highColor, {0, 0, width, height}), 0);
    // Only the clicked series goes; "low" must still be drawn.
    EXPECT_GT(Count(hidden, 0xFF0000C0, {0, 0, width, height}), 0);
    // Uses the position from the first frame again, so the entry has to stay in its place while
    // its series is hidden.
    Click(widget_, QPointF((entry->box.left + entry->box.right) / 2.0, (entry->box.top + entry->box.bottom) / 2.0));
    EXPECT_FALSE(widget_.SeriesHidden(1));
    EXPECT_GT(Count(Grab(widget_), highColor, layout_.plot), 0);
}

}  // namespace
