// A series whose values include NaN and infinities renders with gaps at those points: pixel for
// pixel it is the chart of its finite runs plotted one after another, on an aliased cairo image.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/cairo_output.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr int imageWidth = 240;
constexpr int imageHeight = 140;
constexpr unsigned long white = 0xFFFFFF;

struct GapCase {
    const char *name;
    int markerType;
    int connectorType;
    std::vector<double> x;
    std::vector<double> y;
};

// Test names show the case's name rather than its bytes.
void PrintTo(const GapCase &gapCase, std::ostream *out)
{
    *out << gapCase.name;
}

// A bar series drawn before the series under test shares its points and bar offsets, so the bars
// of the series under test are placed beside or on top of it.
const std::vector<double> baseY = {2, -1, 3, 4, -2, 1, 3, 2, -1, 2};

std::unique_ptr<QJ_List> ListOf(const std::vector<int> &values)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

bool IsBar(int markerType)
{
    return markerType >= MARKER_BAR && markerType <= MARKER_STACKED_BAR3D;
}

// Draws the chart on an aliased image: plot area 20, 10 to 219, 129 over x -1 to 10 and y -5 to 10,
// series 0 (the bar base, for bar cases) in blue, series 1 in red, zero lines in grey. plot draws the
// series under test. Returns the pixels row by row.
std::vector<unsigned long> Render(const GapCase &gapCase, const std::function<void(QJ_Chart &, int *)> &plot,
                                  const std::string &pngName)
{
    auto image = QJ_CairoOutput::Png(imageWidth, imageHeight, QJ_Antialias::None);
    image.Clear(white);
    {
        QJ_GDI gdi(&image.Device());
        QJ_Chart chart(&gdi);
        chart.SetDivoClip(20, 10, 219, 129);
        const auto colors = ListOf({9, 12});
        const auto types = ListOf({IsBar(gapCase.markerType) ? gapCase.markerType : MARKER_SQUARE, gapCase.markerType});
        chart.SetColors(colors.get(), types.get(), gapCase.connectorType, 8, nullptr, nullptr);
        chart.SetDivoScale(-1, -5, 10, 10);
        std::vector<int> barOffsets(2 * gapCase.x.size(), 0);
        if (IsBar(gapCase.markerType)) {
            chart.PlotData(0, gapCase.x.data(), baseY.data(), static_cast<int>(baseY.size()), barOffsets.data());
        }
        plot(chart, barOffsets.data());
        chart.DrawCross(7, 1);
    }
    image.Device().Flush();
    image.WritePng(std::string(QJ_TEST_OUTPUT_DIR) + "/" + pngName + ".png");
    std::vector<unsigned long> pixels;
    for (int y = 0; y < imageHeight; ++y) {
        for (int x = 0; x < imageWidth; ++x) {
            pixels.push_back(image.PixelAt(x, y));
        }
    }
    return pixels;
}

// Plots the finite runs of the case's series one PlotData call each, with the bar offsets of
// their own points.
void PlotFiniteRuns(const GapCase &gapCase, QJ_Chart &chart, int *barOffsets)
{
    const auto finite = [&](std::size_t i) { return std::isfinite(gapCase.x[i]) && std::isfinite(gapCase.y[i]); };
    std::size_t start = 0;
    while (start < gapCase.x.size()) {
        if (!finite(start)) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < gapCase.x.size() && finite(end)) {
            ++end;
        }
        chart.PlotData(1, gapCase.x.data() + start, gapCase.y.data() + start, static_cast<int>(end - start),
                       barOffsets + 2 * start);
        start = end;
    }
}

class NonfiniteGaps : public testing::TestWithParam<GapCase> {};

TEST_P(NonfiniteGaps, RenderLikeTheFiniteRunsDrawnApart)
{
    const GapCase &gapCase = GetParam();
    const std::string name = std::string("nonfinite_gaps_") + gapCase.name;
    const std::vector<unsigned long> whole = Render(
        gapCase,
        [&](QJ_Chart &chart, int *barOffsets) {
            chart.PlotData(1, gapCase.x.data(), gapCase.y.data(), static_cast<int>(gapCase.x.size()), barOffsets);
        },
        name + "_whole");
    const std::vector<unsigned long> runs = Render(
        gapCase, [&](QJ_Chart &chart, int *barOffsets) { PlotFiniteRuns(gapCase, chart, barOffsets); }, name + "_runs");

    const std::vector<unsigned long> blank(whole.size(), white);
    ASSERT_NE(whole, blank) << "nothing drawn";
    int differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != runs[i] && differing++ < 5) {
            ADD_FAILURE() << "pixel (" << i % imageWidth << ", " << i / imageWidth << ") is " << std::hex << whole[i]
                          << " with the gaps and " << runs[i] << " drawn as runs";
        }
    }
    EXPECT_EQ(differing, 0) << "pixels that differ; see " << name << "_whole.png and _runs.png";
}

const std::vector<double> xs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Series, NonfiniteGaps,
    testing::Values(
        GapCase{"nan_y_in_a_line", MARKER_SQUARE, CONNECTOR_LINE, xs, {1, 3, nan, 5, 2, 6, 4, 7, 3, 5}},
        GapCase{"infinite_y", MARKER_TRIANGLE, CONNECTOR_LINE, xs, {1, inf, 4, 5, -inf, 6, 4, 7, 3, 5}},
        GapCase{"nonfinite_x",
                MARKER_DIAMOND,
                CONNECTOR_LINE,
                {0, 1, 2, nan, 4, inf, 6, -inf, 8, 9},
                {1, 3, 2, 5, 2, 6, 4, 7, 3, 5}},
        GapCase{"first_and_last_missing", MARKER_OPEN_SQUARE, CONNECTOR_LINE, xs, {nan, 3, 2, 5, 2, 6, 4, 7, 3, -inf}},
        GapCase{"consecutive_missing", MARKER_PIXEL, CONNECTOR_LINE, xs, {1, 3, nan, inf, nan, 6, 4, 7, 3, 5}},
        GapCase{"every_other_missing", MARKER_STAR, CONNECTOR_LINE, xs, {1, nan, 2, inf, 2, nan, 4, -inf, 3, nan}},
        GapCase{"flat_bars", MARKER_BAR, CONNECTOR_NONE, xs, {3, -2, nan, 4, 1, inf, 2, -3, nan, 1}},
        GapCase{"clustered_3d_bars", MARKER_BAR3D, CONNECTOR_NONE, xs, {3, -2, nan, 4, 1, inf, 2, -3, nan, 1}},
        GapCase{"stacked_bars", MARKER_STACKED_BAR, CONNECTOR_NONE, xs, {3, -2, 2, nan, 1, -inf, 2, -3, 2, 1}},
        GapCase{"stacked_3d_bars", MARKER_STACKED_BAR3D, CONNECTOR_NONE, xs, {3, -2, 2, inf, 1, nan, 2, -3, 2, 1}}),
    [](const testing::TestParamInfo<GapCase> &test) { return std::string(test.param.name); });

}  // namespace
