// A huge growBy does not make a list reserve storage for billions of elements: an empty list made
// with growBy 2147483646 used to ask for 8 GB at construction and again at its first growth.
// The largest single allocation is watched by the counting allocator.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "qj_divo/companion/qj_list.h"
#include "support/counting_allocator.h"

namespace {

// More than a list of a few thousand elements ever needs, far less than a billion.
constexpr std::size_t kModestAllocation = 1 << 20;

TEST(RegressionListGrowthStepBounded, HugeGrowthStepsReserveModestStorage)
{
    for (const int growBy : {INT_MAX, INT_MAX - 1, 1 << 30, 1 << 24}) {
        for (const QJ_LIST_TYPE type : {LIST_TYPE_INT, LIST_TYPE_STRING}) {
            SCOPED_TRACE(::testing::Message() << "growBy " << growBy << ", type " << type);
            qj_test::StartCountingAllocations();
            {
                QJ_List list(type, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, growBy);
                for (int i = 0; i < 5000; ++i) {
                    const int position = type == LIST_TYPE_INT ? list.Add(i) : list.Add(std::to_string(i).c_str());
                    ASSERT_EQ(position, i);
                }
                ASSERT_EQ(list.itemCount, 5000);
                EXPECT_EQ(type == LIST_TYPE_INT ? list.intItems[4999] : std::stoi(list.stringItems[4999]), 4999);
            }
            EXPECT_LE(qj_test::StopCountingAllocations().largest, kModestAllocation);
        }
    }
}

}  // namespace
