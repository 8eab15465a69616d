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

// Pens 2 to 7 wide in every style: lines at many slopes, lines of no length, lines reaching far
// beyond the canvas; circles, ellipses and arcs in pens 1 to 7 wide; every marker type at one
// size per scene (MarkersOfSize). None has text.
void DrawWidePensScene(QJ_GDI &gdi);
void DrawCurvesScene(QJ_GDI &gdi);
template <int size>
void DrawMarkersOfSizeScene(QJ_GDI &gdi);

inline constexpr QtScene qtStrokeScenes[] = {
    {"wide_pens", DrawWidePensScene},           {"curves", DrawCurvesScene},
    {"markers_3", DrawMarkersOfSizeScene<3>},   {"markers_5", DrawMarkersOfSizeScene<5>},
    {"markers_8", DrawMarkersOfSizeScene<8>},   {"markers_13", DrawMarkersOfSizeScene<13>},
    {"markers_21", DrawMarkersOfSizeScene<21>},
};

inline constexpr QtScene qtScenes[] = {
    {"lines", DrawLinesScene},
    {"markers", DrawMarkersScene},
    {"bars", DrawBarsScene},
    {"four_axes", DrawFourAxesScene},
};
