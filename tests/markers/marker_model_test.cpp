// The marker model: its lists, setters, series types, and copies that own their lists.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "marker_test_support.h"
#include "qj_divo/markers/qj_marker.h"

namespace {

// Exercises the marker as a data holder: the setters append to two int lists, one entry per series
// for types and three for colours, and the getters and drawing read them by index. The lists are
// reached by raw pointers, so several tests take them away, or the drawing object, and then go on
// using the marker. The copy tests start from one filled marker and check that a copy shares the
// drawing object but has separate lists, also after its source has changed or gone.
TEST(MarkerModel, NewMarkerHasEmptyIntListsAndSizeZero)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    EXPECT_EQ(marker.gdi, &bench.gdi);
    EXPECT_EQ(marker.markerSize, 0);
    ASSERT_NE(marker.markerTypes, nullptr);
    ASSERT_NE(marker.markerColors, nullptr);
    EXPECT_NE(marker.markerTypes, marker.markerColors);
    EXPECT_EQ(marker.markerTypes->itemCount, 0);
    EXPECT_EQ(marker.markerColors->itemCount, 0);
    EXPECT_NE(marker.markerTypes->intItems, nullptr);
    EXPECT_EQ(marker.markerTypes->stringItems, nullptr);
    EXPECT_TRUE(bench.device.Calls().empty()) << "creating a marker draws nothing";
}

TEST(MarkerModel, SetMarkerSizeKeepsAnyValue)
{
    // The setters work on the lists and the size alone, so no drawing object is needed.
    QJ_StandardMarker marker(nullptr);
    for (int size : {40, 0, -5, 3, INT_MAX, INT_MIN}) {
        marker.SetMarkerSize(size);
        EXPECT_EQ(marker.markerSize, size);
    }
}

TEST(MarkerModel, TypesAndTriplesAreAppendedPerSeries)
{
    QJ_StandardMarker marker(nullptr);
    marker.SetMarkerType(3);
    marker.SetMarkerType(-7);
    marker.SetMarkerType(1000);
    marker.SetColor(1, 2, 3);
    marker.SetColor(0x0000FF, 0x00FF00, -1);
    // Types outside the drawable range are stored as given; they are not rejected or clamped here.
    EXPECT_EQ(IntsOf(*marker.markerTypes), (std::vector<int>{3, -7, 1000}));
    EXPECT_EQ(IntsOf(*marker.markerColors), (std::vector<int>{1, 2, 3, 0x0000FF, 0x00FF00, -1}));
}

TEST(MarkerModel, SetColor16AppendsPaletteColours)
{
    QJ_StandardMarker marker(nullptr);
    // The first two arguments pick palette colours and the third is stored unchanged. Index 39
    // still has a colour, while 40 and -1 give 0x000000, so an index outside the palette adds an
    // entry and the triples stay aligned.
    marker.SetColor16(0, 15, 1);
    marker.SetColor16(9, 12, 2);
    marker.SetColor16(39, 5, 0);
    marker.SetColor16(40, -1, 3);
    EXPECT_EQ(IntsOf(*marker.markerColors), (std::vector<int>{0x000000, 0xFFFFFF, 1, 0xFF0000, 0x0000FF, 2, 0x408080,
                                                              0x4A174A, 0, 0x000000, 0x000000, 3}));
}

TEST(MarkerModel, SeriesTypeOfEachMarkerType)
{
    QJ_StandardMarker marker(nullptr);
    const struct {
        int type;
        int seriesType;
    } cases[] = {
        {3, SERIES_PLAIN},      {14, SERIES_CLUSTERED}, {17, SERIES_STACKED},    {19, SERIES_PLAIN},
        {15, SERIES_CLUSTERED}, {16, SERIES_STACKED},   {0, SERIES_PLAIN},       {-1, SERIES_PLAIN},
        {18, SERIES_PLAIN},     {13, SERIES_PLAIN},     {INT_MIN, SERIES_PLAIN},
    };
    // All types are set before the first query, so index i must find entry i and not the latest
    // one. The shuffled order keeps an index from passing for its type: series 1 has type 14.
    for (const auto &c : cases) {
        marker.SetMarkerType(c.type);
    }
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].type);
        EXPECT_EQ(marker.GetSeriesType(i), cases[i].seriesType);
    }
}

TEST(MarkerModel, SeriesWithoutATypeIsPlain)
{
    QJ_StandardMarker marker(nullptr);
    marker.SetMarkerType(MARKER_BAR);
    for (int index : {1, 100, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(marker.GetSeriesType(index), SERIES_PLAIN);
    }
    EXPECT_EQ(marker.GetSeriesType(0), SERIES_CLUSTERED);
}

// A list taken away by its owner is read as empty, and the next setter gives it a new one.
TEST(MarkerModel, MissingListsReadAsEmpty)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    delete marker.markerTypes;
    // The pointer is cleared after the delete because the marker would otherwise go on to use
    // freed memory; null is the state that reads as empty.
    marker.markerTypes = nullptr;
    delete marker.markerColors;
    marker.markerColors = nullptr;
    EXPECT_EQ(marker.GetSeriesType(0), SERIES_PLAIN);
    marker.DrawMarker({1, 2}, 0, nullptr);
    // With no type there is no figure, and with no triple series 0 gets colour value 0 for both
    // calls.
    EXPECT_TRUE(SameCalls(bench.device.Calls(), {{Kind::Pen, {0, 0, 1}}, {Kind::Brush, {0, -1}}}));
    marker.SetMarkerType(MARKER_STACKED_BAR);
    marker.SetColor(1, 2, 3);
    ASSERT_NE(marker.markerTypes, nullptr);
    ASSERT_NE(marker.markerColors, nullptr);
    EXPECT_EQ(marker.GetSeriesType(0), SERIES_STACKED);
    EXPECT_EQ(IntsOf(*marker.markerColors), (std::vector<int>{1, 2, 3}));
}

// A marker whose drawing object is taken away draws nothing.
TEST(MarkerModel, NoDrawingObjectDrawsNothing)
{
    RecordingBench bench;
    QJ_StandardMarker marker(&bench.gdi);
    marker.SetMarkerSize(10);
    marker.SetMarkerType(MARKER_BAR3D);
    marker.SetColor(1, 2, 3);
    marker.gdi = nullptr;
    rect bar{1, 1, 1, 50};
    marker.DrawMarker({10, 20}, 0, bar, nullptr);
    marker.DrawMarker({10, 20}, 0, nullptr);
    marker.Bar3d(0, 0, 10, 10, 2, 1, 1);
    EXPECT_TRUE(bench.device.Calls().empty()) << QJ_FormatCalls(bench.device.Calls());
    marker.gdi = &bench.gdi;
    marker.DrawMarker({10, 20}, 0, bar, nullptr);
    // One polygon, the front of a single 3-D bar, shows that the marker works again and that the
    // earlier draws were not kept for later.
    EXPECT_EQ(bench.device.CallsOf(Kind::Polygon).size(), 1U);
}

QJ_StandardMarker FilledMarker(QJ_GDI *gdi)
{
    QJ_StandardMarker marker(gdi);
    marker.SetMarkerSize(12);
    marker.SetMarkerType(MARKER_SQUARE);
    marker.SetMarkerType(MARKER_BAR);
    marker.SetColor(1, 2, 3);
    marker.SetColor(4, 5, 6);
    return marker;
}

// Both markers must have their two lists, since these are dereferenced. The drawing object is
// compared by address: it is shared, not copied.
void ExpectSameEntriesOwnLists(const QJ_StandardMarker &copy, const QJ_StandardMarker &source)
{
    EXPECT_EQ(copy.gdi, source.gdi);
    EXPECT_EQ(copy.markerSize, source.markerSize);
    EXPECT_NE(copy.markerTypes, source.markerTypes);
    EXPECT_NE(copy.markerColors, source.markerColors);
    EXPECT_EQ(IntsOf(*copy.markerTypes), IntsOf(*source.markerTypes));
    EXPECT_EQ(IntsOf(*copy.markerColors), IntsOf(*source.markerColors));
}

TEST(MarkerCopy, CopyConstructionGivesListsOfItsOwn)
{
    RecordingBench bench;
    // Held by pointer so that the source can be destroyed before the copy. A shared list would be
    // freed memory by the time the copy is read below.
    auto source = std::make_unique<QJ_StandardMarker>(FilledMarker(&bench.gdi));
    QJ_StandardMarker copy(*source);
    ExpectSameEntriesOwnLists(copy, *source);
    copy.SetMarkerType(MARKER_PIXEL);
    copy.SetColor(7, 8, 9);
    EXPECT_EQ(source->markerTypes->itemCount, 2);
    EXPECT_EQ(source->markerColors->itemCount, 6);
    source.reset();
    EXPECT_EQ(IntsOf(*copy.markerTypes), (std::vector<int>{MARKER_SQUARE, MARKER_BAR, MARKER_PIXEL}));
    EXPECT_EQ(copy.GetSeriesType(1), SERIES_CLUSTERED);
}

TEST(MarkerCopy, AssignmentReplacesTheListsWithCopies)
{
    RecordingBench bench;
    RecordingBench other;
    QJ_StandardMarker source = FilledMarker(&bench.gdi);
    QJ_StandardMarker target(&other.gdi);
    target.SetMarkerType(MARKER_STAR);
    target.SetColor(10, 11, 12);
    // The target already has a type, a triple and another drawing object. Appending would leave
    // three types and nine colour ints, and the comparison expects two and six.
    target = source;
    ExpectSameEntriesOwnLists(target, source);
    source.SetColor(0, 0, 0);
    EXPECT_EQ(target.markerColors->itemCount, 6);
}

TEST(MarkerCopy, SelfAssignmentKeepsTheEntries)
{
    QJ_StandardMarker marker = FilledMarker(nullptr);
    QJ_StandardMarker &same = marker;
    // An assignment that freed its own lists before reading the source would lose the entries
    // here.
    marker = same;
    EXPECT_EQ(IntsOf(*marker.markerTypes), (std::vector<int>{MARKER_SQUARE, MARKER_BAR}));
    EXPECT_EQ(IntsOf(*marker.markerColors), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(marker.markerSize, 12);
}

TEST(MarkerCopy, CopyOfAMarkerWithoutListsHasNone)
{
    QJ_StandardMarker marker(nullptr);
    delete marker.markerColors;
    marker.markerColors = nullptr;
    // A null list stays null and does not become an empty one. In the assignment below, the list
    // that the target got at construction has to give way to null as well.
    QJ_StandardMarker copy(marker);
    EXPECT_EQ(copy.markerColors, nullptr);
    EXPECT_NE(copy.markerTypes, nullptr);
    QJ_StandardMarker assigned(nullptr);
    assigned = marker;
    EXPECT_EQ(assigned.markerColors, nullptr);
}

// A copy draws what its source draws.
TEST(MarkerCopy, CopyDrawsLikeItsSource)
{
    RecordingBench bench;
    QJ_StandardMarker source = FilledMarker(&bench.gdi);
    const QJ_StandardMarker copy(source);
    source.DrawMarker({50, 60}, 1, nullptr);
    const std::vector<QJ_Call> fromSource = bench.device.Calls();
    bench.device.Clear();
    QJ_StandardMarker drawn(copy);
    drawn.DrawMarker({50, 60}, 1, nullptr);
    EXPECT_TRUE(SameCalls(bench.device.Calls(), fromSource));
    // Two empty recordings would also compare equal, so the source must have drawn something.
    EXPECT_FALSE(fromSource.empty());
}

}  // namespace
