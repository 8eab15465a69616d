// Colour maps: the published tables, reversal, names, maps from stops and the qualitative map.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_color_map.h"

namespace {

// A channel of the published tables (0 to 1) in 8 bits.
std::uint8_t Byte(double channel)
{
    // The nearest level, not the one below: 0.267004 * 255 = 68.09 gives 68, and 0.906157 * 255 =
    // 231.07 gives 231. The channel must lie in 0 to 1, or the cast to 8 bits would wrap.
    return static_cast<std::uint8_t>(std::lround(channel * 255));
}

// The published entries 0, 128 and 255 of each map, as the tables give them.
TEST(ColorMapTest, PublishedMapsHoldThePublishedEntries)
{
    // One map with what it must answer: entries[k] holds red, green and blue, as fractions, of the
    // map entry at indices[k] below.
    struct Published {
        QJ_ColorMap map;
        const char *name;
        double entries[3][3];
    };
    const Published published[] = {
        {QJ_ColorMap::Viridis(),
         "viridis",
         {{0.267004, 0.004874, 0.329415}, {0.127568, 0.566949, 0.550556}, {0.993248, 0.906157, 0.143936}}},
        {QJ_ColorMap::Cividis(),
         "cividis",
         {{0.000000, 0.135112, 0.304751}, {0.488697, 0.485318, 0.471008}, {0.995737, 0.909344, 0.217772}}},
        {QJ_ColorMap::Magma(),
         "magma",
         {{0.001462, 0.000466, 0.013866}, {0.716387, 0.214982, 0.475290}, {0.987053, 0.991438, 0.749504}}},
        {QJ_ColorMap::Inferno(),
         "inferno",
         {{0.001462, 0.000466, 0.013866}, {0.735683, 0.215906, 0.330245}, {0.988362, 0.998364, 0.644924}}},
        {QJ_ColorMap::Plasma(),
         "plasma",
         {{0.050383, 0.029803, 0.527975}, {0.798216, 0.280197, 0.469538}, {0.940015, 0.975158, 0.131326}}},
    };
    // Runs parallel to the rows of Published::entries, so a change here needs the table rows
    // changed with it.
    const int indices[3] = {0, 128, 255};
    for (const Published &p : published) {
        EXPECT_EQ(p.map.Name(), p.name);
        EXPECT_EQ(p.map.Kind(), QJ_ColorMapKind::Continuous);
        // An assertion, because the entries up to 255 are read next; a failure leaves the whole
        // test, so the maps after it go unchecked in that run.
        ASSERT_EQ(p.map.Size(), 256) << p.name;
        for (int k = 0; k < 3; ++k) {
            const QJ_Color expected =
                QJ_Color::Rgb(Byte(p.entries[k][0]), Byte(p.entries[k][1]), Byte(p.entries[k][2]));
            EXPECT_EQ(p.map.Entry(indices[k]), expected) << p.name << " entry " << indices[k];
            // Entry i is the colour at i / 255.
            EXPECT_EQ(p.map.At(indices[k] / 255.0), expected) << p.name << " at " << indices[k] << "/255";
        }
    }
}

// A fraction takes the entry nearest to it: halfway between entries i and i + 1 takes i + 1, just
// below takes i; fractions beyond 0 to 1 take the ends; NaN has no colour.
TEST(ColorMapTest, FractionsTakeTheNearestEntry)
{
    // With 256 entries the fractions are scaled by 255, so neighbouring entries lie 1 / 255 apart.
    const QJ_ColorMap map = QJ_ColorMap::Viridis();
    struct Case {
        double fraction;
        int index;
    };
    // The exact halfway case is 0.5, which is exact in binary: 0.5 * 255 = 127.5 takes 128. The
    // other cases near a boundary keep a small distance from it, as 0.5 / 255 is not exact and
    // could round to either side when scaled back.
    const Case cases[] = {
        {0.0, 0},
        {0.4999 / 255, 0},
        {0.5001 / 255, 1},
        {100.49 / 255, 100},
        {100.51 / 255, 101},
        {0.5, 128},
        {254.51 / 255, 255},
        {1.0, 255},
        {-3.0, 0},
        {7.5, 255},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::infinity(), 255},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(map.IndexAt(c.fraction), c.index) << "fraction " << c.fraction;
        EXPECT_EQ(map.At(c.fraction), map.Entry(c.index)) << "fraction " << c.fraction;
    }
    // Unlike the infinities, which clip to an end, NaN leaves the optional empty in both calls, so
    // a caller can put a colour of its own there.
    EXPECT_EQ(map.IndexAt(std::nan("")), std::nullopt);
    EXPECT_EQ(map.At(std::nan("")), std::nullopt);
}

TEST(ColorMapTest, ReversedMapsReadTheEntriesBackwards)
{
    // Runs over the names the library itself lists, so a map added to that list is covered here
    // without a change.
    for (const std::string &name : QJ_ColorMap::Names()) {
        const QJ_ColorMap map = QJ_ColorMap::Named(name).map;
        const QJ_ColorMap reversed = map.Reversed();
        EXPECT_EQ(reversed.Name(), name + "_r");
        ASSERT_EQ(reversed.Size(), map.Size());
        for (int i = 0; i < map.Size(); ++i) {
            // Entry i pairs with Size() - 1 - i, so with 256 entries 0 meets 255 and 127 meets
            // 128; the size is taken from the map because not every map has 256 entries.
            EXPECT_EQ(reversed.Entry(i), map.Entry(map.Size() - 1 - i)) << name << " entry " << i;
        }
        EXPECT_EQ(reversed.At(0.0), map.At(1.0)) << name;
        EXPECT_EQ(reversed.Reversed(), map) << name;
        // The suffix is also understood by the lookup: the name with _r must lead to the same map
        // as reversing the plain one.
        const QJ_ColorMapResult named = QJ_ColorMap::Named(name + "_r");
        ASSERT_TRUE(named.ok) << named.error;
        EXPECT_EQ(named.map, reversed);
    }
}

TEST(ColorMapTest, NamesGiveTheirMapsAndOtherNamesAnError)
{
    EXPECT_EQ(QJ_ColorMap::Named("viridis").map, QJ_ColorMap::Viridis());
    EXPECT_EQ(QJ_ColorMap::Named("magma").map, QJ_ColorMap::Magma());
    EXPECT_EQ(QJ_ColorMap::Named("okabe_ito").map, QJ_ColorMap::OkabeIto());
    EXPECT_EQ(QJ_ColorMap::Named("grey").map, QJ_ColorMap::Grey());
    EXPECT_EQ(QJ_ColorMap::Named("blue_white_red").map, QJ_ColorMap::BlueWhiteRed());
    // Names match exactly: case and a trailing space count, the suffix needs a name before it, and
    // it may stand only once.
    for (const char *unknown : {"", "_r", "Viridis", "viridis_r_r", "jet", "viridis "}) {
        const QJ_ColorMapResult result = QJ_ColorMap::Named(unknown);
        EXPECT_FALSE(result.ok) << '"' << unknown << '"';
        // The name is quoted in the message, so that even the empty name and the trailing space
        // can be seen in it.
        EXPECT_NE(result.error.find("no colour map is named \"" + std::string(unknown) + "\""), std::string::npos)
            << result.error;
        EXPECT_NE(result.error.find("cividis"), std::string::npos) << "the answer lists the names: " << result.error;
    }
}

TEST(ColorMapTest, GreyAndDivergingRunThroughTheirStops)
{
    const QJ_ColorMap grey = QJ_ColorMap::Grey();
    // From black to white over 256 entries each step is one level, so entry i must be exactly
    // level i, with no rounding to hide an error in the interpolation.
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<std::uint8_t>(i);
        EXPECT_EQ(grey.Entry(i), QJ_Color::Rgb(level, level, level)) << "entry " << i;
    }
    const QJ_ColorMap diverging = QJ_ColorMap::BlueWhiteRed();
    EXPECT_EQ(diverging.Entry(0), QJ_Color::Rgb(33, 102, 172));
    EXPECT_EQ(diverging.Entry(255), QJ_Color::Rgb(178, 24, 43));
    const QJ_Color white = QJ_Color::Rgb(255, 255, 255);
    // An even number of entries has no middle one: 0.5 scales to 127.5 and takes entry 128, while
    // the next double below it takes 127. Both must be white, or a value at the centre of a norm
    // would be tinted.
    EXPECT_EQ(diverging.At(0.5), white);
    EXPECT_EQ(diverging.At(std::nextafter(0.5, 0.0)), white);
    EXPECT_EQ(diverging.Entry(127), white);
    // Together with the checks above, this holds the white to the two entries 127 and 128.
    EXPECT_NE(diverging.Entry(126), white);
    EXPECT_NE(diverging.Entry(129), white);
    // Both halves grow lighter towards the middle.
    for (int i = 1; i < 128; ++i) {
        // Red rises from 33 to 255 in the lower half, and blue from 43 to 255 when the upper half
        // is read from its end inwards. Equal neighbours are allowed, as rounding to 8 bits may
        // give two entries the same level.
        EXPECT_GE(diverging.Entry(i).r(), diverging.Entry(i - 1).r()) << "entry " << i;
        EXPECT_GE(diverging.Entry(255 - i).b(), diverging.Entry(256 - i).b()) << "entry " << 255 - i;
    }
}

TEST(ColorMapTest, StopsAreInterpolatedInOrderWithHardEdgesAtRepeatedPositions)
{
    const QJ_Color red = QJ_Color::Rgb(255, 0, 0);
    const QJ_Color blue = QJ_Color::Rgb(0, 0, 255);
    const QJ_Color green = QJ_Color::Rgb(0, 255, 0);
    // From 0.2 (below it the first colour) to 0.6 red to blue, a hard edge to green at 0.6.
    const QJ_ColorMapResult result = QJ_ColorMap::FromStops({{0.2, red}, {0.6, blue}, {0.6, green}, {1.0, green}});
    ASSERT_TRUE(result.ok) << result.error;
    const QJ_ColorMap &map = result.map;
    EXPECT_EQ(map.Name(), "custom");
    EXPECT_EQ(map.Size(), 256);
    EXPECT_EQ(map.Entry(0), red);
    EXPECT_EQ(map.Entry(51), red);  // 51 / 255 = 0.2
    // Entry i lies (i - 51) / 102 of the way from red to blue, 2.5 levels an entry.
    EXPECT_EQ(map.Entry(101), QJ_Color::Rgb(130, 0, 125));
    // 100 entries past 51 is 250 levels, so red is 255 - 250 = 5. The entries checked lie an even
    // number of steps from 51; an odd number would end on half a level and make the test depend on
    // how ties round.
    EXPECT_EQ(map.Entry(151), QJ_Color::Rgb(5, 0, 250));
    EXPECT_EQ(map.Entry(153), green);  // 0.6: past the edge
    EXPECT_EQ(map.Entry(255), green);
}

TEST(ColorMapTest, StopsThatMakeNoMapAreRefusedWithTheirReason)
{
    // One colour serves every stop, because the refusals depend on the number and the positions of
    // the stops alone.
    const QJ_Color c = QJ_Color::Rgb(1, 2, 3);
    struct Case {
        std::vector<QJ_ColorStop> stops;
        const char *reason;
    };
    // Stops are counted from 0 in the messages. NaN is reported as outside the range, and in the
    // last case the stop named is the later of the two, 0.3 after 0.7.
    const Case cases[] = {
        {{}, "at least two stops, 0 given"},
        {{{0.5, c}}, "at least two stops, 1 given"},
        {{{0.0, c}, {1.5, c}}, "stop 1 lies outside 0 to 1"},
        {{{-0.1, c}, {1.0, c}}, "stop 0 lies outside 0 to 1"},
        {{{0.0, c}, {std::nan(""), c}}, "stop 1 lies outside 0 to 1"},
        {{{0.0, c}, {0.7, c}, {0.3, c}}, "stop 2 lies before the stop ahead of it"},
    };
    for (const Case &k : cases) {
        const QJ_ColorMapResult result = QJ_ColorMap::FromStops(k.stops);
        EXPECT_FALSE(result.ok) << k.reason;
        EXPECT_NE(result.error.find(k.reason), std::string::npos) << result.error;
    }
}

TEST(ColorMapTest, TheQualitativeMapGivesOneColourACategory)
{
    const QJ_ColorMap map = QJ_ColorMap::OkabeIto();
    EXPECT_EQ(map.Kind(), QJ_ColorMapKind::Qualitative);
    const QJ_Color expected[] = {QJ_Color::Rgb(0xE6, 0x9F, 0x00), QJ_Color::Rgb(0x56, 0xB4, 0xE9),
                                 QJ_Color::Rgb(0x00, 0x9E, 0x73), QJ_Color::Rgb(0xF0, 0xE4, 0x42),
                                 QJ_Color::Rgb(0x00, 0x72, 0xB2), QJ_Color::Rgb(0xD5, 0x5E, 0x00),
                                 QJ_Color::Rgb(0xCC, 0x79, 0xA7), QJ_Color::Rgb(0x00, 0x00, 0x00)};
    ASSERT_EQ(map.Size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(map.Entry(i), expected[i]);
        EXPECT_EQ(map.Category(i), expected[i]);
        // Categories repeat every 8, below zero as well: for i = 7, i - 8 = -1 must give entry 7,
        // where the % of C++ alone would give -1.
        EXPECT_EQ(map.Category(i + 16), expected[i]);
        EXPECT_EQ(map.Category(i - 8), expected[i]);
        // Eight equal slots of the fractions.
        EXPECT_EQ(map.IndexAt((i + 0.5) / 8), i);
        // Eighths are exact in binary, so each slot is seen to own its lower edge. 5 / 8 tells
        // slots from the nearest-entry rule of the continuous maps, which would give 0.625 * 7 =
        // 4.375 and so entry 4.
        EXPECT_EQ(map.IndexAt(i / 8.0), i);
    }
    // The fraction 1 would begin a ninth slot and is folded into the last one.
    EXPECT_EQ(map.IndexAt(1.0), 7);
    // The smallest value is -2^63, a multiple of 8, hence category 0. It has no positive
    // counterpart, so a wrap that negates its argument would overflow here.
    EXPECT_EQ(map.Category(std::numeric_limits<long long>::min()), expected[0]);
    EXPECT_EQ(map.Reversed().Category(0), expected[7]);
}

}  // namespace
