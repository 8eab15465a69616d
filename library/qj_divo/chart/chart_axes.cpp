// The chart's axes over its range, and the grid and axes drawn around the plot area.
#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/chart/qj_chart.h"

// The chart's range goes in by reference and label rounding widens it in place, so data mapped
// afterwards should use the widened bounds, and a second axis in the same direction starts from
// them.
int QJ_Chart::SetAxe(int type, int submarksPerMark, int verticalText, int labelKind)
{
    if (type == AXIS_BOTTOM || type == AXIS_TOP) {
        // Both edges belong to the plot: clipLeft 10 and clipRight 109 give 100 pixels.
        const int width = QJ_ClampToInt(QJ_ChartMapping::PlotWidth(clipLeft, clipRight));
        return QJ_Axes::SetAxe(type, width, xMin, xMax, submarksPerMark, verticalText, labelKind);
    }
    const int height = QJ_ClampToInt(QJ_ChartMapping::PlotHeight(clipTop, clipBottom));
    return QJ_Axes::SetAxe(type, height, yMin, yMax, submarksPerMark, verticalText, labelKind);
}

void QJ_Chart::DrawAxes(int axisColor, int labelColor, int gridStyle, int gridColor, int penWidth, int tickSize,
                        int axesMask, int textScaled)
{
    if (gdi == nullptr) {
        return;
    }
    // A built axis keeps its own length even if the clip changed since, so grid lines stay on its
    // ticks.
    const int xLength =
        bottomAxis != nullptr ? bottomAxis->length : QJ_ClampToInt(QJ_ChartMapping::PlotWidth(clipLeft, clipRight));
    const int yLength =
        leftAxis != nullptr ? leftAxis->length : QJ_ClampToInt(QJ_ChartMapping::PlotHeight(clipTop, clipBottom));

    if (gridStyle != QJ_GRID_NONE && bottomAxis != nullptr && leftAxis != nullptr) {
        gdi->SetPen16(gridColor, gridStyle, 1);
        // The first minor tick lies on the axis line itself and gets no grid line.
        const QJ_List *columns = bottomAxis->submarks;
        for (int k = 1; columns != nullptr && k < columns->itemCount; ++k) {
            const int x = QJ_SaturatingAdd(clipLeft, columns->intItems[k]);
            gdi->MoveTo(x, clipTop);
            gdi->LineTo(x, clipBottom);
        }
        const QJ_List *rows = leftAxis->submarks;
        for (int k = 1; rows != nullptr && k < rows->itemCount; ++k) {
            // Tick positions count upward from the origin: clipTop 20, yLength 100 and position 30
            // give row 90.
            const int y = QJ_ClampToInt(static_cast<std::int64_t>(clipTop) + yLength - rows->intItems[k]);
            gdi->MoveTo(clipLeft, y);
            gdi->LineTo(clipRight, y);
        }
    }

    // With clipTop 20 and clipBottom 119 the height is 100, so the origin lies on row 120, one
    // below the plot. Axes are drawn after the grid and so cover it.
    const loc origin(clipLeft, QJ_ClampToInt(static_cast<std::int64_t>(clipTop) + yLength));
    QJ_Axes::DrawAxes(origin, axesMask, axisColor, labelColor, penWidth, tickSize, xLength, yLength, textScaled);
}
