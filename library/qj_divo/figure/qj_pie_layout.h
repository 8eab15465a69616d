// Pie and donut geometry: slices from sizes, clockwise from 12 o'clock, with the small ones merged
// into one slice the caller names; each slice's outline; labels outside the circle on each slice's
// bisector that never overlap each other and stay inside the output, with leader lines where a
// label had to move.
//
// FIGURE_USE:
//   QJ_PieSlices pie = QJ_LayOutPie({sizes, names, 0.02, "Other"});
//   measure each pie.slices[i].name into labelSizes[i];
//   QJ_PieLabels labels = QJ_PlacePieLabels(pie, circle, labelSizes, plot);
//   fill QJ_PieSliceOutline(slice, circle) per slice; for each shown label, its text in box and,
//   when leader is not empty, a polyline through leader.
//
// Angles are radians clockwise from 12 o'clock: the point at angle a on the circle of radius r
// around (x, y) is (x + r sin a, y − r cos a) in device pixels (y grows downward).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_types.h"
#include "qj_divo/scales/qj_scale.h"

struct QJ_PieRequest {
    std::span<const double> sizes = {};       // zero sizes are slices of no angle
    std::span<const std::string> names = {};  // empty, or one per size
    // Slices below this fraction of the total (0 to 1) are merged into one slice, last, named
    // otherName; a single small slice stays as it is (merging it would only rename it).
    double mergeBelow = 0;
    std::string otherName = "Other";
};

struct QJ_PieSlice {
    double size = 0;
    double fraction = 0;  // of the total
    double startAngle = 0;
    double endAngle = 0;
    std::vector<std::size_t> sources = {};  // the indices of the sizes in this slice
    std::string name = {};
    double MidAngle() const { return 0.5 * (startAngle + endAngle); }
};

struct QJ_PieSlices {
    bool ok = false;
    std::string error = {};
    std::vector<QJ_PieSlice> slices = {};  // the first starts at 0, the last ends at 2π
};

// Errors: no sizes; a size negative or not finite (naming its index); all sizes 0; names neither
// empty nor one per size; mergeBelow outside 0 to 1.
QJ_PieSlices QJ_LayOutPie(const QJ_PieRequest &request);

struct QJ_PieCircle {
    double centreX = 0;
    double centreY = 0;
    double radius = 1;
    double innerRadius = 0;  // 0 for a pie, up to below radius for a donut
};

struct QJ_PiePoint {
    double x = 0;
    double y = 0;
};

// The outline of a slice, a closed polygon: for a pie the centre and then the arc from startAngle
// to endAngle; for a donut the outer arc forward and the inner arc back. Arcs are divided finely
// enough that no chord strays a quarter pixel from the circle (and at most 4096 chords). Empty for
// a circle that is not valid (radii not finite, radius not positive, inner radius not below it).
std::vector<QJ_PiePoint> QJ_PieSliceOutline(const QJ_PieSlice &slice, const QJ_PieCircle &circle);

struct QJ_PieLabel {
    bool shown = false;  // false where there was no room (see QJ_PlacePieLabels)
    bool rightSide = true;
    QJ_Rect box = {};
    // A polyline from the slice's edge around the circle (never across it) to the box's near side;
    // empty where the label did not move.
    std::vector<QJ_PiePoint> leader = {};
};

struct QJ_PieLabels {
    bool ok = false;
    std::string error = {};
    std::vector<QJ_PieLabel> labels = {};  // one per slice
};

// Places a label of the given size per slice. Each label starts centred in height on the slice's
// bisector a little outside the circle, on the right of the circle for bisectors from 12 to 6
// o'clock, on the left beyond: it reaches right from that point, or left. Labels of a side that
// overlap are moved apart vertically, as little as they can (least squares), keeping their order
// and 2 px between them, within the output's height; a moved label follows the circle's outline
// sideways and gets a leader line. Labels wider than the room beside the circle slide inwards to
// stay inside the output. Where a side's labels cannot all fit in the output's height, the labels
// of its smallest slices are not shown, and a label that would still overlap one of the other side
// is not shown either. Shown labels never overlap and lie inside output.
// Errors: slices not ok; label sizes not one per slice, or negative; the circle not valid; output empty.
QJ_PieLabels QJ_PlacePieLabels(const QJ_PieSlices &pie, const QJ_PieCircle &circle,
                               std::span<const QJ_TextSize> labelSizes, const QJ_Rect &output);
