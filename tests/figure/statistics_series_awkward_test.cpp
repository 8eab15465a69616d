// Histogram and box plot series of awkward samples (subnormal, huge, signed zeros, infinities, NaN)
// in every arrangement and shape, on linear and Log10 y axes, in the data's view and in a narrow
// fixed one: each draws or answers with a reason; under the sanitizers none overflows or reads out
// of bounds.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "qj_divo/device/null_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// The smallest positive double: halving it rounds to zero, so a width or step divided out of a
// range of a few kTiny can vanish.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// Several samples break plain arithmetic on finite values: kMax - -kMax and 1e308 + 1.5e308 both
// overflow to infinity. Doubles near 1e15 are 0.125 apart, so that pair are neighbours with
// nothing between them. The last sample has no finite value at all.
const std::vector<std::vector<double>> kSamples = {
    {kTiny},        {kTiny, 2 * kTiny, 3 * kTiny}, {0.0, -0.0},       {-kMax, kMax},
    {kMax, kMax},   {-kMax, 0, kMax, 1, -1},       {1e308, 1.5e308},  {1, kInf, -kInf, kNaN, 2},
    {kTiny, 1e300}, {1e15, 1e15 + 0.125},          {-5, 0.5, 1e-300}, {kNaN, kInf},
};

void ExpectDrawsOrAnswers(const QJ_Figure &figure)
{
    QJ_NullDevice device;
    for (const bool narrow : {false, true}) {
        // A fresh copy for each pass keeps the fixed view out of the caller's figure.
        QJ_Figure shown = figure;
        if (narrow) {
            // Both ranges are 1e-7 wide, so a value of 1 on the bottom axis lies 0.75 / 1e-7, or
            // 7.5 million, plot widths from the view.
            shown.SetView(QJ_AxisSide::Bottom, 0.25, 0.2500001).SetView(QJ_AxisSide::Left, 1, 1.0000001);
        }
        const QJ_DrawResult result = shown.Draw(device);
        // A refusal passes too, but only with a reason in the error.
        EXPECT_TRUE(result.ok || !result.error.empty());
    }
}

TEST(StatisticsSeriesAwkward, HistogramsAndBoxesOfAwkwardSamplesDrawOrAnswer)
{
    for (std::size_t s = 0; s < kSamples.size(); ++s) {
        SCOPED_TRACE(s);
        for (const QJ_ScaleKind y : {QJ_ScaleKind::Linear, QJ_ScaleKind::Log10}) {
            for (const QJ_HistogramArrangement arrangement :
                 {QJ_HistogramArrangement::SideBySide, QJ_HistogramArrangement::Stacked,
                  QJ_HistogramArrangement::Overlaid}) {
                for (const QJ_HistogramHeight height : {QJ_HistogramHeight::Count, QJ_HistogramHeight::Density}) {
                    QJ_Figure figure(320, 240);
                    figure.SetScale(QJ_AxisSide::Left, y);
                    const QJ_HistogramOptions options{.height = height, .arrangement = arrangement};
                    // The ordinary second series gives the arrangements something to place beside,
                    // on or over the awkward one.
                    figure.AddHistogram("a", kSamples[s], options).AddHistogram("b", {1, 2, 3}, options);
                    ExpectDrawsOrAnswers(figure);
                }
            }
            for (const QJ_BoxShape shape : {QJ_BoxShape::Box, QJ_BoxShape::Violin, QJ_BoxShape::BoxInViolin}) {
                QJ_Figure figure(320, 240);
                figure.SetScale(QJ_AxisSide::Left, y);
                std::vector<double> categories(kSamples[s].size(), 0.0);
                if (!categories.empty()) {
                    // One category is NaN while the rest are 0: three values get 0, 0, NaN, and a
                    // single value has only NaN. back() needs a non-empty vector, hence the check.
                    categories.back() = kNaN;
                }
                figure.AddBoxPlot("alone", kSamples[s], {.shape = shape})
                    .AddBoxPlot("grouped", categories, kSamples[s], {.shape = shape});
                ExpectDrawsOrAnswers(figure);
            }
        }
    }
}

}  // namespace
