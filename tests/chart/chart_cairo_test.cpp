// A whole chart drawn on a cairo image surface: bars and points in their series colours at the
// pixels the mapping gives, the zero line under the bars, and the background beyond them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/cairo_device.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;
constexpr unsigned long red = 0x0000FF;   // palette entry 12
constexpr unsigned long blue = 0xFF0000;  // palette entry 9
constexpr unsigned long grey = 0x808080;  // palette entry 7

struct SurfaceDeleter {
    void operator()(cairo_surface_t *surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t *context) const { cairo_destroy(context); }
};

// The COLORREF (0x00BBGGRR) of pixel (x, y) of an opaque ARGB32 surface.
unsigned long PixelAt(cairo_surface_t *surface, int x, int y)
{
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t argb;
    std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, sizeof argb);
    const unsigned long r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r | (g << 8) | (b << 16);
}

std::unique_ptr<QJ_List> ListOf(std::initializer_list<int> values)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

// Plot area 20, 10, 179, 129 (160 x 120 pixels) over x 0 to 8 and y -4 to 8: 20 pixels per x unit,
// 10 per y unit, zero row 89. A red bar series (markers of size 10) and a blue square series.
class ChartOnCairo : public testing::Test {
protected:
    void SetUp() override
    {
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 150));
        context.reset(cairo_create(surface.get()));
        cairo_set_source_rgb(context.get(), 1, 1, 1);
        cairo_paint(context.get());
        auto device = std::make_unique<QJ_CairoDevice>(context.get(), QJ_Antialias::None);
        QJ_GDI gdi(device.get());

        QJ_Chart chart(&gdi);
        chart.SetDivoClip(20, 10, 179, 129);
        const auto colors = ListOf({12, 9});
        const auto types = ListOf({MARKER_BAR, MARKER_SQUARE});
        chart.SetColors(colors.get(), types.get(), CONNECTOR_NONE, 10, nullptr, nullptr);
        chart.SetDivoScale(0, -4, 8, 8);

        const double barX[] = {2, 6};
        const double barY[] = {5, -3};
        int offsets[4] = {0, 0, 0, 0};
        chart.PlotData(0, barX, barY, 2, offsets);
        const double pointX[] = {4};
        const double pointY[] = {2};
        chart.PlotData(1, pointX, pointY, 1, nullptr);
        chart.DrawCross(7, 1);
        device->Flush();
        device.reset();
        cairo_surface_write_to_png(surface.get(), (std::string(QJ_TEST_OUTPUT_DIR) + "/chart_on_cairo.png").c_str());
    }

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, ContextDeleter> context;
};

TEST_F(ChartOnCairo, SeriesColoursLieWhereTheMappingPutsThem)
{
    const struct {
        int x, y;
        unsigned long color;
        const char *what;
    } probes[] = {
        // Rising bar at x = 2 (column 60, moved right by 5) up to y = 5 (row 39), from the zero row 89.
        {65, 60, red, "inside the rising bar"},
        {60, 39, red, "its top left corner"},
        {70, 88, red, "its bottom right, just above the zero row"},
        {65, 38, white, "above it"},
        {59, 60, white, "left of it"},
        {71, 60, white, "right of it"},
        // Hanging bar at x = 6 (column 140, moved left by 5) down to y = -3 (row 119).
        {135, 105, red, "inside the hanging bar"},
        {130, 119, red, "its bottom left corner"},
        {135, 120, white, "below it"},
        {141, 105, white, "right of it"},
        // Square of size 10 around (4, 2): column 100, row 69.
        {100, 69, blue, "the square's centre"},
        {95, 64, blue, "its top left corner"},
        {105, 74, blue, "its bottom right corner"},
        {94, 69, white, "left of the square"},
        {100, 75, white, "below the square"},
        // The zero row across the plot area, and the zero column at x = 0 (column 20).
        {40, 89, grey, "the zero row between the bars"},
        {179, 89, grey, "the zero row's last column"},
        {180, 89, white, "the zero row ends with the plot area"},
        {20, 50, grey, "the zero column"},
        {190, 140, white, "the background outside the plot area"},
    };
    for (const auto &probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.what << " (" << probe.x << ", " << probe.y << ")");
        EXPECT_EQ(PixelAt(surface.get(), probe.x, probe.y), probe.color);
    }
}

}  // namespace
