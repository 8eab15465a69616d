// A view handed a new scene (data that grew): the whole data of the new scene when the whole data
// was shown, the view kept when it was zoomed.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qj_divo/view/qj_figure_scene.h"
#include "qj_divo/view/qj_view_controller.h"

namespace {

constexpr int width = 480;
constexpr int height = 320;

std::unique_ptr<QJ_ViewScene> Line(double last)
{
    QJ_Figure figure;
    figure.AddSeries("line", std::vector<double>{0, last / 2, last}, std::vector<double>{0, 1, 0});
    return std::make_unique<QJ_FigureScene>(std::move(figure));
}

struct Surface {
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *context = cairo_create(surface);
    Surface() = default;
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;
    ~Surface()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
};

TEST(ViewControllerScene, ANewSceneShowsItsWholeDataOrKeepsTheZoomedView)
{
    Surface image;
    int redraws = 0;
    QJ_ViewController view(Line(50));
    view.SetRedrawHook([&redraws] { ++redraws; });
    view.DrawFrame(image.context, width, height);
    ASSERT_TRUE(view.LastFrame().ok);
    EXPECT_TRUE(view.ShowsWhole());
    EXPECT_LE(view.View().x.max, 60);
    // The whole data shown: the new scene's whole data, up to 100.
    view.SetScene(Line(100));
    EXPECT_EQ(redraws, 1);
    view.DrawFrame(image.context, width, height);
    EXPECT_GE(view.View().x.max, 100);
    // Zoomed: the new scene is shown in the same view.
    const QJ_ViewBox zoomed = {{10, 30}, {-0.5, 1.5}};
    ASSERT_TRUE(view.SetView(zoomed));
    view.DrawFrame(image.context, width, height);
    EXPECT_FALSE(view.ShowsWhole());
    const QJ_ViewBox before = view.View();
    view.SetScene(Line(200));
    view.DrawFrame(image.context, width, height);
    EXPECT_EQ(view.View(), before);
    EXPECT_FALSE(view.ShowsWhole());
}

}  // namespace
