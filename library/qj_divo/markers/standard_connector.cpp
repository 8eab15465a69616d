// The built-in connector: a colour triple per series and a straight line between consecutive
// points of the series whose connector type asks for one.
#include <memory>
#include <utility>

#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/style_lists.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_owned.h"

namespace {

// Width of the pen for lines in per-point colours.
constexpr int kPointColorPenWidth = 3;

}  // namespace

QJ_StandardConnector::QJ_StandardConnector(QJ_GDI *drawing, int width)
    : QJ_Connector(drawing), connectorColors(QJ_NewList(LIST_TYPE_INT).release()), lineWidth(width)
{
}

// The base copy constructor runs first; the colour list is then duplicated, so each connector's
// destructor deletes a list of its own.
QJ_StandardConnector::QJ_StandardConnector(const QJ_StandardConnector &other)
    : QJ_Connector(other), connectorColors(QJ_CopyOwned(other.connectorColors).release()), lineWidth(other.lineWidth)
{
}

QJ_StandardConnector &QJ_StandardConnector::operator=(const QJ_StandardConnector &other)
{
    if (this != &other) {
        // The copy is held in a local owner before any member changes, so an exception while
        // copying the colours leaves this connector as it was.
        std::unique_ptr<QJ_List> colors = QJ_CopyOwned(other.connectorColors);
        QJ_Connector::operator=(other);
        QJ_ReplaceOwned(connectorColors, std::move(colors));
        lineWidth = other.lineWidth;
    }
    return *this;
}

QJ_StandardConnector::~QJ_StandardConnector()
{
    delete connectorColors;
}

void QJ_StandardConnector::DrawConnector(loc from, loc to, int index, QJ_List *pointColors)
{
    if (gdi == nullptr) {
        return;
    }
    // With pointColors given, the result is 0 whatever the index: point 5 takes its colours from
    // elements 15 to 17, yet the connector type below is read for series 0. The final true lets
    // series colours use the brush style stored in the triple.
    const int series =
        qj_markers::SelectColors(*gdi, connectorColors, index, pointColors, {lineWidth, kPointColorPenWidth, true});
    if (qj_markers::TypeOf(connectorTypes, series) == CONNECTOR_LINE) {
        gdi->MoveTo(from.x, from.y);
        gdi->LineTo(to.x, to.y);
    }
}

void QJ_StandardConnector::SetColor(unsigned long penColor, unsigned long brushColor, int brushStyle)
{
    // The order must match SeriesColorsOf, which finds series i at element 3i: the third call
    // fills elements 6, 7 and 8, read back as series 2.
    qj_markers::Append(connectorColors, static_cast<int>(penColor));
    qj_markers::Append(connectorColors, static_cast<int>(brushColor));
    qj_markers::Append(connectorColors, brushStyle);
}

void QJ_StandardConnector::SetColor16(int penIndex, int brushIndex, int brushStyle)
{
    SetColor(QJ_PaletteColor(penIndex), QJ_PaletteColor(brushIndex), brushStyle);
}
