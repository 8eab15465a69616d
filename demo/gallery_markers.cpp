// Every marker type as a scatter: one row per type, each row a chart of its own over the same x range,
// so bar types rise from the bottom of their row.
#include <string>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

namespace {

constexpr const char *markerNames[] = {
    "square",     "hexagon", "triangle",      "star",        "six-pointed star", "plus",
    "cross",      "diamond", "open triangle", "open square", "open hexagon",     "arrow up",
    "arrow down", "bar",     "3-D bar",       "stacked bar", "stacked 3-D bar",  "pixel",
};
constexpr int markerCount = 18;
constexpr int rowColors[] = {BLUE, RED, GREEN, ORANGE, PURPLE, TEAL, MAGENTA, NAVY, GOLD};
constexpr int pointsPerRow = 10;
constexpr int pixelPoints = 600;

}  // namespace

void DrawMarkerCatalogue(QJ_GDI &gdi, int width, int height)
{
    const int left = 170, right = width - 30, top = 56, bottom = height - 60;
    const int rowHeight = (bottom - top + 1) / markerCount;

    // The frame chart over the whole area carries the bottom axis; its x range is the rows' range.
    QJ_Chart frame(&gdi);
    frame.SetDivoClip(left, top, right, top + markerCount * rowHeight - 1);
    frame.SetDivoScale(0, 0, pointsPerRow + 1, 1);
    frame.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);

    DemoRandom random(18);
    double x[pixelPoints], y[pixelPoints];
    gdi.SetPen16(SILVER, 0, 1);
    gdi.Line(left, top - 1, right, top - 1);
    for (int type = 1; type <= markerCount; ++type) {
        const int rowTop = top + (type - 1) * rowHeight;
        gdi.SetPen16(SILVER, 0, 1);
        gdi.Line(left, rowTop + rowHeight - 1, right, rowTop + rowHeight - 1);

        QJ_Chart row(&gdi);
        row.SetDivoClip(left, rowTop, right, rowTop + rowHeight - 2);
        const int color = rowColors[(type - 1) % std::size(rowColors)];
        const auto colors = IntList({color});
        const auto types = IntList({type});
        row.SetColors(colors.get(), types.get(), CONNECTOR_NONE, 14, nullptr, nullptr);
        row.SetDivoScale(frame.xMin, 0, frame.xMax, 1);
        // Single pixels show only in a crowd: the pixel row gets many points.
        const int count = type == MARKER_PIXEL ? pixelPoints : pointsPerRow;
        for (int i = 0; i < count; ++i) {
            x[i] = type == MARKER_PIXEL ? 0.6 + (pointsPerRow - 0.2) * random.Uniform() : i + 1;
            y[i] = type == MARKER_PIXEL ? 0.15 + 0.7 * random.Uniform() : 0.35 + 0.3 * random.Uniform();
        }
        int offsets[2 * pointsPerRow] = {};
        row.PlotData(0, x, y, count, type == MARKER_PIXEL ? nullptr : offsets);

        DrawText(gdi, left - 12, rowTop + rowHeight / 2, std::to_string(type) + "  " + markerNames[type - 1], 2, 4);
    }
    frame.DrawAxes(BLACK, BLACK, -1, SILVER, 1, 5, AXIS_BOTTOM, 0);
    DrawTitle(gdi, width, "Every marker type");
}
