// Automatic layout over a table of output sizes, data ranges and furniture: every text drawn lies
// inside the output, no two texts overlap, the plot area never has a negative size, and the layout
// the figure reports is what it drew.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "qj_divo/device/cairo_output.h"

namespace {

using figure_test::ExpectInsideAndApart;
using figure_test::TextBoxDevice;

struct Size {
    int width;
    int height;
};
// Only 640x480, 1280x720 and 4000x3000 pass both limits of the check for dropped parts in
// CheckLayout. 1600x200 is wide enough but too low, and 200x900 is tall enough but too narrow, so
// those two may lose parts.
constexpr Size kSizes[] = {{200, 150}, {320, 200}, {640, 480}, {1280, 720}, {4000, 3000}, {1600, 200}, {200, 900}};

// The ends of the data on both axes, since MakeFigure uses the same values for x and y. A Log10
// range needs both ends above zero because their logarithms are taken. The name goes only into
// failure messages.
struct Range {
    const char *name;
    QJ_ScaleKind kind;
    double min;
    double max;
};
// Day numbers: 1 January 2020 is day 737425.
constexpr Range kRanges[] = {
    {"tiny", QJ_ScaleKind::Linear, 1.0, 1.0 + 3e-9},
    {"huge", QJ_ScaleKind::Linear, -2e300, 7e301},
    {"negative", QJ_ScaleKind::Linear, -5.5e6, -4.25e6},
    {"log", QJ_ScaleKind::Log10, 0.003, 4.2e7},
    {"decades of dates", QJ_ScaleKind::Calendar, 730120, 737425 + 1500},
    {"months of dates", QJ_ScaleKind::Calendar, 737425, 737425 + 200},
    {"days of dates", QJ_ScaleKind::Calendar, 737425, 737425 + 12},
    {"hours of dates", QJ_ScaleKind::Calendar, 737425.25, 737425.6},
};

struct Furniture {
    const char *name;
    const char *title;
    const char *subtitle;
    bool axisTitles;
    QJ_LegendPlace legend;
};
// The test with large metrics picks row 2 by its index, so a change of order here changes what
// that test covers.
constexpr Furniture kFurniture[] = {
    {"bare", "", "", false, QJ_LegendPlace::None},
    {"title and best legend", "Monthly rainfall at the coast", "", false, QJ_LegendPlace::Best},
    {"everything, legend right", "A title over\ntwo lines", "and a subtitle that runs on for quite a while", true,
     QJ_LegendPlace::OutsideRight},
    {"everything, legend below", "Title", "Subtitle", true, QJ_LegendPlace::OutsideBottom},
    {"axis titles, legend in a corner", "", "", true, QJ_LegendPlace::LowerLeft},
};

// Builds two series that run corner to corner through the range, one up and one down. Together
// they reach all four corners of the data, so a legend placed inside the plot finds none of them
// free.
QJ_Figure MakeFigure(const Size &size, const Range &range, const Furniture &furniture)
{
    QJ_Figure figure(size.width, size.height);
    figure.SetTitle(furniture.title, furniture.subtitle).SetLegend(furniture.legend);
    figure.SetScale(QJ_AxisSide::Bottom, range.kind).SetScale(QJ_AxisSide::Left, range.kind);
    if (furniture.axisTitles) {
        figure.SetAxisTitle(QJ_AxisSide::Bottom, "Time of the measurement (local)")
            .SetAxisTitle(QJ_AxisSide::Left, "Value as measured, in units")
            .SetAxisTitle(QJ_AxisSide::Top, "Top axis title")
            .SetAxisTitle(QJ_AxisSide::Right, "Right axis title")
            .ShowAxis(QJ_AxisSide::Top)
            .ShowAxis(QJ_AxisSide::Right);
    }
    std::vector<double> x;
    std::vector<double> rising;
    std::vector<double> falling;
    constexpr int count = 40;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 makes t reach both ends: 0 at i = 0 and 39 / 39 = 1 at i = 39.
        const double t = static_cast<double>(i) / (count - 1);
        // A log range is stepped evenly in the logarithm: from 0.003 to 4.2e7, a t of 0.5 would
        // give about 355. Even steps in the value would be about 1.1e6 each and leave all points
        // but the first in the top two decades.
        const double value = range.kind == QJ_ScaleKind::Log10
                                 ? std::exp(std::log(range.min) * (1 - t) + std::log(range.max) * t)
                                 : range.min + (range.max - range.min) * t;
        x.push_back(value);
        rising.push_back(value);
        // The mirror image of value within the range. On a log scale the product of the two stays
        // min * max, so min gives max and max gives min; otherwise their sum stays min + max, as
        // when 737428 in 737425 to 737437 gives 737434.
        falling.push_back(range.kind == QJ_ScaleKind::Log10 ? range.max * range.min / value
                                                            : range.max - (value - range.min));
    }
    figure.AddSeries("rising", x, rising, QJ_SeriesKind::LinePoints);
    figure.AddSeries("falling with a much longer name", x, falling, QJ_SeriesKind::Line);
    return figure;
}

std::string Describe(const Size &size, const Range &range, const Furniture &furniture)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + range.name + ", " + furniture.name;
}

// Draws one combination and checks its texts and layout. A failed ASSERT returns from this
// function only, so the calling loops go on with the next combination, and the context tells which
// one failed.
void CheckLayout(QJ_DeviceContext &measure, const Size &size, const Range &range, const Furniture &furniture)
{
    const std::string context = Describe(size, range, furniture);
    const QJ_Figure figure = MakeFigure(size, range, furniture);
    // A new device for each combination keeps the texts of earlier figures out of the comparison;
    // only the measuring device is shared.
    TextBoxDevice device(measure);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << context << ": " << result.error;
    ExpectInsideAndApart(device.Texts(), size.width, size.height, context);
    const QJ_Rect plot = result.layout.plot;
    // A plot squeezed to zero width or height is accepted, a negative one is not.
    EXPECT_GE(plot.Width(), 0) << context;
    EXPECT_GE(plot.Height(), 0) << context;
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // argument at the commas within the braces.
    EXPECT_TRUE((QJ_Rect{0, 0, size.width, size.height}.Contains(plot))) << context;
    // What the layout reports is what was drawn, text for text.
    ASSERT_EQ(result.layout.texts.size(), device.Texts().size()) << context;
    // The sizes were asserted equal, so one index is valid in both lists. The order has to agree
    // too, as texts are compared position by position.
    for (std::size_t i = 0; i < device.Texts().size(); ++i) {
        EXPECT_EQ(result.layout.texts[i].text, device.Texts()[i].text) << context;
        EXPECT_EQ(result.layout.texts[i].box, device.Texts()[i].box) << context << ": " << device.Texts()[i].text;
    }
    // Tick labels are there unless the output is too small for them, and the big outputs keep
    // every part.
    if (size.width >= 640 && size.height >= 480) {
        EXPECT_EQ(result.layout.dropped, QJ_DroppedParts{}) << context;
    }
}

TEST(FigureLayoutTest, TextsStayInsideAndApartOnTheRecordingDevice)
{
    // All combinations are drawn: 7 sizes, 8 ranges and 5 sets of furniture make 280 layouts.
    QJ_RecordingDevice measure(14, 8);
    for (const Size &size : kSizes) {
        for (const Range &range : kRanges) {
            for (const Furniture &furniture : kFurniture) {
                CheckLayout(measure, size, range, furniture);
            }
        }
    }
}

// Large fixed metrics: the margins must follow the measured size, not a guess of it.
TEST(FigureLayoutTest, TextsStayInsideAndApartWithLargeMetrics)
{
    QJ_RecordingDevice measure(26, 15);
    for (const Size &size : kSizes) {
        for (const Range &range : kRanges) {
            CheckLayout(measure, size, range, kFurniture[2]);
        }
    }
}

// The fonts cairo resolves: proportional widths, a line height per font size.
TEST(FigureLayoutTest, TextsStayInsideAndApartWithCairoFonts)
{
    // The 1 by 1 image has no part in the checks, which take their bounds from size. This object
    // has to outlive each call, because its device is passed on by reference.
    QJ_CairoOutput measure = QJ_CairoOutput::Png(1, 1);
    for (const Size &size : kSizes) {
        for (const Range &range : kRanges) {
            for (const Furniture &furniture : kFurniture) {
                CheckLayout(measure.Device(), size, range, furniture);
            }
        }
    }
}

}  // namespace
