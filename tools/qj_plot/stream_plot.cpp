#include "stream_plot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/output_files.h"
#include "stream_extents.h"
#include "stream_reduce.h"

namespace {

constexpr std::array<QJ_LegendPlace, 4> kCorners = {QJ_LegendPlace::UpperRight, QJ_LegendPlace::UpperLeft,
                                                    QJ_LegendPlace::LowerLeft, QJ_LegendPlace::LowerRight};

// The most memory the last marker at each pixel may take; more (large outputs, many series) reads
// the table whole.
constexpr std::size_t kMostMarkerBytes = std::size_t{96} << 20;

// /dev/null open for writing while this lives: where measuring SVG and PDF outputs write.
class NullFile {
public:
    NullFile() : descriptor_(open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
    ~NullFile()
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    NullFile(const NullFile &) = delete;
    NullFile &operator=(const NullFile &) = delete;
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// An output of the kind that measures texts as the written one does; nothing of it is kept.
QJ_CairoOutput MeasuringOutput(QJ_CairoOutput::Kind kind, QJ_Antialias antialias, const NullFile &null)
{
    switch (kind) {
        case QJ_CairoOutput::Kind::Svg:
            return QJ_CairoOutput::SvgToDescriptor(null.Descriptor(), "/dev/null", 1, 1, antialias);
        case QJ_CairoOutput::Kind::Pdf:
            return QJ_CairoOutput::PdfToDescriptor(null.Descriptor(), "/dev/null", 1, 1, antialias);
        case QJ_CairoOutput::Kind::Png:
            break;
    }
    return QJ_CairoOutput::Png(1, 1, antialias);
}

bool SameAxes(const QJ_FigureLayout &a, const QJ_FigureLayout &b)
{
    if (!(a.plot == b.plot)) {
        return false;
    }
    for (std::size_t i = 0; i < a.axes.size(); ++i) {
        if (a.axes[i].ticks.viewMin != b.axes[i].ticks.viewMin || a.axes[i].ticks.viewMax != b.axes[i].ticks.viewMax) {
            return false;
        }
    }
    return true;
}

// One output kind's plan: the layouts its figure may take and how its legend place is chosen.
struct KindPlan {
    QJ_CairoOutput::Kind kind = QJ_CairoOutput::Kind::Png;
    QJ_LegendPlace told = QJ_LegendPlace::None;
    bool chooses = false;  // the place follows the coverage of the corners
    std::size_t insideTarget = 0;
    std::optional<std::size_t> rightTarget;   // where an outside legend on the right fits
    std::optional<std::size_t> bottomTarget;  // below
    std::vector<QJ_LegendPlace> corners;      // the corners with room, in the order tried
    std::size_t coverage = 0;                 // the coverage request of the corners
    QJ_LegendPlace place = QJ_LegendPlace::None;
    std::size_t target = 0;
};

QJ_Figure WithLegend(QJ_Figure figure, QJ_LegendPlace place)
{
    figure.SetLegend(place);
    return figure;
}

// The place the figure takes for its told place, as its legend route takes it: a corner covering
// nothing, else outside on the right, then below (for Best), else the corner covering the least.
void ChoosePlace(KindPlan &plan, const std::vector<long long> &covered)
{
    std::optional<std::size_t> fewest;
    for (std::size_t i = 0; i < covered.size(); ++i) {
        if (!fewest || covered[i] < covered[*fewest]) {
            fewest = i;
        }
    }
    const bool best = plan.told == QJ_LegendPlace::Best;
    if (best && fewest && covered[*fewest] == 0) {
        plan.place = plan.corners[*fewest];
        plan.target = plan.insideTarget;
    } else if (plan.rightTarget) {
        plan.place = QJ_LegendPlace::OutsideRight;
        plan.target = *plan.rightTarget;
    } else if (best && plan.bottomTarget) {
        plan.place = QJ_LegendPlace::OutsideBottom;
        plan.target = *plan.bottomTarget;
    } else {
        // The corner covering the least; with no corner of room, no legend, as the figure leaves it out.
        plan.place = fewest ? plan.corners[*fewest] : QJ_LegendPlace::None;
        plan.target = plan.insideTarget;
    }
}

}  // namespace

bool QJ_PlotStreams(const QJ_PlotOptions &options)
{
    // Antialiased markers blend at their edges each time they are drawn, so every one counts.
    const bool markers = options.kind == QJ_PlotKind::Points || options.kind == QJ_PlotKind::LinePoints;
    // A band and error bars read their columns whole, beside the series; points coloured or sized
    // by a column are drawn whole, each with its own colour and size.
    const bool extras = !options.band.empty() || !options.yerr.empty();
    const bool byValue = !options.colorBy.empty() || !options.sizeBy.empty();
    if (options.input == "-" || extras || byValue || options.panels || !options.facet.empty() ||
        !(options.kind == QJ_PlotKind::Line || (markers && options.aliased))) {
        return false;
    }
    struct stat status = {};
    return stat(options.input.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

QJ_StreamedPlot QJ_StreamPlot(const QJ_PlotOptions &options, QJ_CsvChartOptions reading,
                              const std::function<void()> &beforeTexts)
{
    QJ_StreamedPlot result;
    QJ_ExtentSink extents(options.logX, options.logY);
    reading.sink = &extents;
    result.read = QJ_ReadCsvFile(options.input, reading);
    if (!result.read.ok) {
        result.outcome = QJ_StreamOutcome::Failed;
        return result;
    }
    QJ_CsvChartTable &table = result.read.table;
    result.plot = QJ_MakePlotFrame(table, options);
    if (!result.plot.ok) {
        result.outcome = QJ_StreamOutcome::Failed;
        return result;
    }
    if (beforeTexts) {
        beforeTexts();
    }
    const std::size_t seriesCount = table.series.size();
    const QJ_SeriesKind kind = QJ_PlotSeriesKind(options.kind);
    const QJ_SeriesStyle style = QJ_PlotSeriesStyle(table.rows, options);
    // The probe: the extreme points alone, which give the figure the extents of the whole table.
    QJ_Figure probe = result.plot.figure;
    std::vector<std::vector<QJ_RowPoint>> extremes(seriesCount);
    for (std::size_t s = 0; s < seriesCount; ++s) {
        extremes[s] = extents.Extremes(s);
        std::vector<double> x;
        std::vector<double> y;
        for (const QJ_RowPoint &point : extremes[s]) {
            x.push_back(point.x);
            y.push_back(point.y);
        }
        probe.AddSeries(table.series[s].name, std::move(x), std::move(y), kind, style);
    }

    const QJ_Antialias antialias = options.aliased ? QJ_Antialias::None : QJ_Antialias::Default;
    const NullFile null;
    std::vector<KindPlan> plans;
    std::vector<QJ_FigureLayout> targets;
    std::vector<QJ_CoverageBoxes> coverage;
    const auto addTarget = [&targets](QJ_FigureLayout layout) {
        targets.push_back(std::move(layout));
        return targets.size() - 1;
    };
    for (const std::string &path : options.outputs) {
        const QJ_CairoOutput::Kind outputKind = QJ_OutputKindOf(path).value_or(QJ_CairoOutput::Kind::Png);
        if (std::any_of(plans.begin(), plans.end(), [&](const KindPlan &plan) { return plan.kind == outputKind; })) {
            continue;
        }
        QJ_CairoOutput measuring = MeasuringOutput(outputKind, antialias, null);
        QJ_DeviceContext &device = measuring.Device();
        KindPlan plan;
        plan.kind = outputKind;
        plan.told = probe.Legend();
        plan.chooses = plan.told == QJ_LegendPlace::Best || plan.told == QJ_LegendPlace::OutsideRight;
        if (!plan.chooses) {
            plan.place = plan.told;
            plan.target = addTarget(probe.Layout(device));
            plans.push_back(std::move(plan));
            continue;
        }
        QJ_FigureLayout inside = WithLegend(probe, QJ_LegendPlace::None).Layout(device);
        QJ_CoverageBoxes boxes{inside, {}};
        for (const QJ_LegendPlace corner : kCorners) {
            const QJ_FigureLayout at = WithLegend(probe, corner).Layout(device);
            if (at.legendPlace == corner) {
                plan.corners.push_back(corner);
                boxes.boxes.push_back(at.legend);
            }
        }
        plan.insideTarget = addTarget(std::move(inside));
        QJ_FigureLayout right = WithLegend(probe, QJ_LegendPlace::OutsideRight).Layout(device);
        if (right.legendPlace == QJ_LegendPlace::OutsideRight) {
            plan.rightTarget = addTarget(std::move(right));
        }
        if (plan.told == QJ_LegendPlace::Best) {
            QJ_FigureLayout bottom = WithLegend(probe, QJ_LegendPlace::OutsideBottom).Layout(device);
            if (bottom.legendPlace == QJ_LegendPlace::OutsideBottom) {
                plan.bottomTarget = addTarget(std::move(bottom));
            }
        }
        plan.coverage = coverage.size();
        coverage.push_back(std::move(boxes));
        plans.push_back(std::move(plan));
    }
    for (const QJ_FigureLayout &layout : targets) {
        if (!QJ_FigureChartMapping(layout, QJ_AxisSide::Bottom, QJ_AxisSide::Left).Usable()) {
            return result;
        }
    }

    const bool markers = kind != QJ_SeriesKind::Line;
    if (markers && QJ_ReduceSink::MarkerBytes(targets, seriesCount) > kMostMarkerBytes) {
        return result;
    }
    QJ_ReduceSink reduced(targets, std::move(coverage), seriesCount, kind != QJ_SeriesKind::Points, markers);
    reading.sink = &reduced;
    QJ_CsvResult second = QJ_ReadCsvFile(options.input, reading);
    if (!second.ok) {
        // The file changed or failed between the reads.
        result.read = std::move(second);
        result.outcome = QJ_StreamOutcome::Failed;
        return result;
    }
    if (second.table.rows != table.rows) {
        return result;
    }
    reduced.Finish();

    std::vector<std::pair<QJ_CairoOutput::Kind, QJ_Figure>> figures;
    for (KindPlan &plan : plans) {
        if (plan.chooses) {
            ChoosePlace(plan, reduced.Covered(plan.coverage));
        }
        QJ_Figure figure = WithLegend(result.plot.figure, plan.place);
        for (std::size_t s = 0; s < seriesCount; ++s) {
            QJ_SeriesValues values = reduced.Values(plan.target, s, extremes[s], table.rows);
            figure.AddSeries(table.series[s].name, std::move(values.x), std::move(values.y), kind, style);
        }
        // The figure must lay out exactly as the reduction assumed; else the whole table is drawn.
        QJ_CairoOutput measuring = MeasuringOutput(plan.kind, antialias, null);
        if (!SameAxes(figure.Layout(measuring.Device()), targets[plan.target])) {
            return result;
        }
        figures.emplace_back(plan.kind, std::move(figure));
    }
    for (const std::string &path : options.outputs) {
        const QJ_CairoOutput::Kind outputKind = QJ_OutputKindOf(path).value_or(QJ_CairoOutput::Kind::Png);
        for (const auto &[figureKind, figure] : figures) {
            if (figureKind == outputKind) {
                result.figures.push_back(figure);
                break;
            }
        }
    }
    result.outcome = QJ_StreamOutcome::Drawn;
    return result;
}
