// The toolkit-free view logic's header, where GTK applications have always found it.
#pragma once

#include "qj_divo/view/qj_figure_scene.h"
