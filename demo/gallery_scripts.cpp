// Texts in four scripts: Latin, Greek, CJK and Arabic in the title, the categories, the axis
// titles and the legend.
#include "gallery.h"

QJ_Figure Scripts(int width, int height)
{
    QJ_Figure figure(width, height);
    figure.SetTitle("Rainfall · Βροχόπτωση · 降雨量 · هطول الأمطار", "Latin, Greek, CJK and Arabic")
        .SetCategories({"Lisboa", "Αθήνα", "東京", "القاهرة"})
        .SetAxisTitle(QJ_AxisSide::Bottom, "city · πόλη · 都市 · مدينة")
        .SetAxisTitle(QJ_AxisSide::Left, "mm · χιλιοστά · 毫米 · ملم")
        .AddSeries("winter · χειμώνας", {98, 57, 52, 5}, QJ_SeriesKind::Bars, {.color = QJ_BLUE})
        .AddSeries("summer · 夏", {6, 8, 154, 0.5}, QJ_SeriesKind::Bars, {.color = QJ_ORANGE})
        .AddSeries("year · سنة", {60, 33, 128, 2}, QJ_SeriesKind::LinePoints, {.color = QJ_TEAL, .markerSize = 8});
    return figure;
}
