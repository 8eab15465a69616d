// The view logic both widgets share: keys move and zoom the view by their table, frames are the
// scene with the rubber band and the focus frame over it, and messages found while drawing wait
// for the frame's end.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/view/qj_figure_scene.h"
#include "qj_divo/view/qj_view_controller.h"

namespace {

constexpr int width = 480;
constexpr int height = 320;

QJ_Figure Ramp()
{
    QJ_Figure figure;
    figure.AddSeries("ramp", {0, 25, 50, 75, 100}, {-1, 0.5, 0, 1, -0.5});
    return figure;
}

// An ARGB32 image the frames are drawn on, read back as 0xRRGGBB pixels.
struct Image {
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *context = cairo_create(surface);
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    Image() = default;
    ~Image()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    std::uint32_t At(int x, int y) const
    {
        cairo_surface_flush(surface);
        const auto *row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t *>(row)[x] & 0xFFFFFF;
    }
};

// The pixels of a and b that differ inside [left, right) x [top, bottom).
int Differing(const Image &a, const Image &b, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += a.At(x, y) != b.At(x, y) ? 1 : 0;
        }
    }
    return count;
}

double Span(QJ_ViewRange range)
{
    return range.max - range.min;
}

// A controller over the ramp with its first frame drawn.
struct Drawn {
    QJ_ViewController view{std::make_unique<QJ_FigureScene>(Ramp())};
    Image frame;
    Drawn() { view.DrawFrame(frame.context, width, height); }
};

TEST(ViewController, KeysMoveAndZoomTheViewByTheTable)
{
    struct Case {
        QJ_ViewKey key;
        QJ_ViewAction action;
        double xShift;  // of the view's ends, in shares of its span
        double yShift;
        double zoom;  // the new span over the old, 1 when unchanged
    };
    constexpr double tenth = QJ_ViewController::keyPanFraction;
    constexpr double step = QJ_ViewController::wheelZoomFactor;
    const Case cases[] = {
        {QJ_ViewKey::Right, QJ_ViewAction::PanRight, tenth, 0, 1},
        {QJ_ViewKey::Left, QJ_ViewAction::PanLeft, -tenth, 0, 1},
        {QJ_ViewKey::Up, QJ_ViewAction::PanUp, 0, tenth, 1},
        {QJ_ViewKey::Down, QJ_ViewAction::PanDown, 0, -tenth, 1},
        {QJ_ViewKey::Plus, QJ_ViewAction::ZoomIn, 0, 0, 1 / step},
        {QJ_ViewKey::Minus, QJ_ViewAction::ZoomOut, 0, 0, step},
        // Save and quit are the application's; other keys do nothing.
        {QJ_ViewKey::LetterS, QJ_ViewAction::Save, 0, 0, 1},
        {QJ_ViewKey::LetterQ, QJ_ViewAction::Quit, 0, 0, 1},
        {QJ_ViewKey::Other, QJ_ViewAction::None, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Drawn drawn;
        int redraws = 0;
        drawn.view.SetRedrawHook([&] { ++redraws; });
        const QJ_ViewBox before = drawn.view.View();
        EXPECT_EQ(drawn.view.Key(c.key), c.action);
        const QJ_ViewBox after = drawn.view.View();
        EXPECT_EQ(redraws > 0, c.xShift != 0 || c.yShift != 0 || c.zoom != 1);
        // Zooms keep the centre; pans keep the span.
        const double x = Span(before.x);
        const double y = Span(before.y);
        EXPECT_NEAR(Span(after.x), x * c.zoom, 1e-9 * x);
        EXPECT_NEAR(Span(after.y), y * c.zoom, 1e-9 * y);
        EXPECT_NEAR(after.x.min + after.x.max, before.x.min + before.x.max + 2 * c.xShift * x, 1e-9 * x);
        EXPECT_NEAR(after.y.min + after.y.max, before.y.min + before.y.max + 2 * c.yShift * y, 1e-9 * y);
    }
    // r shows the whole data again: the next frame is the first one.
    Drawn drawn;
    const QJ_ViewBox first = drawn.view.View();
    drawn.view.Key(QJ_ViewKey::Plus);
    drawn.view.Key(QJ_ViewKey::Left);
    EXPECT_EQ(drawn.view.Key(QJ_ViewKey::LetterR), QJ_ViewAction::Reset);
    Image again;
    drawn.view.DrawFrame(again.context, width, height);
    EXPECT_EQ(drawn.view.View(), first);
    EXPECT_EQ(Differing(again, drawn.frame, 0, 0, width, height), 0);
}

TEST(ViewController, TheFrameIsTheSceneWithTheFocusFrameWhileFocused)
{
    const QJ_FigureScene scene(Ramp());
    Image direct;
    ASSERT_TRUE(scene.Draw(direct.context, width, height, nullptr).ok);
    Drawn drawn;
    EXPECT_EQ(Differing(drawn.frame, direct, 0, 0, width, height), 0);

    drawn.view.SetFocused(true);
    Image focused;
    drawn.view.DrawFrame(focused.context, width, height);
    // The frame covers the edges' outer pixels all round and leaves the inside as it was.
    constexpr int edge = static_cast<int>(QJ_ViewController::focusFrameWidth);
    const std::uint32_t accent = focused.At(0, 0);
    EXPECT_NE(accent, direct.At(0, 0));
    for (const auto &[x, y] : {std::pair{0, height / 2}, std::pair{width - 1, height / 3}, std::pair{width / 2, 0},
                               std::pair{width / 3, height - 1}, std::pair{edge - 1, height / 2}}) {
        EXPECT_EQ(focused.At(x, y), accent) << x << "," << y;
    }
    EXPECT_EQ(Differing(focused, direct, edge, edge, width - edge, height - edge), 0);

    drawn.view.SetFocused(false);
    Image unfocused;
    drawn.view.DrawFrame(unfocused.context, width, height);
    EXPECT_EQ(Differing(unfocused, direct, 0, 0, width, height), 0);
}

TEST(ViewController, TheRubberBandIsDrawnWhileDraggedAndItsEndZooms)
{
    Drawn drawn;
    const QJ_PixelArea plot = drawn.view.LastFrame().plot;
    const double left = plot.left + 40;
    const double top = plot.top + 30;
    const double right = plot.left + 160;
    const double bottom = plot.top + 110;
    drawn.view.BeginBand(right, bottom);
    drawn.view.BandTo(left, top);
    Image banded;
    drawn.view.DrawFrame(banded.context, width, height);
    // The band tints its inside and leaves the rest of the frame alone.
    const auto l = static_cast<int>(left);
    const auto t = static_cast<int>(top);
    const auto r = static_cast<int>(right);
    const auto b = static_cast<int>(bottom);
    EXPECT_GT(Differing(banded, drawn.frame, l + 2, t + 2, r - 2, b - 2), (r - l - 4) * (b - t - 4) / 2);
    EXPECT_EQ(Differing(banded, drawn.frame, 0, 0, width, t - 1), 0);
    EXPECT_EQ(Differing(banded, drawn.frame, 0, b + 2, width, height), 0);

    QJ_ViewState expected(drawn.view.View());
    ASSERT_TRUE(expected.ZoomToRectangle(plot, right, bottom, left, top));
    drawn.view.EndBand(left, top);
    EXPECT_EQ(drawn.view.View(), expected.View());
    // Once released, the band is gone from the frames.
    Image after;
    drawn.view.DrawFrame(after.context, width, height);
    Image direct;
    ASSERT_TRUE(QJ_FigureScene(Ramp()).Draw(direct.context, width, height, &expected.View()).ok);
    EXPECT_EQ(Differing(after, direct, 0, 0, width, height), 0);
}

TEST(ViewController, MessagesFoundWhileDrawingWaitForTheFrameToEnd)
{
    // A figure whose frames cannot be drawn: the reason reaches the message handler only through
    // the later hook, after the frame.
    QJ_Figure broken;
    broken.AddSeries("uneven", {0, 1, 2}, {0, 1});
    QJ_ViewController view(std::make_unique<QJ_FigureScene>(std::move(broken)));
    std::vector<std::function<void()>> later;
    std::vector<std::string> messages;
    view.SetLaterHook([&](std::function<void()> task) { later.push_back(std::move(task)); });
    view.SetMessageHandler([&](const std::string &text) { messages.push_back(text); });
    Image frame;
    view.DrawFrame(frame.context, width, height);
    EXPECT_FALSE(view.LastFrame().ok);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(later.size(), 1u);
    later.front()();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), view.LastFrame().error);
    EXPECT_FALSE(messages.front().empty());
}

TEST(ViewController, ThePointersCoordinatesAndARefusalReachTheirHandlers)
{
    Drawn drawn;
    std::string status;
    std::vector<std::string> messages;
    drawn.view.SetStatusHandler([&](const std::string &text) { status = text; });
    drawn.view.SetMessageHandler([&](const std::string &text) { messages.push_back(text); });
    const QJ_PixelArea plot = drawn.view.LastFrame().plot;
    drawn.view.PointerMoved((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
    EXPECT_EQ(status, drawn.view.CoordinateText());
    // "x X   y Y": the data at the plot's centre, to about a pixel.
    double x = NAN;
    double y = NAN;
    ASSERT_EQ(std::sscanf(status.c_str(), "x %lf   y %lf", &x, &y), 2) << status;
    const QJ_ViewBox shown = drawn.view.View();
    EXPECT_NEAR(x, (shown.x.min + shown.x.max) / 2, Span(shown.x) / (plot.right - plot.left)) << status;
    EXPECT_NEAR(y, (shown.y.min + shown.y.max) / 2, Span(shown.y) / (plot.bottom - plot.top)) << status;
    // Off the plot area there is nothing to read; the wheel is left to the toolkit there.
    drawn.view.PointerMoved(plot.left - 5, plot.top);
    EXPECT_EQ(status, "");
    EXPECT_FALSE(drawn.view.Wheel(1, QJ_ZoomAxes::Both));
    // Zooming in beyond the zoom limit is refused with the reason, withdrawn by the next change.
    drawn.view.PointerMoved(plot.left + 10, plot.top + 10);
    for (int i = 0; i < 400 && messages.empty(); ++i) {
        ASSERT_TRUE(drawn.view.Wheel(-8, QJ_ZoomAxes::Both));
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.back().find("zoom limit"), std::string::npos) << messages.back();
    ASSERT_TRUE(drawn.view.Wheel(1, QJ_ZoomAxes::Both));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.back(), "");
}

}  // namespace
