// Drawing a grid: the background, each panel's figure in its box, then the grid's legend and title.
#include "qj_divo/figure/figure_grid_plan.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_panel_device.h"

namespace {

QJ_FigureGridLayout EmptyLayout(const QJ_FigureGrid &grid)
{
    QJ_FigureGridLayout layout;
    layout.width = grid.Width();
    layout.height = grid.Height();
    return layout;
}

// The grid legend drawn as a figure draws its own: frame and swatches through the legend figure.
void DrawGridLegend(const qj_figure::GridPlan &grid, QJ_GDI &gdi, const qj_figure::Metrics &metrics)
{
    if (grid.legend.empty()) {
        return;
    }
    qj_figure::Plan plan;
    plan.layout.width = grid.layout.width;
    plan.layout.height = grid.layout.height;
    plan.layout.legend = grid.layout.legend;
    plan.legend = grid.legend;
    plan.markerSize = metrics.markerSize;
    plan.layouts = std::make_shared<const qj_figure::SeriesLayouts>(qj_figure::LaySeries(grid.legendFigure));
    qj_figure::DrawLegend(grid.legendFigure, plan, gdi);
}

}  // namespace

QJ_GridDrawResult QJ_FigureGrid::Draw(QJ_DeviceContext &device) const
{
    QJ_GridDrawResult result;
    if (const auto problem = Check()) {
        result.error = *problem;
        result.layout = EmptyLayout(*this);
        return result;
    }
    QJ_GDI gdi(&device);
    qj_figure::Texts texts(gdi, theme_.fonts);
    qj_figure::GridPlanResult planned = qj_figure::MakeGridPlan(*this, device, texts);
    if (!planned.plan) {
        result.error = planned.error;
        result.layout = EmptyLayout(*this);
        return result;
    }
    const qj_figure::GridPlan &plan = *planned.plan;
    qj_figure::SelectPen(gdi, theme_.colors.background, QJ_PEN_NULL, 1);
    qj_figure::SelectBrush(gdi, theme_.colors.background, QJ_BRUSH_SOLID);
    loc corners[4] = {{0, 0}, {width_, 0}, {width_, height_}, {0, height_}};
    gdi.FillPoly(4, corners);
    for (std::size_t p = 0; p < plan.figures.size(); ++p) {
        const QJ_Rect &box = plan.layout.panels[p].box;
        qj_figure::PanelDevice panel(device, box.left, box.top);
        const QJ_DrawResult drawn = plan.figures[p].Draw(panel);
        if (!drawn.ok) {
            result.error = "panel " + std::to_string(p + 1) + ": " + drawn.error;
            result.layout = plan.layout;
            return result;
        }
    }
    // The panels changed the device's selections behind the first drawing object's back: the
    // legend and the titles draw through fresh ones, which select all they use.
    QJ_GDI over(&device);
    qj_figure::Texts overTexts(over, theme_.fonts);
    const qj_figure::Metrics metrics(overTexts.FontHeight(qj_figure::TextFont::Tick), theme_.markerSize);
    DrawGridLegend(plan, over, metrics);
    for (const qj_figure::PlacedText &text : plan.texts) {
        overTexts.Draw(text.box, text.font, theme_.colors.text);
    }
    device.Flush();
    result.ok = true;
    result.layout = plan.layout;
    return result;
}

QJ_FigureGridLayout QJ_FigureGrid::Layout(QJ_DeviceContext &measuringDevice) const
{
    if (Check()) {
        return EmptyLayout(*this);
    }
    QJ_GDI gdi(&measuringDevice);
    qj_figure::Texts texts(gdi, theme_.fonts);
    qj_figure::GridPlanResult planned = qj_figure::MakeGridPlan(*this, measuringDevice, texts);
    return planned.plan ? std::move(planned.plan->layout) : EmptyLayout(*this);
}
