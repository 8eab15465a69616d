// Drawing a figure: check, lay out, then draw each part in order through one drawing object.
#include "qj_divo/figure/figure_color_bar.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_references.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

// Only the requested size is filled into the layout, so a caller still learns which size was
// refused. The ok flag keeps its default, as Draw sets it only at its end.
QJ_DrawResult Refused(std::string error, int width, int height)
{
    QJ_DrawResult result;
    result.error = std::move(error);
    result.layout.width = width;
    result.layout.height = height;
    return result;
}

}  // namespace

QJ_DrawResult QJ_Figure::Draw(QJ_DeviceContext &device) const
{
    return Draw(device, width_, height_);
}

QJ_DrawResult QJ_Figure::Draw(QJ_DeviceContext &device, int width, int height) const
{
    // Checked before the drawing object exists, so a refused figure leaves the device untouched.
    if (const auto problem = Check(width, height)) {
        return Refused(*problem, width, height);
    }
    QJ_GDI gdi(&device);
    // The same Texts measures for the plan and draws at the end, so each text appears in the font
    // its box was sized for.
    qj_figure::Texts texts(gdi, theme_.fonts);
    qj_figure::PlanResult planned = qj_figure::MakePlan(*this, texts, width, height);
    if (!planned.plan) {
        return Refused(planned.error, width, height);
    }
    // A reference into planned, which therefore has to live until the drawing is done.
    const qj_figure::Plan &plan = *planned.plan;
    const qj_figure::Metrics metrics(texts.FontHeight(qj_figure::TextFont::Tick), theme_.markerSize);
    // Later parts paint over earlier ones: reference spans lie under the series, reference lines
    // above them, and the texts come last so that nothing covers them.
    qj_figure::DrawBackground(*this, plan, gdi);
    qj_figure::DrawGridAndZero(*this, plan, gdi);
    qj_figure::DrawReferenceSpans(*this, plan, gdi);
    qj_figure::DrawSeries(*this, plan, gdi);
    qj_figure::DrawReferenceLines(*this, plan, gdi);
    qj_figure::DrawAxes(*this, plan, gdi, metrics);
    qj_figure::DrawAnnotationArrows(*this, plan, gdi);
    qj_figure::DrawLegend(*this, plan, gdi);
    qj_figure::DrawColorBar(*this, plan, gdi, metrics);
    qj_figure::DrawTexts(*this, plan, texts);
    device.Flush();
    QJ_DrawResult result;
    result.ok = true;
    result.layout = plan.layout;
    return result;
}

QJ_FigureLayout QJ_Figure::Layout(QJ_DeviceContext &measuringDevice) const
{
    return Layout(measuringDevice, width_, height_);
}

QJ_FigureLayout QJ_Figure::Layout(QJ_DeviceContext &measuringDevice, int width, int height) const
{
    QJ_FigureLayout empty;
    empty.width = width;
    empty.height = height;
    // Unlike Draw, this gives no reason: a failed check and a failed plan both answer a layout
    // holding only the size.
    if (Check(width, height)) {
        return empty;
    }
    QJ_GDI gdi(&measuringDevice);
    qj_figure::Texts texts(gdi, theme_.fonts);
    qj_figure::PlanResult planned = qj_figure::MakePlan(*this, texts, width, height);
    return planned.plan ? planned.plan->layout : empty;
}
