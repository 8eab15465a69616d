#include "font_warm_up.h"

#include <cstring>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure_types.h"

namespace {

// Measures one text in the figure's default face on a one-pixel image: the fonts the device
// loads for it stay loaded for the process.
void LoadFigureFont()
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(1, 1, QJ_Antialias::Default);
    QJ_Font font;
    const QJ_FigureFont figureFont;
    std::strncpy(font.face, figureFont.face.c_str(), QJ_Font::faceCapacity - 1);
    font.height = figureFont.size;
    output.Device().SelectFont(font);
    output.Device().TextWidth("0", 1);
}

}  // namespace

QJ_FontWarmUp::QJ_FontWarmUp() : thread_(LoadFigureFont) {}

QJ_FontWarmUp::~QJ_FontWarmUp()
{
    thread_.join();
}
