// A figure drawn aliased on a cairo image, without a legend, so that every colour in it is exact.
#pragma once

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure.h"

namespace figure_test {

struct Drawn {
    QJ_CairoOutput output;
    QJ_DrawResult result;
};

inline Drawn DrawAliased(QJ_Figure figure)
{
    figure.SetAntialias(false).SetLegend(QJ_LegendPlace::None);
    Drawn drawn{QJ_CairoOutput::Png(figure.Width(), figure.Height()), {}};
    drawn.result = figure.Draw(drawn.output.Device());
    return drawn;
}

}  // namespace figure_test
