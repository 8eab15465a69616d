// Fuzzes the figure: any sequence of setters builds a QJ_Figure (series of every kind and style on
// any axes, fixed views tiny, huge, reversed or not finite, every scale kind, categories,
// annotations, titles, legends, fonts and sizes up to 2000 pixels, with now and then a size it must
// refuse), which is drawn on a recording device and laid out on a null device with the same text
// metrics. Besides the sanitizers it checks that a refusal has a reason (Check's, when Check
// refuses), and that a drawing lies inside its output: the plot area, every text and the legend
// box inside it, texts other than annotations apart, annotations inside the plot area; that each
// shown axis has a finite increasing view holding its ticks in order (a fixed view exactly); that
// the texts drawn are the texts the layout reports; and that laying out alone gives that layout.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

// The largest output side drawn, and the most points, categories and setters of one input, so that
// every input runs in a fraction of a second.
constexpr int kLargestSide = 2000;
constexpr int kMostPoints = 3000;
constexpr int kMostCategories = 300;
constexpr int kMostSetters = 48;

constexpr QJ_AxisSide kSides[] = {QJ_AxisSide::Bottom, QJ_AxisSide::Left, QJ_AxisSide::Top, QJ_AxisSide::Right};
constexpr QJ_SeriesKind kKinds[] = {
    QJ_SeriesKind::Line,        QJ_SeriesKind::Points, QJ_SeriesKind::LinePoints,    QJ_SeriesKind::Bars,
    QJ_SeriesKind::StackedBars, QJ_SeriesKind::Bars3D, QJ_SeriesKind::StackedBars3D, QJ_SeriesKind::Area,
    QJ_SeriesKind::StackedArea, QJ_SeriesKind::Steps,  QJ_SeriesKind::Stems};
constexpr QJ_ScaleKind kScales[] = {QJ_ScaleKind::Linear, QJ_ScaleKind::Log10, QJ_ScaleKind::Category,
                                    QJ_ScaleKind::Calendar, QJ_ScaleKind::SymLog};
constexpr QJ_LegendPlace kPlaces[] = {
    QJ_LegendPlace::Auto,       QJ_LegendPlace::None,         QJ_LegendPlace::Best,
    QJ_LegendPlace::UpperRight, QJ_LegendPlace::UpperLeft,    QJ_LegendPlace::LowerLeft,
    QJ_LegendPlace::LowerRight, QJ_LegendPlace::OutsideRight, QJ_LegendPlace::OutsideBottom};
constexpr QJ_Grid kGrids[] = {QJ_Grid::None, QJ_Grid::Major, QJ_Grid::MajorAndMinor};

template <typename T, std::size_t N>
T OneOf(QJ_FuzzInput &input, const T (&choices)[N])
{
    return choices[input.Byte() % N];
}

QJ_Color AnyColor(QJ_FuzzInput &input)
{
    const std::uint8_t r = input.Byte();
    const std::uint8_t g = input.Byte();
    return QJ_Color::Rgb(r, g, input.Byte());
}

// A side length: mostly 1 to kLargestSide, now and then any int (refused outside 1 to maxSize,
// held to kLargestSide inside it).
int AnySide(QJ_FuzzInput &input)
{
    if (input.Byte() % 8 != 0) {
        return input.IntIn(1, input.Bool() ? 300 : kLargestSide);
    }
    const int side = input.AnyInt();
    return side >= 1 && side <= QJ_Figure::maxSize ? 1 + side % kLargestSide : side;
}

// A value of a series or a view: any double, a small whole number, a day of the calendar or a
// number far out.
double AnyValue(QJ_FuzzInput &input)
{
    switch (input.Byte() % 4) {
        case 0:
            return input.IntIn(-20, 20);
        case 1:
            return input.DayNumber();
        default:
            return input.AnyDouble();
    }
}

// count values: any of AnyValue, or an evenly spaced run from any start by any step, with gaps
// (NaN, infinities) at chosen points.
std::vector<double> ReadValues(QJ_FuzzInput &input, int count)
{
    std::vector<double> values(static_cast<std::size_t>(count));
    const bool run = input.Bool();
    const double start = AnyValue(input);
    const double step = input.Bool() ? 1.0 : AnyValue(input);
    for (int i = 0; i < count; ++i) {
        if (!run) {
            values[i] = AnyValue(input);
            continue;
        }
        const std::uint8_t gap = input.Byte();
        values[i] = gap < 8 ? (gap % 2 == 0 ? NAN : (gap % 4 == 1 ? INFINITY : -INFINITY)) : start + i * step;
    }
    return values;
}

QJ_SeriesStyle ReadStyle(QJ_FuzzInput &input, int count)
{
    QJ_SeriesStyle style;
    if (input.Bool()) {
        style.color = AnyColor(input);
    }
    style.marker = static_cast<QJ_MarkerShape>(input.IntIn(0, static_cast<int>(QJ_MarkerShape::Pixel)));
    style.markerSize = input.Bool() ? input.IntIn(-4, 40) : input.AnyInt();
    style.lineWidth = input.Bool() ? input.IntIn(-2, 12) : input.AnyInt();
    if (input.Byte() % 4 == 0) {
        for (int i = input.IntIn(0, count + 2); i > 0; --i) {
            style.pointColors.push_back(AnyColor(input));
        }
    }
    // Mostly the usual axes; any side now and then (a vertical x side is refused).
    style.xAxis =
        input.Byte() % 4 == 0 ? OneOf(input, kSides) : (input.Bool() ? QJ_AxisSide::Bottom : QJ_AxisSide::Top);
    style.yAxis =
        input.Byte() % 4 == 0 ? OneOf(input, kSides) : (input.Bool() ? QJ_AxisSide::Left : QJ_AxisSide::Right);
    return style;
}

int PointCount(QJ_FuzzInput &input)
{
    return input.Byte() % 16 == 0 ? input.IntIn(0, kMostPoints) : input.IntIn(0, 24);
}

void AddSeries(QJ_FuzzInput &input, QJ_Figure &figure)
{
    const std::string name = input.Text(16);
    const QJ_SeriesKind kind = OneOf(input, kKinds);
    const int count = PointCount(input);
    // Every read is a statement of its own: the order of a call's arguments is the compiler's.
    if (input.Bool()) {
        std::vector<double> y = ReadValues(input, count);
        figure.AddSeries(name, std::move(y), kind, ReadStyle(input, count));
        return;
    }
    std::vector<double> x = ReadValues(input, count);
    // Now and then as many y values as there are not (refused).
    const int yCount = input.Byte() % 16 == 0 ? input.IntIn(0, count + 1) : count;
    std::vector<double> y = ReadValues(input, yCount);
    figure.AddSeries(name, std::move(x), std::move(y), kind, ReadStyle(input, count));
}

// A band, error bars of a series (now and then of the wrong length), a reference line or span, or
// a series.
void AddOther(QJ_FuzzInput &input, QJ_Figure &figure)
{
    switch (input.Byte() % 4) {
        case 0: {
            const int count = PointCount(input);
            std::vector<double> x = ReadValues(input, count);
            std::vector<double> low = ReadValues(input, count);
            std::vector<double> high = ReadValues(input, input.Byte() % 16 == 0 ? input.IntIn(0, count + 1) : count);
            figure.FillBetween(input.Text(16), std::move(x), std::move(low), std::move(high));
            break;
        }
        case 1: {
            const std::size_t series = static_cast<std::size_t>(input.IntIn(0, 8));
            const int count = series < figure.Series().size() && input.Byte() % 16 != 0
                                  ? static_cast<int>(figure.Series()[series].x.size())
                                  : PointCount(input);
            std::vector<double> lower = ReadValues(input, count);
            std::vector<double> upper = ReadValues(input, count);
            QJ_ErrorBars errors =
                input.Bool() ? QJ_ErrorBars::Y(std::move(lower), std::move(upper)) : QJ_ErrorBars::X(std::move(lower));
            errors.cap = input.IntIn(-2, 40);
            figure.SetErrorBars(series, std::move(errors));
            break;
        }
        case 2: {
            const QJ_AxisSide side = OneOf(input, kSides);
            const double from = AnyValue(input);
            const double to = input.Bool() ? from : AnyValue(input);
            std::string label = input.Text(24);
            if (from == to) {
                figure.AddReferenceLine(side, from, std::move(label));
            } else {
                figure.AddSpan(side, from, to, std::move(label));
            }
            break;
        }
        default:
            AddSeries(input, figure);
            break;
    }
}

// A view: any two values (reversed ones are shown reversed, empty and not finite ones are refused),
// or a centre and a width
// from 1e-300 to 1e300.
void SetView(QJ_FuzzInput &input, QJ_Figure &figure)
{
    const QJ_AxisSide side = OneOf(input, kSides);
    if (input.Bool()) {
        const double first = AnyValue(input);
        figure.SetView(side, first, AnyValue(input));
        return;
    }
    const double centre = AnyValue(input);
    const double width = std::pow(10.0, input.IntIn(-300, 300)) * (1 + input.Byte());
    figure.SetView(side, centre - width / 2, centre + width / 2);
}

void SetCategories(QJ_FuzzInput &input, QJ_Figure &figure)
{
    std::vector<std::string> names;
    const int count = input.Byte() % 8 == 0 ? input.IntIn(0, kMostCategories) : input.IntIn(0, 12);
    for (int i = 0; i < count; ++i) {
        names.push_back(input.Text(12));
    }
    if (input.Bool()) {
        figure.SetCategories(std::move(names));
    } else {
        figure.SetCategories(OneOf(input, kSides), std::move(names));
    }
}

QJ_Figure BuildFigure(QJ_FuzzInput &input)
{
    const int width = AnySide(input);
    QJ_Figure figure(width, AnySide(input));
    for (int setter = 0; setter < kMostSetters && !input.Empty(); ++setter) {
        switch (input.Byte() % 20) {
            case 0:
            case 1:
            case 2:
                AddSeries(input, figure);
                break;
            case 3:
            case 4:
                SetView(input, figure);
                break;
            case 5: {
                const QJ_AxisSide side = OneOf(input, kSides);
                if (input.Bool()) {
                    figure.ClearView(side);
                } else {
                    figure.SetReversed(side, input.Bool());
                }
                break;
            }
            case 6: {
                const QJ_AxisSide side = OneOf(input, kSides);
                figure.SetScale(side, OneOf(input, kScales));
                break;
            }
            case 7:
                SetCategories(input, figure);
                break;
            case 8: {
                const double x = AnyValue(input);
                const double y = AnyValue(input);
                std::string text = input.Text(24);
                figure.Annotate(x, y, std::move(text), input.Bool());
                break;
            }
            case 9: {
                std::string title = input.Text(40);
                figure.SetTitle(std::move(title), input.Text(40));
                break;
            }
            case 10: {
                const QJ_AxisSide side = OneOf(input, kSides);
                figure.SetAxisTitle(side, input.Text(30));
                // A label format from any text: refused texts leave the axis' own labels; a time zone
                // by name, known or not.
                if (input.Bool()) figure.SetLabelFormat(side, QJ_LabelFormat::Parse(input.Text(12)).format);
                if (input.Bool()) {
                    const std::string zone = input.Bool() ? std::string("Europe/Berlin") : input.Text(16);
                    const std::optional<std::string> refused = figure.SetTimeZone(side, zone);
                    QJ_FUZZ_CHECK(!refused || !refused->empty());
                }
                break;
            }
            case 11: {
                const QJ_AxisSide side = OneOf(input, kSides);
                figure.ShowAxis(side, input.Bool());
                break;
            }
            case 12:
                figure.SetLegend(OneOf(input, kPlaces));
                break;
            case 13:
                figure.SetGrid(OneOf(input, kGrids));
                break;
            case 14: {
                const bool zeroLines = input.Bool();
                figure.SetZeroLines(zeroLines).SetAntialias(input.Bool());
                break;
            }
            case 15: {
                const int size = input.Bool() ? input.IntIn(-4, 60) : input.AnyInt();
                std::string face = input.Bool() ? "Liberation Sans" : input.Text(8);
                figure.SetFont({std::move(face), size});
                break;
            }
            case 16: {
                figure.SetBackground(AnyColor(input));
                std::vector<QJ_Color> colors;
                for (int i = input.IntIn(0, 6); i > 0; --i) {
                    colors.push_back(AnyColor(input));
                }
                figure.SetSeriesColors(std::move(colors));
                break;
            }
            case 17:
                if (input.Byte() % 4 == 0) {
                    figure.ClearSeries();
                }
                break;
            case 18: {
                const int w = AnySide(input);
                figure.SetSize(w, AnySide(input));
                break;
            }
            default:
                AddOther(input, figure);
                break;
        }
    }
    return figure;
}

bool HasSeries(const QJ_Figure &figure, QJ_AxisSide side)
{
    return std::any_of(figure.Series().begin(), figure.Series().end(), [&](const QJ_Series &series) {
        return series.style.xAxis == side || series.style.yAxis == side;
    });
}

// The side whose settings an axis shows: its own, or its opposite's when only that has series.
QJ_AxisSide SourceOf(const QJ_Figure &figure, QJ_AxisSide side)
{
    const QJ_AxisSide opposite = side == QJ_AxisSide::Bottom ? QJ_AxisSide::Top
                                 : side == QJ_AxisSide::Top  ? QJ_AxisSide::Bottom
                                 : side == QJ_AxisSide::Left ? QJ_AxisSide::Right
                                                             : QJ_AxisSide::Left;
    return !HasSeries(figure, side) && HasSeries(figure, opposite) ? opposite : side;
}

void CheckAxes(const QJ_Figure &figure, const QJ_FigureLayout &layout)
{
    for (const QJ_AxisSide side : kSides) {
        const QJ_AxisLayout &axis = layout.Axis(side);
        if (!axis.shown) {
            continue;
        }
        const QJ_AxisTicks &ticks = axis.ticks;
        QJ_FUZZ_CHECK(std::isfinite(ticks.viewMin) && std::isfinite(ticks.viewMax) && ticks.viewMin < ticks.viewMax);
        for (std::size_t i = 0; i < ticks.major.size(); ++i) {
            const double value = ticks.major[i].value;
            QJ_FUZZ_CHECK(value >= ticks.viewMin && value <= ticks.viewMax);
            QJ_FUZZ_CHECK(i == 0 || ticks.major[i - 1].value < value);
        }
        // viewMin's pixel lies before viewMax's along the way the axis runs: columns grow to the
        // right, rows down, so a vertical axis runs against its rows unless reversed.
        const bool horizontal = side == QJ_AxisSide::Bottom || side == QJ_AxisSide::Top;
        const bool runsRight = horizontal != figure.Reversed(SourceOf(figure, side));
        QJ_FUZZ_CHECK(runsRight ? axis.startPixel <= axis.endPixel : axis.startPixel >= axis.endPixel);
        // A fixed view of the side itself (a mirroring axis shows its opposite's).
        const bool own = std::any_of(figure.Series().begin(), figure.Series().end(), [&](const QJ_Series &series) {
            return series.style.xAxis == side || series.style.yAxis == side;
        });
        if (const auto view = figure.View(side); view && own) {
            // A view given high to low is the same range, reversed.
            QJ_FUZZ_CHECK(ticks.viewMin == std::min(view->first, view->second) &&
                          ticks.viewMax == std::max(view->first, view->second));
        }
    }
}

void CheckInside(const QJ_Figure &figure, const QJ_FigureLayout &layout, int width, int height)
{
    const QJ_Rect output{0, 0, width, height};
    QJ_FUZZ_CHECK(layout.width == width && layout.height == height);
    QJ_FUZZ_CHECK(layout.plot.Width() >= 0 && layout.plot.Height() >= 0 && output.Contains(layout.plot));
    if (layout.legendPlace != QJ_LegendPlace::None) {
        QJ_FUZZ_CHECK(output.Contains(layout.legend));
    }
    const std::vector<QJ_TextBox> &texts = layout.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QJ_FUZZ_CHECK(output.Contains(texts[i].box));
        if (texts[i].role == QJ_TextRole::Annotation) {
            QJ_FUZZ_CHECK(layout.plot.Contains(texts[i].box));
            continue;
        }
        if (texts[i].role == QJ_TextRole::ReferenceLabel) {
            QJ_FUZZ_CHECK(layout.plot.Contains(texts[i].box));
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].role != QJ_TextRole::Annotation) {
                QJ_FUZZ_CHECK(!texts[i].box.Overlaps(texts[j].box));
            }
        }
    }
    CheckAxes(figure, layout);
}

bool SameLayout(const QJ_FigureLayout &a, const QJ_FigureLayout &b)
{
    if (a.plot != b.plot || a.legend != b.legend || a.legendPlace != b.legendPlace || a.dropped != b.dropped ||
        a.texts.size() != b.texts.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
        if (a.texts[i].text != b.texts[i].text || a.texts[i].box != b.texts[i].box ||
            a.texts[i].role != b.texts[i].role) {
            return false;
        }
    }
    for (std::size_t s = 0; s < a.axes.size(); ++s) {
        const QJ_AxisLayout &x = a.axes[s];
        const QJ_AxisLayout &y = b.axes[s];
        if (x.shown != y.shown || x.startPixel != y.startPixel || x.endPixel != y.endPixel ||
            x.ticks.major.size() != y.ticks.major.size() || !(x.ticks.viewMin == y.ticks.viewMin) ||
            !(x.ticks.viewMax == y.ticks.viewMax)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    const int textHeight = input.IntIn(1, 40);
    const int charWidth = input.IntIn(0, 20);
    const QJ_Figure figure = BuildFigure(input);

    QJ_RecordingDevice device(textHeight, charWidth);
    const QJ_DrawResult result = figure.Draw(device);
    const std::optional<std::string> problem = figure.Check();
    if (problem) {
        QJ_FUZZ_CHECK(!result.ok && result.error == *problem);
    }
    if (!result.ok) {
        QJ_FUZZ_CHECK(!result.error.empty());
        return 0;
    }
    CheckInside(figure, result.layout, figure.Width(), figure.Height());

    // The texts drawn, in order, are those of the layout.
    std::size_t drawn = 0;
    for (const QJ_Call &call : device.Calls()) {
        if (call.kind != QJ_CallKind::TextOut || call.text.empty()) {
            continue;
        }
        QJ_FUZZ_CHECK(drawn < result.layout.texts.size() && result.layout.texts[drawn].text == call.text);
        ++drawn;
    }
    QJ_FUZZ_CHECK(drawn == result.layout.texts.size());

    QJ_NullDevice measure(textHeight, charWidth);
    QJ_FUZZ_CHECK(SameLayout(figure.Layout(measure), result.layout));

    // The point nearest any pixel is one of the figure's, within the radius.
    const double px = input.Bool() ? input.IntIn(-100, figure.Width() + 100) : input.AnyDouble();
    const double py = input.Bool() ? input.IntIn(-100, figure.Height() + 100) : input.AnyDouble();
    const double radius = input.Bool() ? input.IntIn(0, 50) : input.AnyDouble();
    if (const std::optional<QJ_NearestPoint> nearest = figure.Nearest(result.layout, px, py, radius)) {
        QJ_FUZZ_CHECK(nearest->series >= 0 && static_cast<std::size_t>(nearest->series) < figure.Series().size());
        QJ_FUZZ_CHECK(nearest->index < figure.Series()[nearest->series].y.size());
        QJ_FUZZ_CHECK(nearest->distance <= radius);
    }
    return 0;
}
