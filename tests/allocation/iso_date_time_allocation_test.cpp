// Reading ISO date-times allocates nothing for a text that parses (a CSV file holds millions).
#include <gtest/gtest.h>

#include "qj_divo/scales/qj_scale.h"
#include "support/counting_allocator.h"

namespace {

TEST(IsoDateTimeAllocation, TextsThatParseAllocateNothing)
{
    for (const char *text : {"2024-03-05", "2024-03-05T14:30", "2024-03-05 14:30:15", "2024-03-05T14:30:15.25Z"}) {
        bool ok = false;
        const qj_test::AllocationCount count = qj_test::AllocationsDuring([&] { ok = QJ_ParseIsoDateTime(text).ok; });
        EXPECT_TRUE(ok) << text;
        EXPECT_EQ(count.allocations, 0) << text;
    }
    // A refusal explains itself in a string, which the counter sees.
    bool refused = false;
    const qj_test::AllocationCount count =
        qj_test::AllocationsDuring([&] { refused = !QJ_ParseIsoDateTime("2024-02-30 and a long tail of text").ok; });
    EXPECT_TRUE(refused);
    EXPECT_GT(count.allocations, 0);
}

}  // namespace
