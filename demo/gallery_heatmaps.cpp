// Values in colour: a correlation matrix with its values, a calendar heatmap of weeks by
// weekdays, a spectrogram-like image of a million cells, and a scatter coloured and sized by value.
#include <cmath>
#include <numbers>
#include <vector>

#include "gallery.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

// A deterministic pseudo-random sequence in [0, 1), so the pictures never change.
class Sequence {
public:
    // Advances the state by one linear congruential step and maps the result to a fraction. Each
    // value depends on the number of calls before it, so adding, removing or reordering calls in a
    // figure changes all the data drawn after that point.
    double Next()
    {
        // The product overflows on purpose: unsigned arithmetic wraps modulo 2^64, while a signed
        // type would make the overflow undefined.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 of 64 bits leaves 53, which a double holds exactly. Dividing by 2^53 then
        // gives at most 1 - 2^-53, so 1 is never returned.
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    // Every figure builds its own Sequence from this fixed start, so its data does not depend on
    // which figures were drawn before it.
    unsigned long long state_ = 12345;
};

// Pearson's coefficient in two passes: the means first, then the sums of deviations from them. b
// must be at least as long as a, because a's size bounds both loops. A column without variation,
// or an empty one, makes the division 0/0 and the result NaN.
double Correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    const double n = static_cast<double>(a.size());
    double ma = 0;
    double mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i] / n;
        mb += b[i] / n;
    }
    double sab = 0;
    double saa = 0;
    double sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // The sums need no division by n, as it would cancel here. For {1, 2, 3} and {2, 4, 6} they
    // are 4, 2 and 8, so the result is 4 / sqrt(16) = 1.
    return sab / std::sqrt(saa * sbb);
}

}  // namespace

QJ_Figure CorrelationMatrix(int width, int height)
{
    const std::vector<std::string> names = {"Height", "Weight", "Age", "Income", "Sleep", "Steps"};
    Sequence random;
    const int count = 300;
    std::vector<std::vector<double>> columns(names.size(), std::vector<double>(count));
    for (int k = 0; k < count; ++k) {
        // Three hidden factors create the correlations. Columns sharing a factor with the same
        // sign move together, such as Height and Weight through a; opposite signs pull them apart,
        // such as Age and Sleep through b. The further draws are independent noise that weakens
        // the link.
        const double a = random.Next();
        const double b = random.Next();
        const double c = random.Next();
        columns[0][k] = a + 0.3 * random.Next();
        columns[1][k] = a + 0.6 * random.Next();
        columns[2][k] = b + 0.4 * random.Next();
        columns[3][k] = 0.5 * b + c + 0.2 * random.Next();
        columns[4][k] = -b + 0.8 * random.Next();
        columns[5][k] = -0.4 * a + c + 0.5 * random.Next();
    }
    std::vector<double> matrix;
    // Fills the matrix row by row, 6 x 6 = 36 values in the order of names. It is symmetric, with
    // 1 on the diagonal apart from rounding.
    for (const auto &row : columns) {
        for (const auto &column : columns) {
            matrix.push_back(Correlation(row, column));
        }
    }
    QJ_HeatmapStyle style;
    style.coloring.map = QJ_ColorMap::BlueWhiteRed();
    // Fixed limits cover the whole range of a correlation, so a colour means the same coefficient
    // whatever the data, with 0 in the middle.
    style.coloring.norm = QJ_ColorNorm::Centred(-1, 0, 1).norm;
    style.showValues = true;
    style.valueDigits = 2;
    QJ_Figure figure(width, height);
    const int size = static_cast<int>(names.size());
    figure.SetTitle("Correlations")
        .SetGrid(QJ_Grid::None)
        .SetZeroLines(false)
        .SetColorBar(QJ_ColorBarPlace::Right, "Pearson r");
    figure.AddMatrix({}, matrix, size, size, names, names, style);
    return figure;
}

QJ_Figure CalendarHeatmap(int width, int height)
{
    const double start = QJ_ParseIsoDateTime("2024-01-01").day;  // a Monday
    Sequence random;
    std::vector<double> weeks;
    std::vector<double> weekdays;
    std::vector<double> values;
    // 26 whole weeks are 182 days, which in a leap year run from 1 January to exactly 30 June.
    // Taking day % 7 as the weekday, 0 for Monday, works only because start is a Monday.
    for (int day = 0; day < 26 * 7; ++day) {
        const int weekday = day % 7;
        const double seasonal = 1 + std::sin(day / 58.0);
        const double weekend = weekday >= 5 ? 0.4 : 1.0;
        // Integer division gives all seven days of a week the same x, that of their Monday. Day 17
        // is 18 January: 17 / 7 = 2 puts it at start + 14, and weekday 3 puts it in row 6 - 3 = 3,
        // "Thu".
        weeks.push_back(start + 7.0 * (day / 7));
        // Monday at the top: the left axis' last category.
        weekdays.push_back(6 - weekday);
        values.push_back(std::round(10 * seasonal * weekend * (0.5 + random.Next())));
    }
    // A few days without a record stay empty.
    for (const int missing : {17, 18, 95, 140}) {
        // NaN marks a missing record, whereas 0 would be a day with no commits. Overwriting after
        // the loop keeps the random draws of the other days unchanged; the indices must stay below
        // 182.
        values[static_cast<std::size_t>(missing)] = std::nan("");
    }
    QJ_HeatmapStyle style;
    style.coloring.map = QJ_ColorMap::Viridis();
    QJ_Figure figure(width, height);
    figure.SetTitle("Commits per day", "January to June 2024")
        .SetGrid(QJ_Grid::None)
        .SetZeroLines(false)
        .SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .SetCategories(QJ_AxisSide::Left, {"Sun", "Sat", "Fri", "Thu", "Wed", "Tue", "Mon"})
        .SetColorBar(QJ_ColorBarPlace::Bottom, "commits");
    figure.AddHeatmap({}, QJ_TableCells(weeks, weekdays, values).cells, style);
    return figure;
}

QJ_Figure Spectrogram(int width, int height)
{
    const int columns = 2000;
    const int rows = 500;
    std::vector<double> power(static_cast<std::size_t>(columns) * rows);
    Sequence random;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const double t = i / 200.0;
            // The pitch stays within 120 ± 110. At most 230, it puts the fourth harmonic at row 4
            // * 230 / 2 = 460, still inside the 500 rows.
            const double pitch = 120 + 80 * std::sin(t * 0.9) + 30 * std::sin(t * 3.1);
            // The noise floor lies between -80 and -74; a harmonic shows only where it rises above
            // that.
            double level = -80 + 6 * random.Next();
            for (int harmonic = 1; harmonic <= 4; ++harmonic) {
                const double distance = (j - harmonic * pitch / 2) / 3.0;
                // The strongest contribution wins; levels are not added up. Harmonic 1 peaks at
                // -10 and, 9 rows away, has distance 3 and level -10 - 9 = -19.
                level = std::max(level, -10.0 * harmonic - distance * distance);
            }
            // Row-major order with the lowest frequency in row 0, which is why the rows are passed
            // as FirstAtBottom below.
            power[static_cast<std::size_t>(j) * columns + static_cast<std::size_t>(i)] = level;
        }
    }
    QJ_HeatCells cells = QJ_MatrixCells(power, columns, rows, QJ_MatrixRows::FirstAtBottom).cells;
    std::vector<double> times(static_cast<std::size_t>(columns));
    std::vector<double> frequencies(static_cast<std::size_t>(rows));
    for (int i = 0; i < columns; ++i) {
        // The half step gives the middle of each column's interval: column 0 covers 0 to 0.005 s
        // and gets 0.0025. The frequencies do the same in steps of 8 Hz, from 4 to 3996.
        times[static_cast<std::size_t>(i)] = (i + 0.5) / 200.0;
    }
    for (int j = 0; j < rows; ++j) {
        frequencies[static_cast<std::size_t>(j)] = (j + 0.5) * 8.0;
    }
    cells.xs = std::move(times);
    cells.ys = std::move(frequencies);
    // The cell size must equal the spacing of the positions above, or neighbouring cells would
    // overlap or leave gaps.
    cells.cellWidth = 1 / 200.0;
    cells.cellHeight = 8.0;
    QJ_HeatmapStyle style;
    style.coloring.map = QJ_ColorMap::Magma();
    QJ_Figure figure(width, height);
    figure.SetTitle("A spectrogram", "2000 x 500 cells drawn as one image")
        .SetGrid(QJ_Grid::None)
        .SetZeroLines(false)
        .SetAxisTitle(QJ_AxisSide::Bottom, "time (s)")
        .SetAxisTitle(QJ_AxisSide::Left, "frequency (Hz)")
        .SetColorBar(QJ_ColorBarPlace::Right, "power (dB)")
        .AddHeatmap({}, std::move(cells), style);
    return figure;
}

QJ_Figure ColoredSizedScatter(int width, int height)
{
    Sequence random;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> temperature;
    std::vector<double> population;
    for (int k = 0; k < 120; ++k) {
        // Kept in a variable because the temperature below depends on it: 30 to 34 at the equator,
        // 5 to 9 at latitude 50.
        const double latitude = 60 * random.Next() - 10;
        x.push_back(360 * random.Next() - 180);
        y.push_back(latitude);
        temperature.push_back(30 - 0.5 * std::abs(latitude) + 4 * random.Next());
        // A random exponent from 4 to 7 spreads the populations evenly over three decades, from 10
        // thousand to 10 million.
        population.push_back(std::pow(10, 4 + 3 * random.Next()));
    }
    QJ_SeriesStyle style;
    style.marker = QJ_MarkerShape::Hexagon;
    QJ_ValueColoring coloring;
    coloring.map = QJ_ColorMap::Plasma();
    QJ_Figure figure(width, height);
    figure.SetTitle("Cities", "colour: mean temperature; marker: population, 4 px (10 thousand) to 20 px (10 million)")
        .SetAxisTitle(QJ_AxisSide::Bottom, "longitude")
        .SetAxisTitle(QJ_AxisSide::Left, "latitude")
        .SetColorBar(QJ_ColorBarPlace::Right, "°C")
        .AddSeries({}, x, y, QJ_SeriesKind::Points, style)
        .ColorBy(0, temperature, coloring);
    // Sizes follow the logarithm, since on the raw numbers a few large cities would push most
    // others towards the smallest marker.
    std::vector<double> logPopulation;
    for (const double p : population) {
        logPopulation.push_back(std::log10(p));
    }
    // Index 0 is the scatter, the first series added, so this must come after AddSeries. The
    // values are in the order of its points.
    figure.SizeBy(0, logPopulation, 4, 20);
    return figure;
}
