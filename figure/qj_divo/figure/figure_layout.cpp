// The automatic layout: one attempt lays the title block, the margins, the axis titles and the
// legend out for the parts it includes; the figure's layout takes the first stage of the drop order
// whose attempt fits, its legend along the told place's route, and places the annotations last.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_annotations.h"
#include "qj_divo/figure/figure_axis_requests.h"
#include "qj_divo/figure/figure_color_bar.h"
#include "qj_divo/figure/figure_drop_order.h"
#include "qj_divo/figure/figure_legend_places.h"
#include "qj_divo/figure/figure_margins.h"
#include "qj_divo/figure/figure_references.h"
#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/figure_title_block.h"
#include "qj_divo/figure/figure_value_labels.h"

namespace qj_figure {

namespace {

int Round(double value)
{
    // Halves go away from zero: 3.5 becomes 4.
    return static_cast<int>(std::lround(value));
}

// Works from the outside in: the titles, legend and colour bar claim their room, the margins are
// solved around it, and only then are the parts placed against the resulting plot area. An attempt
// that is too tight is still returned, with fits false; an error comes back only when the margins
// cannot be solved.
AttemptResult LayOnce(const QJ_Figure &figure, const std::array<AxisRequest, 4> &requests,
                      const std::shared_ptr<const SeriesLayouts> &layouts, Texts &texts, const Metrics &metrics,
                      const Parts &parts)
{
    Attempt attempt;
    Plan &plan = attempt.plan;
    plan.layouts = layouts;
    const int width = parts.width;
    const int height = parts.height;
    plan.layout.width = width;
    plan.layout.height = height;
    plan.markerSize = metrics.markerSize;
    plan.hasAxes = FigureHasAxes(figure);

    MarginRoom room;
    // Besides returning the room it needs at the top, this call is handed plan.texts to put the
    // title texts in, so the axis texts inserted later join them.
    room.outer[SideIndex(QJ_AxisSide::Top)] = PlaceTitleBlock(figure, parts, texts, metrics, plan.texts);
    room.axisTitle = AxisTitleRoom(figure, parts, texts, metrics);
    room.minimum = figure.MinimumMargins();
    for (const QJ_AxisSide side : kSides) {
        room.labelled[SideIndex(side)] = figure.TickLabelsShown(side);
    }
    if (parts.legend != QJ_LegendPlace::None) {
        // The legend is measured before the margins are solved because LegendRoom turns its size
        // into room outside the plot.
        attempt.legend = MeasureLegendFor(figure, parts.legend, width, texts, metrics);
    }
    const std::array<int, 4> legendRoom = LegendRoom(parts.legend, attempt.legend, metrics);
    const std::array<int, 4> barRoom = ColorBarRoom(figure, parts, texts, metrics);
    for (int s = 0; s < 4; ++s) {
        // Added rather than assigned, because the top side already holds the title block's room.
        room.outer[s] += legendRoom[s] + barRoom[s];
    }

    MarginsResult solved = SolveMargins(width, height, room, requests, texts, metrics, parts.tickLabels);
    if (!solved.margins) {
        return {std::nullopt, solved.error};
    }
    Margins &margins = *solved.margins;
    plan.axes = margins.axes;
    plan.layout.plot = margins.plot;
    const QJ_Rect plot = margins.plot;
    const std::vector<PlacedText> &axisTexts = margins.axisTexts.texts;
    plan.texts.insert(plan.texts.end(), axisTexts.begin(), axisTexts.end());
    // The plot area must be at least two tick label lines wide and high: with a font height of 14,
    // anything under 28 pixels either way does not fit.
    const int minimum = 2 * texts.FontHeight(TextFont::Tick);
    // Labels that still reach beyond the output once the margins stop growing (an offset label
    // wider than the output beside its axis) do not fit either.
    const QJ_Rect output{0, 0, width, height};
    const bool labelsInside = std::all_of(axisTexts.begin(), axisTexts.end(),
                                          [&](const PlacedText &text) { return output.Contains(text.box.box); });
    attempt.fits = plot.Width() >= minimum && plot.Height() >= minimum && labelsInside;

    // Axis titles need both the final plot area and margins.reach, so they can only be placed once
    // the margins are solved.
    PlaceAxisTitles(figure, room.axisTitle, plot, margins.reach, texts, metrics, plan.texts);
    PlaceLegendBox(attempt, parts.legend, metrics);
    PlaceColorBar(figure, parts, legendRoom, texts, metrics, attempt);
    return {std::move(attempt), {}};
}

// The legend place the figure asks for: None unless some series has a name.
QJ_LegendPlace ToldLegend(const QJ_Figure &figure)
{
    // A figure without any named series gets no legend, whatever place it asks for. Auto is turned
    // into Best here, so the code that follows never meets Auto.
    const bool named = std::any_of(figure.Series().begin(), figure.Series().end(),
                                   [](const QJ_Series &series) { return HasLegendEntry(series); });
    const QJ_LegendPlace told = figure.Legend();
    if (!named) {
        return QJ_LegendPlace::None;
    }
    return told == QJ_LegendPlace::Auto ? QJ_LegendPlace::Best : told;
}

// What the stage has left out, of the parts the figure has.
QJ_DroppedParts DroppedAt(const QJ_Figure &figure, std::size_t stage, bool legend)
{
    // A part counts as dropped only if the figure has it, so a missing subtitle is not reported;
    // tick labels are reported by stage alone. The braces below fill QJ_DroppedParts by position
    // and must keep the order of its fields.
    bool axisTitles = false;
    for (const QJ_AxisSide side : kSides) {
        axisTitles = axisTitles || !figure.AxisTitle(side).empty();
    }
    return {Leaves(stage, DroppablePart::Legend) && legend,
            Leaves(stage, DroppablePart::Subtitle) && !figure.Subtitle().empty(),
            Leaves(stage, DroppablePart::AxisTitles) && axisTitles,
            Leaves(stage, DroppablePart::Title) && !figure.Title().empty(), Leaves(stage, DroppablePart::TickLabels)};
}

}  // namespace

// Distances scale with the tick font height, with floors that keep them usable for tiny fonts. A
// height of 14 gives pad 8, tick 6, labelGap 4, titleGap 7, legendPad 6 and swatch 31. A positive
// theme marker size is used up to the theme's maximum; otherwise the marker follows the font, here
// 8.
Metrics::Metrics(int fontSize, int themeMarkerSize)
    : pad(std::max(4, Round(0.6 * fontSize))),
      tick(std::max(3, Round(0.4 * fontSize))),
      labelGap(std::max(2, Round(0.25 * fontSize))),
      titleGap(std::max(3, Round(0.5 * fontSize))),
      legendPad(std::max(3, Round(0.45 * fontSize))),
      swatch(std::max(12, Round(2.2 * fontSize))),
      markerSize(themeMarkerSize > 0 ? std::min(themeMarkerSize, QJ_Theme::maxMarkerSize)
                                     : std::max(5, Round(0.6 * fontSize)))
{
}

PlanResult MakePlan(const QJ_Figure &figure, Texts &texts, int width, int height)
{
    const Metrics metrics(texts.FontHeight(TextFont::Tick), figure.Theme().markerSize);
    // The series are laid once and shared by pointer: every attempt's plan refers to the same
    // constant layouts, so trying another stage or legend place does not repeat that work.
    const auto layouts = std::make_shared<const SeriesLayouts>(LaySeries(figure));
    if (!layouts->error.empty()) {
        return {std::nullopt, layouts->error};
    }
    const std::array<AxisRequest, 4> requests = AxisRequests(figure, *layouts);
    const QJ_LegendPlace told = ToldLegend(figure);

    std::optional<Attempt> last;
    QJ_DroppedParts dropped;
    // Stages run in drop order and stop at the first that fits. If none does, the last stage's
    // attempt is used as it is, so a figure that is too small still gets a plan. The code after
    // the loop relies on kDropOrder having at least one stage.
    for (std::size_t stage = 0; stage < kDropOrder.size(); ++stage) {
        Parts parts;
        parts.width = width;
        parts.height = height;
        parts.subtitle = !Leaves(stage, DroppablePart::Subtitle);
        parts.axisTitles = !Leaves(stage, DroppablePart::AxisTitles);
        parts.title = !Leaves(stage, DroppablePart::Title);
        parts.tickLabels = !Leaves(stage, DroppablePart::TickLabels);
        dropped = DroppedAt(figure, stage, told != QJ_LegendPlace::None);
        // Works on a copy of parts, so each legend place tried starts from the same stage
        // settings.
        const auto lay = [&](QJ_LegendPlace place) -> AttemptResult {
            Parts tried = parts;
            tried.legend = place;
            return LayOnce(figure, requests, layouts, texts, metrics, tried);
        };
        AttemptResult result;
        if (told != QJ_LegendPlace::None && !Leaves(stage, DroppablePart::Legend)) {
            result = LayWithLegend(figure, told, lay, texts, metrics, width, dropped.legend);
        } else {
            result = lay(QJ_LegendPlace::None);
        }
        // An error ends the whole layout instead of moving to the next stage; dropping parts is
        // the answer only to an attempt that does not fit.
        if (!result.attempt) {
            return {std::nullopt, result.error};
        }
        const bool fits = result.attempt->fits;
        last = std::move(result.attempt);
        if (fits) {
            break;
        }
    }
    Plan plan = std::move(last->plan);
    // Annotations are cleared before they are placed, so that any the chosen attempt already
    // carries do not appear twice.
    ClearAnnotations(plan);
    PlaceAnnotations(figure, plan, texts, metrics);
    PlaceReferenceLabels(figure, plan, texts, metrics);
    PlacePie(figure, plan, texts, metrics);
    PlaceValueLabels(figure, plan, texts, metrics);
    plan.layout.dropped = dropped;
    // The public layout gets its own copy of what ValueAt and PixelOf need. They take startPixel
    // as the place of viewMin and endPixel as that of viewMax, so a reversed axis has to swap the
    // two ends here.
    for (int s = 0; s < 4; ++s) {
        const AxisPlan &axis = plan.axes[s];
        QJ_AxisLayout &out = plan.layout.axes[s];
        out.shown = axis.shown;
        out.kind = axis.kind;
        out.ticks = axis.ticks;
        // viewMin's pixel first, also where a reversed axis maps its high end first.
        out.startPixel = axis.map.Pixel(axis.reversed ? axis.map.t1 : axis.map.t0);
        out.endPixel = axis.map.Pixel(axis.reversed ? axis.map.t0 : axis.map.t1);
    }
    // Copied only after every placing step above, so that the texts those steps add to the plan
    // are included.
    for (const PlacedText &text : plan.texts) {
        plan.layout.texts.push_back(text.box);
    }
    return {std::move(plan), {}};
}

}  // namespace qj_figure
