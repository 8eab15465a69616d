// Measuring and drawing the figure's texts through the drawing object, in the theme's fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/figure/qj_figure_layout.h"
#include "qj_divo/figure/qj_figure_types.h"
#include "qj_divo/figure/qj_theme.h"
#include "qj_divo/scales/qj_scale.h"

namespace qj_figure {

// The text styles of a figure; the size of each is the theme's size of its role.
enum class TextFont { Tick, Title, Subtitle, AxisTitle, Legend, Annotation };

// The lines of a text, split at "\n".
std::vector<std::string> SplitLines(std::string_view text);

// Texts measured and drawn on one drawing object. Every size comes from the device, so the layout
// holds for whatever font the device resolves.
class Texts {
public:
    // Sizes are held within QJ_ThemeFonts::minSize to maxSize.
    Texts(QJ_GDI &gdi, const QJ_ThemeFonts &fonts);

    int FontHeight(TextFont font) const;
    // The size of one line as the device draws it, horizontally.
    QJ_TextSize Measure(std::string_view text, TextFont font);
    // The text, or its longest start that fits in maxWidth followed by "…"; empty when not even
    // "…" fits.
    std::string Fit(std::string_view text, TextFont font, int maxWidth);
    // Draws text so that its cell fills box from the top left corner (vertical text reading bottom
    // to top, its start at the bottom of the box), in the colour at its alpha.
    void Draw(const QJ_TextBox &box, TextFont font, QJ_Color color);

private:
    void Select(TextFont font, bool vertical);

    QJ_GDI &gdi_;
    QJ_ThemeFonts fonts_;
    int selected_ = -1;
};

}  // namespace qj_figure
