// The chart's life cycle, plot area, data range and the installation of its marker and connector.
#include <limits>

#include "qj_divo/chart/qj_chart.h"

// The range starts as NaN, which axis setup refuses, so SetDivoScale has to run before SetAxe can
// succeed.
QJ_Chart::QJ_Chart(QJ_GDI *drawing)
    : QJ_Axes(drawing),
      pointColors(nullptr),
      clipLeft(0),
      clipTop(0),
      clipRight(0),
      clipBottom(0),
      marker(nullptr),
      connector(nullptr),
      xMin(std::numeric_limits<double>::quiet_NaN()),
      yMin(std::numeric_limits<double>::quiet_NaN()),
      xMax(std::numeric_limits<double>::quiet_NaN()),
      yMax(std::numeric_limits<double>::quiet_NaN())
{
}

QJ_Chart::~QJ_Chart()
{
    delete marker;
    marker = nullptr;
    delete connector;
    connector = nullptr;
}

// Axes already built keep their length; a later SetAxe picks up the new edges.
void QJ_Chart::SetDivoClip(int left, int top, int right, int bottom)
{
    clipLeft = left;
    clipTop = top;
    clipRight = right;
    clipBottom = bottom;
}

void QJ_Chart::SetDivoScale(double newXMin, double newYMin, double newXMax, double newYMax)
{
    xMin = newXMin;
    yMin = newYMin;
    xMax = newXMax;
    yMax = newYMax;
}

// The chart owns the installed marker and deletes it on replacement or destruction.
void QJ_Chart::SetMarker(QJ_Marker *replacement)
{
    // Without this test, installing the current marker again would delete it and keep a dangling
    // pointer.
    if (replacement == marker) {
        return;
    }
    delete marker;
    marker = replacement;
}

void QJ_Chart::SetConnector(QJ_Connector *replacement)
{
    if (replacement == connector) {
        return;
    }
    delete connector;
    connector = replacement;
}

// Styles reach only the objects installed now, so a marker or connector set later does not receive
// them.
void QJ_Chart::AddSeriesStyle(int markerType, int connectorType)
{
    if (marker != nullptr) {
        marker->SetMarkerType(markerType);
    }
    if (connector != nullptr) {
        connector->SetConnectorType(connectorType);
    }
}

void QJ_Chart::SetCurrentColor() {}
