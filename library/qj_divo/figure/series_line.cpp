// The line kind: a line through the points in order.
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

class LinePart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.line = true, .pointwise = true}; }
};

}  // namespace

const SeriesPart &LineSeries()
{
    static const LinePart part;
    return part;
}

}  // namespace qj_figure
