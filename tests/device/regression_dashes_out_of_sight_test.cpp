// Dashed lines that reach far beyond the surface: what the device hands to cairo stays within the
// pen's reach of the visible area, and a dotted grid on an image never goes through cairo's dash
// stroker. A grid of tens of thousands of such lines once took seconds, stroking the dashes of a
// margin thousands of pixels wide around the surface.
#include <cairo-script.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_device.h"

namespace {

constexpr int width = 120;
constexpr int height = 80;

cairo_status_t AppendTo(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The points of every move-to and line-to ("x y m", "x y l") in a cairo script.
std::vector<std::pair<double, double>> PathPoints(const std::string &script)
{
    std::istringstream words(script);
    std::vector<std::string> recent;
    std::vector<std::pair<double, double>> points;
    std::string word;
    while (words >> word) {
        if ((word == "m" || word == "l") && recent.size() >= 2) {
            char *end = nullptr;
            const double x = std::strtod(recent[recent.size() - 2].c_str(), &end);
            const double y = std::strtod(recent.back().c_str(), &end);
            points.emplace_back(x, y);
        }
        recent.push_back(word);
    }
    return points;
}

// The drawing of the device on a script surface of width x height, as text.
template <class Draw>
std::string Script(const Draw &draw)
{
    std::string script;
    cairo_device_t *recorder = cairo_script_create_for_stream(AppendTo, &script);
    cairo_surface_t *surface = cairo_script_surface_create(recorder, CAIRO_CONTENT_COLOR_ALPHA, width, height);
    cairo_t *context = cairo_create(surface);
    {
        QJ_CairoDevice device(context);
        draw(device);
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    cairo_device_finish(recorder);
    cairo_device_destroy(recorder);
    return script;
}

TEST(RegressionDashesOutOfSight, StrokedOnlyWithinThePensReachOfTheSurface)
{
    struct Case {
        const char *name;
        int style;
        int penWidth;
    };
    const Case cases[] = {
        {"dotted", QJ_PEN_DOT, 1},
        {"dashed", QJ_PEN_DASH, 1},
        {"dash-dot-dot", QJ_PEN_DASHDOTDOT, 1},
        {"dash-dot, width 5", QJ_PEN_DASHDOT, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = Script([&](QJ_CairoDevice &device) {
            device.SelectPen({0x808080, c.style, c.penWidth});
            device.MoveTo(30, INT_MIN);
            device.LineTo(30, INT_MAX);
            device.MoveTo(INT_MAX, 40);
            device.LineTo(-100000, 40);
            device.MoveTo(-40000, -40000);
            device.LineTo(40000, 40000);
        });
        const std::vector<std::pair<double, double>> points = PathPoints(script);
        ASSERT_GE(points.size(), 6U) << script;
        const double reach = c.penWidth + 2.5;
        for (const auto &[x, y] : points) {
            EXPECT_TRUE(x >= -reach && x <= width + reach && y >= -reach && y <= height + reach)
                << "(" << x << ", " << y << ") is stroked out of sight";
        }
    }
}

TEST(RegressionDashesOutOfSight, DottedGridOnAnImageLeavesTheDashStrokerUnused)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *context = cairo_create(surface);
    {
        QJ_CairoDevice device(context);
        for (const int style : {QJ_PEN_DASH, QJ_PEN_DOT, QJ_PEN_DASHDOT, QJ_PEN_DASHDOTDOT}) {
            device.SelectPen({0x808080, style, 1});
            for (int x = 0; x < width; x += 3) {
                device.MoveTo(x, -5000);
                device.LineTo(x, 5000);
            }
            device.MoveTo(INT_MIN, 20);
            device.LineTo(INT_MAX, 20);
        }
        device.Flush();
        EXPECT_EQ(cairo_get_dash_count(context), 0);
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

}  // namespace
