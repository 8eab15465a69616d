// Series colours: a standard marker and connector with one style per series, from the palette.
#include <memory>

#include "qj_divo/chart/qj_chart.h"

namespace {

// Element i of an int list, or fallback when the list is absent or holds no element i.
int ElementOr(const QJ_List *list, int i, int fallback)
{
    return list != nullptr && list->intItems != nullptr && i < list->itemCount ? list->intItems[i] : fallback;
}

int ElementCount(const QJ_List *list)
{
    return list != nullptr && list->intItems != nullptr ? list->itemCount : 0;
}

int PaletteColor(int paletteIndex)
{
    return static_cast<int>(QJ_GDI::ColorrefFrom16(paletteIndex));
}

// A new standard marker and connector, installed in the chart, that receive one style per series.
// Both are made before either is installed, so a failure to make them leaves the installed ones.
class SeriesStyles {
public:
    SeriesStyles(QJ_Chart &chart, int markerSize, int lineWidth) : chart_(chart)
    {
        auto marker = std::make_unique<QJ_StandardMarker>(chart.gdi);
        auto connector = std::make_unique<QJ_StandardConnector>(chart.gdi, lineWidth);
        marker->markerSize = markerSize;
        marker_ = marker.get();
        connector_ = connector.get();
        chart.SetMarker(marker.release());
        chart.SetConnector(connector.release());
    }

    // The types of the next series, then its colour triple: to the marker, then to the connector.
    void Add(int markerType, int connectorType, int penColor, int brushColor, int brushStyle)
    {
        chart_.AddSeriesStyle(markerType, connectorType);
        marker_->SetColor(penColor, brushColor, brushStyle);
        connector_->SetColor(static_cast<unsigned long>(penColor), static_cast<unsigned long>(brushColor), brushStyle);
    }

private:
    QJ_Chart &chart_;
    QJ_StandardMarker *marker_;
    QJ_StandardConnector *connector_;
};

}  // namespace

void QJ_Chart::SetColors(int blackPen, int skippedColor, int markerType, int connectorType, int markerSize, int filled,
                         int lineWidth)
{
    SeriesStyles styles(*this, markerSize, lineWidth);
    const int black = PaletteColor(0);
    for (int i = 0; i < QJ_PALETTE_SIZE; ++i) {
        if (i == skippedColor) {
            continue;
        }
        const int own = PaletteColor(i);
        if (filled != 0) {
            styles.Add(markerType, connectorType, black, own, 1);
        } else {
            styles.Add(markerType, connectorType, blackPen != 0 ? black : own, black, 1);
        }
    }
}

void QJ_Chart::SetColors(QJ_List *colors, QJ_List *markerTypeList, int connectorType, int markerSize,
                         QJ_List *brushColors, QJ_List *brushStyles)
{
    SeriesStyles styles(*this, markerSize, 1);
    const int count = ElementCount(colors);
    for (int i = 0; i < count; ++i) {
        const int penIndex = colors->intItems[i];
        const int brushEntry = ElementOr(brushColors, i, -1);
        const int brushIndex = brushEntry == -1 ? penIndex : brushEntry;
        const int brushStyle = ElementOr(brushStyles, i, 1) == 1 ? 1 : 0;
        styles.Add(ElementOr(markerTypeList, i, 0), connectorType, PaletteColor(penIndex), PaletteColor(brushIndex),
                   brushStyle);
    }
}
