// The charts of the Qt comparisons.
#include "qt_scenes.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "qj_divo/chart/qj_chart.h"

namespace {

// Palette entries.
constexpr int BLACK = 0;
constexpr int NAVY = 1;
constexpr int GREEN = 2;
constexpr int GREY = 7;
constexpr int BLUE = 9;
constexpr int RED = 12;
constexpr int ORANGE = 17;
constexpr int TEAL = 21;
constexpr int SILVER = 23;
constexpr int PURPLE = 26;

// The caller owns the list and keeps it in a named local, because SetColors gets only the raw
// pointer: a temporary would be destroyed at the end of that statement, before the PlotData calls
// that follow.
std::unique_ptr<QJ_List> IntList(std::initializer_list<int> values)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

}  // namespace

void DrawLinesScene(QJ_GDI &gdi)
{
    // The x values run from 0 to 14.95. The wave is a cosine that starts at 3 and fades to an
    // amplitude of about 0.25. The noise is a product of sine and cosine of the index, not random
    // numbers, so each device gets the same data.
    constexpr int count = 300;
    std::vector<double> x(count), wave(count), noise(count);
    for (int i = 0; i < count; ++i) {
        x[i] = i * 0.05;
        wave[i] = 3 * std::exp(-x[i] / 6) * std::cos(1.7 * x[i]);
        noise[i] = std::sin(13.1 * i) * std::cos(7.3 * i) + 0.1 * x[i] - 2;
    }
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(60, 20, sceneWidth - 20, sceneHeight - 50);
    // The pointer is kept after the chart has received the connector, because the colour is set on
    // the connector itself: blue after the first AddSeriesStyle, red after the second, in the
    // order in which series 0 and 1 are plotted.
    auto *connector = new QJ_StandardConnector(&gdi, 1);
    chart.SetMarker(new QJ_StandardMarker(&gdi));
    chart.SetConnector(connector);
    chart.AddSeriesStyle(MARKER_PIXEL, CONNECTOR_LINE);
    connector->SetColor16(BLUE, BLUE, 1);
    chart.AddSeriesStyle(MARKER_PIXEL, CONNECTOR_LINE);
    connector->SetColor16(RED, RED, 1);
    // Both y arrays go through CalcScale before the axes are set up. The third argument is 1 for
    // the first array of a direction and 0 for noise, which comes second on the same one.
    chart.CalcScale(x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(wave.data(), 1, 1, count, 0, nullptr);
    chart.CalcScale(noise.data(), 1, 0, count, 0, nullptr);
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.DrawCross(GREY, 1);
    // The curves come after the grid and the cross, so they are painted over them.
    chart.PlotData(0, x.data(), wave.data(), count, nullptr);
    chart.PlotData(1, x.data(), noise.data(), count, nullptr);
    // Dashed and wide lines across the plot.
    const int styles[] = {QJ_PEN_DASH, QJ_PEN_DOT, QJ_PEN_DASHDOT, QJ_PEN_DASHDOTDOT};
    // The lines fan out: their rise over the same 220 pixels grows from 20 for the first to 74 for
    // the last, which shows every dash pattern at a different slope.
    for (int i = 0; i < 4; ++i) {
        gdi.SetPen16(GREEN, styles[i], 1);
        gdi.Line(80, 40 + 12 * i, 300, 60 + 30 * i);
    }
    gdi.SetPen16(PURPLE, 0, 2);
    gdi.Line(320, 40, 440, 120);
    gdi.Line(320, 130, 440, 130);
}

void DrawMarkersScene(QJ_GDI &gdi)
{
    constexpr int markerCount = 18;
    constexpr int perRow = 6;
    const int colors[] = {BLUE, RED, GREEN, ORANGE, PURPLE, TEAL};
    QJ_Chart frame(&gdi);
    frame.SetDivoClip(40, 10, sceneWidth - 10, sceneHeight - 40);
    // One unit more than the markers need on each axis, so that positions 1 to 6 and types 1 to 18
    // stay off the frame's edges.
    frame.SetDivoScale(0, 0, perRow + 1, markerCount + 1);
    frame.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    frame.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    frame.DrawAxes(BLACK, BLACK, -1, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    for (int type = 1; type <= markerCount; ++type) {
        // Each marker type gets its own chart with one-entry lists, so it is plotted as series 0
        // in a strip of its own.
        QJ_Chart row(&gdi);
        // Integer division: 310 / 18 gives strips of 17 pixels. Type 1 covers y 10 to 26 and type
        // 2 starts at 27; the - 1 in the clip keeps neighbours from sharing a pixel row.
        const int rowHeight = (sceneHeight - 50) / markerCount;
        const int top = 10 + (type - 1) * rowHeight;
        row.SetDivoClip(40, top, sceneWidth - 10, top + rowHeight - 1);
        const auto pens = IntList({BLACK});
        const auto brushes = IntList({colors[type % 6]});
        const auto types = IntList({type});
        row.SetColors(pens.get(), types.get(), CONNECTOR_NONE, 12, brushes.get(), nullptr);
        // The x range and the left and right clip edges equal those of the frame, so the markers
        // stand in line with the frame's ticks. Change them together.
        row.SetDivoScale(0, 0, perRow + 1, 1);
        double x[perRow], y[perRow];
        for (int i = 0; i < perRow; ++i) {
            x[i] = i + 1;
            y[i] = 0.3 + 0.07 * i;
        }
        int offsets[2 * perRow] = {};
        row.PlotData(0, x, y, perRow, offsets);
    }
}

void DrawBarsScene(QJ_GDI &gdi)
{
    const double values[3][4] = {{12, -5, 8, 15}, {-7, 9, 4, -3}, {5, 6, -10, 11}};
    const int types[] = {MARKER_BAR, MARKER_BAR3D, MARKER_STACKED_BAR, MARKER_STACKED_BAR3D};
    for (int panel = 0; panel < 4; ++panel) {
        // The panels form a two by two grid: panel 3 starts at x 285, y 190 and ends at 475, 320,
        // which leaves 40 pixels below it for labels.
        const int left = 50 + (panel % 2) * 235;
        const int top = 20 + (panel / 2) * 170;
        QJ_Chart chart(&gdi);
        chart.SetDivoClip(left, top, left + 190, top + 130);
        const auto pens = IntList({BLACK, BLACK, BLACK});
        const auto brushes = IntList({BLUE, ORANGE, TEAL});
        const auto kinds = IntList({types[panel], types[panel], types[panel]});
        // Relies on the order of the types array, whose last two entries are the stacked kinds.
        const bool stacked = panel >= 2;
        chart.SetColors(pens.get(), kinds.get(), CONNECTOR_NONE, stacked ? 20 : 10, brushes.get(), nullptr);
        double x[4] = {1, 2, 3, 4};
        // The ranges are fixed and must hold the data. Single values lie between -10 and 15;
        // stacked, the positive values of the fourth position reach 15 + 11 = 26, so those panels
        // need the wider range.
        chart.SetDivoScale(0, stacked ? -25 : -15, 5, stacked ? 40 : 20);
        chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
        chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
        chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
        // The fill setting belongs to the device, which all panels and the caller share, so it is
        // put back after the bars.
        const int fill = gdi.GetFill();
        gdi.SetFill(1);
        // Two entries for each of the four positions. The three series of a panel share the array,
        // and each panel starts again from zeros, so nothing carries over to the next.
        int offsets[8] = {};
        for (int s = 0; s < 3; ++s) {
            chart.PlotData(s, x, values[s], 4, offsets);
        }
        gdi.SetFill(fill);
        chart.DrawCross(BLACK, 1);
    }
}

void DrawFourAxesScene(QJ_GDI &gdi)
{
    constexpr int count = 60;
    std::vector<double> x(count), y(count);
    for (int i = 0; i < count; ++i) {
        x[i] = 250 + 40 * i;
        // The swing vanishes at i = 20 and grows with the square of the distance from it, to a
        // factor of about 18 at i = 59, on top of a steady rise.
        y[i] = 0.012 * std::pow(i - 20, 2) * std::sin(i * 0.35) + 0.5 * i;
    }
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(70, 60, sceneWidth - 70, sceneHeight - 60);
    const auto colors = IntList({PURPLE});
    const auto types = IntList({MARKER_DIAMOND});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 8, nullptr, nullptr);
    chart.CalcScale(x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(y.data(), 1, 1, count, 0, nullptr);
    // The limits found by CalcScale are saved before the first SetAxe and set again before the top
    // and right axes. All four axes thus start from the data's limits, whatever the first two
    // calls did to the scale.
    const double xMin = chart.xMin, yMin = chart.yMin, xMax = chart.xMax, yMax = chart.yMax;
    chart.SetAxe(AXIS_BOTTOM, 2, 1, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 1, LABELS_NUMERIC);
    chart.SetDivoScale(xMin, yMin, xMax, yMax);
    chart.SetAxe(AXIS_TOP, 2, 1, LABELS_NUMERIC);
    chart.SetAxe(AXIS_RIGHT, 2, 1, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, NAVY, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT | AXIS_TOP | AXIS_RIGHT, 0);
    chart.PlotData(0, x.data(), y.data(), count, nullptr);
}

void DrawWidePensScene(QJ_GDI &gdi)
{
    const int widths[] = {2, 3, 4, 5, 7};
    const int colors[] = {BLUE, RED, GREEN, ORANGE, PURPLE};
    // Directions of the lines, as steps; each is drawn forwards and backwards.
    const int steps[][2] = {{40, 0}, {0, 40}, {40, 12}, {29, 29}, {13, 38}, {-35, 17}, {1, 40}, {40, -1}};
    for (int style = QJ_PEN_SOLID; style <= QJ_PEN_DASHDOTDOT; ++style) {
        for (int w = 0; w < 5; ++w) {
            gdi.SetPen16(colors[w], style, widths[w]);
            const int left = 8 + w * 94;
            const int top = 6 + style * 70;
            // Each step gives one line of half its length, in a grid of four columns and two rows.
            // Even entries start at the grid point and odd ones end there, so dashes begin at the
            // near or at the far end.
            for (int i = 0; i < 8; ++i) {
                const int x = left + (i % 4) * 22;
                const int y = top + (i / 4) * 30;
                if (i % 2 == 0) {
                    gdi.Line(x, y, x + steps[i][0] / 2, y + steps[i][1] / 2);
                } else {
                    gdi.Line(x + steps[i][0] / 2, y + steps[i][1] / 2, x, y);
                }
            }
            // A line of no length: a dot.
            gdi.Line(left + 88, top + 60, left + 88, top + 60);
        }
    }
    // Lines reaching far beyond the canvas keep their dash phase.
    for (int style = QJ_PEN_SOLID; style <= QJ_PEN_DASHDOTDOT; ++style) {
        gdi.SetPen16(TEAL, style, 3 + style);
        // Only a tiny part is visible. With a style value of 0 the line is a third of the way
        // along at x = 0, so it crosses the canvas at a y of about 344; the next line passes y = 0
        // at x = 464.
        gdi.Line(-100000 + style * 7, 340 - 3 * style, 200000, 352 - 2 * style);
        gdi.Line(470 - 2 * style, -2000000, 455 - 3 * style, 3000000);
    }
}

void DrawCurvesScene(QJ_GDI &gdi)
{
    const int colors[] = {BLUE, RED, GREEN, ORANGE, PURPLE, TEAL, NAVY};
    for (int width = 1; width <= 7; ++width) {
        gdi.SetPen16(colors[width - 1], QJ_PEN_SOLID, width);
        const int top = 8 + (width - 1) * 50;
        int x = 10;
        for (const int radius : {1, 2, 3, 4, 6, 9, 14, 20}) {
            gdi.Circle(x + radius, top + 20, radius);
            // The pen adds half its width to each of two neighbouring outlines, so adding the
            // width here keeps a clear gap of 8 pixels at every pen width.
            x += 2 * radius + 8 + width;
        }
        // Ellipses, upright and lying, and arcs open and closed.
        gdi.Ellipse(x, top + 4, x + 17, top + 40, 0, 360, 1);
        gdi.Ellipse(x + 24, top + 10, x + 70, top + 33, 0, 360, 1);
        gdi.Ellipse(x + 80, top + 2, x + 120, top + 40, 30, 250, 0);
        gdi.Ellipse(x + 130, top + 2, x + 170, top + 40, -60, 135, 1);
    }
    // A circle far larger than the canvas, its visible arc only.
    gdi.SetPen16(BLACK, QJ_PEN_SOLID, 3);
    // The top of the circle lies at y = 180, the middle of the canvas. At the left and right edges
    // the arc is only about 0.03 pixels lower, so it should look like a straight line.
    gdi.Circle(240, 1000180, 1000000);
    // Dashed circles and an arc in every pattern, 1 to 4 wide.
    for (int style = QJ_PEN_DASH; style <= QJ_PEN_DASHDOTDOT; ++style) {
        for (int width = 1; width <= 4; ++width) {
            gdi.SetPen16(colors[width], style, width);
            // Four columns 18 pixels apart, each 16 wide: the last spans x 462 to 478, just inside
            // the canvas.
            const int x = 408 + (width - 1) * 18;
            const int y = 212 + (style - 1) * 36;
            gdi.Circle(x + 8, y + 8, 7);
            gdi.Ellipse(x, y + 18, x + 16, y + 30, 20, 290, 0);
        }
    }
}

template <int size>
void DrawMarkersOfSizeScene(QJ_GDI &gdi)
{
    constexpr int markerCount = 18;
    const int colors[] = {BLUE, RED, GREEN, ORANGE, PURPLE, TEAL};
    for (int type = 1; type <= markerCount; ++type) {
        QJ_Chart row(&gdi);
        const int rowHeight = (sceneHeight - 20) / markerCount;
        const int top = 10 + (type - 1) * rowHeight;
        row.SetDivoClip(10, top, sceneWidth - 10, top + rowHeight - 1);
        const auto pens = IntList({BLACK});
        const auto brushes = IntList({colors[type % 6]});
        const auto types = IntList({type});
        row.SetColors(pens.get(), types.get(), CONNECTOR_NONE, size, brushes.get(), nullptr);
        constexpr int perRow = 9;
        row.SetDivoScale(0, 0, perRow + 1, 1);
        double x[perRow], y[perRow];
        for (int i = 0; i < perRow; ++i) {
            // The squared term makes the spacing uneven, so the markers fall on varying fractions
            // of a pixel. The last x is 9 + 0.832 = 9.832, still below the scale's end of 10.
            x[i] = i + 1 + 0.013 * i * i;
            y[i] = 0.2 + 0.071 * i;
        }
        int offsets[2 * perRow] = {};
        row.PlotData(0, x, y, perRow, offsets);
    }
}

// The header only declares the template, so each size named in qtStrokeScenes needs an
// instantiation here; without it the program does not link.
template void DrawMarkersOfSizeScene<3>(QJ_GDI &gdi);
template void DrawMarkersOfSizeScene<5>(QJ_GDI &gdi);
template void DrawMarkersOfSizeScene<8>(QJ_GDI &gdi);
template void DrawMarkersOfSizeScene<13>(QJ_GDI &gdi);
template void DrawMarkersOfSizeScene<21>(QJ_GDI &gdi);
