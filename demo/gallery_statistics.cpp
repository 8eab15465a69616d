// Distributions of raw values: two samples as overlaid histograms over shared bins, three as a
// stacked histogram, and boxes beside violins per category.
#include <random>
#include <vector>

#include "gallery.h"

namespace {

// Draws count values from a generator seeded afresh on each call, so equal arguments give the same
// sample on every run with the same standard library. The count must not be negative: the cast
// would turn it into a huge size and the vector would throw.
std::vector<double> Normal(unsigned seed, int count, double mean, double spread)
{
    std::mt19937 generator(seed);
    std::normal_distribution<double> normal(mean, spread);
    std::vector<double> values(static_cast<std::size_t>(count));
    for (double &value : values) {
        value = normal(generator);
    }
    return values;
}

// Gamma values are positive with a long right tail and have mean shape * scale; both parameters
// must be above 0.
std::vector<double> Skewed(unsigned seed, int count, double shape, double scale)
{
    std::mt19937 generator(seed);
    std::gamma_distribution<double> gamma(shape, scale);
    std::vector<double> values(static_cast<std::size_t>(count));
    for (double &value : values) {
        value = gamma(generator);
    }
    return values;
}

}  // namespace

QJ_Figure OverlaidHistograms(int width, int height)
{
    const QJ_HistogramOptions overlaid{.arrangement = QJ_HistogramArrangement::Overlaid};
    QJ_Figure figure(width, height);
    // The subtitle repeats the sample sizes passed below, so change them together.
    figure.SetTitle("Heights of two groups", "3,000 and 2,000 people, shared bins")
        .SetAxisTitle(QJ_AxisSide::Bottom, "height (cm)")
        .SetAxisTitle(QJ_AxisSide::Left, "people")
        .AddHistogram("group A", Normal(11, 3000, 168, 7), overlaid)
        .AddHistogram("group B", Normal(12, 2000, 179, 8), overlaid);
    return figure;
}

QJ_Figure StackedHistogram(int width, int height)
{
    const QJ_HistogramOptions stacked{.height = QJ_HistogramHeight::Count,
                                      .arrangement = QJ_HistogramArrangement::Stacked};
    QJ_Figure figure(width, height);
    // The samples have theoretical means of 4, 7.5 and 10 minutes (2.0 * 2.0, 3.0 * 2.5, 5.0 *
    // 2.0).
    figure.SetTitle("Waiting times by desk")
        .SetAxisTitle(QJ_AxisSide::Bottom, "minutes")
        .SetAxisTitle(QJ_AxisSide::Left, "customers")
        .AddHistogram("desk 1", Skewed(21, 900, 2.0, 2.0), stacked)
        .AddHistogram("desk 2", Skewed(22, 700, 3.0, 2.5), stacked)
        .AddHistogram("desk 3", Skewed(23, 500, 5.0, 2.0), stacked);
    return figure;
}

QJ_Figure BoxesAndViolins(int width, int height)
{
    // Parallel arrays: entry i of each belongs to one row, 4 * 160 = 640 in all.
    std::vector<double> categories;
    std::vector<double> before;
    std::vector<double> after;
    // One shape per category, in the order of the names given to SetCategories; the loop bound
    // must match both.
    const double shapes[] = {2.0, 4.0, 7.0, 3.0};
    for (int c = 0; c < 4; ++c) {
        const auto u = static_cast<unsigned>(c);
        // Seeds 31 to 34 and 41 to 44 do not overlap, so no two samples share a random sequence.
        const std::vector<double> first = Skewed(31 + u, 160, shapes[c], 1.5);
        // Raising the shape while lowering the scale moves the mean unevenly: category 0 goes from
        // 3.0 to 4.2, category 2 from 10.5 to 10.2.
        const std::vector<double> second = Skewed(41 + u, 160, shapes[c] + 1.5, 1.2);
        // Indexes second by the size of first, so both draws need the same count.
        for (std::size_t i = 0; i < first.size(); ++i) {
            categories.push_back(c);
            before.push_back(first[i]);
            after.push_back(second[i]);
        }
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Response times before and after", "boxes with outliers; violins with their boxes inside")
        .SetCategories({"search", "checkout", "report", "login"})
        .SetAxisTitle(QJ_AxisSide::Left, "seconds")
        .AddBoxPlot("before", categories, before)
        .AddBoxPlot("after", categories, after, {.shape = QJ_BoxShape::BoxInViolin});
    return figure;
}
