// Setting the source, line settings, fill rule and font on a cairo context when they change.
#include "qj_divo/device/cairo_context_state.h"

#include "qj_divo/device/line_geometry.h"

void QJ_CairoContextState::ApplySource(cairo_t *context, unsigned long ink)
{
    if (sourceSet_ && color_ == ink) {
        return;
    }
    const double red = static_cast<double>(ink & 0xFF) / 255.0;
    const double green = static_cast<double>((ink >> 8) & 0xFF) / 255.0;
    const double blue = static_cast<double>((ink >> 16) & 0xFF) / 255.0;
    if (QJ_InkOpaque(ink)) {
        cairo_set_source_rgb(context, red, green, blue);
    } else {
        cairo_set_source_rgba(context, red, green, blue, static_cast<double>(QJ_InkAlpha(ink)) / 255.0);
    }
    color_ = ink;
    sourceSet_ = true;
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
