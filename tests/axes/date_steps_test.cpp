// The step rule of date axes: first qualifying candidate, strict threshold, truncating divisions, and
// step 1 when nothing qualifies.
#include "qj_divo/axes/date_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the choice of a date step against a table of rows. Each row holds a count, a threshold, a
// length and an ordered candidate list, together with the step expected for them. The first rows
// take thresholds and candidates from the named constants, so changing a constant can change the
// expected step; the later rows use small made-up numbers to pin down single edges of the rule.
// One test loops over all rows, and the trace names the row that fails.
struct StepCase {
    const char *name;
    int count;
    int threshold;
    int length;
    std::vector<int> candidates;
    int step;
};

// Copies the elements so that the named step tables and the inline lists fit the same vector
// column.
std::vector<int> Steps(std::span<const int> steps)
{
    return std::vector<int>(steps.begin(), steps.end());
}

TEST(DateSteps, ChoosesTheFirstCandidateThatKeepsItemsApart)
{
    // The strict threshold row traced: 10 / 2 = 5 and 450 / 5 = 90, which does not exceed 90, so 2
    // is refused; 10 / 5 = 2 and 450 / 2 = 225 does, so 5 is expected.
    const StepCase cases[] = {
        // The five uses, on the reference ranges.
        {"year labels, 1995 to 2003 on 450", 10, YEAR_LABEL_THRESHOLD, 450, Steps(YEAR_LABEL_STEPS), 2},
        {"year ticks, 1995 to 2003 on 450", 114, YEAR_TICK_THRESHOLD, 450, Steps(YEAR_TICK_MONTH_STEPS), 2},
        {"month-mode day ticks, 181 days on 300", 181, MONTH_TICK_THRESHOLD, 300, Steps(MONTH_TICK_DAY_STEPS), 5},
        {"month labels, 5 months on 300", 5, MONTH_LABEL_THRESHOLD, 300, Steps(MONTH_LABEL_STEPS), 1},
        {"month labels, 20 months on 200", 20, MONTH_LABEL_THRESHOLD, 200, Steps(MONTH_LABEL_STEPS), 6},
        {"day labels, two months, 42 days on 400", 42, DAY_LABEL_THRESHOLD_TWO_MONTHS, 400, Steps(DAY_LABEL_STEPS), 10},
        {"day labels, one month, 26 days on 300", 26, DAY_LABEL_THRESHOLD_ONE_MONTH, 300, Steps(DAY_LABEL_STEPS), 2},
        {"year labels over the whole calendar on 1000", 10000, YEAR_LABEL_THRESHOLD, 1000, Steps(YEAR_LABEL_STEPS),
         1000},
        // The rule itself.
        {"nothing qualifies gives 1", 100, 50, 10, {2, 5, 10}, 1},
        {"threshold is strict", 10, 90, 450, {2, 5}, 5},
        {"count / step truncates", 7, 20, 100, {2}, 2},
        {"length / quotient truncates", 7, 33, 100, {2, 7}, 7},
        {"candidates above the count are passed over", 3, 0, 100, {5, 2}, 2},
        {"a candidate equal to the count qualifies", 4, 99, 100, {4}, 4},
        {"list order, not size, decides", 12, 0, 100, {6, 2}, 6},
        {"candidates below 1 are passed over", 8, 0, 100, {0, -3, 4}, 4},
        {"count 0 gives 1", 0, 0, 100, {1, 2}, 1},
        {"negative count gives 1", -5, 0, 100, {1, 2}, 1},
        {"length 0 gives 1", 10, 0, 0, {2, 5}, 1},
        {"no candidates gives 1", 10, 0, 100, {}, 1},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseDateStep(c.count, c.threshold, c.length, c.candidates), c.step);
    }
}

}  // namespace
