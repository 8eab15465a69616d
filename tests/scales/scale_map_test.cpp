// One axis scale as a value: its linear space, fractions, pixels either way, extremes and the zoom
// limit, from tables of cases.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr QJ_PixelDirection kRight = QJ_PixelDirection::LeftToRight;
// Pixel rows count downwards on screen, so a BottomUp span starts at its largest pixel and the
// numbers fall as the values rise.
constexpr QJ_PixelDirection kUp = QJ_PixelDirection::BottomUp;

// A value, its place as a fraction and as a pixel on a scale.
struct PlaceCase {
    std::string name;
    QJ_Scale scale;
    double value;
    double fraction;
    // The whole pixel after truncation; ExactPixel, tested further down, keeps the part behind the
    // point.
    int pixel;
};

TEST(ScaleMap, PlacesValuesByFractionAndPixelEitherWay)
{
    // The braces hold the start pixel, the length and the direction: value 5 lies halfway, so it
    // lands on 10 + 0.5 × 100 = 60.
    const QJ_Scale linear(QJ_ScaleKind::Linear, 0, 10, {10, 100, kRight});
    // Upward the offset is subtracted from the start: 2.5 is a quarter of 200 pixels, so 299 - 50
    // = 249.
    const QJ_Scale rows(QJ_ScaleKind::Linear, 0, 10, {299, 200, kUp});
    // Three decades share 300 pixels, 100 for each, so 10 is at pixel 100 and 100 at pixel 200.
    const QJ_Scale log(QJ_ScaleKind::Log10, 1, 1000, {0, 300, kRight});
    const QJ_Scale logRows(QJ_ScaleKind::Log10, 1, 1000, {300, 300, kUp});
    // Ten days take 1000 pixels. Half a day counts as a fraction of the view: 5.5 days in gives 5
    // + 550 = 555.
    const QJ_Scale dates(QJ_ScaleKind::Calendar, 738000, 738010, {5, 1000, kRight});
    // Categories sit at whole numbers and the view runs half a slot beyond the first and last.
    // Index 1 is therefore (1 + 0.5) / 4 = 0.375 of the way, the middle of the second 100-pixel
    // slot.
    const QJ_Scale slots(QJ_ScaleKind::Category, -0.5, 3.5, {0, 400, kRight});
    const PlaceCase cases[] = {
        {"linear middle", linear, 5, 0.5, 60},
        {"linear end", linear, 10, 1, 110},
        {"linear beyond", linear, 15, 1.5, 160},
        // Offsets are truncated toward zero: half a pixel before the start is the start pixel.
        {"linear half a pixel before", linear, -0.05, -0.005, 10},
        {"rows start at the bottom", rows, 0, 0, 299},
        {"rows rise", rows, 2.5, 0.25, 249},
        {"rows top", rows, 10, 1, 99},
        {"log decade", log, 10, 1.0 / 3, 100},
        {"log two decades", log, 100, 2.0 / 3, 200},
        {"log rows", logRows, 100, 2.0 / 3, 100},
        {"dates noon", dates, 738005.5, 0.55, 555},
        {"second of four categories", slots, 1, 0.375, 150},
    };
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.scale.Fraction(c.value), c.fraction, 1e-12);
        // The free function and the member must agree to the last bit, so callers may mix them;
        // hence no tolerance.
        EXPECT_EQ(QJ_ScaleFraction(c.scale.Kind(), c.scale.ViewMin(), c.scale.ViewMax(), c.value),
                  c.scale.Fraction(c.value));
        EXPECT_EQ(c.scale.Pixel(c.value), c.pixel);
        // Going through linear space first must end on the same whole pixel as the direct call. A
        // different rounding on one route would show here.
        EXPECT_EQ(c.scale.PixelOfLinear(c.scale.Linear(c.value)), c.pixel);
        // The tolerance grows with the value, since dates near 738000 lose more absolute
        // precision. The small constant keeps it above zero for the row whose value is 0.
        EXPECT_NEAR(c.scale.ValueAtFraction(c.fraction), c.value, 1e-9 * std::fabs(c.value) + 1e-12);
    }
}

// Every kind and direction: value -> linear -> value, value -> fraction -> value and
// pixel -> value -> exact pixel return where they started.
TEST(ScaleMap, ForwardAndInverseRoundTrip)
{
    // The second log view, 2 to 3, lies inside one decade, so neither of its ends is a power of
    // ten.
    const QJ_Scale scales[] = {
        QJ_Scale(QJ_ScaleKind::Linear, -3, 7, {20, 640, kRight}),
        QJ_Scale(QJ_ScaleKind::Linear, -3, 7, {479, 440, kUp}),
        QJ_Scale(QJ_ScaleKind::Log10, 1e-3, 1e5, {0, 800, kRight}),
        QJ_Scale(QJ_ScaleKind::Log10, 2, 3, {599, 500, kUp}),
        QJ_Scale(QJ_ScaleKind::Calendar, 1, 3652060, {0, 1000, kRight}),
        QJ_Scale(QJ_ScaleKind::Category, -0.5, 9.5, {30, 300, kUp}),
    };
    for (const QJ_Scale &scale : scales) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(scale.Kind()) << ", view " << scale.ViewMin()
                                          << " to " << scale.ViewMax());
        // A failure here leaves the whole test, so the scales after it are not tried.
        ASSERT_TRUE(scale.Usable());
        // Fractions below 0 and above 1 are included because the mapping extrapolates instead of
        // clamping: on the view -3 to 7, fraction 2 is value 17 and fraction -0.5 is -8.
        for (const double fraction : {-0.5, 0.0, 0.125, 0.5, 0.9, 1.0, 2.0}) {
            const double value = scale.ValueAtFraction(fraction);
            EXPECT_NEAR(scale.Fraction(value), fraction, 1e-12);
            // This tolerance is purely relative, which would leave no room at value 0. None of
            // these views and fractions lands there; a new case that does needs an absolute part
            // as well.
            EXPECT_NEAR(scale.FromLinear(scale.Linear(value)), value, 1e-12 * std::fabs(value));
            const double pixel = scale.ExactPixel(value);
            EXPECT_NEAR(scale.ExactPixel(scale.ValueAtPixel(pixel)), pixel, 1e-6);
            // The fraction runs along the span in its direction.
            const double along =
                scale.Span().direction == kRight ? pixel - scale.Span().start : scale.Span().start - pixel;
            // For the upward span from 479 with 440 pixels, fraction 0.5 is pixel 259, and 479 -
            // 259 = 220 is half the length again.
            EXPECT_NEAR(along, fraction * scale.Span().lengthPx, 1e-6);
        }
    }
}

// A view wider than the largest double is mapped in halves: its width and offsets overflow, its
// pixels do not.
TEST(ScaleMap, ViewsUpToTheLargestDoublesMapInHalves)
{
    const QJ_Scale all(QJ_ScaleKind::Linear, -DBL_MAX, DBL_MAX, {0, 1000, kRight});
    ASSERT_TRUE(all.Usable());
    // The width, twice DBL_MAX, is not a finite double. With both ends halved it is DBL_MAX, and
    // zero lies DBL_MAX / 2 along it, which gives the 0.5 expected next. The ordinary view below
    // reports a step of 1.
    EXPECT_EQ(all.ChartStep(), 2);
    EXPECT_EQ(all.Fraction(0), 0.5);
    EXPECT_EQ(all.Fraction(DBL_MAX), 1);
    EXPECT_EQ(all.Pixel(0), 500);
    EXPECT_EQ(all.Pixel(-DBL_MAX), 0);
    EXPECT_EQ(all.Pixel(DBL_MAX), 1000);
    EXPECT_EQ(all.ValueAtFraction(1), DBL_MAX);
    // Three quarters of the way is -DBL_MAX + 1.5 × DBL_MAX, where the second term alone would
    // overflow.
    EXPECT_DOUBLE_EQ(all.ValueAtFraction(0.75), DBL_MAX / 2);
    EXPECT_EQ(all.ValueAtPixel(1000), DBL_MAX);
    EXPECT_EQ(all.ValueAtPixel(500), 0);

    const QJ_Scale narrow(QJ_ScaleKind::Linear, 0, 1, {0, 1000, kRight});
    EXPECT_EQ(narrow.ChartStep(), 1);
    // Values far outside: the offset saturates at the int range, and so does the pixel.
    EXPECT_EQ(narrow.Pixel(DBL_MAX), INT_MAX);
    EXPECT_EQ(narrow.Pixel(-DBL_MAX), INT_MIN);
    const QJ_Scale rows(QJ_ScaleKind::Linear, 0, 1, {999, 1000, kUp});
    // Saturation happens on the offset, before the start is applied, so the result is 999 -
    // INT_MAX and not INT_MIN.
    EXPECT_EQ(rows.Pixel(DBL_MAX), 999 - INT_MAX);
    // Here the offset saturates at INT_MIN, and subtracting that from 999 would overflow an int,
    // so the final pixel has to be held at INT_MAX too.
    EXPECT_EQ(rows.Pixel(-DBL_MAX), INT_MAX);

    const QJ_Scale logAll(QJ_ScaleKind::Log10, DBL_MIN, DBL_MAX, {0, 1000, kRight});
    // The decimal logs of the ends are about -307.65 and 308.25 and that of 1 is 0, so 1 sits at
    // about 0.4995, just short of the middle.
    EXPECT_NEAR(logAll.Fraction(1), 307.65 / (308.25 + 307.65), 1e-3);
    EXPECT_NEAR(logAll.ValueAtFraction(1), DBL_MAX, DBL_MAX * 1e-12);
}

TEST(ScaleMap, ValuesItCannotShowHaveNoPlace)
{
    struct Case {
        std::string name;
        QJ_ScaleKind kind;
        double value;
        // Whether the value has a place on this kind of scale at all, not whether it falls inside
        // the view: -1e300 is shown on a linear view from 1 to 10.
        bool shown;
    };
    const Case cases[] = {
        {"linear zero", QJ_ScaleKind::Linear, 0, true},
        {"linear negative", QJ_ScaleKind::Linear, -1e300, true},
        {"linear largest", QJ_ScaleKind::Linear, DBL_MAX, true},
        {"linear NaN", QJ_ScaleKind::Linear, kNaN, false},
        {"linear infinity", QJ_ScaleKind::Linear, kInfinity, false},
        {"calendar minus infinity", QJ_ScaleKind::Calendar, -kInfinity, false},
        {"category negative", QJ_ScaleKind::Category, -1, true},
        {"log zero", QJ_ScaleKind::Log10, 0, false},
        {"log minus zero", QJ_ScaleKind::Log10, -0.0, false},
        {"log negative", QJ_ScaleKind::Log10, -5, false},
        {"log NaN", QJ_ScaleKind::Log10, kNaN, false},
        {"log infinity", QJ_ScaleKind::Log10, kInfinity, false},
        {"log subnormal", QJ_ScaleKind::Log10, 5e-324, true},
        {"log largest", QJ_ScaleKind::Log10, DBL_MAX, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The view 1 to 10 works for every kind, log included, so a value that is refused is
        // refused for its own sake.
        const QJ_Scale scale(c.kind, 1, 10, {0, 100, kRight});
        EXPECT_EQ(scale.Shows(c.value), c.shown);
        EXPECT_EQ(std::isfinite(scale.Linear(c.value)), c.shown);
        EXPECT_EQ(std::isfinite(scale.Fraction(c.value)), c.shown);
        // The exact pixel is checked just for refused values, because a shown one may still
        // overflow: DBL_MAX on this view would be near pixel 2e309.
        if (!c.shown) {
            EXPECT_FALSE(std::isfinite(scale.ExactPixel(c.value)));
        }
    }
    // A value the scale cannot show has no pixel of its own: the start pixel, never a wild one.
    EXPECT_EQ(QJ_Scale(QJ_ScaleKind::Log10, 1, 10, {7, 100, kRight}).Pixel(0), 7);
}

TEST(ScaleMap, ViewsThatDoNotMapAreNotUsable)
{
    struct Case {
        std::string name;
        QJ_Scale scale;
        // Usable does not promise a fraction: the mirrored view from 1 to 0 counts as usable, yet
        // its Fraction is NaN, as checked after the loop.
        bool usable;
    };
    const Case cases[] = {
        {"increasing", QJ_Scale(QJ_ScaleKind::Linear, 0, 1, {0, 10, kRight}), true},
        {"reversed: mirrored", QJ_Scale(QJ_ScaleKind::Linear, 1, 0, {0, 10, kRight}), true},
        {"empty", QJ_Scale(QJ_ScaleKind::Linear, 1, 1, {0, 10, kRight}), false},
        {"no pixels", QJ_Scale(QJ_ScaleKind::Linear, 0, 1, {0, 0, kRight}), false},
        {"NaN end", QJ_Scale(QJ_ScaleKind::Linear, kNaN, 1, {0, 10, kRight}), false},
        {"infinite end", QJ_Scale(QJ_ScaleKind::Calendar, 0, kInfinity, {0, 10, kRight}), false},
        {"log from zero", QJ_Scale(QJ_ScaleKind::Log10, 0, 10, {0, 10, kRight}), false},
        {"log positive", QJ_Scale(QJ_ScaleKind::Log10, 1e-300, 1e300, {0, 10, kRight}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.scale.Usable(), c.usable);
    }
    // Fractions are only answered for increasing views.
    EXPECT_TRUE(std::isnan(QJ_Scale(QJ_ScaleKind::Linear, 1, 0).Fraction(0.5)));
}

TEST(ScaleMap, TheKindIsAskedByWhatItMeans)
{
    struct Case {
        QJ_ScaleKind kind;
        bool category;
        bool dates;
        // Equal steps in value take equal numbers of pixels; false for Log10 alone.
        bool even;
    };
    const Case cases[] = {
        {QJ_ScaleKind::Linear, false, false, true},
        {QJ_ScaleKind::Log10, false, false, false},
        {QJ_ScaleKind::Category, true, false, true},
        {QJ_ScaleKind::Calendar, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Built from the kind alone, the default view and span must already be usable, also for
        // Log10, whose view cannot start at zero.
        const QJ_Scale scale(c.kind);
        EXPECT_EQ(scale.IsCategory(), c.category);
        EXPECT_EQ(scale.TakesDates(), c.dates);
        EXPECT_EQ(scale.MapsEvenly(), c.even);
        EXPECT_TRUE(scale.Usable());
    }
}

TEST(ScaleMap, ZoomLimitIsTheNarrowestRangeTheTicksTake)
{
    struct Case {
        std::string name;
        QJ_ScaleKind kind;
        double min;
        double max;
        double lengthPx;
        double limit;
    };
    // Most limits are taken from QJ_NarrowestRange itself, so these rows pin which magnitude and
    // length the scale hands to it, not its formula. The log row states its limit as a number.
    const Case cases[] = {
        {"linear by its largest magnitude", QJ_ScaleKind::Linear, -2e6, 1e6, 800,
         QJ_NarrowestRange(QJ_ScaleKind::Linear, 2e6, 800)},
        {"a length between pixels rounds up", QJ_ScaleKind::Linear, 1, 2, 799.2,
         QJ_NarrowestRange(QJ_ScaleKind::Linear, 2, 800)},
        {"lengths beyond the longest axis", QJ_ScaleKind::Linear, 1, 2, 1e9,
         QJ_NarrowestRange(QJ_ScaleKind::Linear, 2, QJ_LONGEST_AXIS_PX)},
        {"no length is one pixel", QJ_ScaleKind::Linear, 1, 2, kNaN, QJ_NarrowestRange(QJ_ScaleKind::Linear, 2, 1)},
        {"calendar by its end", QJ_ScaleKind::Calendar, 700000, 700001, 500,
         QJ_NarrowestRange(QJ_ScaleKind::Calendar, 700001, 500)},
        {"log ratio", QJ_ScaleKind::Log10, 10, 20, 500, 1e-4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJ_Scale scale(c.kind, c.min, c.max, {0, c.lengthPx, kRight});
        EXPECT_EQ(scale.ZoomLimit(), c.limit);
        EXPECT_FALSE(scale.BelowTheZoomLimit());
        // Narrowed far below the limit about its low end, then widened back to just over it.
        const double low = c.min;
        // A tenth of the limit is clearly too narrow. On a log scale it is applied as a ratio:
        // from 10 with limit 1e-4 the view ends at 10.0001.
        const double high = c.kind == QJ_ScaleKind::Log10 ? low * (1 + c.limit / 10) : low + c.limit / 10;
        const QJ_Scale narrow(c.kind, low, high, scale.Span());
        ASSERT_TRUE(narrow.BelowTheZoomLimit());
        // The factor aims a thousandth above the limit, so that rounding of the new ends does not
        // leave the view below it again.
        const auto [wideLow, wideHigh] = narrow.WidenedToTheZoomLimit(1.001);
        const QJ_Scale widened(c.kind, wideLow, wideHigh, scale.Span());
        EXPECT_FALSE(widened.BelowTheZoomLimit());
        // Widening must keep the middle in place, measured in the scale's own space. The row with
        // a NaN length gets here too, so fractions must not depend on the pixel length.
        EXPECT_NEAR(widened.Fraction(narrow.ValueAtFraction(0.5)), 0.5, 1e-6);
    }
}

TEST(ScaleMap, TickRequestAsksForTheViewOnTheAxisLength)
{
    // A length of 299.6 becomes 300 in the request, which holds whole pixels, while the view ends
    // pass through without added room.
    const QJ_Scale slots(QJ_ScaleKind::Category, -0.5, 2.5, {0, 299.6, kUp});
    const QJ_ScaleRequest request = slots.TickRequest(QJ_AxisOrientation::Vertical, {"a", "b", "c"});
    EXPECT_EQ(request.kind, QJ_ScaleKind::Category);
    EXPECT_EQ(request.dataMin, -0.5);
    EXPECT_EQ(request.dataMax, 2.5);
    EXPECT_EQ(request.lengthPx, 300);
    EXPECT_EQ(request.orientation, QJ_AxisOrientation::Vertical);
    EXPECT_EQ(request.categories, (std::vector<std::string>{"a", "b", "c"}));
    // Lengths under a pixel, negative or NaN all ask for one pixel. Converting NaN or infinity
    // straight to int is undefined, so the length has to be bounded first.
    for (const double length : {0.2, -5.0, kNaN}) {
        EXPECT_EQ(QJ_Scale(QJ_ScaleKind::Linear, 0, 1, {0, length, kRight}).TickRequest({}).lengthPx, 1) << length;
    }
    EXPECT_EQ(QJ_Scale(QJ_ScaleKind::Linear, 0, 1, {0, kInfinity, kRight}).TickRequest({}).lengthPx,
              QJ_LONGEST_AXIS_PX);
}

// The double 1e23 lies below 10^23 (a tie the literal rounds down); 1e-3 lies above 10^-3.
// The range an axis asks ticks for: the data with room at each end in the scale's own space, held
// within the calendar and the doubles; defaults without data; categories by their count.
TEST(ScaleMap, RequestedRangeLeavesRoomWithinWhatTheKindHolds)
{
    constexpr double largest = std::numeric_limits<double>::max();
    // The last day runs until the midnight after it, so the calendar's range ends one past its
    // number.
    constexpr double calendarEnd = QJ_LAST_DAY + 1.0;
    struct Case {
        const char *name;
        QJ_ScaleKind kind;
        bool hasData;
        double min, max;
        std::size_t categories;
        double wantMin, wantMax;
    };
    // The room is 4% of the range at each end: 10 to 20 gains 0.4, and four decades gain 0.16 of a
    // decade. Limits cut it: 30 days ask for 1.2 more but get 1 at the calendar's end. Five
    // categories give 0 to 4 although the data stops at 2.2, and data up to 6.5 extends that to 7.
    const Case cases[] = {
        {"linear", QJ_ScaleKind::Linear, true, 10, 20, 0, 9.6, 20.4},
        {"a bar end at zero stays", QJ_ScaleKind::Linear, true, 0, 50, 0, 0, 52},
        {"log by its decades", QJ_ScaleKind::Log10, true, 1, 1e4, 0, std::pow(10.0, -0.16), std::pow(10.0, 4.16)},
        {"the whole doubles keep their ends", QJ_ScaleKind::Linear, true, -largest, largest, 0, -largest, largest},
        {"calendar ends hold the room", QJ_ScaleKind::Calendar, true, 1, 3, 0, 1, 3.08},
        {"the calendar's last day", QJ_ScaleKind::Calendar, true, QJ_LAST_DAY - 30.0, QJ_LAST_DAY, 0,
         QJ_LAST_DAY - 31.2, calendarEnd},
        {"no data, linear", QJ_ScaleKind::Linear, false, 0, 0, 0, 0, 1},
        {"no data, log", QJ_ScaleKind::Log10, false, 0, 0, 0, 1, 10},
        {"no data, a day of 1970", QJ_ScaleKind::Calendar, false, 0, 0, 0, 719163, 719164},
        {"categories by their count", QJ_ScaleKind::Category, true, 0, 2.2, 5, 0, 4},
        {"data beyond the categories", QJ_ScaleKind::Category, true, 0, 6.5, 5, 0, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [low, high] = QJ_Scale(c.kind).RequestedRange(c.hasData, c.min, c.max, c.categories);
        // The absolute part covers expected ends of 0. An end that overflowed to infinity would
        // fail against the largest double.
        EXPECT_NEAR(low, c.wantMin, std::abs(c.wantMin) * 1e-12 + 1e-9);
        EXPECT_NEAR(high, c.wantMax, std::abs(c.wantMax) * 1e-12 + 1e-9);
    }
}

TEST(ScaleMap, DecimalExponentIsExactAtTheDoublesNearestThePowersOfTen)
{
    struct Case {
        double magnitude;
        int exponent;
    };
    // Rounding a computed log10 is not enough here: for the double just below 1000 it can come out
    // as exactly 3, while the exponent wanted is 2. The smallest denormal, written 5e-324, is
    // really about 4.94e-324 and still has exponent -324.
    const Case cases[] = {
        {1, 0},
        {9.99, 0},
        {10, 1},
        {1000, 3},
        {9999.9, 3},
        {0.1, -1},
        {0.011, -2},
        {1e23, 22},
        {DBL_MAX, 308},
        {DBL_MIN, -308},
        {5e-324, -324},
        {std::nextafter(1000.0, 0.0), 2},
        {std::nextafter(1e-3, 0.0), -4},
        {std::nextafter(1e21, 0.0), 20},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QJ_DecimalExponent(c.magnitude), c.exponent) << c.magnitude;
    }
}

}  // namespace
