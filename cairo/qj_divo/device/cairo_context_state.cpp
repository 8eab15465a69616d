// Setting the source, line settings, fill rule and font on a cairo context when they change, and
// the dash patterns of the pen styles.
#include "qj_divo/device/cairo_context_state.h"

#include "qj_divo/device/dash_pattern.h"

namespace {

// Length given to cairo for a dash that is only its round ends.
constexpr double dotLength = 1.0 / 64;

}  // namespace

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
    const QJ_DashTable &painted = QJ_PaintedDashes(pen.style);
    double dashes[6];
    for (int i = 0; i < painted.count; ++i) {
        // Round ends add half a width to both ends of every dash.
        const bool on = i % 2 == 0;
        const double round = pen.width == 1 ? 0 : (on ? -1 : 1);
        dashes[i] = (painted.lengths[i] + round) * width;
    }
    for (int i = 0; i < painted.count; i += 2) {
        // cairo drops dashes of no length between longer ones; a dot is a very short dash,
        // taken from the gap after it so that the period stays the same.
        if (dashes[i] == 0) {
            dashes[i] = dotLength;
            dashes[i + 1] -= dotLength;
        }
    }
    cairo_set_dash(context, painted.count > 0 ? dashes : nullptr, painted.count, dashOffset);
    lineSettingsSet_ = dashOffset == 0;
    width_ = pen.width;
    style_ = pen.style;
}

double QJ_DashPeriod(const QJ_Pen &pen)
{
    const QJ_DashTable &painted = QJ_PaintedDashes(pen.style);
    double period = 0;
    for (int i = 0; i < painted.count; ++i) {
        period += painted.lengths[i];
    }
    return period * pen.width;
}
