// The built-in connector: a colour triple per series and a straight line between consecutive
// points of the series whose connector type asks for one.
#include <memory>

#include "qj_divo/markers/qj_connector.h"
#include "qj_divo/markers/style_lists.h"

namespace {

// Width of the pen for lines in per-point colours.
constexpr int kPointColorPenWidth = 3;

void SelectSeriesColors(QJ_GDI &gdi, const QJ_List *connectorColors, int series, int lineWidth)
{
    const qj_markers::SeriesColors colors = qj_markers::SeriesColorsOf(connectorColors, series);
    gdi.SetPen(colors.pen, QJ_PEN_SOLID, lineWidth);
    gdi.SetBrush(colors.brush, colors.brushStyle);
}

// Sets the pen and brush of one line and returns the series whose connector type is drawn. With
// per-point colours that is series 0, and a point without its three ints is drawn in the colours
// of series 0 as well.
int SelectColors(QJ_GDI &gdi, const QJ_List *connectorColors, int lineWidth, int index, const QJ_List *pointColors)
{
    // Series colours are the common case: the per-point path is kept out of the way of every line.
    int series = index;
    if (pointColors != nullptr) [[unlikely]] {
        if (qj_markers::SelectPointColors(gdi, pointColors, index, kPointColorPenWidth)) {
            return 0;
        }
        series = 0;
    }
    SelectSeriesColors(gdi, connectorColors, series, lineWidth);
    return series;
}

}  // namespace

QJ_StandardConnector::QJ_StandardConnector(QJ_GDI *drawing, int width)
    : QJ_Connector(drawing), connectorColors(qj_markers::NewStyleList()), lineWidth(width)
{
}

QJ_StandardConnector::QJ_StandardConnector(const QJ_StandardConnector &other)
    : QJ_Connector(other), connectorColors(qj_markers::CopyOf(other.connectorColors)), lineWidth(other.lineWidth)
{
}

QJ_StandardConnector &QJ_StandardConnector::operator=(const QJ_StandardConnector &other)
{
    if (this != &other) {
        std::unique_ptr<QJ_List> colors(qj_markers::CopyOf(other.connectorColors));
        QJ_Connector::operator=(other);
        delete connectorColors;
        connectorColors = colors.release();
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
    const int series = SelectColors(*gdi, connectorColors, lineWidth, index, pointColors);
    if (qj_markers::TypeOf(connectorTypes, series) == CONNECTOR_LINE) {
        gdi->MoveTo(from.x, from.y);
        gdi->LineTo(to.x, to.y);
    }
}

void QJ_StandardConnector::SetColor(unsigned long penColor, unsigned long brushColor, int brushStyle)
{
    qj_markers::Append(connectorColors, static_cast<int>(penColor));
    qj_markers::Append(connectorColors, static_cast<int>(brushColor));
    qj_markers::Append(connectorColors, brushStyle);
}

void QJ_StandardConnector::SetColor16(int penIndex, int brushIndex, int brushStyle)
{
    SetColor(QJ_PaletteColor(penIndex), QJ_PaletteColor(brushIndex), brushStyle);
}
