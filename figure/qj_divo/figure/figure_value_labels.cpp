// Value labels at the ends of bars: two candidate places per bar, the first free one taken.
#include "qj_divo/figure/figure_value_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/qj_color_contrast.h"

namespace qj_figure {

namespace {

// The footprint of a bar: its front face and, for a box, its depth up and to the right.
QJ_Rect Footprint(const BarRect &bar)
{
    return {bar.face.left, bar.face.top - bar.depth, bar.face.right + bar.depth, bar.face.bottom};
}

// The places of a label of size beside the end of a bar showing value: outside the end, then
// inside against it.
std::pair<QJ_Rect, QJ_Rect> LabelPlaces(const BarRect &bar, bool horizontal, double value, QJ_TextSize size, int gap)
{
    const QJ_Rect face = bar.face;
    const int w = size.width;
    const int h = size.height;
    if (horizontal) {
        const int top = (face.top + face.bottom - h) / 2;
        if (value >= 0) {
            return {{face.right + gap, top, face.right + gap + w, top + h},
                    {face.right - gap - w, top, face.right - gap, top + h}};
        }
        return {{face.left - gap - w, top, face.left - gap, top + h},
                {face.left + gap, top, face.left + gap + w, top + h}};
    }
    const int left = (face.left + face.right - w) / 2;
    if (value >= 0) {
        const int end = face.top - bar.depth;
        return {{left, end - gap - h, left + w, end - gap}, {left, face.top + gap, left + w, face.top + gap + h}};
    }
    return {{left, face.bottom + gap, left + w, face.bottom + gap + h},
            {left, face.bottom - gap - h, left + w, face.bottom - gap}};
}

// The bars by the square cells of the plot their footprints cross, so that a label looks only at
// the bars near it.
class BarCells {
public:
    BarCells(const std::vector<BarRect> &bars, const QJ_Rect &plot)
        : bars_(bars),
          plot_(plot),
          columns_(plot.Width() / kCell + 1),
          rows_(plot.Height() / kCell + 1),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
    {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            Visit(Footprint(bars[i]), [&](std::vector<std::size_t> &cell) { cell.push_back(i); });
        }
    }

    // Whether a bar but the one given overlaps box.
    bool Covers(const QJ_Rect &box, const BarRect &except)
    {
        bool covers = false;
        Visit(box, [&](const std::vector<std::size_t> &cell) {
            covers = covers || std::any_of(cell.begin(), cell.end(), [&](std::size_t i) {
                         return &bars_[i] != &except && Footprint(bars_[i]).Overlaps(box);
                     });
        });
        return covers;
    }

private:
    static constexpr int kCell = 64;

    template <class Each>
    void Visit(const QJ_Rect &box, Each &&each)
    {
        if (box.Empty()) {
            return;
        }
        const auto cell = [](int offset, int count) { return std::clamp(offset / kCell, 0, count - 1); };
        const int left = cell(std::max(0, box.left - plot_.left), columns_);
        const int right = cell(std::max(0, box.right - 1 - plot_.left), columns_);
        const int top = cell(std::max(0, box.top - plot_.top), rows_);
        const int bottom = cell(std::max(0, box.bottom - 1 - plot_.top), rows_);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                each(cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                            static_cast<std::size_t>(column)]);
            }
        }
    }

    const std::vector<BarRect> &bars_;
    QJ_Rect plot_;
    int columns_;
    int rows_;
    std::vector<std::vector<std::size_t>> cells_;
};

// The theme's text or background colour, whichever reads better on the bar.
QJ_Color ReadableOn(QJ_Color bar, const QJ_ThemeColors &colors)
{
    return QJ_ContrastRatio(colors.text, bar) >= QJ_ContrastRatio(colors.background, bar) ? colors.text
                                                                                          : colors.background;
}

}  // namespace

std::string ValueLabelText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value == 0 ? 0.0 : value);
    return text;
}

void PlaceValueLabels(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics)
{
    const auto &all = figure.Series();
    if (std::none_of(all.begin(), all.end(), [](const QJ_Series &series) { return series.style.valueLabels; })) {
        return;
    }
    const std::vector<BarRect> bars = FigureBars(figure, plan, true);
    std::vector<QJ_Rect> taken;
    for (const PlacedText &text : plan.texts) {
        taken.push_back(text.box.box);
    }
    if (plan.layout.legendPlace != QJ_LegendPlace::None) {
        taken.push_back(plan.layout.legend);
    }
    const QJ_Rect plot = plan.layout.plot;
    BarCells cells(bars, plot);
    const auto free = [&](const QJ_Rect &box) {
        return std::none_of(taken.begin(), taken.end(), [&](const QJ_Rect &other) { return other.Overlaps(box); });
    };
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const BarRect &bar = bars[b];
        const QJ_Series &series = all[bar.series];
        if (!series.style.valueLabels) {
            continue;
        }
        const double value = series.y[bar.point];
        const bool horizontal = PartOf(series.kind).Horizontal();
        // Every label of a place covers the pixel a one-pixel label would: where both are taken,
        // the bar's label is not measured (thousands of thin bars cost what their labels show).
        const auto [outsidePixel, insidePixel] = LabelPlaces(bar, horizontal, value, {1, 1}, metrics.labelGap);
        if (!free(outsidePixel) && !free(insidePixel)) {
            continue;
        }
        const std::string text = ValueLabelText(value);
        const QJ_TextSize size = texts.Measure(text, TextFont::Tick);
        const auto [outside, inside] = LabelPlaces(bar, horizontal, value, size, metrics.labelGap);
        std::optional<QJ_Rect> box;
        if (plot.Contains(outside) && free(outside) && !cells.Covers(outside, bar)) {
            box = outside;
        } else if (bar.face.Contains(inside) && free(inside)) {
            box = inside;
        }
        if (!box) {
            continue;
        }
        taken.push_back(*box);
        PlacedText placed{{QJ_TextRole::ValueLabel, text, *box, false}, TextFont::Tick};
        if (*box == inside) {
            placed.color = ReadableOn(figure.SeriesColor(bar.series), figure.Theme().colors);
        }
        plan.texts.push_back(std::move(placed));
    }
}

}  // namespace qj_figure
