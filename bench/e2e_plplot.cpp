// qj_e2e_plplot KIND DATA OUTPUT.png: draws one workload with PLplot's pngcairo device from the
// float64 rows that qj_bench_data wrote and prints the time of drawing and writing the PNG (from
// plinit to plend, the data read before) as "QJ_TIME_MS <ms>". KIND is line, scatter, bars or
// stacked; the chart is the one the other tools draw: the same plot area, axes and colours.
#include <plplot.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "peer_rows.h"

namespace {

constexpr int width = 800;
constexpr int height = 600;
// Slots in PLplot's colour map 0. Slot 0 is the background, so the pens start at 1; main gives
// these slots their RGB values.
constexpr int black = 1;
constexpr int seriesColors[3] = {2, 3, 4};

// Column c of rows of the given width.
std::vector<double> Column(const std::vector<double> &rows, std::size_t columns, std::size_t c)
{
    // Integer division drops an incomplete last row: 9 values in 4 columns give 2 rows.
    std::vector<double> values(rows.size() / columns);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = rows[i * columns + c];
    }
    return values;
}

// The corners run around the rectangle. A negative bar passes a top below its bottom, which fills
// the same way.
void Box(double left, double right, double bottom, double top)
{
    const double x[4] = {left, right, right, left};
    const double y[4] = {bottom, bottom, top, top};
    plfill(4, x, y);
}

// Must run before any data is drawn, since it sets the page, the plot area and the data
// coordinates. It leaves the pen black, so callers choose their colour afterwards.
void Axes(double xMin, double xMax, double yMin, double yMax)
{
    // plvpor takes fractions of the page measured from the bottom, so pixel rows are subtracted
    // from 1: row 561 of 600 becomes 0.065.
    pladv(0);
    // The plot area of our charts: columns 70 to 780, rows 20 to 560.
    plvpor(70.0 / width, 781.0 / width, 1 - 561.0 / height, 1 - 20.0 / height);
    plwind(xMin, xMax, yMin, yMax);
    plcol0(black);
    // Draws the bottom and left edges only, with ticks and numbers; the zeros let PLplot choose
    // the tick spacing.
    plbox("bnst", 0, 0, "bnstv", 0, 0);
}

void Draw(const std::string &kind, const std::vector<double> &rows)
{
    if (kind == "line" || kind == "scatter") {
        const std::vector<double> x = Column(rows, 2, 0);
        const std::vector<double> y = Column(rows, 2, 1);
        const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.end());
        const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.end());
        Axes(*xLow, *xHigh, *yLow, *yHigh);
        plcol0(seriesColors[0]);
        const int count = static_cast<int>(x.size());
        if (kind == "line") {
            plline(count, x.data(), y.data());
        } else {
            // Filled squares of about 6 pixels.
            plssym(0, 0.75);
            plpoin(count, x.data(), y.data(), 16);
        }
        return;
    }
    // A row is x, v1, v2, v3. The x column is not used: bars are placed by row index.
    const std::size_t categories = rows.size() / 4;
    std::vector<std::vector<double>> series;
    for (std::size_t s = 0; s < 3; ++s) {
        series.push_back(Column(rows, 4, s + 1));
    }
    const bool stacked = kind == "stacked";
    // Starting both limits at 0 keeps the baseline in view even when all values have one sign.
    double low = 0;
    double high = 0;
    // Stacks grow separately up and down from 0: 3, -2, 4 reach 7 and -2.
    std::vector<double> positive(categories);
    std::vector<double> negative(categories);
    for (std::size_t i = 0; i < categories; ++i) {
        for (const std::vector<double> &values : series) {
            const double v = values[i];
            if (stacked) {
                (v < 0 ? negative[i] : positive[i]) += v;
                low = std::min(low, negative[i]);
                high = std::max(high, positive[i]);
            } else {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    Axes(0, static_cast<double>(categories), low, high);
    // The sums become running totals for drawing; without the reset, bars would start at the
    // finished stack's ends.
    std::fill(positive.begin(), positive.end(), 0);
    std::fill(negative.begin(), negative.end(), 0);
    // Grouped bars share the 0.8: in category 0 their centres are about 0.233, 0.5 and 0.767,
    // filling 0.1 to 0.9.
    const double barWidth = stacked ? 0.8 : 0.8 / 3;
    for (std::size_t s = 0; s < 3; ++s) {
        plcol0(seriesColors[s]);
        for (std::size_t i = 0; i < categories; ++i) {
            const double centre =
                static_cast<double>(i) + 0.5 + (stacked ? 0 : (static_cast<double>(s) - 1) * barWidth);
            const double v = series[s][i];
            double base = 0;
            if (stacked) {
                // The base is read before the total grows, so 3, -2, 4 draw 0 to 3, 0 to -2 and 3
                // to 7.
                double &total = v < 0 ? negative[i] : positive[i];
                base = total;
                total += v;
            }
            Box(centre - barWidth / 2, centre + barWidth / 2, base, base + v);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: qj_e2e_plplot KIND DATA OUTPUT.png\n");
        return 2;
    }
    const std::string kind = argv[1];
    const std::vector<double> rows = ReadRows(argv[2]);
    if (rows.empty() || (kind != "line" && kind != "scatter" && kind != "bars" && kind != "stacked")) {
        std::fprintf(stderr, "qj_e2e_plplot: nothing to draw\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // The device, file name and page size must be set before plinit opens the output.
    plsdev("pngcairo");
    plsfnam(argv[3]);
    plspage(0, 0, width, height, 0, 0);
    plscolbg(255, 255, 255);
    plscol0(black, 0, 0, 0);
    plscol0(seriesColors[0], 0, 0, 255);
    plscol0(seriesColors[1], 255, 0, 0);
    plscol0(seriesColors[2], 0, 128, 0);
    plinit();
    plwidth(1);
    Draw(kind, rows);
    // plend finishes the PNG, so the clock is read only after it.
    plend();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("QJ_TIME_MS %.3f\n", elapsed.count());
    return 0;
}
