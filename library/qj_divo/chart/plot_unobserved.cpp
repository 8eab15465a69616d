// The passes of the standard connector and marker where nobody can observe their calls: the
// drawing object is exactly a QJ_GDI (a subclass may override any operation) and its device only
// draws. The device then gets what the per-point calls would paint and leaves the state they would
// leave (current position, pen, brush, fill flag), with fewer calls: the pen and brush are selected
// only when they change, the marker pass of figures that draw nothing only selects the last
// point's colours, and the lines of a series reach the device as chains (PolylineTo).
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "qj_divo/chart/series_pass.h"
#include "qj_divo/markers/marker_figures.h"
#include "qj_divo/markers/style_lists.h"

namespace {

using qj_chart::SeriesPass;

// Pen widths of the standard connector's per-point colours and of the standard marker.
constexpr int kPointColorLineWidth = 3;
constexpr int kMarkerPenWidth = 1;

// Nobody but a device that only draws sees the calls of gdi. A null drawing object draws nothing.
bool Unobserved(const QJ_GDI *gdi)
{
    return gdi == nullptr || (typeid(*gdi) == typeid(QJ_GDI) && !gdi->deviceContext->ObservesCalls());
}

// The pen and brush one call of the standard connector or marker selects: from a point's three
// ints (fromPoint), or from a colour triple.
struct Selection {
    bool fromPoint = false;
    int rgb[3] = {0, 0, 0};
    unsigned long pen = 0;
    int penWidth = 1;
    unsigned long brush = 0;
    int brushStyle = QJ_BRUSH_SOLID;

    friend bool operator==(const Selection &, const Selection &) = default;

    // What the per-point calls do, on a drawing object of exactly type QJ_GDI.
    void Apply(QJ_GDI &gdi) const
    {
        if (fromPoint) {
            gdi.QJ_GDI::SetPen(rgb[0], rgb[1], rgb[2], QJ_PEN_SOLID, penWidth);
            gdi.QJ_GDI::SetBrush(rgb[0], rgb[1], rgb[2], QJ_BRUSH_SOLID);
        } else {
            gdi.QJ_GDI::SetPen(pen, QJ_PEN_SOLID, penWidth);
            gdi.QJ_GDI::SetBrush(brush, brushStyle);
        }
    }
};

Selection SeriesSelection(const QJ_List *colors, int series, int penWidth, bool seriesBrushStyle)
{
    const qj_markers::SeriesColors triple = qj_markers::SeriesColorsOf(colors, series);
    Selection selection;
    selection.pen = triple.pen;
    selection.penWidth = penWidth;
    selection.brush = triple.brush;
    selection.brushStyle = seriesBrushStyle ? triple.brushStyle : QJ_BRUSH_SOLID;
    return selection;
}

// The selection of point i with per-point colours: its three ints, or else that of series 0.
Selection PointSelection(const QJ_List *pointColors, int i, int pointPenWidth, const Selection &seriesZero)
{
    Selection selection;
    if (!qj_markers::ReadTriple(pointColors, i, selection.rgb)) {
        return seriesZero;
    }
    selection.fromPoint = true;
    selection.penWidth = pointPenWidth;
    return selection;
}

// The selections of a pass: one for the whole series, or one per point.
class Selections {
public:
    Selections(const SeriesPass &pass, const QJ_List *colors, int seriesPenWidth, int pointPenWidth,
               bool seriesBrushStyle)
        : pointColors_(pass.pointColors),
          pointPenWidth_(pointPenWidth),
          series_(
              SeriesSelection(colors, pass.pointColors != nullptr ? 0 : pass.series, seriesPenWidth, seriesBrushStyle))
    {
    }

    bool PerPoint() const { return pointColors_ != nullptr; }
    Selection Series() const { return series_; }
    Selection Of(int i) const
    {
        return pointColors_ != nullptr ? PointSelection(pointColors_, i, pointPenWidth_, series_) : series_;
    }

private:
    const QJ_List *pointColors_;
    int pointPenWidth_;
    Selection series_;
};

// Selects on a drawing object only what differs from the last selection.
class Selector {
public:
    explicit Selector(QJ_GDI &gdi) : gdi_(gdi) {}

    bool Differs(const Selection &selection) const { return !selected_ || !(selection == last_); }
    void Select(const Selection &selection)
    {
        selection.Apply(gdi_);
        last_ = selection;
        selected_ = true;
    }

private:
    QJ_GDI &gdi_;
    Selection last_;
    bool selected_ = false;
};

// The index of the last present point, or -1.
int LastPresent(const SeriesPass &pass)
{
    for (int i = pass.count - 1; i >= 0; --i) {
        if (pass.Present(i)) {
            return i;
        }
    }
    return -1;
}

// Points of a line gathered for one PolylineTo: no allocation, a chain of any length goes out in
// pieces, each continuing from where the one before ended.
class LineChain {
public:
    explicit LineChain(QJ_DeviceContext &device) : device_(device) {}
    LineChain(const LineChain &) = delete;
    LineChain &operator=(const LineChain &) = delete;
    ~LineChain() { Flush(); }

    void Add(loc point)
    {
        points_[count_++] = point;
        if (count_ == capacity) {
            Flush();
        }
    }
    void Flush()
    {
        if (count_ > 0) {
            device_.PolylineTo(points_.data(), count_);
            count_ = 0;
        }
    }

private:
    static constexpr int capacity = 512;
    QJ_DeviceContext &device_;
    std::array<loc, capacity> points_;
    int count_ = 0;
};

// The per-point calls join each present point to the one before (to itself after a gap or at the
// start) with MoveTo(previous), LineTo(current): on a device that only draws, a MoveTo where the
// line starts and then one chain through the points up to the next gap. In series colours the pen
// and brush are selected once, before the first line.
void ChainLines(const SeriesPass &pass, QJ_GDI &gdi, const Selection &selection)
{
    constexpr int capacity = 512;
    QJ_DeviceContext &device = *gdi.deviceContext;
    std::array<loc, capacity> pixels;
    bool selected = false;
    int i = 0;
    while (i < pass.count) {
        if (!pass.Present(i)) {
            ++i;
            continue;
        }
        if (!selected) {
            selection.Apply(gdi);
            selected = true;
        }
        const loc start = pass.Pixel(i);
        device.MoveTo(start.x, start.y);
        // The run up to the next gap (or the end), in pieces of the buffer's size.
        for (;;) {
            const int mapped =
                pass.mapping.MapRun(pass.xValues + i, pass.yValues + i, pass.count - i, pixels.data(), capacity);
            device.PolylineTo(pixels.data(), mapped);
            i += mapped;
            if (mapped < capacity) {
                break;
            }
        }
    }
}

// The same in per-point colours: the chain is cut where the colours change.
void ChainPointColoredLines(const SeriesPass &pass, QJ_GDI &gdi, const Selections &selections)
{
    QJ_DeviceContext &device = *gdi.deviceContext;
    Selector selector(gdi);
    LineChain chain(device);
    bool joined = false;
    for (int i = 0; i < pass.count; ++i) {
        if (!pass.Present(i)) {
            joined = false;
            continue;
        }
        const loc current = pass.Pixel(i);
        const Selection wanted = selections.Of(i);
        if (selector.Differs(wanted)) {
            chain.Flush();
            selector.Select(wanted);
        }
        if (!joined) {
            chain.Flush();
            device.MoveTo(current.x, current.y);
            joined = true;
        }
        chain.Add(current);
    }
}

// One figure per present point at its pixel or, for bar series, where PlaceBar puts the bar, made
// of the device calls the drawing object would make; the colours are selected when they change.
template <bool perPoint>
void DrawFigures(const SeriesPass &pass, QJ_StandardMarker &marker, int type, int seriesType, int *barOffsets,
                 const Selections &selections)
{
    QJ_GDI &gdi = *marker.gdi;
    Selector selector(gdi);
    qj_markers::DeviceCanvas canvas(gdi);
    qj_markers::MarkerFrame frame(loc(0, 0), marker.markerSize);
    const bool bars = seriesType == SERIES_CLUSTERED || seriesType == SERIES_STACKED;
    const std::int64_t size = marker.markerSize;
    const std::int64_t zeroRow = bars ? pass.mapping.ZeroRow() : 0;
    bool selected = false;
    rect bar;
    for (int i = 0; i < pass.count; ++i) {
        if (!pass.Present(i)) [[unlikely]] {
            continue;
        }
        const loc where =
            bars ? qj_chart::PlaceBar(pass, i, seriesType, size, zeroRow, barOffsets, bar) : pass.Pixel(i);
        if constexpr (perPoint) {
            const Selection wanted = selections.Of(i);
            if (selector.Differs(wanted)) {
                selector.Select(wanted);
            }
        } else if (!selected) [[unlikely]] {
            selector.Select(selections.Series());
            selected = true;
        }
        frame.Place(where);
        qj_markers::DrawFigure(canvas, type, frame, bar);
    }
}

// The bars of a series whose figures draw nothing still take their place in barOffsets.
void PlaceBarsOnly(const SeriesPass &pass, int seriesType, std::int64_t size, int *barOffsets)
{
    const std::int64_t zeroRow = pass.mapping.ZeroRow();
    rect bar;
    for (int i = 0; i < pass.count; ++i) {
        if (pass.Present(i)) {
            qj_chart::PlaceBar(pass, i, seriesType, size, zeroRow, barOffsets, bar);
        }
    }
}

}  // namespace

namespace qj_chart {

bool DrawUnobservedMarkers(const SeriesPass &pass, QJ_Marker &marker, int *barOffsets)
{
    if (typeid(marker) != typeid(QJ_StandardMarker) || !Unobserved(marker.gdi)) {
        return false;
    }
    auto &standard = static_cast<QJ_StandardMarker &>(marker);
    // The standard marker's series type depends on the series alone, so one answer serves every point.
    const int seriesType = standard.QJ_StandardMarker::GetSeriesType(pass.series);
    const bool bars = seriesType == SERIES_CLUSTERED || seriesType == SERIES_STACKED;
    const int type = qj_markers::TypeOf(standard.markerTypes, pass.pointColors != nullptr ? 0 : pass.series);
    if (standard.gdi == nullptr || !qj_markers::HasFigure(type)) {
        if (bars) {
            PlaceBarsOnly(pass, seriesType, standard.markerSize, barOffsets);
        }
        if (standard.gdi != nullptr) {
            // No figure: the per-point calls only select colours, and the last selection stays.
            const int last = LastPresent(pass);
            if (last >= 0) {
                Selections(pass, standard.markerColors, kMarkerPenWidth, kMarkerPenWidth, false)
                    .Of(last)
                    .Apply(*standard.gdi);
            }
        }
        return true;
    }
    const Selections selections(pass, standard.markerColors, kMarkerPenWidth, kMarkerPenWidth, false);
    if (selections.PerPoint()) {
        DrawFigures<true>(pass, standard, type, seriesType, barOffsets, selections);
    } else {
        DrawFigures<false>(pass, standard, type, seriesType, barOffsets, selections);
    }
    return true;
}

bool DrawUnobservedConnectors(const SeriesPass &pass, QJ_Connector &connector)
{
    if (typeid(connector) != typeid(QJ_StandardConnector) || !Unobserved(connector.gdi)) {
        return false;
    }
    if (connector.gdi == nullptr) {
        return true;
    }
    auto &standard = static_cast<QJ_StandardConnector &>(connector);
    QJ_GDI &gdi = *standard.gdi;
    const Selections selections(pass, standard.connectorColors, standard.lineWidth, kPointColorLineWidth, true);
    const int typeSeries = pass.pointColors != nullptr ? 0 : pass.series;
    if (qj_markers::TypeOf(standard.connectorTypes, typeSeries) != CONNECTOR_LINE) {
        // No line: the per-point calls only select colours, and the last selection stays.
        const int last = LastPresent(pass);
        if (last >= 0) {
            selections.Of(last).Apply(gdi);
        }
        return true;
    }
    if (selections.PerPoint()) {
        ChainPointColoredLines(pass, gdi, selections);
    } else {
        ChainLines(pass, gdi, selections.Series());
    }
    return true;
}

}  // namespace qj_chart
