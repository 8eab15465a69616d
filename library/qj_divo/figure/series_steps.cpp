// The steps kind: a line of level steps between the points, changing level after each point, at
// it or midway (QJ_SeriesStyle::step).
#include <cmath>

#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

// The corners of the steps through the points: two per point but the first, in data units. A
// missing point stays a gap. Midway steps change at the mean of neighbouring x values.
void StepCorners(const QJ_Series &series, QJ_StepChange change, std::vector<double> &x, std::vector<double> &y)
{
    const std::size_t count = std::min(series.x.size(), series.y.size());
    x.clear();
    y.clear();
    x.reserve(2 * count);
    y.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool joined = i > 0 && std::isfinite(series.x[i - 1]) && std::isfinite(series.y[i - 1]) &&
                            std::isfinite(series.x[i]) && std::isfinite(series.y[i]);
        if (joined) {
            switch (change) {
                case QJ_StepChange::AfterPoint:
                    x.push_back(series.x[i]);
                    y.push_back(series.y[i - 1]);
                    break;
                case QJ_StepChange::AtPoint:
                    x.push_back(series.x[i - 1]);
                    y.push_back(series.y[i]);
                    break;
                case QJ_StepChange::Midway: {
                    const double middle = series.x[i - 1] / 2 + series.x[i] / 2;
                    x.push_back(middle);
                    y.push_back(series.y[i - 1]);
                    x.push_back(middle);
                    y.push_back(series.y[i]);
                    break;
                }
            }
        }
        x.push_back(series.x[i]);
        y.push_back(series.y[i]);
    }
}

class StepsPart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.line = true}; }

    void Draw(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        std::vector<double> x;
        std::vector<double> y;
        StepCorners(on.Series(), on.Series().style.step, x, y);
        DrawTraceLine(on, x, y, false, gdi);
    }
};

}  // namespace

const SeriesPart &StepSeries()
{
    static const StepsPart part;
    return part;
}

}  // namespace qj_figure
