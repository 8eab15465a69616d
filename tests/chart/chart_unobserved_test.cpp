// The chart's own passes for the standard marker and connector on a plain QJ_GDI over a device that
// only draws: the same pixels (aliased and antialiased) and the same state as the per-point calls,
// which a subclass of QJ_GDI still gets; and wherever the calls can be observed (a subclass of
// QJ_GDI, a marker or connector of its own, the recording device) every call still comes, in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../device/cairo_fast_support.h"
#include "chart_test_support.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/device/recording_device.h"

namespace {

using cairo_fast_test::Canvas;
using cairo_fast_test::Target;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr int canvasWidth = 320;
constexpr int canvasHeight = 240;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Draws exactly as QJ_GDI does, but is not of type QJ_GDI: the chart gives it every per-point call.
class PerPointGdi : public QJ_GDI {
public:
    using QJ_GDI::QJ_GDI;
};

// Records the name of every virtual operation the marker and connector call, then draws as QJ_GDI.
class CallLogGdi : public QJ_GDI {
public:
    using QJ_GDI::QJ_GDI;
    using QJ_GDI::SetBrush;
    using QJ_GDI::SetPen;
    void SetPen(unsigned long color, int style, int width) override
    {
        log.push_back("SetPen");
        QJ_GDI::SetPen(color, style, width);
    }
    void SetBrush(unsigned long color, unsigned long hatch, int style) override
    {
        log.push_back("SetBrush");
        QJ_GDI::SetBrush(color, hatch, style);
    }
    void MoveTo(int x, int y) override
    {
        log.push_back("MoveTo");
        QJ_GDI::MoveTo(x, y);
    }
    void LineTo(int x, int y) override
    {
        log.push_back("LineTo");
        QJ_GDI::LineTo(x, y);
    }
    void DrawPoly(int count, loc *points, int closed) override
    {
        log.push_back("DrawPoly");
        QJ_GDI::DrawPoly(count, points, closed);
    }
    std::vector<std::string> log;
};
#pragma GCC diagnostic pop

// A standard connector and marker of classes of their own that count their calls and draw as the
// standard ones do.
class CountingConnector : public QJ_StandardConnector {
public:
    using QJ_StandardConnector::QJ_StandardConnector;
    void DrawConnector(loc from, loc to, int index, QJ_List *colors) override
    {
        ++calls;
        QJ_StandardConnector::DrawConnector(from, to, index, colors);
    }
    int calls = 0;
};

class CountingMarker : public QJ_StandardMarker {
public:
    using QJ_StandardMarker::DrawMarker;
    using QJ_StandardMarker::QJ_StandardMarker;
    void DrawMarker(loc where, int index, rect &bar, QJ_List *colors) override
    {
        ++calls;
        QJ_StandardMarker::DrawMarker(where, index, bar, colors);
    }
    int calls = 0;
};

enum class Kind { Series, Clustered, Stacked };

// One chart of the comparison.
struct PlotCase {
    std::string name;
    Kind kind = Kind::Series;
    int points = 1000;
    int markerType = 0;
    int connectorType = CONNECTOR_LINE;
    int markerSize = 6;
    // Standard connector line width (SetColors with a colour list draws width 1).
    int lineWidth = 1;
    // Every gapEvery-th point (when not 0) is missing; every farEvery-th lies far beyond the int
    // range of pixels, alternately above and below.
    int gapEvery = 0;
    int farEvery = 0;
    bool pointColors = false;
    // The drawing object's fill flag while the series is drawn.
    int fill = 0;
};

void PrintTo(const PlotCase &plot, std::ostream *out)
{
    *out << plot.name;
}

std::unique_ptr<QJ_List> IntList(const std::vector<int> &values)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

// Three ints per point in runs of one colour, the channels sometimes beyond 0 to 255; the last
// points lack their ints and take the colours of series 0.
std::unique_ptr<QJ_List> PointColors(int points)
{
    std::vector<int> values;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(-20, 280);
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < points - points / 10; ++i) {
        if (i % 37 == 0) {
            for (int &value : rgb) {
                value = channel(random);
            }
        }
        values.insert(values.end(), rgb, rgb + 3);
    }
    return IntList(values);
}

// A random walk (Series) or values in [-50, 100] for three bar series (Clustered, Stacked), with
// NaN at every gapEvery-th point.
std::vector<std::vector<double>> Values(const PlotCase &plot)
{
    std::mt19937_64 random(static_cast<std::uint64_t>(plot.points) + 3);
    std::normal_distribution<double> step;
    std::uniform_real_distribution<double> uniform(-50.0, 100.0);
    const int seriesCount = plot.kind == Kind::Series ? 1 : 3;
    std::vector<std::vector<double>> series(static_cast<std::size_t>(seriesCount));
    for (std::vector<double> &values : series) {
        double walk = 0;
        for (int i = 0; i < plot.points; ++i) {
            walk += step(random);
            const bool gap = plot.gapEvery > 0 && i % plot.gapEvery == plot.gapEvery / 2;
            const bool far = plot.farEvery > 0 && i % plot.farEvery == plot.farEvery - 1;
            const double farValue = (i / std::max(plot.farEvery, 1)) % 2 == 0 ? 1e15 : -1e300;
            values.push_back(gap ? nan : far ? farValue : plot.kind == Kind::Series ? walk : uniform(random));
        }
    }
    return series;
}

// The whole chart of a case on gdi.
void DrawChart(QJ_GDI &gdi, const PlotCase &plot, const std::vector<std::vector<double>> &series)
{
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(10, 10, canvasWidth - 11, canvasHeight - 11);
    const int seriesCount = static_cast<int>(series.size());
    const auto colors = IntList({9, 12, 2});
    const auto types = IntList({plot.markerType, plot.markerType, plot.markerType});
    if (plot.lineWidth == 1) {
        chart.SetColors(colors.get(), types.get(), plot.connectorType, plot.markerSize, nullptr, nullptr);
    } else {
        chart.SetColors(0, 0, plot.markerType, plot.connectorType, plot.markerSize, 0, plot.lineWidth);
    }
    std::vector<double> x(static_cast<std::size_t>(plot.points));
    for (int i = 0; i < plot.points; ++i) {
        x[static_cast<std::size_t>(i)] = plot.kind == Kind::Series ? i : i + 0.5;
    }
    std::vector<double> totals(2 * x.size());
    if (plot.kind == Kind::Series) {
        chart.CalcScale(x.data(), 0, 1, plot.points, 0, nullptr);
        chart.CalcScale(series[0].data(), 1, 1, plot.points, 0, nullptr);
        if (plot.farEvery > 0) {
            // The range of the walk alone, so that the far points lie far outside it.
            double lo = HUGE_VAL;
            double hi = -HUGE_VAL;
            for (const double v : series[0]) {
                if (std::fabs(v) < 1e10) {
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            }
            chart.SetDivoScale(chart.xMin, lo, chart.xMax, hi);
        }
    } else {
        chart.SetDivoScale(0, 0, plot.points, 1);
        for (int s = 0; s < seriesCount; ++s) {
            const bool stacked = plot.kind == Kind::Stacked;
            chart.CalcScale(series[s].data(), 1, s == 0, plot.points, 0, stacked ? totals.data() : nullptr);
            if (stacked) {
                chart.GetStacked(series[s].data(), plot.points, totals.data());
            }
        }
    }
    gdi.fill = plot.fill;
    std::vector<int> offsets(2 * x.size());
    const auto pointColors = PointColors(plot.points);
    for (int s = 0; s < seriesCount; ++s) {
        if (plot.pointColors) {
            chart.pointColors = pointColors.get();
        }
        chart.PlotData(s, x.data(), series[s].data(), plot.points,
                       plot.kind == Kind::Series ? nullptr : offsets.data());
    }
}

std::vector<PlotCase> Cases()
{
    std::vector<PlotCase> cases;
    for (const int points : {1000, 10000, 100000}) {
        PlotCase line;
        line.name = "line of " + std::to_string(points);
        line.points = points;
        cases.push_back(line);
        line.name += " with gaps";
        line.gapEvery = 97;
        cases.push_back(line);
    }
    PlotCase far;
    far.name = "line of 20000 with far points and gaps";
    far.points = 20000;
    far.gapEvery = 401;
    far.farEvery = 333;
    cases.push_back(far);
    PlotCase wide;
    wide.name = "line of width 2 with gaps";
    wide.points = 3000;
    wide.lineWidth = 2;
    wide.gapEvery = 50;
    cases.push_back(wide);
    PlotCase colored;
    colored.name = "line in per-point colours with gaps";
    colored.points = 5000;
    colored.pointColors = true;
    colored.gapEvery = 61;
    cases.push_back(colored);
    // Every marker type with its line, some on a drawing object whose fill flag is set.
    for (int type = 0; type <= MARKER_PIXEL + 1; ++type) {
        PlotCase marked;
        marked.name = "marker type " + std::to_string(type);
        marked.points = 150;
        marked.markerType = type;
        marked.markerSize = 8;
        marked.gapEvery = 23;
        marked.fill = type % 2;
        cases.push_back(marked);
    }
    PlotCase squares;
    squares.name = "squares without a line in per-point colours";
    squares.points = 2000;
    squares.markerType = MARKER_SQUARE;
    squares.connectorType = CONNECTOR_NONE;
    squares.pointColors = true;
    cases.push_back(squares);
    for (const Kind kind : {Kind::Clustered, Kind::Stacked}) {
        const bool clustered = kind == Kind::Clustered;
        for (const int type :
             {clustered ? MARKER_BAR : MARKER_STACKED_BAR, clustered ? MARKER_BAR3D : MARKER_STACKED_BAR3D}) {
            PlotCase bars;
            bars.name = std::string(clustered ? "clustered" : "stacked") + " bars of type " + std::to_string(type);
            bars.kind = kind;
            bars.points = 40;
            bars.markerType = type;
            bars.connectorType = CONNECTOR_NONE;
            bars.markerSize = clustered ? 2 : 5;
            bars.gapEvery = 9;
            cases.push_back(bars);
        }
    }
    PlotCase coloredBars;
    coloredBars.name = "stacked bars in per-point colours";
    coloredBars.kind = Kind::Stacked;
    coloredBars.points = 60;
    coloredBars.markerType = MARKER_STACKED_BAR;
    coloredBars.connectorType = CONNECTOR_NONE;
    coloredBars.markerSize = 4;
    coloredBars.pointColors = true;
    cases.push_back(coloredBars);
    return cases;
}

// What a drawing object and its device hold after a chart.
struct DrawingState {
    QJ_Pen pen;
    QJ_Brush brush;
    unsigned long hatchColor;
    unsigned long currentColor;
    unsigned long currentBrushColor;
    int fill;
    loc position;
    friend bool operator==(const DrawingState &, const DrawingState &) = default;
};

DrawingState StateOf(QJ_GDI &gdi)
{
    return {gdi.pen, gdi.brush, gdi.hatchColor, gdi.currentColor, gdi.currentBrushColor, gdi.fill, gdi.GetCP()};
}

void PrintTo(const DrawingState &state, std::ostream *out)
{
    *out << "pen " << state.pen.color << "/" << state.pen.style << "/" << state.pen.width << " brush "
         << state.brush.color << "/" << state.brush.style << " hatch " << state.hatchColor << " colours "
         << state.currentColor << "/" << state.currentBrushColor << " fill " << state.fill << " at ("
         << state.position.x << ", " << state.position.y << ")";
}

// Draws the case with a plain QJ_GDI (the chart's own passes) and with PerPointGdi (every call) on
// the same kind of canvas, and expects the same pixels and the same state.
void ExpectSamePicture(const PlotCase &plot, Target target, QJ_Antialias antialias)
{
    const std::vector<std::vector<double>> series = Values(plot);
    Canvas unobserved(target, canvasWidth, canvasHeight, antialias, QJ_CairoRendering::Fast);
    Canvas perPoint(target, canvasWidth, canvasHeight, antialias, QJ_CairoRendering::Fast);
    QJ_GDI plainGdi(&unobserved.Device());
    PerPointGdi perPointGdi(&perPoint.Device());
    DrawChart(plainGdi, plot, series);
    DrawChart(perPointGdi, plot, series);
    EXPECT_EQ(StateOf(plainGdi), StateOf(perPointGdi));
    const std::vector<std::uint32_t> pixels = unobserved.Pixels();
    if (target == Target::Image && antialias == QJ_Antialias::Default) {
        // The picture, for looking at.
        std::string file = std::string(QJ_TEST_OUTPUT_DIR) + "/chart_unobserved_";
        for (const char c : plot.name) {
            file += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        cairo_surface_write_to_png(unobserved.Surface(), (file + ".png").c_str());
    }
    const std::vector<std::uint32_t> perPointPixels = perPoint.Pixels();
    const cairo_fast_test::Difference difference = cairo_fast_test::Compare(pixels, perPointPixels, canvasWidth);
    // The chains of a line wider than one pixel are stroked a pixel column at a time: antialiased,
    // the soft edges where the segments of a column overlap are not painted once per segment, so
    // there the colours differ within the fast rendering's tolerance, and the same pixels are touched.
    const bool wideLine = plot.connectorType == CONNECTOR_LINE && (plot.lineWidth > 1 || plot.pointColors);
    if (wideLine && antialias == QJ_Antialias::Default) {
        EXPECT_LE(difference.farApart, static_cast<int>(pixels.size() / 200)) << difference.firstFew;
        int touchedDiffer = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            touchedDiffer +=
                (pixels[i] != cairo_fast_test::whitePixel) != (perPointPixels[i] != cairo_fast_test::whitePixel) ? 1
                                                                                                                 : 0;
        }
        EXPECT_EQ(touchedDiffer, 0);
    } else {
        EXPECT_EQ(difference.differing, 0) << difference.firstFew;
    }
    // Type 0 and codes beyond the figures draw nothing without a line; everything else paints.
    const bool paints =
        plot.connectorType == CONNECTOR_LINE || (plot.markerType >= MARKER_SQUARE && plot.markerType <= MARKER_PIXEL);
    if (paints) {
        EXPECT_GT(cairo_fast_test::CountPainted(pixels), 100);
    }
}

class ChartUnobserved : public testing::TestWithParam<PlotCase> {};

TEST_P(ChartUnobserved, PaintsWhatThePerPointCallsPaintAndLeavesTheirState)
{
    for (const Target target : {Target::Image, Target::SplitClip}) {
        SCOPED_TRACE(cairo_fast_test::TargetName(target));
        for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
            SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
            ExpectSamePicture(GetParam(), target, antialias);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Series, ChartUnobserved, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PlotCase> &param) {
                             std::string name;
                             for (const char c : param.param.name) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

TEST(ChartUnobservedLarge, AMillionPointWalkPaintsWhatItsCallsPaint)
{
    PlotCase line;
    line.points = 1000000;
    line.gapEvery = 100003;
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
        ExpectSamePicture(line, Target::Image, antialias);
    }
}

// The same state on the device that draws nothing, where the chart's own passes make the fewest
// calls of all.
TEST(ChartUnobservedState, OnTheNullDeviceTheStateIsThatOfThePerPointCalls)
{
    for (const PlotCase &plot : Cases()) {
        SCOPED_TRACE(plot.name);
        const std::vector<std::vector<double>> series = Values(plot);
        QJ_NullDevice unobservedDevice;
        QJ_NullDevice perPointDevice;
        QJ_GDI plainGdi(&unobservedDevice);
        PerPointGdi perPointGdi(&perPointDevice);
        DrawChart(plainGdi, plot, series);
        DrawChart(perPointGdi, plot, series);
        EXPECT_EQ(StateOf(plainGdi), StateOf(perPointGdi));
    }
}

// Four present points around a gap, in a series with squares and a line.
struct SmallSeries {
    double x[5] = {0, 5, 10, 15, 20};
    double y[5] = {0, 25, nan, 50, 75};
    static constexpr int presentPoints = 4;
};

TEST(ChartObserved, ASubclassOfTheDrawingObjectGetsEveryCallInOrder)
{
    QJ_NullDevice device;
    CallLogGdi gdi(&device);
    QJ_Chart chart(&gdi);
    SetExampleArea(chart);
    const auto colors = IntList({9});
    const auto types = IntList({MARKER_SQUARE});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 6, nullptr, nullptr);
    const SmallSeries data;
    gdi.log.clear();
    chart.PlotData(0, data.x, data.y, 5, nullptr);
    std::vector<std::string> expected;
    for (int i = 0; i < SmallSeries::presentPoints; ++i) {
        expected.insert(expected.end(), {"SetPen", "SetBrush", "MoveTo", "LineTo"});
    }
    for (int i = 0; i < SmallSeries::presentPoints; ++i) {
        expected.insert(expected.end(), {"SetPen", "SetBrush", "DrawPoly"});
    }
    EXPECT_EQ(gdi.log, expected);
}

TEST(ChartObserved, MarkersAndConnectorsOfTheirOwnGetEveryCall)
{
    QJ_NullDevice device;
    QJ_GDI gdi(&device);
    const SmallSeries data;
    {
        QJ_Chart chart(&gdi);
        SetExampleArea(chart);
        auto *marker = new RecordingMarker(&gdi, 6);
        auto *connector = new RecordingConnector(&gdi);
        chart.SetMarker(marker);
        chart.SetConnector(connector);
        chart.PlotData(0, data.x, data.y, 5, nullptr);
        EXPECT_EQ(marker->calls.size(), SmallSeries::presentPoints);
        EXPECT_EQ(connector->calls.size(), SmallSeries::presentPoints);
    }
    {
        // Subclasses of the standard ones, drawing as they do.
        QJ_Chart chart(&gdi);
        SetExampleArea(chart);
        auto *marker = new CountingMarker(&gdi);
        auto *connector = new CountingConnector(&gdi, 1);
        marker->SetMarkerType(MARKER_SQUARE);
        connector->SetConnectorType(CONNECTOR_LINE);
        chart.SetMarker(marker);
        chart.SetConnector(connector);
        chart.PlotData(0, data.x, data.y, 5, nullptr);
        EXPECT_EQ(marker->calls, SmallSeries::presentPoints);
        EXPECT_EQ(connector->calls, SmallSeries::presentPoints);
    }
}

TEST(ChartObserved, TheRecordingDeviceGetsEveryCallInOrder)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    SetExampleArea(chart);
    const auto colors = IntList({9});
    const auto types = IntList({MARKER_SQUARE});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 6, nullptr, nullptr);
    const SmallSeries data;
    chart.PlotData(0, data.x, data.y, 5, nullptr);
    std::vector<QJ_CallKind> kinds;
    for (const QJ_Call &call : device.Calls()) {
        kinds.push_back(call.kind);
    }
    std::vector<QJ_CallKind> expected;
    for (int i = 0; i < SmallSeries::presentPoints; ++i) {
        expected.insert(expected.end(),
                        {QJ_CallKind::Pen, QJ_CallKind::Brush, QJ_CallKind::MoveTo, QJ_CallKind::LineTo});
    }
    for (int i = 0; i < SmallSeries::presentPoints; ++i) {
        expected.insert(expected.end(), {QJ_CallKind::Pen, QJ_CallKind::Brush, QJ_CallKind::Polygon});
    }
    EXPECT_EQ(kinds, expected) << QJ_FormatCalls(device.Calls());
    // The lines join each point to the one before, the point after the gap to itself.
    EXPECT_THAT(
        device.CallsOf(QJ_CallKind::MoveTo),
        testing::ElementsAre(QJ_Call{QJ_CallKind::MoveTo, {200, 249}}, QJ_Call{QJ_CallKind::MoveTo, {200, 249}},
                             QJ_Call{QJ_CallKind::MoveTo, {350, 149}}, QJ_Call{QJ_CallKind::MoveTo, {350, 149}}));
}

}  // namespace
