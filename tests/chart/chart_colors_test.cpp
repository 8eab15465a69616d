// Series colours: SetColors builds a standard marker and connector with one style per series.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "chart_test_support.h"
#include "qj_divo/device/recording_device.h"
#include "support/list_readers.h"

namespace {

using qj_test::IntsOf;

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// An int list holding the given values.
std::unique_ptr<QJ_List> ListOf(std::initializer_list<int> values)
{
    // The caller keeps the list: tests hand SetColors the bare pointer from get(), and the list is
    // freed when the test ends.
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

int Colorref(int paletteIndex)
{
    return static_cast<int>(QJ_PaletteColor(paletteIndex));
}

// Reads back what SetColors installed in the chart. Marker() and Connector() look up and cast the
// chart's current objects at each call, because SetColors replaces both and a reference kept from
// before would dangle.
class ChartColors : public testing::Test {
protected:
    QJ_StandardMarker &Marker()
    {
        auto *marker = dynamic_cast<QJ_StandardMarker *>(chart.marker);
        EXPECT_NE(marker, nullptr);
        return *marker;
    }
    QJ_StandardConnector &Connector()
    {
        auto *connector = dynamic_cast<QJ_StandardConnector *>(chart.connector);
        EXPECT_NE(connector, nullptr);
        return *connector;
    }
    // The colour triple of series in the marker; the connector must hold the same one.
    std::vector<int> Triple(int series)
    {
        // The styles lie in one flat list, three entries per series: pen colour, brush colour,
        // brush style. Series 1 thus sits at indices 3 to 5. The series must exist, or the
        // iterators below run past the end.
        const std::vector<int> marker = IntsOf(Marker().markerColors);
        const std::vector<int> connector = IntsOf(Connector().connectorColors);
        EXPECT_EQ(marker, connector);
        return std::vector<int>(marker.begin() + 3 * series, marker.begin() + 3 * series + 3);
    }

    // Declared in order of dependence: the chart is destroyed first and the device last.
    QJ_RecordingDevice device;
    QJ_GDI gdi{&device};
    QJ_Chart chart{&gdi};
};

// The 40 palette entries less the skipped entry 15 give 39 styles. Below 15 the series number
// equals the palette index; from there on it trails by one, so series 15 has entry 16 and series
// 38 has entry 39. Unfilled styles carry the colour in the pen and leave the brush black.
TEST_F(ChartColors, OneStylePerPaletteEntryButTheSkippedOne)
{
    chart.SetColors(0, 15, 1, 1, 8, 0, 2);
    EXPECT_EQ(Marker().markerSize, 8);
    EXPECT_EQ(Connector().lineWidth, 2);
    EXPECT_EQ(Marker().gdi, &gdi);
    EXPECT_EQ(Connector().gdi, &gdi);
    EXPECT_THAT(IntsOf(Marker().markerTypes), SizeIs(39));
    EXPECT_THAT(IntsOf(Marker().markerTypes), Each(1));
    EXPECT_THAT(IntsOf(Connector().connectorTypes), SizeIs(39));
    EXPECT_THAT(IntsOf(Connector().connectorTypes), Each(1));
    EXPECT_THAT(IntsOf(Marker().markerColors), SizeIs(3 * 39));
    EXPECT_THAT(Triple(0), ElementsAre(0x000000, 0x000000, 1));
    EXPECT_THAT(Triple(14), ElementsAre(0x00FFFF, 0x000000, 1));
    EXPECT_THAT(Triple(15), ElementsAre(0x6C6C6C, 0x000000, 1));
    EXPECT_THAT(Triple(38), ElementsAre(Colorref(39), 0x000000, 1));
}

TEST_F(ChartColors, FilledStylesHaveBlackPensAndTheirOwnBrush)
{
    // A skip index of -1 matches no palette entry, so all 40 are used and series 9 is entry 9.
    // Being filled moves the colour from the first value of the triple to the second.
    chart.SetColors(0, -1, 14, 0, 12, 1, 1);
    EXPECT_THAT(IntsOf(Marker().markerTypes), SizeIs(40));
    EXPECT_THAT(IntsOf(Marker().markerTypes), Each(14));
    EXPECT_THAT(IntsOf(Connector().connectorTypes), Each(0));
    EXPECT_EQ(Marker().markerSize, 12);
    EXPECT_THAT(Triple(9), ElementsAre(0x000000, 0xFF0000, 1));
    EXPECT_THAT(Triple(39), ElementsAre(0x000000, Colorref(39), 1));
}

TEST_F(ChartColors, BlackPenAppliesOnlyToUnfilledStyles)
{
    chart.SetColors(1, 15, 1, 1, 8, 0, 2);
    std::vector<int> expected;
    for (int i = 0; i < 39; ++i) {
        expected.insert(expected.end(), {0, 0, 1});
    }
    EXPECT_EQ(IntsOf(Marker().markerColors), expected);

    chart.SetColors(0, 15, 1, 1, 8, 1, 2);
    // Copied out before the next SetColors, which destroys the marker that holds the list. Filled
    // styles have a black pen already, so asking for one must change nothing.
    const std::vector<int> filled = IntsOf(Marker().markerColors);
    chart.SetColors(1, 15, 1, 1, 8, 1, 2);
    EXPECT_EQ(IntsOf(Marker().markerColors), filled);
    // Series 20 shows entry 21, as it lies past the skipped 15.
    EXPECT_THAT(Triple(20), ElementsAre(0, Colorref(21), 1));
}

// A brush entry of -1 stands for the series' own colour, so series 0 has entry 2 as pen and brush.
// Series 1 pairs pen 9 with brush 12 and style 0. Without a type list the marker type is 0, and
// this overload takes no line width, which comes out as 1.
TEST_F(ChartColors, ListsGiveColoursTypesBrushesAndStyles)
{
    const auto colors = ListOf({2, 9});
    const auto brushColors = ListOf({-1, 12});
    const auto brushStyles = ListOf({1, 0});
    chart.SetColors(colors.get(), nullptr, 1, 6, brushColors.get(), brushStyles.get());
    EXPECT_THAT(IntsOf(Marker().markerTypes), ElementsAre(0, 0));
    EXPECT_THAT(IntsOf(Connector().connectorTypes), ElementsAre(1, 1));
    EXPECT_THAT(IntsOf(Marker().markerColors), ElementsAre(0x008000, 0x008000, 1, 0xFF0000, 0x0000FF, 0));
    EXPECT_THAT(IntsOf(Connector().connectorColors), ElementsAre(0x008000, 0x008000, 1, 0xFF0000, 0x0000FF, 0));
    EXPECT_EQ(Connector().lineWidth, 1);
    EXPECT_EQ(Marker().markerSize, 6);
}

TEST_F(ChartColors, MarkerTypesComeFromTheirList)
{
    const auto colors = ListOf({2, 9, 12});
    const auto types = ListOf({14, 3, 17});
    // With both brush lists null, each brush repeats its series' colour and has style 1.
    chart.SetColors(colors.get(), types.get(), 0, 6, nullptr, nullptr);
    EXPECT_THAT(IntsOf(Marker().markerTypes), ElementsAre(14, 3, 17));
    EXPECT_THAT(IntsOf(Connector().connectorTypes), ElementsAre(0, 0, 0));
    EXPECT_THAT(IntsOf(Marker().markerColors),
                ElementsAre(Colorref(2), Colorref(2), 1, Colorref(9), Colorref(9), 1, Colorref(12), Colorref(12), 1));
}

// The colour list alone decides how many series there are. Series 1 finds no type and no style, so
// it gets type 0 and style 1 but keeps its brush entry 3. Series 2 finds nothing in the optional
// lists and falls back to its own colour for the brush.
TEST_F(ChartColors, ShortOptionalListsCountAsAbsentForTheMissingEntries)
{
    const auto colors = ListOf({2, 9, 12});
    const auto types = ListOf({5});
    const auto brushColors = ListOf({-1, 3});
    const auto brushStyles = ListOf({0});
    chart.SetColors(colors.get(), types.get(), 1, 6, brushColors.get(), brushStyles.get());
    EXPECT_THAT(IntsOf(Marker().markerTypes), ElementsAre(5, 0, 0));
    EXPECT_THAT(IntsOf(Marker().markerColors),
                ElementsAre(Colorref(2), Colorref(2), 0, Colorref(9), Colorref(3), 1, Colorref(12), Colorref(12), 1));
}

TEST_F(ChartColors, PaletteIndicesOutsideThePaletteGiveBlack)
{
    // The last palette index is 39, so 40 is the first one too high. Pen and brush are judged
    // separately: series 0 has a black pen but still gets brush entry 1.
    const auto colors = ListOf({40, -3});
    const auto brushColors = ListOf({1, 99});
    chart.SetColors(colors.get(), nullptr, 1, 6, brushColors.get(), nullptr);
    EXPECT_THAT(IntsOf(Marker().markerColors), ElementsAre(0, Colorref(1), 1, 0, 0, 1));
}

TEST_F(ChartColors, EmptyOrMissingColorsInstallObjectsWithoutStyles)
{
    const auto empty = ListOf({});
    // The cast gives both elements the same type; a bare nullptr would keep the compiler from
    // deducing the list's element type.
    for (QJ_List *colors : {empty.get(), static_cast<QJ_List *>(nullptr)}) {
        SCOPED_TRACE(colors == nullptr ? "null" : "empty");
        chart.SetColors(colors, nullptr, 1, 6, nullptr, nullptr);
        EXPECT_THAT(IntsOf(Marker().markerTypes), IsEmpty());
        EXPECT_THAT(IntsOf(Marker().markerColors), IsEmpty());
        EXPECT_THAT(IntsOf(Connector().connectorTypes), IsEmpty());
        EXPECT_THAT(IntsOf(Connector().connectorColors), IsEmpty());
        EXPECT_EQ(Marker().markerSize, 6);
    }
}

TEST_F(ChartColors, TheInstalledObjectsAreDestroyedOnceAndReplaced)
{
    // Each counter goes up when its object is destroyed. The objects are created with new and
    // handed to the chart, which from then on has to delete them.
    int markerGone = 0, connectorGone = 0;
    auto *oldMarker = new RecordingMarker(&gdi, 3, {}, &markerGone);
    auto *oldConnector = new RecordingConnector(&gdi, &connectorGone);
    chart.SetMarker(oldMarker);
    chart.SetConnector(oldConnector);

    chart.SetColors(0, 15, 1, 1, 8, 0, 2);
    EXPECT_EQ(markerGone, 1);
    EXPECT_EQ(connectorGone, 1);
    EXPECT_NE(chart.marker, nullptr);
    EXPECT_NE(chart.connector, nullptr);

    const auto colors = ListOf({4});
    // A second replacement must leave the counters at 1: the old objects are already gone, and
    // deleting them again would show here.
    chart.SetColors(colors.get(), nullptr, 1, 6, nullptr, nullptr);
    EXPECT_EQ(markerGone, 1);
    EXPECT_EQ(connectorGone, 1);
    EXPECT_THAT(IntsOf(Marker().markerTypes), SizeIs(1)) << "styles of the old objects are gone with them";
}

// Colours reach the device only when something is plotted; building the styles makes no calls.
TEST_F(ChartColors, SetColorsDrawsNothing)
{
    chart.SetColors(0, 15, 1, 1, 8, 0, 2);
    EXPECT_THAT(device.Calls(), IsEmpty());
}

}  // namespace
