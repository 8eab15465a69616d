// A request for billions of minor ticks (a huge submarksPerMark, or FillSubmarkList of the largest
// int) makes at most QJ_MAX_SUBMARK_COUNT positions, all on the axis, instead of taking minutes and
// gigabytes to store 2^31 - 1 of them.
#include <gtest/gtest.h>

#include <climits>

#include "qj_divo/axes/qj_axe.h"

namespace {

// The count is checked first, so the loop reads exactly the expected ticks. Equal neighbours pass,
// since a short axis can hold several ticks per pixel; only a step backwards fails. The ASSERT
// macros leave just this helper, so the caller goes on to its next case.
void ExpectBoundedTicksOnTheAxis(const QJ_Axe &axis, int expectedCount)
{
    ASSERT_NE(axis.submarks, nullptr);
    ASSERT_EQ(axis.submarks->itemCount, expectedCount);
    for (int i = 0; i < axis.submarks->itemCount; ++i) {
        const int position = axis.submarks->intItems[i];
        ASSERT_GE(position, 0) << "tick " << i;
        ASSERT_LE(position, axis.length) << "tick " << i;
        if (i > 0) {
            ASSERT_GE(position, axis.submarks->intItems[i - 1]) << "tick " << i;
        }
    }
}

TEST(RegressionSubmarkCountBounded, HugeSubmarksPerMarkMakesAtMostTheMaximum)
{
    struct Case {
        const char *name;
        int length;
        int submarksPerMark;
    };
    // The range 0 to 10 at 100 pixels has 6 marks, so a billion per mark asks for 5 * 1000000000
    // ticks, more than an int holds. The request has to get through that product before it is cut
    // to the maximum.
    const Case cases[] = {
        {"100 pixels, the largest int per mark", 100, INT_MAX},
        {"the largest length and the largest int per mark", INT_MAX, INT_MAX},
        {"100 pixels, a billion per mark", 100, 1000000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_Axe axis(nullptr);
        double min = 0;
        double max = 10;
        // The result is still 0: cutting the number of minor ticks is not reported as an error.
        ASSERT_EQ(axis.SetAxe(c.length, min, max, c.submarksPerMark, LABELS_NUMERIC), 0);
        ExpectBoundedTicksOnTheAxis(axis, QJ_MAX_SUBMARK_COUNT);
    }
}

TEST(RegressionSubmarkCountBounded, FillSubmarkListKeepsCountsUpToTheMaximum)
{
    struct Case {
        int count;
        int made;
    };
    // FillSubmarkList applies the limit itself, so direct calls are bounded too. The two middle
    // rows pin the border: the maximum is kept whole and one more is cut.
    const Case cases[] = {{INT_MAX, QJ_MAX_SUBMARK_COUNT},
                          {QJ_MAX_SUBMARK_COUNT + 1, QJ_MAX_SUBMARK_COUNT},
                          {QJ_MAX_SUBMARK_COUNT, QJ_MAX_SUBMARK_COUNT},
                          {3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count);
        QJ_Axe axis(nullptr);
        axis.length = 300;
        axis.FillSubmarkList(c.count);
        ExpectBoundedTicksOnTheAxis(axis, c.made);
    }
}

}  // namespace
