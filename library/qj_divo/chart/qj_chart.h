// The chart: plot area, data range and mapping, axes over the range, series plotting and styles.
#pragma once

#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/companion/qj_list.h"
#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/qj_marker.h"

// The grid style of DrawAxes that draws no grid.
inline constexpr int QJ_GRID_NONE = -1;

// Order of use: create; SetDivoClip; SetColors, or SetMarker, SetConnector and one AddSeriesStyle per
// series; SetDivoScale, or CalcScale per series (GetStacked after each stacked series); SetAxe for a
// horizontal and a vertical axis; DrawAxes; PlotData once per series; DrawCross.
//
// Pixels: x grows to the right, y downward; the plot area is inclusive on all four sides. The mapping
// of data to pixels and the zero row and column are those of QJ_ChartMapping (chart_mapping.h).
//
// Every input is defined behaviour:
// - A data value that is NaN or infinite is a missing point: it gets no marker and no line to or from
//   it, and CalcScale skips it. The point after a missing point starts the line afresh (its connector
//   call joins it to itself, as for the first point of a series).
// - A finite value far outside the range maps to a pixel clamped into the int range; all pixel
//   arithmetic (offsets, bar shifts, stacked lengths) saturates instead of overflowing.
// - The data range is NaN until it is first set: PlotData and DrawCross draw nothing over it, and a
//   widening CalcScale (reset 0) takes the extent of the data.
// - A chart made without a drawing object draws no grid, axes or zero cross.
class QJ_Chart : public QJ_Axes {
public:
    // Per-point colours (three ints per point) for the next PlotData only; not owned. The application
    // may set it; PlotData uses it and sets it back to null.
    QJ_List *pointColors;
    int clipLeft;
    int clipTop;
    int clipRight;
    int clipBottom;
    // The installed marker and connector, owned; null when none is installed.
    QJ_Marker *marker;
    QJ_Connector *connector;
    double xMin;
    double yMin;
    double xMax;
    double yMax;

    explicit QJ_Chart(QJ_GDI *gdi);
    // A chart owns a marker and a connector of any derived type, which cannot be copied: charts are not copied.
    QJ_Chart(const QJ_Chart &) = delete;
    QJ_Chart &operator=(const QJ_Chart &) = delete;
    // Destroys the marker, then the connector, then the axes.
    ~QJ_Chart();

    // Stores the plot area unchanged.
    void SetDivoClip(int left, int top, int right, int bottom);
    // Stores the data range unchanged: both minima first, then both maxima.
    void SetDivoScale(double xMin, double yMin, double xMax, double yMax);
    // Replaces (reset not 0) or widens the y range (dimension 1) or the x range (any other dimension)
    // with the extent of count values, or of their stacked extents when stacked (two doubles per point:
    // negative total, positive total) is given. With padForBars 1 and dimension 1 it first widens the
    // x range by 2 * markerSize pixels at an end whose first (low end, value < 0) or last (high end,
    // value > 0) value needs room for a side-by-side bar.
    // A plot area of zero width or height stores ERROR_BAD_RANGE in errorCode and changes nothing.
    // count 0 or less, or null values: nothing happens and no value is read. Non-finite values (and
    // stacked extents that are not finite) are skipped; if none is left the range is unchanged.
    // Without an installed marker the bar padding is 0.
    void CalcScale(const double *values, int dimension, int reset, int count, int padForBars, const double *stacked);
    // Adds each value below 0 to the negative total of its point and each other value to the positive
    // total. count 0 or less, or a null array, does nothing; non-finite values are not added.
    void GetStacked(const double *values, int count, double *stacked);
    // Builds the axis of type over the plot width and x range (AXIS_BOTTOM, AXIS_TOP) or the plot height
    // and y range (any other type); the axis may widen the chart's range in place. Returns what
    // QJ_Axes::SetAxe returns.
    int SetAxe(int type, int submarksPerMark, int verticalText, int labelKind);
    // Draws the grid at the minor ticks of the bottom and left axes (unless gridStyle is QJ_GRID_NONE),
    // in the pen style gridStyle, then the
    // axes selected by axesMask around (clipLeft, clipTop + left axis length). Without a bottom or a
    // left axis no grid is drawn, and the plot width or height stands in for the missing axis length,
    // so the axes that exist are drawn where SetAxe would have put them.
    void DrawAxes(int axisColor, int labelColor, int gridStyle, int gridColor, int penWidth, int tickSize, int axesMask,
                  int textScaled);

    // Draws one series: the connector between consecutive points, then one marker per point, bars of
    // SERIES_CLUSTERED series side by side and of SERIES_STACKED series stacked, as recorded in
    // barOffsets (two ints per point: negative side, side at or above zero). Draws nothing when count is
    // 0 or less, an array is null, no marker or no connector is installed, or the range is not usable
    // (empty or not finite); no data is read then. A bar series with null barOffsets places every bar
    // as the first at its point. pointColors is null afterwards in every case. Allocates nothing.
    // With the standard marker or connector on a drawing object of exactly type QJ_GDI whose device
    // does not observe its calls (QJ_DeviceContext::ObservesCalls), that pass draws the same pixels
    // and leaves the same state (current position, pen, brush, fill flag) with fewer calls: pens and
    // brushes selected only when they change, no calls for markers that draw nothing but the last
    // selection, and the lines up to each gap as PolylineTo chains. Anything else gets every call.
    void PlotData(int series, const double *xValues, const double *yValues, int count, int *barOffsets);
    // Draws the horizontal line through the zero row and the vertical line through the zero column
    // across the plot area with SetPen16(color, QJ_PEN_SOLID, width). Over a range that is not usable it sets no
    // pen and draws nothing.
    void DrawCross(int color, int width);
    // Appends markerType to the installed marker's types and connectorType to the installed
    // connector's types; each only when that object is installed.
    void AddSeriesStyle(int markerType, int connectorType);
    // Destroys the installed marker and installs marker (which may be null); the chart owns it from then
    // on. Installing the marker that is already installed keeps it.
    void SetMarker(QJ_Marker *marker);
    // The same for the connector.
    void SetConnector(QJ_Connector *connector);
    // Has no effect.
    void SetCurrentColor();

    // Installs a new standard marker (of markerSize) and connector (of lineWidth) with one style per
    // palette entry 0 to 39 but skippedColor. filled: black pen, brush of the entry; otherwise pen of
    // the entry (black under blackPen), black brush. Brush style 1.
    void SetColors(int blackPen, int skippedColor, int markerType, int connectorType, int markerSize, int filled,
                   int lineWidth);
    // Installs a new standard marker (of markerSize) and connector (line width 1) with one style per
    // element of colors (palette indices). markerTypeList gives the marker types (else 0), brushColors
    // the brush entries (-1 or absent: the colour's entry), brushStyles the brush styles (1 where the
    // entry is 1 or absent, else 0). A null colors list makes no styles; an optional list shorter than
    // colors counts as absent for the missing entries; a palette index outside 0 to 39 gives black.
    void SetColors(QJ_List *colors, QJ_List *markerTypeList, int connectorType, int markerSize, QJ_List *brushColors,
                   QJ_List *brushStyles);
};
