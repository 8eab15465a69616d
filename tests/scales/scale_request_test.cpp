// Requests that cannot be shown are refused with the reason; the mapping from values to the axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

// Not a number compares false with everything, so a check written only as low > high would let it
// through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Refused {
    const char *name;
    QJ_ScaleRequest request;
    // A part of the expected message, not the whole, so the wording around it may change.
    const char *reason;
};

class RefusedRequests : public testing::TestWithParam<Refused> {};

TEST_P(RefusedRequests, AnswerWithTheReason)
{
    // The measurer is a working one, so a refusal has to come from the request.
    const QJ_ScaleResult result = QJ_ChooseTicks(GetParam().request, scale_test::FixedWidthMeasure());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

// The fields are given by position up to the length; orientation and the rest keep their defaults.
// The longest-axis row exceeds the limit by a single pixel. Equal bounds are absent, because a
// linear axis widens them instead of refusing.
const Refused kRefused[] = {
    {"zero_length", {QJ_ScaleKind::Linear, 0, 1, 0}, "not positive"},
    {"negative_length", {QJ_ScaleKind::Linear, 0, 1, -5}, "not positive"},
    {"beyond_longest_axis", {QJ_ScaleKind::Linear, 0, 1, QJ_LONGEST_AXIS_PX + 1}, "longest axis"},
    {"nan_bound", {QJ_ScaleKind::Linear, kNaN, 1, 400}, "not finite"},
    {"infinite_bound", {QJ_ScaleKind::Linear, 0, kInfinity, 400}, "not finite"},
    {"reversed", {QJ_ScaleKind::Linear, 2, 1, 400}, "reversed"},
    {"log_from_zero", {QJ_ScaleKind::Log10, 0, 10, 400}, "positive range"},
    {"log_negative", {QJ_ScaleKind::Log10, -5, -1, 400}, "positive range"},
    {"calendar_before_day_one", {QJ_ScaleKind::Calendar, 0, 10, 400}, "outside the calendar"},
    {"calendar_after_9999", {QJ_ScaleKind::Calendar, 10, QJ_LAST_DAY + 2.0, 400}, "outside the calendar"},
    {"no_categories", {QJ_ScaleKind::Category, 0, 1, 400}, "at least one category"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRequests, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused> &c) { return std::string(c.param.name); });

TEST(ScaleRequests, WithoutAMeasurerNothingCanBeFitted)
{
    // The same default request succeeds with a measurer in the next test, so the missing measurer
    // alone causes this refusal.
    const QJ_ScaleResult result = QJ_ChooseTicks({}, QJ_MeasureText{});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("measurer"), std::string::npos);
}

TEST(ScaleRequests, AMeasurerReportingNegativeSizesIsReadAsZero)
{
    // Taken literally, a width of -40 would give boxes that end before they start, and the spacing
    // sums would shrink with every label.
    const QJ_ScaleResult result = QJ_ChooseTicks({}, [](std::string_view) { return QJ_TextSize{-40, -9}; });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_GE(result.ticks.major.size(), 2u);
}

TEST(ScaleFraction, LinearCategoryAndCalendarMapEvenly)
{
    // These kinds share one formula, (value - min) / (max - min): 1 gives 1.5 / 4 = 0.375 and 5.5
    // gives 6 / 4 = 1.5. The result is not clamped, so callers have to deal with values outside 0
    // to 1.
    for (const QJ_ScaleKind kind : {QJ_ScaleKind::Linear, QJ_ScaleKind::Category, QJ_ScaleKind::Calendar}) {
        EXPECT_DOUBLE_EQ(QJ_ScaleFraction(kind, -0.5, 3.5, -0.5), 0);
        EXPECT_DOUBLE_EQ(QJ_ScaleFraction(kind, -0.5, 3.5, 1), 0.375);  // centre of the second of 4 slots
        EXPECT_DOUBLE_EQ(QJ_ScaleFraction(kind, -0.5, 3.5, 5.5), 1.5);  // beyond the view
    }
    // Views wider than the largest double.
    EXPECT_DOUBLE_EQ(QJ_ScaleFraction(QJ_ScaleKind::Linear, -1.5e308, 1.5e308, 0), 0.5);
    // The width of this view, 3e308, overflows to infinity, and dividing by it would give 0
    // instead of 1.
    EXPECT_DOUBLE_EQ(QJ_ScaleFraction(QJ_ScaleKind::Linear, -1.5e308, 1.5e308, 1.5e308), 1);
}

TEST(ScaleFraction, LogMapsDecadesEvenlyAndHasNoPlaceForValuesAtOrBelowZero)
{
    EXPECT_DOUBLE_EQ(QJ_ScaleFraction(QJ_ScaleKind::Log10, 1, 1000, 10), 1.0 / 3);
    // The view spans 600 decades and 1 lies 300 above its start, hence one half.
    EXPECT_DOUBLE_EQ(QJ_ScaleFraction(QJ_ScaleKind::Log10, 1e-300, 1e300, 1), 0.5);
    // NaN marks a value without a place. Clamping it to an axis end would show it as if it were a
    // real data point.
    for (const double missing : {0.0, -0.0, -1.0, kNaN, kInfinity, -kInfinity}) {
        EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Log10, 1, 1000, missing))) << missing;
    }
    // A view starting at zero is as unusable as a value of zero, even though 10 itself could be
    // placed.
    EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Log10, 0, 1000, 10)));
}

TEST(ScaleFraction, ViewsThatAreNotFiniteAndIncreasingMapNothing)
{
    EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Linear, 1, 1, 1)));
    // The value 1.5 lies between the two ends, so it is their order that makes the result NaN.
    EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Linear, 2, 1, 1.5)));
    EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Linear, kNaN, 1, 0.5)));
    EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Linear, 0, kInfinity, 0.5)));
    EXPECT_TRUE(std::isnan(QJ_ScaleFraction(QJ_ScaleKind::Linear, 0, 1, kNaN)));
}

}  // namespace
