// Drawing the placed texts and the arrows of annotations.
#include <algorithm>
#include <cmath>

#include "qj_divo/device/clip.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

QJ_Color ColorOf(const QJ_ThemeColors &colors, QJ_TextRole role)
{
    switch (role) {
        case QJ_TextRole::Subtitle:
        case QJ_TextRole::TickLabel:
        case QJ_TextRole::OffsetLabel:
            return colors.secondaryText;
        default:
            return colors.text;
    }
}

}  // namespace

void DrawTexts(const QJ_Figure &figure, const Plan &plan, Texts &texts)
{
    for (const PlacedText &text : plan.texts) {
        texts.Draw(text.box, text.font, text.color.value_or(ColorOf(figure.Theme().colors, text.box.role)));
    }
}

void DrawAnnotationArrows(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    SelectPen(gdi, figure.Theme().colors.axes, QJ_PEN_SOLID, 1);
    for (const ArrowPlan &arrow : plan.arrows) {
        const QJ_Rect box = arrow.text;
        double tx = arrow.point.x;
        double ty = arrow.point.y;
        // From the box's point nearest the data point to just short of it, with a head of two strokes.
        const double fx = std::clamp(tx, static_cast<double>(box.left), static_cast<double>(box.right - 1));
        const double fy = std::clamp(ty, static_cast<double>(box.top), static_cast<double>(box.bottom - 1));
        // A point outside the plot area (beyond a fixed view): the arrow points at it from the
        // plot's edge.
        const QJ_Rect plot = plan.layout.plot;
        const QJ_ClipBox inside{static_cast<double>(plot.left), static_cast<double>(plot.top),
                                static_cast<double>(plot.right - 1), static_cast<double>(plot.bottom - 1)};
        if (!inside.Contains({tx, ty})) {
            double from = 0;
            double to = 0;
            if (!QJ_ClipSegment(inside, {fx, fy}, {tx, ty}, from, to)) {
                continue;
            }
            tx = fx + to * (tx - fx);
            ty = fy + to * (ty - fy);
        }
        const double dx = tx - fx;
        const double dy = ty - fy;
        const double length = std::hypot(dx, dy);
        if (length < 6) {
            continue;
        }
        const double ux = dx / length;
        const double uy = dy / length;
        const double endX = tx - 2 * ux;
        const double endY = ty - 2 * uy;
        const auto pixel = [](double value) { return QJ_RoundToInt(value); };
        gdi.Line(pixel(fx), pixel(fy), pixel(endX), pixel(endY));
        constexpr double head = 6;
        for (const double turn : {0.45, -0.45}) {
            const double hx = -(ux * std::cos(turn) - uy * std::sin(turn));
            const double hy = -(ux * std::sin(turn) + uy * std::cos(turn));
            gdi.Line(pixel(endX), pixel(endY), pixel(endX + head * hx), pixel(endY + head * hy));
        }
    }
}

}  // namespace qj_figure
