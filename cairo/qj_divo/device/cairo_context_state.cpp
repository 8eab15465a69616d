// Setting the source, line settings, fill rule and font on a cairo context when they change.
#include "qj_divo/device/cairo_context_state.h"

#include "qj_divo/device/line_geometry.h"

void QJ_CairoContextState::ApplySource(cairo_t *context, unsigned long color)
{
    if (color_ != color) {
        cairo_set_source_rgb(context, static_cast<double>(color & 0xFF) / 255.0,
                             static_cast<double>((color >> 8) & 0xFF) / 255.0,
                             static_cast<double>((color >> 16) & 0xFF) / 255.0);
        color_ = color;
    }
}

void QJ_CairoContextState::ApplyFillRule(cairo_t *context, cairo_fill_rule_t rule)
{
    if (!fillRuleSet_ || fillRule_ != rule) {
        cairo_set_fill_rule(context, rule);
        fillRule_ = rule;
        fillRuleSet_ = true;
    }
}

void QJ_CairoContextState::ApplyFont(cairo_t *context, cairo_scaled_font_t *font)
{
    if (!fontSet_) {
        cairo_set_scaled_font(context, font);
        fontSet_ = true;
    }
}

void QJ_CairoContextState::ApplyLineSettings(cairo_t *context, const QJ_Pen &pen, double dashOffset)
{
    if (lineSettingsSet_ && dashOffset == 0 && width_ == pen.width && style_ == pen.style) {
        return;
    }
    const double width = pen.width;
    cairo_set_line_width(context, width);
    // Width 1 uses butt ends placed half a pixel beyond the end centres (see AddSegment), which
    // paints whole end pixels; wider pens have GDI's round ends and joins.
    cairo_set_line_cap(context, pen.width == 1 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, pen.width == 1 ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    // Round ends lengthen every dash, so the pattern is shortened to match (QJ_StrokedDashes).
    double dashes[6];
    const int count = QJ_StrokedDashes(pen, dashes);
    cairo_set_dash(context, count > 0 ? dashes : nullptr, count, dashOffset);
    lineSettingsSet_ = dashOffset == 0;
    width_ = pen.width;
    style_ = pen.style;
}
