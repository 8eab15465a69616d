// Colour norms (linear, log10, centred: clipping, NaN, values <= 0) and matrices of values turned
// into pixels through a map and a norm.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_color_norm.h"
#include "qj_divo/figure/qj_value_image.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

// A value and the fraction a norm must give for it; the tables of the three norm tests are made of
// these.
struct Case {
    double value;
    double fraction;  // NaN: no colour
};

void ExpectFractions(const QJ_ColorNorm &norm, const std::vector<Case> &cases, const char *what)
{
    for (const Case &c : cases) {
        const double f = norm.Fraction(c.value);
        // NaN needs a branch of its own: it compares unequal even to itself, so EXPECT_NEAR could
        // not confirm it.
        if (std::isnan(c.fraction)) {
            EXPECT_TRUE(std::isnan(f)) << what << ": " << c.value << " gives " << f << ", not no colour";
        } else {
            EXPECT_NEAR(f, c.fraction, 1e-12) << what << ": " << c.value;
        }
    }
}

TEST(ColorNormTest, LinearSpreadsTheRangeEvenlyAndClipsBeyondIt)
{
    const QJ_ColorNormResult result = QJ_ColorNorm::Linear(-2, 6);
    ASSERT_TRUE(result.ok) << result.error;
    // The width is 8, so 5 lies 7 / 8 = 0.875 of the way. Values beyond the range, infinities
    // included, take the nearer end; NaN alone has no fraction.
    ExpectFractions(result.norm,
                    {{-2, 0},
                     {6, 1},
                     {2, 0.5},
                     {0, 0.25},
                     {5, 0.875},
                     {-2.5, 0},
                     {6.5, 1},
                     {-1e300, 0},
                     {1e300, 1},
                     {-inf, 0},
                     {inf, 1},
                     {nan, nan}},
                    "linear");
    EXPECT_EQ(result.norm.Kind(), QJ_ColorNormKind::Linear);
    EXPECT_EQ(result.norm.Centre(), 2);
}

TEST(ColorNormTest, Log10SpreadsDecadesEvenlyAndValuesAtOrBelowZeroHaveNoColour)
{
    const QJ_ColorNormResult result = QJ_ColorNorm::Log10(1, 1e4);
    ASSERT_TRUE(result.ok) << result.error;
    // Four decades make 0.25 each, so 1000 lies at 3 / 4. The smallest positive values, such as
    // the subnormal 1e-320, still have a logarithm and clip to 0. Minus infinity has none, so it
    // gets no colour here, though the linear norm clips it.
    ExpectFractions(result.norm,
                    {{1, 0},
                     {1e4, 1},
                     {10, 0.25},
                     {100, 0.5},
                     {1000, 0.75},
                     {0.5, 0},
                     {1e9, 1},
                     {inf, 1},
                     {0, nan},
                     {-0.0, nan},
                     {-5, nan},
                     {-inf, nan},
                     {nan, nan},
                     {1e-320, 0}},
                    "log10");
    // The value at fraction 0.5 is the geometric middle, sqrt(1 * 1e4) = 100, not the mean 5000.5.
    // It gets a tolerance, as logarithms and powers round.
    EXPECT_NEAR(result.norm.Centre(), 100, 1e-9);
}

TEST(ColorNormTest, CentredPutsTheCentreAtTheMiddleWithAnotherRateOnEachSide)
{
    const QJ_ColorNormResult result = QJ_ColorNorm::Centred(-1, 0, 4);
    ASSERT_TRUE(result.ok) << result.error;
    // Below the centre one unit spans 0.5, above it 0.5 / 4 = 0.125, so -0.5 gives 0.25 and 1
    // gives 0.5 + 0.125 = 0.625.
    ExpectFractions(result.norm,
                    {{-1, 0},
                     {0, 0.5},
                     {4, 1},
                     {-0.5, 0.25},
                     {2, 0.75},
                     {1, 0.625},
                     {-7, 0},
                     {9, 1},
                     {-inf, 0},
                     {inf, 1},
                     {nan, nan}},
                    "centred");
    EXPECT_EQ(result.norm.Centre(), 0);
}

TEST(ColorNormTest, RangesThatMapNothingAreRefusedWithTheirReason)
{
    struct Refused {
        QJ_ColorNormResult result;
        const char *says;
    };
    // Both ends are finite, yet big - (-big) overflows to infinity, so checking the ends alone
    // would let this range through.
    const double big = std::numeric_limits<double>::max();
    // Each row makes its norm on the spot and keeps the part of the message that tells its reason
    // from the others; the rest of the wording is free to change.
    const Refused refused[] = {
        {QJ_ColorNorm::Linear(1, 1), "got 1 to 1"},
        {QJ_ColorNorm::Linear(2, 1), "low below high"},
        {QJ_ColorNorm::Linear(nan, 1), "finite ends"},
        {QJ_ColorNorm::Linear(0, inf), "finite ends"},
        {QJ_ColorNorm::Linear(-big, big), "finite width"},
        {QJ_ColorNorm::Log10(0, 10), "low above 0"},
        {QJ_ColorNorm::Log10(-1, 10), "got -1 to 10"},
        {QJ_ColorNorm::Log10(10, 10), "below high"},
        {QJ_ColorNorm::Centred(0, 0, 1), "low < centre < high"},
        {QJ_ColorNorm::Centred(0, 2, 1), "got 0, 2, 1"},
        {QJ_ColorNorm::Centred(0, nan, 1), "finite ends and centre"},
    };
    for (const Refused &r : refused) {
        EXPECT_FALSE(r.result.ok) << r.says;
        EXPECT_NE(r.result.error.find(r.says), std::string::npos) << r.result.error;
    }
}

// Pixel (i, y) of the image is the map's colour of value (i, j) with y counted as the order says;
// cells without a colour take the missing colour.
TEST(ValueImageTest, EachCellTakesTheMapsColourOfItsValue)
{
    // Stored row by row: the value of column i in row j is at j * 3 + i.
    const std::vector<double> values = {0,   1, 2,   // row 0
                                        nan, 4, 8};  // row 1
    QJ_ValueImageStyle style;
    style.map = QJ_ColorMap::Magma();
    // The range ends at 4, so the 8 in the table lies above it and must clip to the last entry, as
    // the 4 does.
    style.norm = QJ_ColorNorm::Linear(0, 4).norm;
    style.missing = QJ_Color::Rgb(1, 2, 3);
    for (const QJ_RowOrder order : {QJ_RowOrder::FirstRowAtBottom, QJ_RowOrder::FirstRowAtTop}) {
        style.order = order;
        const QJ_ValueImageResult result = QJ_ValueImage(values, 3, 2, style);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_EQ(result.image.Width(), 3);
        ASSERT_EQ(result.image.Height(), 2);
        for (int j = 0; j < 2; ++j) {
            // Image rows count from the top, so with the first row at the bottom the two rows
            // swap: j = 0 goes to y = 1.
            const int y = order == QJ_RowOrder::FirstRowAtBottom ? 1 - j : j;
            for (int i = 0; i < 3; ++i) {
                const std::optional<QJ_Color> color = style.map.At(style.norm.Fraction(values[j * 3 + i]));
                EXPECT_EQ(result.image.At(i, y), color.value_or(style.missing).Colorref()) << i << ", " << j;
            }
        }
        // These two cells are checked without going through the norm, so an error shared by the
        // image and the expected colour above would still show: NaN at column 0 and 8 at column 2,
        // both in row 1.
        EXPECT_EQ(result.image.At(0, order == QJ_RowOrder::FirstRowAtBottom ? 0 : 1), style.missing.Colorref());
        EXPECT_EQ(result.image.At(2, order == QJ_RowOrder::FirstRowAtBottom ? 0 : 1),
                  style.map.Entry(255).Colorref());  // 8 is clipped to the end
    }
}

// Every kind of norm and map, over values dense around the entries' edges: the bulk mapping
// gives exactly the colour of At(Fraction) for each value.
TEST(ValueImageTest, TheBulkMappingAgreesWithTheSingleValueOneEverywhere)
{
    // Steps of 0.001 from -0.3 to 5.3 pass both ends of the linear norm's range. One entry of a
    // 256-entry map covers 5 / 255, about 0.02, so some 20 values fall in each.
    std::vector<double> values;
    for (int k = -300; k <= 5300; ++k) {
        values.push_back(k / 1000.0);
    }
    // The special values come last: those without a colour, both zeros, and a positive value far
    // below the low end of the log10 norm.
    values.insert(values.end(), {nan, inf, -inf, 0.0, -0.0, 1e-300});
    const int columns = static_cast<int>(values.size());
    const QJ_ColorNorm norms[] = {QJ_ColorNorm::Linear(0, 5).norm, QJ_ColorNorm::Log10(0.01, 5).norm,
                                  QJ_ColorNorm::Centred(0, 1, 5).norm};
    // The qualitative map picks its entry by equal slots and the others by the nearest entry, so
    // the bulk mapping has to follow both rules.
    const QJ_ColorMap maps[] = {QJ_ColorMap::Viridis(), QJ_ColorMap::OkabeIto(), QJ_ColorMap::BlueWhiteRed()};
    for (const QJ_ColorNorm &norm : norms) {
        for (const QJ_ColorMap &map : maps) {
            QJ_ValueImageStyle style{map, norm, QJ_Color::Rgb(9, 9, 9)};
            // With a single row the row order has no effect, and column i holds values[i].
            const QJ_ValueImageResult result = QJ_ValueImage(values, columns, 1, style);
            ASSERT_TRUE(result.ok) << result.error;
            for (int i = 0; i < columns; ++i) {
                const QJ_Color expected = map.At(norm.Fraction(values[i])).value_or(style.missing);
                // Compared exactly, since a value near an entry's edge that falls to the other
                // side is the error looked for. The assertion stops at the first one rather than
                // reporting thousands.
                ASSERT_EQ(result.image.At(i, 0), expected.Colorref())
                    << map.Name() << ", norm kind " << static_cast<int>(norm.Kind()) << ", value " << values[i];
            }
        }
    }
}

TEST(ValueImageTest, AKeptImageIsFilledInPlaceAndLeftAloneOnAnError)
{
    QJ_Image image;
    const std::vector<double> first = {0, 1, 0.5, 0.25};
    // The fill returns its error as text, empty on success.
    EXPECT_EQ(QJ_FillValueImage(first, 2, 2, {}, image), "");
    // The address of the pixels is kept to show that the second fill of the same size does not
    // allocate again; a caller may hold on to it between such fills.
    const std::uint32_t *pixels = image.Pixels().data();
    const std::vector<double> second = {1, 1, 1, 1};
    EXPECT_EQ(QJ_FillValueImage(second, 2, 2, {}, image), "");
    EXPECT_EQ(image.Pixels().data(), pixels) << "an image of the size is filled in place";
    EXPECT_EQ(image.At(0, 0), QJ_ColorMap().Entry(255).Colorref());
    // A copy of the whole image, for comparing after the failing call: 3 x 2 cells need 6 values,
    // and the mismatch must be found before any pixel is written.
    const QJ_Image kept = image;
    EXPECT_EQ(QJ_FillValueImage(second, 3, 2, {}, image), "4 values for 3 x 2 cells");
    EXPECT_EQ(image, kept);
}

TEST(ValueImageTest, SizesThatMakeNoImageAreRefused)
{
    const std::vector<double> four(4, 1.0);
    // The size is judged before the number of values, so 0 x 4 is reported as a bad size and not
    // as four values too many.
    EXPECT_EQ(QJ_ValueImage(four, 0, 4).error, "an image needs at least 1 x 1 and at most 67108864 cells; got 0 x 4");
    EXPECT_FALSE(QJ_ValueImage(four, 4, -1).ok);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so the product has to be taken in a
    // wider type to be refused with this message.
    EXPECT_EQ(QJ_ValueImage(four, 65536, 65536).error,
              "an image needs at least 1 x 1 and at most 67108864 cells; got 65536 x 65536");
    EXPECT_EQ(QJ_ValueImage(four, 2, 3).error, "4 values for 2 x 3 cells");
    // The same four values fit any shape of four cells.
    EXPECT_TRUE(QJ_ValueImage(four, 4, 1).ok);
}

}  // namespace
