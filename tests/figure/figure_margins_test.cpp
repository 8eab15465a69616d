// The margin solver on hard cases (wide and turned tick labels, long titles, small outputs, every
// side with an axis): it settles within its passes, and the plot area it leaves has room for every
// axis text it placed, inside the output.
#include "qj_divo/figure/figure_margins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/figure_axis_requests.h"
#include "qj_divo/figure/figure_title_block.h"

namespace {

using qj_figure::kMarginPasses;

// One input of the test: width and height are the output size handed to the solver directly, so
// the figure keeps its own default size, and name only labels a failure.
struct HardCase {
    const char *name;
    int width;
    int height;
    QJ_Figure figure;
};

// The number at the end keeps the names distinct; for 12 they run from "... name 0" to "... name
// 11".
std::vector<std::string> LongCategories(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("a rather long category name " + std::to_string(i));
    }
    return names;
}

std::vector<HardCase> HardCases()
{
    std::vector<HardCase> cases;
    {
        QJ_Figure figure;
        figure.SetTitle("A long title that is wider than the small output it is drawn on")
            .SetAxisTitle(QJ_AxisSide::Left, "amount")
            .AddSeries("wide", {0, 1, 2}, {123456789012.5, -98765432109.25, 5.125});
        // The setters are chained on the named local, so the figure has to be moved in explicitly,
        // and it must not be used after this line.
        cases.push_back({"wide_tick_labels_long_title_small_output", 160, 120, std::move(figure)});
    }
    {
        QJ_Figure figure;
        // Twelve categories on an output 300 pixels wide get at most 25 pixels each, even before
        // any margin is taken, far less than a name of this length needs when it lies flat.
        figure.SetCategories(LongCategories(12)).AddSeries("bars", std::vector<double>(12, 3.0), QJ_SeriesKind::Bars);
        cases.push_back({"turned_category_labels", 300, 220, std::move(figure)});
    }
    {
        QJ_Figure figure;
        figure.SetTitle("Four axes")
            .ShowAxis(QJ_AxisSide::Top)
            .ShowAxis(QJ_AxisSide::Right)
            .AddSeries("left", {1e-7, 2e-7, 3e-7}, {1e14, 2e14, 3e14})
            .AddSeries("right", {0, 1}, {-7777777.75, 1.5}, QJ_SeriesKind::Line,
                       QJ_SeriesStyle{.xAxis = QJ_AxisSide::Top, .yAxis = QJ_AxisSide::Right});
        cases.push_back({"four_axes_with_offset_labels", 200, 160, std::move(figure)});
    }
    return cases;
}

TEST(FigureMargins, HardCasesSettleWithinThePassesAndLeaveRoomForTheirTexts)
{
    // This one-pixel output serves only to measure text and nothing is drawn on it. The QJ_GDI in
    // the loop holds a pointer to its device, so it has to be declared outside and live longer.
    QJ_CairoOutput measure = QJ_CairoOutput::Png(1, 1);
    for (const HardCase &hard : HardCases()) {
        SCOPED_TRACE(hard.name);
        QJ_GDI gdi(&measure.Device());
        // The order matters from here on: texts measures through gdi in the fonts of this figure's
        // theme, and metrics is sized from the tick font's height that texts reports.
        qj_figure::Texts texts(gdi, hard.figure.Theme().fonts);
        const qj_figure::Metrics metrics(texts.FontHeight(qj_figure::TextFont::Tick));
        qj_figure::Parts parts;
        parts.width = hard.width;
        parts.height = hard.height;
        std::vector<qj_figure::PlacedText> titles;
        qj_figure::MarginRoom room;
        // The solver is given rooms, not the figure's titles, so the title block and the axis
        // titles have to be placed or measured before it runs.
        room.outer[qj_figure::SideIndex(QJ_AxisSide::Top)] =
            qj_figure::PlaceTitleBlock(hard.figure, parts, texts, metrics, titles);
        room.axisTitle = qj_figure::AxisTitleRoom(hard.figure, parts, texts, metrics);
        const auto requests = qj_figure::AxisRequests(hard.figure, qj_figure::LaySeries(hard.figure));

        const qj_figure::MarginsResult solved =
            qj_figure::SolveMargins(hard.width, hard.height, room, requests, texts, metrics, true);
        // The margins are dereferenced on the next line, so a failed solve has to stop the test
        // here, with the solver's own error as the message.
        ASSERT_TRUE(solved.margins) << solved.error;
        const qj_figure::Margins &margins = *solved.margins;
        EXPECT_TRUE(margins.settled) << "after " << margins.passes << " passes";
        EXPECT_LE(margins.passes, kMarginPasses);
        // With no axis texts the loop below would check nothing and the test would pass.
        ASSERT_FALSE(margins.axisTexts.texts.empty());
        const QJ_Rect output{0, 0, hard.width, hard.height};
        for (const qj_figure::PlacedText &text : margins.axisTexts.texts) {
            EXPECT_TRUE(output.Contains(text.box.box)) << text.box.text;
            EXPECT_FALSE(margins.plot.Overlaps(text.box.box)) << text.box.text;
        }
    }
}

}  // namespace
