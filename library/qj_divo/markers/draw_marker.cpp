// Drawing one data point: the pen and brush from the point's colours, then the figure of its
// series' marker type, a flat bar or a 3-D bar.
#include <array>
#include <cstddef>

#include "qj_divo/markers/marker_frame.h"
#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/markers/style_lists.h"

namespace {

using qj_markers::MarkerFrame;

// The marker pen is 1 wide in series and in per-point colours; the brush is always solid.
constexpr qj_markers::ColorUse kMarkerColorUse{1, 1, false};

// The bar record as the chart fills it: direction, side-face flag, top-face flag, base row.
struct BarRecord {
    explicit BarRecord(const rect &bar)
        : rises(bar.left == 1), sideFace(bar.top == 1 ? 1 : 0), topFace(bar.right == 1 ? 1 : 0), baseRow(bar.bottom)
    {
    }

    bool rises;
    int sideFace;
    int topFace;
    int baseRow;
};

// A polygon filled with the brush; the fill flag is restored afterwards.
template <std::size_t N>
void Filled(QJ_GDI &gdi, std::array<loc, N> points)
{
    gdi.FillPoly(static_cast<int>(N), points.data());
}

// A polyline with the fill flag as it is.
template <std::size_t N>
void Outlined(QJ_GDI &gdi, std::array<loc, N> points)
{
    gdi.DrawPoly(static_cast<int>(N), points.data(), 0);
}

void Arrow(QJ_GDI &gdi, const qj_markers::ArrowLines &arrow)
{
    gdi.MoveTo(arrow.base.x, arrow.base.y);
    gdi.LineTo(arrow.tip.x, arrow.tip.y);
    gdi.MoveTo(arrow.tip.x, arrow.tip.y);
    gdi.LineTo(arrow.leftBarb.x, arrow.leftBarb.y);
    gdi.MoveTo(arrow.tip.x, arrow.tip.y);
    gdi.LineTo(arrow.rightBarb.x, arrow.rightBarb.y);
}

}  // namespace

void QJ_StandardMarker::DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors)
{
    if (gdi == nullptr) {
        return;
    }
    const int series = qj_markers::SelectColors(*gdi, markerColors, index, pointColors, kMarkerColorUse);
    const int type = qj_markers::TypeOf(markerTypes, series);
    // Codes outside the figures draw nothing; the sizes are worked out only for a figure.
    if (type < MARKER_SQUARE || type > MARKER_PIXEL) {
        return;
    }
    const MarkerFrame frame(where, markerSize);
    const BarRecord record(bar);
    switch (type) {
        case MARKER_SQUARE:
            Filled(*gdi, frame.Square());
            break;
        case MARKER_HEXAGON:
            Filled(*gdi, frame.Hexagon());
            break;
        case MARKER_TRIANGLE:
            Filled(*gdi, frame.Triangle());
            break;
        case MARKER_STAR:
            Filled(*gdi, frame.Star());
            break;
        case MARKER_STAR6:
            Filled(*gdi, frame.Star6());
            break;
        case MARKER_PLUS:
            Filled(*gdi, frame.PlusUpright());
            Filled(*gdi, frame.PlusCrossbar());
            break;
        case MARKER_CROSS:
            Filled(*gdi, frame.Cross());
            break;
        case MARKER_DIAMOND:
            Filled(*gdi, frame.Diamond());
            break;
        case MARKER_OPEN_TRIANGLE:
            Outlined(*gdi, frame.Triangle());
            break;
        case MARKER_OPEN_SQUARE: {
            const std::array<loc, 4> corners = frame.Square();
            gdi->Rectangle(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
            break;
        }
        case MARKER_OPEN_HEXAGON:
            Outlined(*gdi, frame.Hexagon());
            break;
        case MARKER_ARROW_UP:
            Arrow(*gdi, frame.ArrowUp());
            break;
        case MARKER_ARROW_DOWN:
            Arrow(*gdi, frame.ArrowDown());
            break;
        case MARKER_BAR:
        case MARKER_STACKED_BAR:
            Filled(*gdi, frame.FlatBar(record.baseRow));
            break;
        case MARKER_BAR3D:
        case MARKER_STACKED_BAR3D: {
            const qj_markers::BarBox box =
                record.rises ? frame.RisingBar(record.baseRow) : frame.HangingBar(record.baseRow);
            Bar3d(box.left, box.top, box.right, box.bottom, box.depth, record.topFace,
                  record.rises ? 1 : record.sideFace);
            break;
        }
        case MARKER_PIXEL:
            gdi->SetPixel(where.x, where.y);
            break;
    }
}

void QJ_StandardMarker::DrawMarker(loc where, int index, QJ_List *pointColors)
{
    rect noBar;
    DrawMarker(where, index, noBar, pointColors);
}
