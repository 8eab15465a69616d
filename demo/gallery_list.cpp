// The pictures of the gallery, in the order of the index page.
#include "gallery.h"

// Holds the table that drives the whole gallery: the main program walks it to draw and write each
// chart, then hands the same table to the page builder, so files and page agree in names and
// order. Each entry joins a file name, a heading, a caption, a size in pixels and the function
// that makes the figure. Building the table draws nothing; a figure is made when the main program
// calls the entry's function with the entry's size.
const std::vector<GalleryChart> &GalleryCharts()
{
    // Built on the first call and kept until the program ends, so later calls return the same
    // object. A name becomes both the file name and the HTML id, so it must be unique, also among
    // the qj_plot charts, whose pictures go to the same folder; a duplicate would overwrite the
    // earlier files. Titles and captions enter the page as they stand, so they must be valid HTML
    // text. Captions saying "the same" lean on the entry before them, which limits reordering.
    static const std::vector<GalleryChart> charts = {
        {"line", "Lines across zero",
         "Two series with markers over numeric axes, the grid, the zero cross and an annotation with an arrow.", 720,
         440, LineChart},
        {"markers", "Every marker", "The point markers as a scatter, one row each over a category axis of their names.",
         720, 640, MarkerCatalogue},
        {"clustered_bars", "Grouped bars",
         "Three series side by side in each category, in series order whatever their signs.", 640, 420, ClusteredBars},
        {"clustered_bars_3d", "Grouped 3-D bars", "The same series as boxes.", 640, 420, ClusteredBars3D},
        {"stacked_bars", "Stacked bars",
         "Three series stacked in each category, negative parts hanging below the zero line.", 640, 420, StackedBars},
        {"stacked_bars_3d", "Stacked 3-D bars", "The same stacks as boxes.", 640, 420, StackedBars3D},
        {"calendar_years", "Calendar axis: years", "A weekly series over seven years.", 760, 300, CalendarYears},
        {"calendar_months", "Calendar axis: months", "A daily series over eight months.", 760, 300, CalendarMonths},
        {"calendar_days", "Calendar axis: days", "A daily series over most of a month.", 760, 300, CalendarDays},
        {"log_scale", "Log10 axis", "Growth over eight decades; values at or below zero are gaps.", 720, 460, LogScale},
        {"four_axes", "Four axes", "Bottom, left, top and right axes with their titles, a series on each pair.", 720,
         520, FourAxes},
        {"point_colors", "Per-point colours",
         "One series whose every point and line segment has a colour of its own, in a fixed view.", 720, 560,
         PointColors},
        {"million_points", "A million points", "One series of 1,000,000 points joined by lines.", 960, 440,
         MillionPoints},
        {"legend_upper_right", "Legend upper right",
         "A title over two lines, a subtitle, long axis titles and the legend in the upper right corner.", 560, 400,
         LegendUpperRight},
        {"legend_upper_left", "Legend upper left", "The same chart, the legend in the upper left corner.", 560, 400,
         LegendUpperLeft},
        {"legend_lower_left", "Legend lower left", "The same chart, the legend in the lower left corner.", 560, 400,
         LegendLowerLeft},
        {"legend_lower_right", "Legend lower right", "The same chart, the legend in the lower right corner.", 560, 400,
         LegendLowerRight},
        {"legend_outside_right", "Legend outside right", "The same chart, the legend right of the plot area.", 560, 400,
         LegendOutsideRight},
        {"legend_outside_bottom", "Legend below", "The same chart, the legend below the plot area.", 560, 400,
         LegendOutsideBottom},
        {"scripts", "Four scripts", "Latin, Greek, CJK and Arabic in the title, categories, axis titles and legend.",
         720, 460, Scripts},
    };
    // Returned by reference to the static table, so callers may keep it without copying.
    return charts;
}
