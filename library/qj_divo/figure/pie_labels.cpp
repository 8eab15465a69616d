// Pie labels: each side's labels stacked apart vertically around their places on the bisectors,
// then set beside the circle's outline at their new heights.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "qj_divo/figure/label_stack.h"
#include "qj_divo/figure/pie_geometry.h"
#include "qj_divo/figure/qj_pie_layout.h"

namespace {

// Labels start this far outside the circle: a part of the radius, at least a few pixels.
constexpr double kLabelDistance = 0.08;
constexpr double kLeastLabelDistancePx = 6;
// Pixels between labels stacked on a side; at least 1, so that rounding tops keeps them apart.
constexpr int kLabelGapPx = 2;
// A label further than this from its place has moved and gets a leader line.
constexpr double kMovedPx = 0.5;
// Leader lines go around the circle in steps of this angle (5 degrees).
constexpr double kLeaderArcStep = std::numbers::pi / 36;

QJ_PieLabels Failure(std::string error)
{
    QJ_PieLabels labels;
    labels.error = std::move(error);
    return labels;
}

struct Candidate {
    std::size_t slice = 0;
    double fraction = 0;
    double mid = 0;
    double desiredTop = 0;
    double desiredX = 0;  // the label's near edge at its place
    int width = 0;
    int height = 0;
};

// The labels of one side that fit: the widest are too wide for the output; of the rest, the
// largest slices' labels while the stack fits the output's height. In order down the side.
std::vector<Candidate> Fitting(std::vector<Candidate> side, const QJ_Rect &output)
{
    std::erase_if(side, [&](const Candidate &label) { return label.width > output.Width(); });
    std::vector<Candidate> byFraction = side;
    std::stable_sort(byFraction.begin(), byFraction.end(),
                     [](const Candidate &a, const Candidate &b) { return a.fraction > b.fraction; });
    double used = 0;
    std::vector<std::size_t> keptSlices;
    for (const Candidate &label : byFraction) {
        const double room = (keptSlices.empty() ? 0 : kLabelGapPx) + label.height;
        if (used + room <= output.Height()) {
            used += room;
            keptSlices.push_back(label.slice);
        }
    }
    std::sort(keptSlices.begin(), keptSlices.end());
    std::erase_if(side, [&](const Candidate &label) {
        return !std::binary_search(keptSlices.begin(), keptSlices.end(), label.slice);
    });
    return side;
}

// A leader line that keeps off the pie: out from the slice's edge on its bisector, around the circle
// halfway to the labels until level with the label (or to 12 or 6 o'clock for a label above or
// below the circle), and across to the label's near side.
std::vector<QJ_PiePoint> Leader(const QJ_PieCircle &circle, double labelRadius, double mid, bool right,
                                QJ_PiePoint label)
{
    const double around = 0.5 * (circle.radius + labelRadius);
    const double level = std::acos(std::clamp((circle.centreY - label.y) / around, -1.0, 1.0));
    const double target = right ? level : qj_figure::kPieTurn - level;
    std::vector<QJ_PiePoint> leader = {qj_figure::PiePointAt(circle, circle.radius, mid)};
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(target - mid) / kLeaderArcStep)));
    for (int i = 0; i <= steps; ++i) {
        leader.push_back(qj_figure::PiePointAt(circle, around, std::lerp(mid, target, static_cast<double>(i) / steps)));
    }
    leader.push_back(label);
    return leader;
}

}  // namespace

QJ_PieLabels QJ_PlacePieLabels(const QJ_PieSlices &pie, const QJ_PieCircle &circle,
                               std::span<const QJ_TextSize> labelSizes, const QJ_Rect &output)
{
    if (!pie.ok) return Failure(pie.error.empty() ? "no slices" : pie.error);
    if (labelSizes.size() != pie.slices.size()) return Failure("label labelSizes must be one per slice");
    for (std::size_t i = 0; i < labelSizes.size(); ++i) {
        if (labelSizes[i].width < 0 || labelSizes[i].height < 0) {
            return Failure("label size " + std::to_string(i) + " is negative");
        }
    }
    if (!qj_figure::ValidPieCircle(circle)) return Failure("the circle needs 0 <= inner radius < radius, finite");
    if (output.Empty()) return Failure("the output rectangle is empty");

    const double labelRadius = circle.radius + std::max(kLeastLabelDistancePx, kLabelDistance * circle.radius);
    std::vector<Candidate> sides[2];  // right, left
    for (std::size_t i = 0; i < pie.slices.size(); ++i) {
        Candidate label;
        label.slice = i;
        label.fraction = pie.slices[i].fraction;
        label.mid = pie.slices[i].MidAngle();
        label.width = labelSizes[i].width;
        label.height = labelSizes[i].height;
        const QJ_PiePoint place = qj_figure::PiePointAt(circle, labelRadius, label.mid);
        label.desiredTop = place.y - 0.5 * label.height;
        label.desiredX = place.x;
        sides[label.mid < std::numbers::pi ? 0 : 1].push_back(label);
    }

    QJ_PieLabels result;
    result.labels.resize(pie.slices.size());
    std::vector<std::size_t> placed[2];
    for (int side = 0; side < 2; ++side) {
        const bool right = side == 0;
        for (const Candidate &label : sides[side]) result.labels[label.slice].rightSide = right;
        // Down the side: clockwise on the right, anticlockwise on the left.
        std::stable_sort(sides[side].begin(), sides[side].end(), [right](const Candidate &a, const Candidate &b) {
            if (a.desiredTop != b.desiredTop) return a.desiredTop < b.desiredTop;
            return right ? a.mid < b.mid : a.mid > b.mid;
        });
        const std::vector<Candidate> column = Fitting(sides[side], output);
        std::vector<double> desired;
        std::vector<double> heights;
        for (const Candidate &label : column) {
            desired.push_back(label.desiredTop);
            heights.push_back(label.height);
        }
        const std::vector<double> tops =
            qj_figure::StackLabels(desired, heights, kLabelGapPx, output.top, output.bottom);
        for (std::size_t k = 0; k < column.size(); ++k) {
            const Candidate &label = column[k];
            const int top =
                std::clamp(static_cast<int>(std::lround(tops[k])), output.top, output.bottom - label.height);
            // Sideways from the stacked height before rounding: near 12 and 6 o'clock a fraction of
            // a pixel up or down moves a label along the circle by several.
            const double centreY = top + 0.5 * label.height;
            const double dy = tops[k] + 0.5 * label.height - circle.centreY;
            const double beside = std::sqrt(std::max(0.0, labelRadius * labelRadius - dy * dy));
            QJ_PieLabel &placedLabel = result.labels[label.slice];
            int nearX = 0;
            if (right) {
                const int left = std::clamp(static_cast<int>(std::lround(circle.centreX + beside)), output.left,
                                            output.right - label.width);
                placedLabel.box = {left, top, left + label.width, top + label.height};
                nearX = left;
            } else {
                const int rightEdge = std::clamp(static_cast<int>(std::lround(circle.centreX - beside)),
                                                 output.left + label.width, output.right);
                placedLabel.box = {rightEdge - label.width, top, rightEdge, top + label.height};
                nearX = rightEdge;
            }
            placedLabel.shown = true;
            if (std::fabs(tops[k] - label.desiredTop) > kMovedPx || std::fabs(nearX - label.desiredX) > kMovedPx) {
                placedLabel.leader =
                    Leader(circle, labelRadius, label.mid, right, {static_cast<double>(nearX), centreY});
            }
            placed[side].push_back(label.slice);
        }
    }

    // A label slid inwards may reach the other side's column: the smaller slice's label gives way.
    // Each column runs down without overlaps, so only the labels level with a box can meet it.
    const auto bottomOf = [&](std::size_t slice) { return result.labels[slice].box.bottom; };
    for (const std::size_t rightSlice : placed[0]) {
        QJ_PieLabel &rightLabel = result.labels[rightSlice];
        auto candidate = std::partition_point(placed[1].begin(), placed[1].end(), [&](std::size_t leftSlice) {
            return bottomOf(leftSlice) <= rightLabel.box.top;
        });
        for (; candidate != placed[1].end() && rightLabel.shown; ++candidate) {
            QJ_PieLabel &leftLabel = result.labels[*candidate];
            if (leftLabel.box.top >= rightLabel.box.bottom) break;
            if (!leftLabel.shown || !leftLabel.box.Overlaps(rightLabel.box)) continue;
            QJ_PieLabel &smaller =
                pie.slices[*candidate].fraction < pie.slices[rightSlice].fraction ? leftLabel : rightLabel;
            smaller.shown = false;
        }
    }
    for (QJ_PieLabel &label : result.labels) {
        if (label.shown) continue;
        label.box = {};
        label.leader.clear();
    }
    result.ok = true;
    return result;
}
