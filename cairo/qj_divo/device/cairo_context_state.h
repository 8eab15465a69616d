// What the cairo device has told its context, so that a setting reaches cairo only when it changes.
#pragma once

#include <cairo.h>

#include "qj_divo/device/device_context.h"

// The source colour, line settings (width, caps, joins, dashes), fill rule and font last set on
// the context. Each Apply sets its part only when it differs from what was set; Reset forgets
// everything, for when the context may have been changed by someone else.
class QJ_CairoContextState {
public:
    // Forgets every setting: the next Apply of each sets it again.
    void Reset() { *this = QJ_CairoContextState{}; }

    // The source: an ink (QJ_Ink: a COLORREF with its transparency in the top byte; an opaque ink
    // is the COLORREF itself and sets an opaque source).
    void ApplySource(cairo_t *context, unsigned long ink);
    // The source was set to something other than a colour (a hatch tile).
    void ForgetSource() { sourceSet_ = false; }
    // The line settings of pen: a width of 1 has butt ends and mitre joins, wider pens round ones;
    // the dash pattern of the pen style starts at dashOffset pixels into its period. A setting with
    // an offset is not remembered, so the next line without one sets the pattern again.
    void ApplyLineSettings(cairo_t *context, const QJ_Pen &pen, double dashOffset);
    void ApplyFillRule(cairo_t *context, cairo_fill_rule_t rule);
    // The scaled font; ForgetFont when the font to show changes.
    void ApplyFont(cairo_t *context, cairo_scaled_font_t *font);
    void ForgetFont() { fontSet_ = false; }

private:
    // Every 32-bit ink is a colour, so whether one is set is told apart.
    bool sourceSet_ = false;
    unsigned long color_ = 0;
    bool lineSettingsSet_ = false;
    int width_ = 0;
    int style_ = 0;
    bool fillRuleSet_ = false;
    cairo_fill_rule_t fillRule_ = CAIRO_FILL_RULE_WINDING;
    bool fontSet_ = false;
};
