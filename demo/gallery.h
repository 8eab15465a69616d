// The gallery of example charts: what each picture shows and the function that draws it.
#pragma once

#include <vector>

#include "qj_divo/drawing/qj_gdi.h"

// One picture of the gallery, drawn on a white canvas of width x height pixels.
struct GalleryChart {
    const char *name;  // file name without extension
    const char *title;
    const char *caption;  // one sentence for the index page
    int width;
    int height;
    void (*draw)(QJ_GDI &gdi, int width, int height);
};

// Every picture, in the order of the index page.
const std::vector<GalleryChart> &GalleryCharts();

void DrawLineChart(QJ_GDI &gdi, int width, int height);
void DrawMarkerCatalogue(QJ_GDI &gdi, int width, int height);
void DrawClusteredBars(QJ_GDI &gdi, int width, int height);
void DrawStackedBars(QJ_GDI &gdi, int width, int height);
void DrawCalendarAxes(QJ_GDI &gdi, int width, int height);
void DrawFourAxes(QJ_GDI &gdi, int width, int height);
void DrawPointColors(QJ_GDI &gdi, int width, int height);
void DrawMillionPoints(QJ_GDI &gdi, int width, int height);
