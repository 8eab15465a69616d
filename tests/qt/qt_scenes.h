// Charts drawn the same way on every device the Qt tests compare: each draws on a white canvas
// of sceneWidth x sceneHeight pixels through the chart library.
#pragma once

#include "qj_divo/drawing/qj_gdi.h"

inline constexpr int sceneWidth = 480;
inline constexpr int sceneHeight = 360;

struct QtScene {
    const char *name;
    void (*draw)(QJ_GDI &gdi);
};

// Lines of width 1 and 2 with a dotted grid; every marker type; flat and 3-D bars, clustered and
// stacked; four axes with vertical labels.
void DrawLinesScene(QJ_GDI &gdi);
void DrawMarkersScene(QJ_GDI &gdi);
void DrawBarsScene(QJ_GDI &gdi);
void DrawFourAxesScene(QJ_GDI &gdi);

inline constexpr QtScene qtScenes[] = {
    {"lines", DrawLinesScene},
    {"markers", DrawMarkersScene},
    {"bars", DrawBarsScene},
    {"four_axes", DrawFourAxesScene},
};
