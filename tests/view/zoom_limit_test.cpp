// The zoom limit as a user meets it: wheel steps through the scene's frames, as the figure view
// takes them, until the view state refuses one; the axes there still label ticks apart.
#include <cairo.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/view/qj_figure_scene.h"
#include "qj_divo/view/qj_view_controller.h"

namespace {

constexpr int width = 800;
constexpr int height = 600;

struct Surface {
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *context = cairo_create(surface);
    ~Surface()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
};

// The distinct texts of an axis' labelled ticks; a second tick with the same text counts as a
// failure to tell them apart.
std::set<std::string> DistinctLabels(const QJ_AxisLayout &axis)
{
    std::set<std::string> labels;
    for (const QJ_Tick &tick : axis.ticks.major) {
        if (!tick.label.empty()) {
            EXPECT_TRUE(labels.insert(tick.label).second) << "two ticks read " << tick.label;
        }
    }
    return labels;
}

TEST(ZoomLimit, AtTheLimitEveryAxisLabelsTwoTicksApartAndTheNextStepIsRefused)
{
    struct Case {
        const char *name;
        QJ_ScaleKind xKind;
        QJ_ScaleKind yKind;
        std::vector<double> x;
        std::vector<double> y;
        double pointerX;  // where the wheel turns, as a fraction of the plot area
        double pointerY;
    };
    const Case cases[] = {
        {"linear", QJ_ScaleKind::Linear, QJ_ScaleKind::Linear, {1e6, 1e6 + 1}, {-3, 5}, 0.5, 0.5},
        {"linear-off-centre", QJ_ScaleKind::Linear, QJ_ScaleKind::Linear, {-2e8, 7e8}, {1e-3, 2e-3}, 0.13, 0.71},
        {"log", QJ_ScaleKind::Log10, QJ_ScaleKind::Log10, {1, 1e6}, {1e-3, 10}, 0.5, 0.5},
        {"log-off-centre", QJ_ScaleKind::Log10, QJ_ScaleKind::Log10, {3, 4e12}, {0.5, 7}, 0.9, 0.2},
        // 2024-01-01 to 2024-04-10, and days late in 9999.
        {"calendar", QJ_ScaleKind::Calendar, QJ_ScaleKind::Linear, {738886, 738986}, {0, 1}, 0.5, 0.5},
        {"calendar-9999", QJ_ScaleKind::Calendar, QJ_ScaleKind::Linear, {3651700, 3651900}, {0, 1}, 0.37, 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_Figure figure(width, height);
        figure.SetScale(QJ_AxisSide::Bottom, c.xKind).SetScale(QJ_AxisSide::Left, c.yKind);
        figure.AddSeries("s", c.x, c.y, QJ_SeriesKind::LinePoints);
        const QJ_FigureScene scene(figure);
        Surface surface;
        QJ_SceneFrame frame = scene.Draw(surface.context, width, height, nullptr);
        ASSERT_TRUE(frame.ok) << frame.error;
        QJ_ViewState state(frame.shown, c.xKind, c.yKind);
        const double px = frame.plot.left + c.pointerX * (frame.plot.right - frame.plot.left);
        const double py = frame.plot.top + c.pointerY * (frame.plot.bottom - frame.plot.top);
        int steps = 0;
        while (state.ZoomAbout(frame.plot, px, py, 1 / QJ_ViewController::wheelZoomFactor, QJ_ZoomAxes::Both)) {
            frame = scene.Draw(surface.context, width, height, &state.View());
            ASSERT_TRUE(frame.ok) << frame.error;
            ASSERT_TRUE(state.SetView(frame.shown));
            ASSERT_LT(++steps, 1000);
        }
        EXPECT_GT(steps, 20);
        EXPECT_NE(state.Refusal().find("zoom limit"), std::string::npos) << state.Refusal();
        // The frame at the limit shows the view asked for, with labels that tell ticks apart.
        QJ_Figure limit = figure;
        limit.SetView(QJ_AxisSide::Bottom, state.View().x.min, state.View().x.max)
            .SetView(QJ_AxisSide::Left, state.View().y.min, state.View().y.max);
        QJ_CairoDevice measuring(surface.context);
        const QJ_FigureLayout layout = limit.Layout(measuring);
        for (const QJ_AxisSide side : {QJ_AxisSide::Bottom, QJ_AxisSide::Left}) {
            const QJ_AxisLayout &axis = layout.Axis(side);
            const std::set<std::string> labels = DistinctLabels(axis);
            EXPECT_GE(labels.size(), 2u) << (side == QJ_AxisSide::Bottom ? "x" : "y") << " view " << axis.ticks.viewMin
                                         << " to " << axis.ticks.viewMax << " offset " << axis.ticks.offsetLabel;
        }
    }
}

}  // namespace
