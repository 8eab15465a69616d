// The pictures of the gallery, in the order of the index page.
#include "gallery.h"

const std::vector<GalleryChart> &GalleryCharts()
{
    static const std::vector<GalleryChart> charts = {
        {"line", "Lines across zero",
         "Two series joined by lines over numeric axes, with a dotted grid and the zero cross.", 720, 440,
         DrawLineChart},
        {"markers", "Every marker type",
         "The eighteen marker types as a scatter, one row each; bar types rise from their row's base line.", 720, 640,
         DrawMarkerCatalogue},
        {"clustered_bars", "Clustered bars",
         "Three series side by side with negative values, as flat bars and as 3-D bars.", 960, 440, DrawClusteredBars},
        {"stacked_bars", "Stacked bars",
         "Three series stacked on each other, the negative values hanging below the zero line, flat and 3-D.", 960, 440,
         DrawStackedBars},
        {"calendar_axes", "Calendar axes",
         "Date axes labelled by years, by months and by days, chosen from the length of the range.", 760, 720,
         DrawCalendarAxes},
        {"four_axes", "Four axes, vertical labels", "Bottom, left, top and right axes, every label written vertically.",
         720, 520, DrawFourAxes},
        {"point_colors", "Per-point colours", "One series whose every point and line segment has a colour of its own.",
         720, 560, DrawPointColors},
        {"million_points", "A million points", "One series of 1,000,000 points joined by lines.", 960, 440,
         DrawMillionPoints},
    };
    return charts;
}
