// The line-and-points kind: the line through the points, a marker at each.
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

class LinePointsPart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.line = true, .markers = true, .pointwise = true}; }
};

}  // namespace

const SeriesPart &LinePointSeries()
{
    static const LinePointsPart part;
    return part;
}

}  // namespace qj_figure
