// Numeric ticks across magnitudes, signs and axis lengths: every axis labelled legibly, in one format,
// each label meaning its tick's value, the data covered.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

using scale_test::DecimalsOf;
using scale_test::ExpectLabelsFit;
using scale_test::ValueOfLabel;

// A range shape, placed at every magnitude 10^e: [low, high] × 10^e.
struct RangeShape {
    // Becomes the first part of the test name through CaseName, so it has to be unique in its
    // table and hold only letters, digits and underscores, as GoogleTest demands.
    const char *name;
    double low;
    double high;
};

// A row is chosen by its index, the first element of Case. The suite below takes its index range
// from std::size, so an added row is tested without further changes.
const RangeShape kShapes[] = {
    {"from_zero", 0, 1},
    {"positive", 1.3, 7.9},
    {"negative", -9.2, -0.4},
    {"around_zero", -3.7, 12.2},
    {"narrow_far_from_zero", 1000000, 1000000.5},  // shares seven leading digits
    {"narrow_negative", -250.03, -250.01},
    {"just_over_a_power", 0.98, 1.02},
};

// Only 50 lies under the 120 px from which ExpectLegibleLinearAxis demands two labels.
const int kLengths[] = {50, 120, 351, 800, 2000, 5000};
// 41 magnitudes: 10^-20 to 10^20, 40 orders between them.
constexpr int kLowestExponent = -20;
constexpr int kHighestExponent = 20;

using Case = std::tuple<int /*shape*/, int /*length*/, int /*measure*/, QJ_AxisOrientation>;

// The checks every numeric axis passes: labels fit in one format, mean their values and cover the
// data. Differences of the bounds are taken half by half: they may exceed the largest double.
void ExpectLegibleLinearAxis(const QJ_ScaleRequest &request, const QJ_MeasureText &measure)
{
    // ASSERT_ macros return from this function alone, so after a fatal failure the caller's loop
    // still goes on to the next magnitude.
    const int lengthPx = request.lengthPx;
    const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
    ASSERT_TRUE(result.ok) << result.error;
    const QJ_AxisTicks &ticks = result.ticks;
    EXPECT_LE(ticks.viewMin, request.dataMin);
    EXPECT_GE(ticks.viewMax, request.dataMax);
    // Two labels from 120 px on; an axis of 50 px may hold just one.
    ASSERT_GE(ticks.major.size(), lengthPx >= 120 ? 2u : 1u);
    // A view wide enough for the data says nothing about the text, so this maps each label to
    // pixels and checks the ends and the gaps.
    ExpectLabelsFit(QJ_ScaleKind::Linear, ticks, lengthPx, request.orientation, measure);

    std::set<std::string> distinct;
    // The first label sets the number of decimals for the rest: beside "0.5" a label "1" fails and
    // "1.0" passes. The size check above makes front() valid.
    const int decimals = DecimalsOf(ticks.major.front().label);
    // For -1.7e308 to 1.7e308 the plain difference would be 3.4e308, which is infinite as a
    // double. The halves give 0.85e308 + 0.85e308 = 1.7e308.
    const double halfRange = request.dataMax / 2 - request.dataMin / 2;
    // A lone tick has no neighbour to measure a step from, so the full data range takes its place
    // in the tolerance below.
    const double step = ticks.major.size() > 1 ? ticks.major[1].value - ticks.major[0].value : 2 * halfRange;
    for (const QJ_Tick &tick : ticks.major) {
        EXPECT_TRUE(distinct.insert(tick.label).second) << "repeated label " << tick.label;
        EXPECT_EQ(DecimalsOf(tick.label), decimals) << tick.label;
        EXPECT_EQ(tick.label.find('e'), std::string::npos) << tick.label;
        // The label is read back together with the offset label and may miss the tick by a
        // millionth of a step: with steps of 0.2 that is 2e-7. ValueOfLabel gives NaN for text it
        // cannot read, and NaN is near nothing, so malformed labels fail here too.
        EXPECT_NEAR(ValueOfLabel(tick.label, ticks.offsetLabel), tick.value, 1e-6 * step)
            << tick.label << " with " << ticks.offsetLabel;
    }
    // The labels reach over most of the data.
    if (ticks.major.size() > 1) {
        // Both sides are halved spans, so the factor 0.5 asks for labels over at least half of the
        // data range. For data from 0 to 10 and labels from 2 to 8 this compares 3 with 2.5. A
        // single label spans nothing and is left out.
        const double halfLabelled = ticks.major.back().value / 2 - ticks.major.front().value / 2;
        EXPECT_GE(halfLabelled, 0.5 * halfRange);
    }
}

// One test per tuple of shape, length, measurer and orientation. The magnitudes are not part of
// the tuple: each test loops over them, which keeps the number of tests down.
class LinearAcrossMagnitudes : public testing::TestWithParam<Case> {};

TEST_P(LinearAcrossMagnitudes, LabelsFitInOneFormatMeanTheirValuesAndCoverTheData)
{
    const auto [shapeIndex, lengthPx, measureIndex, orientation] = GetParam();
    const RangeShape &shape = kShapes[shapeIndex];
    // Measurers() returns a temporary vector, so the measurer is copied out of it; a reference
    // would dangle after this statement.
    const QJ_MeasureText measure = scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].measure;
    for (int exponent = kLowestExponent; exponent <= kHighestExponent; ++exponent) {
        // The test name holds no exponent, so this trace is what tells which magnitude a failure
        // belongs to.
        SCOPED_TRACE("×10^" + std::to_string(exponent));
        const double scale = std::pow(10.0, exponent);
        QJ_ScaleRequest request;
        // Both bounds get the same factor, which keeps the shape: "positive" at exponent 3 runs
        // from 1300 to 7900.
        request.dataMin = shape.low * scale;
        request.dataMax = shape.high * scale;
        request.lengthPx = lengthPx;
        request.orientation = orientation;
        ExpectLegibleLinearAxis(request, measure);
    }
}

// The widest range of doubles and ranges among the subnormal numbers pass the same checks; so do
// ranges ending at the largest double, whose end scaled down and back would round past it.
const RangeShape kExtremeRanges[] = {
    {"huge", -1.7e308, 1.7e308},
    {"largest_positive", 1e308, 1.7e308},
    {"tiny_from_zero", 0, 1e-300},
    {"tiny_around_zero", -4e-301, 6e-301},
    {"subnormal", 5e-324, 1e-320},
    {"all_doubles", -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    {"zero_to_the_largest", 0, std::numeric_limits<double>::max()},
};

// A fixture of its own is needed because GoogleTest runs every TEST_P of a fixture with every
// instantiation of it. Sharing LinearAcrossMagnitudes would use indices of kShapes, up to 6, on
// the five rows of kExtremeRanges.
class LinearExtremeRanges : public testing::TestWithParam<Case> {};

TEST_P(LinearExtremeRanges, LabelsFitInOneFormatMeanTheirValuesAndCoverTheData)
{
    const auto [rangeIndex, lengthPx, measureIndex, orientation] = GetParam();
    QJ_ScaleRequest request;
    // The bounds are used as they stand, since they already lie at the ends of what a double
    // holds.
    request.dataMin = kExtremeRanges[rangeIndex].low;
    request.dataMax = kExtremeRanges[rangeIndex].high;
    request.lengthPx = lengthPx;
    request.orientation = orientation;
    ExpectLegibleLinearAxis(request, scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].measure);
}

// Ranges a few hundred units in the last place wide, far from zero, on long axes: one unit in the
// last place of a view end is several thousandths of a pixel there, and the end labels are still
// inside the axis as the caller maps them.
struct RoundingCase {
    double low;
    double high;
    int lengthPx;
    QJ_AxisOrientation orientation;
    // Multiplied by the byte count of a label, not by its characters, so a "×" counts twice in
    // UTF-8.
    int widthPerCharacter;
    int height;
};

const RoundingCase kRoundingCases[] = {
    {1.1568e37, 1.1568000000000129e37, 12341, QJ_AxisOrientation::Vertical, 17, 32},
    {-4.865e18, -4.8649999999998607e18, 1618, QJ_AxisOrientation::Horizontal, 22, 20},
    {2147483648, 2147483648.0029554, 2006, QJ_AxisOrientation::Horizontal, 14, 18},
    {2419224.99609375, 2419224.9960953342, 1083, QJ_AxisOrientation::Vertical, 14, 20},
    {5.1655888536934687e-63, 5.1655888536936425e-63, 2727, QJ_AxisOrientation::Vertical, 22, 8},
    {-1157100000000000, -1157099999987454, 16805, QJ_AxisOrientation::Horizontal, 3, 2},
};

TEST(LinearTicks, EndLabelsOfNarrowRangesFarFromZeroStayInsideAfterRounding)
{
    for (const RoundingCase &c : kRoundingCases) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high << " on " << c.lengthPx << " px");
        QJ_ScaleRequest request;
        request.dataMin = c.low;
        request.dataMax = c.high;
        request.lengthPx = c.lengthPx;
        request.orientation = c.orientation;
        const int width = c.widthPerCharacter;
        const int height = c.height;
        // Width and height are captured by value, so the measurer does not depend on the loop's
        // row.
        const QJ_MeasureText measure = [width, height](std::string_view text) {
            return QJ_TextSize{width * static_cast<int>(text.size()), height};
        };
        const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
        ASSERT_TRUE(result.ok) << result.error;
        // With two labels or more, the first and the last are different labels and both axis ends
        // are put to the test. Here a failed ASSERT_ leaves the test itself, so the remaining rows
        // are not run.
        ASSERT_GE(result.ticks.major.size(), 2u);
        // The positions come from QJ_ScaleFraction on the returned view, so rounding in the view
        // ends shows up as a shift in pixels. Only a millionth of a pixel is forgiven.
        ExpectLabelsFit(QJ_ScaleKind::Linear, result.ticks, c.lengthPx, c.orientation, measure);
    }
}

// Test names: the range, the axis length, the measurer and the orientation.
template <const RangeShape *ranges>
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    // The four parts spell out the whole tuple, as in "from_zero_50px_fixed_horizontal", so names
    // stay unique while the row names of a table differ. The table is a template argument, which
    // lets both suites share this function.
    const auto [rangeIndex, lengthPx, measureIndex, orientation] = info.param;
    return std::string(ranges[rangeIndex].name) + "_" + std::to_string(lengthPx) + "px_" +
           scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].name +
           (orientation == QJ_AxisOrientation::Horizontal ? "_horizontal" : "_vertical");
}

// Combine forms 7 shapes × 6 lengths × 2 measurers × 2 orientations = 168 tests of 41 axes each.
// Range(0, 2) excludes its end and yields the indices 0 and 1 into Measurers().
INSTANTIATE_TEST_SUITE_P(Shapes, LinearAcrossMagnitudes,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kShapes))),
                                          testing::ValuesIn(kLengths), testing::Range(0, 2),
                                          testing::Values(QJ_AxisOrientation::Horizontal,
                                                          QJ_AxisOrientation::Vertical)),
                         CaseName<kShapes>);

// The name generator has to be given the same table that the tests index, or names and data would
// no longer match.
INSTANTIATE_TEST_SUITE_P(Ranges, LinearExtremeRanges,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kExtremeRanges))),
                                          testing::ValuesIn(kLengths), testing::Range(0, 2),
                                          testing::Values(QJ_AxisOrientation::Horizontal,
                                                          QJ_AxisOrientation::Vertical)),
                         CaseName<kExtremeRanges>);

// The formats of the sweep, written without a precision so that every step has its labels: the
// value a label means is read back by ReadFormatted.
struct SweptFormat {
    const char *name;
    const char *text;
};

const SweptFormat kSweptFormats[] = {
    {"grouped_fixed", "%'f"}, {"general", "%g"}, {"scientific", "%e"},
    {"percent", "percent"},   {"si", "si"},      {"text_around", "≈ %'f kWh"},
};

// The value a label in one of kSweptFormats means, NaN when it cannot be read.
double ReadFormatted(std::string label, std::string_view format)
{
    double scale = 1;
    if (format == "percent") {
        if (!label.ends_with(" %")) return std::nan("");
        label.resize(label.size() - 2);
        scale = 0.01;
    } else if (format == "si") {
        static const std::pair<const char *, int> kPrefixes[] = {
            {"y", -24}, {"z", -21}, {"a", -18}, {"f", -15}, {"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3},
            {"k", 3},   {"M", 6},   {"G", 9},   {"T", 12},  {"P", 15},  {"E", 18}, {"Z", 21}, {"Y", 24}};
        for (const auto &[prefix, exponent] : kPrefixes) {
            if (label.ends_with(prefix)) {
                label.resize(label.size() - std::string_view(prefix).size());
                scale = std::pow(10.0, exponent);
                break;
            }
        }
    } else if (format.starts_with("≈ ")) {
        const std::string_view before = "≈ ";
        const std::string_view after = " kWh";
        if (!label.starts_with(before) || !label.ends_with(after)) return std::nan("");
        label = label.substr(before.size(), label.size() - before.size() - after.size());
    }
    std::erase(label, ',');
    char *end = nullptr;
    const double value = std::strtod(label.c_str(), &end);
    if (label.empty() || *end != '\0') return std::nan("");
    return value * scale;
}

using FormattedCase = std::tuple<int /*format*/, int /*shape*/, int /*length*/, int /*measure*/, QJ_AxisOrientation>;

class LinearFormattedAcrossMagnitudes : public testing::TestWithParam<FormattedCase> {};

// Labels in a caller's format fit as the plain ones do: inside the axis, apart, each reading as its
// tick's value, none twice, with nothing taken out into an offset label. Long labels (all digits of
// 10^20) may leave no room on short axes.
TEST_P(LinearFormattedAcrossMagnitudes, LabelsFitReadAsTheirValuesAndDiffer)
{
    const auto [formatIndex, shapeIndex, lengthPx, measureIndex, orientation] = GetParam();
    const SweptFormat &swept = kSweptFormats[formatIndex];
    const RangeShape &shape = kShapes[shapeIndex];
    const QJ_MeasureText measure = scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].measure;
    const QJ_LabelFormatResult parsed = QJ_LabelFormat::Parse(swept.text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    for (int exponent = kLowestExponent; exponent <= kHighestExponent; ++exponent) {
        SCOPED_TRACE("×10^" + std::to_string(exponent));
        const double scale = std::pow(10.0, exponent);
        QJ_ScaleRequest request;
        request.dataMin = shape.low * scale;
        request.dataMax = shape.high * scale;
        request.lengthPx = lengthPx;
        request.orientation = orientation;
        request.format = parsed.format;
        const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
        ASSERT_TRUE(result.ok) << result.error;
        const QJ_AxisTicks &ticks = result.ticks;
        EXPECT_LE(ticks.viewMin, request.dataMin);
        EXPECT_GE(ticks.viewMax, request.dataMax);
        EXPECT_EQ(ticks.offsetLabel, "");
        ExpectLabelsFit(QJ_ScaleKind::Linear, ticks, lengthPx, orientation, measure);
        std::set<std::string> distinct;
        int labelled = 0;
        const double step = ticks.major.size() > 1 ? ticks.major[1].value - ticks.major[0].value : scale;
        for (const QJ_Tick &tick : ticks.major) {
            if (tick.label.empty()) continue;
            ++labelled;
            EXPECT_TRUE(distinct.insert(tick.label).second) << "repeated label " << tick.label;
            EXPECT_NEAR(ReadFormatted(tick.label, swept.text), tick.value, 1e-6 * step) << tick.label;
        }
        // Where four labels as long as those of the data's ends fit with room between them, there
        // are at least two.
        const auto along = [&](double value) {
            const QJ_TextSize size = measure(parsed.format.Format(value));
            return orientation == QJ_AxisOrientation::Horizontal ? size.width : size.height;
        };
        const int longest = std::max(along(request.dataMin), along(request.dataMax));
        if (4 * (longest + measure("0").height) <= lengthPx) {
            EXPECT_GE(labelled, 2) << longest << " px long labels";
        }
    }
}

// Formats with a precision round: the search takes steps whose labels still differ.
TEST(LinearTicks, RoundingFormatsGetStepsTheirLabelsTellApart)
{
    struct RoundingFormat {
        const char *format;
        double low;
        double high;
        double finestStep;  // the smallest step the labels tell apart
    };
    const RoundingFormat cases[] = {
        {"%.0f", 0, 2, 1},
        {"%.1f °C", 20, 20.6, 0.1},
        {"%.2e", 1000, 1010, 10},
        {"%.0f%%", 0, 3.2, 1},
    };
    for (const RoundingFormat &c : cases) {
        SCOPED_TRACE(c.format);
        QJ_ScaleRequest request;
        request.dataMin = c.low;
        request.dataMax = c.high;
        request.lengthPx = 800;
        request.format = QJ_LabelFormat::Parse(c.format).format;
        const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_GE(result.ticks.major.size(), 2u);
        EXPECT_GE(result.ticks.major[1].value - result.ticks.major[0].value, c.finestStep * (1 - 1e-9));
        for (std::size_t i = 0; i < result.ticks.major.size(); ++i) {
            EXPECT_EQ(result.ticks.major[i].label, request.format.Format(result.ticks.major[i].value));
            if (i > 0) {
                EXPECT_NE(result.ticks.major[i].label, result.ticks.major[i - 1].label);
            }
        }
    }
}

// Wider labels in a format make fewer of them, still inside the axis: the format is measured.
TEST(LinearTicks, LabelsAreMeasuredAsTheFormatWritesThem)
{
    QJ_ScaleRequest request;
    request.dataMin = 0;
    request.dataMax = 1000;
    request.lengthPx = 400;
    const QJ_ScaleResult plain = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    request.format = QJ_LabelFormat::Parse("%'.2f euros per tonne").format;
    const QJ_ScaleResult formatted = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(plain.ok && formatted.ok);
    EXPECT_GT(plain.ticks.major.size(), formatted.ticks.major.size());
    ASSERT_GE(formatted.ticks.major.size(), 2u);
    EXPECT_EQ(formatted.ticks.major.back().label.find(" euros per tonne"), 6u) << formatted.ticks.major.back().label;
    ExpectLabelsFit(QJ_ScaleKind::Linear, formatted.ticks, 400, QJ_AxisOrientation::Horizontal,
                    scale_test::FixedWidthMeasure());
}

// Test names: the format, the range, the axis length, the measurer and the orientation.
std::string FormattedCaseName(const testing::TestParamInfo<FormattedCase> &info)
{
    const auto [formatIndex, shapeIndex, lengthPx, measureIndex, orientation] = info.param;
    return std::string(kSweptFormats[formatIndex].name) + "_" + kShapes[shapeIndex].name + "_" +
           std::to_string(lengthPx) + "px_" + scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].name +
           (orientation == QJ_AxisOrientation::Horizontal ? "_horizontal" : "_vertical");
}

INSTANTIATE_TEST_SUITE_P(Formats, LinearFormattedAcrossMagnitudes,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kSweptFormats))),
                                          testing::Range(0, static_cast<int>(std::size(kShapes))),
                                          testing::ValuesIn(kLengths), testing::Range(0, 2),
                                          testing::Values(QJ_AxisOrientation::Horizontal,
                                                          QJ_AxisOrientation::Vertical)),
                         FormattedCaseName);

struct FormatCase {
    const char *name;
    double low;
    double high;
    int lengthPx;
    const char *offsetLabel;  // expected
    const char *firstLabel;   // expected
};

// The one format of an axis, taken out where labels would be long: plain decimals, a common power
// of ten, an offset.
class LinearFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(LinearFormats, TakeOutPowersAndOffsetsOnce)
{
    const FormatCase &c = GetParam();
    QJ_ScaleRequest request;
    request.dataMin = c.low;
    request.dataMax = c.high;
    request.lengthPx = c.lengthPx;
    // The expected texts hold for this measurer and the row's length: other label widths may lead
    // to other steps or another format.
    const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.ticks.offsetLabel, c.offsetLabel);
    ASSERT_FALSE(result.ticks.major.empty());
    EXPECT_EQ(result.ticks.major.front().label, c.firstLabel);
}

// The first label and the offset label together give the first tick: "0.90" with "×10⁶" is 900000,
// "-5" with "-1×10⁶" is -1000005, and "-150" with "×10³⁰⁶" is -1.5e308, the first tick inside a
// view that starts at or below -1.7e308.
const FormatCase kFormatCases[] = {
    {"plain_unit_range", 0, 1, 400, "", "0.0"},
    {"plain_integers", 0, 100, 400, "", "0"},
    {"millions_share_a_power", 900000, 1100000, 400, "×10⁶", "0.90"},
    {"hundred_millions", 1e8, 1.4e8, 351, "×10⁶", "100"},
    {"micro", 0, 3e-6, 400, "×10⁻⁶", "0.0"},
    {"offset_for_shared_digits", 1000000, 1000005, 400, "+1×10⁶", "0"},
    {"offset_below_zero", -1000005, -1000000, 400, "-1×10⁶", "-5"},
    {"huge", -1.7e308, 1.7e308, 400, "×10³⁰⁶", "-150"},
    {"subnormal_magnitudes", 0, 1e-300, 400, "×10⁻³⁰⁰", "0.0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinearFormats, testing::ValuesIn(kFormatCases),
                         [](const testing::TestParamInfo<FormatCase> &c) { return std::string(c.param.name); });

TEST(LinearTicks, EqualBoundsAreWidenedAroundTheValueWhichIsALabel)
{
    // Zero has no magnitude to derive a width from, and 7e200 is so large that adding a small
    // constant would not change it.
    for (const double value : {0.0, 5.0, -0.03, 7e200}) {
        QJ_ScaleRequest request;
        request.dataMin = value;
        request.dataMax = value;
        const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
        ASSERT_TRUE(result.ok) << result.error;
        // Strict on both sides: a view with equal ends has no width, and QJ_ScaleFraction answers
        // NaN for it.
        EXPECT_LT(result.ticks.viewMin, value);
        EXPECT_GT(result.ticks.viewMax, value);
        bool labelled = false;
        // Compared exactly, so a tick that is off by rounding, say next to -0.03, does not count
        // as the label of the value.
        for (const QJ_Tick &tick : result.ticks.major) labelled = labelled || tick.value == value;
        EXPECT_TRUE(labelled) << value;
    }
}

TEST(LinearTicks, WiderLabelsGiveFewerOfThem)
{
    QJ_ScaleRequest request;
    request.dataMin = 0;
    request.dataMax = 1000;
    request.lengthPx = 400;
    const auto narrow = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure(7));
    // Written in full, "1000" takes 28 px at 7 px a character and 160 px at 40, so three such
    // labels would need 480 of the 400 px.
    const auto wide = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure(40));
    ASSERT_TRUE(narrow.ok && wide.ok);
    EXPECT_GT(narrow.ticks.major.size(), wide.ticks.major.size());
    ExpectLabelsFit(QJ_ScaleKind::Linear, wide.ticks, 400, QJ_AxisOrientation::Horizontal,
                    scale_test::FixedWidthMeasure(40));
}

TEST(LinearTicks, MinorTicksDivideTheMajorStepEvenly)
{
    QJ_ScaleRequest request;
    request.dataMin = 0;
    request.dataMax = 10;
    request.lengthPx = 800;
    const auto result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(result.ok);
    ASSERT_GE(result.ticks.major.size(), 2u);
    ASSERT_FALSE(result.ticks.minor.empty());
    const double step = result.ticks.major[1].value - result.ticks.major[0].value;
    // This is the minor step when the first two minor ticks have no major between them, as minor
    // ticks leave out the majors' values. With majors 2 apart and minors 0.5 apart the quotient is
    // 4.
    const double minorStep = result.ticks.minor[1] - result.ticks.minor[0];
    const double divisions = step / minorStep;
    // The quotient comes from rounded differences, so it is compared with the nearest whole number
    // within 1e-9 instead of exactly.
    EXPECT_NEAR(divisions, std::round(divisions), 1e-9);
    EXPECT_GE(std::round(divisions), 2);
}

TEST(LinearTicks, AnAxisTooShortForAnyLabelKeepsItsTicksWithoutText)
{
    QJ_ScaleRequest request;
    request.dataMin = 0;
    request.dataMax = 1;
    request.lengthPx = 3;
    const auto result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    // Lack of room for text is not an error: the request succeeds and the view still covers the
    // data.
    ASSERT_TRUE(result.ok) << result.error;
    for (const QJ_Tick &tick : result.ticks.major) EXPECT_TRUE(tick.label.empty()) << tick.label;
    EXPECT_LE(result.ticks.viewMin, 0);
    EXPECT_GE(result.ticks.viewMax, 1);
}

}  // namespace
