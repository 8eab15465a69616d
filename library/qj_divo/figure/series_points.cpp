// The points kind: a marker at every point.
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

class PointsPart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.markers = true, .pointwise = true}; }
};

}  // namespace

const SeriesPart &PointSeries()
{
    static const PointsPart part;
    return part;
}

}  // namespace qj_figure
