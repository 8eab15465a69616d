// The chart: plot area, data range and mapping, axes over the range, series plotting and styles.
#pragma once

#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/companion/qj_list.h"
#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/qj_marker.h"

class QJ_Chart : public QJ_Axes {
public:
    // Per-point colours for the next PlotData only; not owned.
    QJ_List *pointColors;
    int clipLeft;
    int clipTop;
    int clipRight;
    int clipBottom;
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
    ~QJ_Chart();

    void SetDivoClip(int left, int top, int right, int bottom);
    void SetDivoScale(double xMin, double yMin, double xMax, double yMax);
    void CalcScale(const double *values, int dimension, int reset, int count, int padForBars, const double *stacked);
    void GetStacked(const double *values, int count, double *stacked);
    int SetAxe(int type, int submarksPerMark, int verticalText, int labelKind);
    void DrawAxes(int axisColor, int labelColor, int gridStyle, int gridColor, int penWidth, int tickSize, int axesMask,
                  int textScaled);

    void PlotData(int series, const double *xValues, const double *yValues, int count, int *barOffsets);
    void DrawCross(int color, int width);
    void AddSeriesStyle(int markerType, int connectorType);
    void SetMarker(QJ_Marker *marker);
    void SetConnector(QJ_Connector *connector);
    void SetCurrentColor();

    void SetColors(int blackPen, int skippedColor, int markerType, int connectorType, int markerSize, int filled,
                   int lineWidth);
    void SetColors(QJ_List *colors, QJ_List *markerTypeList, int connectorType, int markerSize, QJ_List *brushColors,
                   QJ_List *brushStyles);
};
