// Fuzzes a whole chart: any sequence of plot areas (empty and reversed ones included), series
// styles of both SetColors kinds and hand-made markers and connectors, ranges set or computed with
// stacked totals and bar padding, axes of every type and label kind, grids and axes with any mask,
// series of every marker and series type with per-point colours and bar offsets, and zero lines.
// The same calls run on a recording device and on a small cairo image.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "fuzz_input.h"
#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"

namespace {

// The application's side of a chart: the data arrays and the arrays the chart reads and updates,
// sized as the chart requires (two ints of bar offsets and two stacked totals per point).
struct ChartData {
    // The size members are built from pointCount, which RunChart keeps between 0 and 48, so the
    // cast to size_t never sees a negative number. With 0 points both arrays are empty.
    explicit ChartData(int pointCount)
        : points(pointCount),
          barOffsets(2 * static_cast<std::size_t>(pointCount)),
          stacked(2 * static_cast<std::size_t>(pointCount))
    {
    }
    int points;
    std::vector<int> barOffsets;
    std::vector<double> stacked;
};

// count values: any doubles, small whole numbers, or an evenly spaced run with gaps of NaN or
// infinity at chosen points, as a time axis would have.
std::vector<double> ReadValues(QJ_FuzzInput &input, int count)
{
    std::vector<double> values(static_cast<std::size_t>(count));
    // The mode fixes how every value is read: 0 takes any double, 1 a whole number from -20 to 20,
    // 2 the evenly spaced run. The start is read in each mode but used only by the last.
    const int mode = input.Byte() % 3;
    const double start = input.AnyDouble();
    const double step = mode == 2 ? input.AnyDouble() : 1.0;
    for (int i = 0; i < count; ++i) {
        if (mode == 0) {
            values[i] = input.AnyDouble();
        } else if (mode == 1) {
            values[i] = input.IntIn(-20, 20);
        } else {
            const std::uint8_t gap = input.Byte();
            // A gap byte of 0, 2, 4 or 6 gives NaN, 1 or 5 plus infinity, 3 or 7 minus infinity;
            // from 8 up the point keeps its place in the run. Once the input is used up Byte()
            // returns 0, so the rest of such a run is NaN.
            values[i] = gap < 8 ? (gap % 2 == 0 ? NAN : (gap % 4 == 1 ? INFINITY : -INFINITY)) : start + i * step;
        }
    }
    return values;
}

// Adds in 64 bits and clamps, because a plain int sum could overflow here, before the library is
// even called. A left edge at the largest int plus 80 stays at the largest int.
int ClampedSum(int a, int b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The range lo to hi is only a preference: half of the byte values lead to AnyInt(), so callers
// must expect any int back. With the input used up the result is 0.
int SmallOrAny(QJ_FuzzInput &input, int lo, int hi)
{
    return input.Bool() ? input.IntIn(lo, hi) : input.AnyInt();
}

// An int list of count entries from lo to hi (or any int), or null.
std::unique_ptr<QJ_List> ReadIntList(QJ_FuzzInput &input, int maxCount, int lo, int hi)
{
    // Null and an empty list are separate cases: null comes from this test, an empty list from a
    // count of 0 below.
    if (input.Byte() % 4 == 0) {
        return nullptr;
    }
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (int count = input.IntIn(0, maxCount); count > 0; --count) {
        list->Add(SmallOrAny(input, lo, hi));
    }
    return list;
}

void InstallMarker(QJ_FuzzInput &input, QJ_Chart &chart, QJ_GDI &gdi)
{
    switch (input.Byte() % 4) {
        case 0:
            chart.SetMarker(nullptr);
            return;
        case 1:
            // Hands the chart the marker it already holds. A setter that deleted the old marker
            // without comparing the pointers would be left with a dangling one.
            chart.SetMarker(chart.marker);
            return;
        default: {
            auto marker = std::make_unique<QJ_StandardMarker>(&gdi);
            marker->SetMarkerSize(SmallOrAny(input, -4, 30));
            for (int count = input.IntIn(0, 6); count > 0; --count) {
                marker->SetMarkerType(SmallOrAny(input, -1, 19));
                if (input.Bool()) {
                    // A braced list is evaluated from left to right, while the order of function
                    // arguments is unspecified. Reading into an array first makes the same input
                    // bytes give the same call with every compiler; the other arrays of arguments
                    // here serve the same purpose.
                    const int colors[] = {input.AnyInt(), input.AnyInt(), input.AnyInt()};
                    marker->SetColor(colors[0], colors[1], colors[2]);
                } else {
                    const int colors[] = {SmallOrAny(input, -1, 40), SmallOrAny(input, -1, 40), input.IntIn(-2, 6)};
                    marker->SetColor16(colors[0], colors[1], colors[2]);
                }
            }
            if (input.Bool()) {
                // A marker may be copied before it is handed over; the copy is what the chart gets.
                auto copy = std::make_unique<QJ_StandardMarker>(*marker);
                *copy = *marker;
                // This destroys the marker that was copied from, so a copy that still shared
                // storage with it would use freed memory as soon as the chart draws with it.
                marker = std::move(copy);
            }
            // release() gives up ownership here, and from now on the chart has the only pointer to
            // the marker.
            chart.SetMarker(marker.release());
            return;
        }
    }
}

// Follows the same three paths as InstallMarker: no connector, the one already installed, or a new
// one whose ownership passes to the chart.
void InstallConnector(QJ_FuzzInput &input, QJ_Chart &chart, QJ_GDI &gdi)
{
    switch (input.Byte() % 4) {
        case 0:
            chart.SetConnector(nullptr);
            return;
        case 1:
            chart.SetConnector(chart.connector);
            return;
        default: {
            auto connector = std::make_unique<QJ_StandardConnector>(&gdi, SmallOrAny(input, -2, 12));
            for (int count = input.IntIn(0, 6); count > 0; --count) {
                connector->SetConnectorType(SmallOrAny(input, -1, 2));
                if (input.Bool()) {
                    const int colors[] = {input.AnyInt(), input.AnyInt(), input.AnyInt()};
                    // The colours are read as ints so that negative ones occur too; the cast wraps
                    // them, and -1 becomes the largest unsigned long.
                    connector->SetColor(static_cast<unsigned long>(colors[0]), static_cast<unsigned long>(colors[1]),
                                        colors[2]);
                } else {
                    const int colors[] = {SmallOrAny(input, -1, 40), SmallOrAny(input, -1, 40), input.IntIn(-2, 6)};
                    connector->SetColor16(colors[0], colors[1], colors[2]);
                }
            }
            if (input.Bool()) {
                auto copy = std::make_unique<QJ_StandardConnector>(*connector);
                *copy = *connector;
                // As with the marker, the source dies here and the copy has to stand alone.
                connector = std::move(copy);
            }
            chart.SetConnector(connector.release());
            return;
        }
    }
}

// The lists belong to this function and are freed when it returns, so the chart may use them only
// during the SetColors call. Each can be null, empty or of a different length from the others.
void SetColorsFromLists(QJ_FuzzInput &input, QJ_Chart &chart)
{
    const std::unique_ptr<QJ_List> colors = ReadIntList(input, 45, -1, 40);
    const std::unique_ptr<QJ_List> markerTypes = ReadIntList(input, 45, -1, 19);
    const std::unique_ptr<QJ_List> brushColors = ReadIntList(input, 45, -2, 40);
    const std::unique_ptr<QJ_List> brushStyles = ReadIntList(input, 45, -1, 2);
    const int connectorType = input.IntIn(-1, 2);
    const int markerSize = SmallOrAny(input, -4, 30);
    chart.SetColors(colors.get(), markerTypes.get(), connectorType, markerSize, brushColors.get(), brushStyles.get());
}

void CalcScale(QJ_FuzzInput &input, QJ_Chart &chart, ChartData &data)
{
    // The upper bound is the number of points the shared arrays were sized for; a larger count
    // would let the chart run past the end of the stacked totals. -1 and 0 test the refusal of
    // useless counts.
    const int count = input.IntIn(-1, data.points);
    const std::vector<double> values = ReadValues(input, count < 0 ? 0 : count);
    const int dimension = input.IntIn(-1, 2);
    const int reset = input.IntIn(0, 2);
    const int padForBars = input.IntIn(-1, 2);
    const bool useStacked = input.Bool();
    // The edges are inclusive, so a plot from left 10 to right 9 has a width of 0. The sums are in
    // 64 bits because subtracting 1 from the smallest int would overflow.
    const bool emptyPlot = std::int64_t{chart.clipRight} == std::int64_t{chart.clipLeft} - 1 ||
                           std::int64_t{chart.clipBottom} == std::int64_t{chart.clipTop} - 1;
    const double before[4] = {chart.xMin, chart.yMin, chart.xMax, chart.yMax};
    chart.CalcScale(count > 0 ? values.data() : nullptr, dimension, reset, count, padForBars,
                    useStacked ? data.stacked.data() : nullptr);
    if (emptyPlot) {
        const double after[4] = {chart.xMin, chart.yMin, chart.xMax, chart.yMax};
        // An empty plot area has to be refused with the scale left untouched. The bytes are
        // compared because SetDivoScale may have been given NaN, which is unequal to itself under
        // ==.
        QJ_FUZZ_CHECK(chart.errorCode == ERROR_BAD_RANGE && std::memcmp(before, after, sizeof before) == 0);
    }
}

void PlotData(QJ_FuzzInput &input, QJ_Chart &chart, ChartData &data)
{
    const int series = SmallOrAny(input, -1, 45);
    const int count = input.IntIn(-1, data.points);
    // A count of -1 is passed to the chart as it is, but the value arrays are then empty and their
    // pointers null.
    const std::size_t size = count < 0 ? 0 : static_cast<std::size_t>(count);
    const std::vector<double> xValues = ReadValues(input, static_cast<int>(size));
    const std::vector<double> yValues = ReadValues(input, static_cast<int>(size));
    // Per-point colours, three ints per point, or fewer than the points need.
    std::unique_ptr<QJ_List> pointColors;
    if (input.Byte() % 4 == 0) {
        pointColors = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
        // Half of the time the list fits exactly, for example 30 ints for 10 points. Otherwise its
        // length depends on data.points and not on this call's count, so it can be too short or
        // too long.
        const int colorCount = input.Bool() ? 3 * static_cast<int>(size) : input.IntIn(0, 3 * data.points);
        for (int i = 0; i < colorCount; ++i) {
            pointColors->Add(SmallOrAny(input, -1, 256));
        }
        // The chart only borrows this list, which is freed when the function returns.
        chart.pointColors = pointColors.get();
    }
    const bool withOffsets = input.Byte() % 8 != 0;
    chart.PlotData(series, size > 0 ? xValues.data() : nullptr, size > 0 ? yValues.data() : nullptr, count,
                   withOffsets ? data.barOffsets.data() : nullptr);
    // Plotting has to drop the borrowed list, even when the call fails; a pointer left behind
    // would make the next plot read freed memory.
    QJ_FUZZ_CHECK(chart.pointColors == nullptr);
}

// Each turn of the loop takes at least the operation byte, so the loop ends with the input. The
// chart is declared after the QJ_GDI it draws through and is therefore destroyed before it.
void RunChart(const std::uint8_t *bytes, std::size_t size, QJ_DeviceContext &device)
{
    QJ_FuzzInput input(bytes, size);
    QJ_GDI gdi(&device);
    gdi.SetTextScaleDivisor(input.IntIn(-1, 4));
    QJ_Chart chart(&gdi);
    ChartData data(input.IntIn(0, 48));
    while (!input.Empty()) {
        switch (input.Byte() % 16) {
            case 0: {
                const bool small = input.Bool();
                const int left = small ? input.IntIn(-20, 60) : input.AnyInt();
                const int top = small ? input.IntIn(-20, 60) : input.AnyInt();
                // Often an empty plot area (right = left - 1, bottom = top - 1) or a reversed one.
                const int right = input.Bool() ? ClampedSum(left, input.IntIn(-3, 80)) : input.AnyInt();
                // With top at 5, an offset of -1 gives bottom 4, an empty area, and -3 gives 2, a
                // reversed one.
                const int bottom = input.Bool() ? ClampedSum(top, input.IntIn(-3, 60)) : input.AnyInt();
                chart.SetDivoClip(left, top, right, bottom);
                break;
            }
            case 1: {
                const double range[] = {input.AnyDouble(), input.AnyDouble(), input.AnyDouble(), input.AnyDouble()};
                chart.SetDivoScale(range[0], range[1], range[2], range[3]);
                break;
            }
            case 2: {
                const int a[] = {input.IntIn(0, 1),       SmallOrAny(input, -1, 40), SmallOrAny(input, -1, 19),
                                 input.IntIn(-1, 2),      SmallOrAny(input, -4, 30), input.IntIn(0, 1),
                                 SmallOrAny(input, -2, 8)};
                chart.SetColors(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
                break;
            }
            case 3:
                SetColorsFromLists(input, chart);
                break;
            case 4:
                InstallMarker(input, chart, gdi);
                break;
            case 5:
                InstallConnector(input, chart, gdi);
                break;
            case 6:
                chart.AddSeriesStyle(SmallOrAny(input, -1, 19), SmallOrAny(input, -1, 2));
                break;
            case 7:
                CalcScale(input, chart, data);
                break;
            case 8: {
                const int count = input.IntIn(-1, data.points);
                const std::vector<double> values = ReadValues(input, count < 0 ? 0 : count);
                chart.GetStacked(count > 0 ? values.data() : nullptr, count, data.stacked.data());
                break;
            }
            case 9: {
                // Either a single bit (1, 2, 4 or 8) or any int, which brings in 0, combined bits
                // and unknown ones.
                const int type = input.Bool() ? 1 << input.IntIn(0, 3) : input.AnyInt();
                const int a[] = {SmallOrAny(input, -1, 5), input.IntIn(-1, 2), input.IntIn(-1, 2)};
                chart.SetAxe(type, a[0], a[1], a[2]);
                break;
            }
            case 10: {
                const int a[] = {SmallOrAny(input, -1, 40), SmallOrAny(input, -1, 40), SmallOrAny(input, -1, 6),
                                 SmallOrAny(input, -1, 40), input.IntIn(-2, 6),        SmallOrAny(input, -2, 10),
                                 SmallOrAny(input, 0, 15),  input.IntIn(-1, 2)};
                chart.DrawAxes(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
                break;
            }
            case 11:
            case 12:
                // Two of the sixteen operations lead here, so plotting comes up twice as often as
                // most other calls.
                PlotData(input, chart, data);
                break;
            case 13: {
                const int color = SmallOrAny(input, -1, 40);
                chart.DrawCross(color, input.IntIn(-2, 6));
                break;
            }
            case 14:
                // Both arrays otherwise keep what earlier calls left in them, so bars and totals
                // carry on from one series to the next until this operation clears them.
                std::fill(data.barOffsets.begin(), data.barOffsets.end(), 0);
                std::fill(data.stacked.begin(), data.stacked.end(), 0.0);
                break;
            default:
                chart.SetCurrentColor();
                break;
        }
        // Holds after every operation, whatever its arguments: bad input may leave ERROR_BAD_RANGE
        // but no other error code.
        QJ_FUZZ_CHECK(chart.errorCode == 0 || chart.errorCode == ERROR_BAD_RANGE);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QJ_RecordingDevice recorder;
        RunChart(data, size, recorder);
    }
    QJ_CairoOutput image = QJ_CairoOutput::Png(96, 64);
    image.Clear(0xFFFFFF);
    // RunChart makes its own reader and chart, so this run starts again from the first byte with
    // nothing left over from the recording run.
    RunChart(data, size, image.Device());
    image.Device().Flush();
    return 0;
}
