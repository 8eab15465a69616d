// The call comparison of the tests: a failure names the first differing call, not both sequences.
#include "support/same_calls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the SameCalls helper against one short recording, which is compared with itself, with a
// copy whose middle call is changed, and with its own first two calls. The three calls have
// different coordinates, so their formatted texts can be told apart in a failure message.
const std::vector<QJ_Call> kRecorded = {
    {QJ_CallKind::MoveTo, {1, 2}}, {QJ_CallKind::LineTo, {3, 4}}, {QJ_CallKind::LineTo, {5, 6}}};

TEST(SameCalls, AcceptsEqualSequences)
{
    EXPECT_TRUE(qj_test::SameCalls(kRecorded, kRecorded));
    EXPECT_TRUE(qj_test::SameCalls({}, {}));
}

TEST(SameCalls, NamesTheFirstDifferenceAndTheCallBeforeIt)
{
    std::vector<QJ_Call> expected = kRecorded;
    expected[1].ints = {3, 9};
    const ::testing::AssertionResult result = qj_test::SameCalls(kRecorded, expected);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    // Calls are counted from zero: call 1 is the second one, where {3, 4} meets {3, 9}.
    EXPECT_THAT(message, HasSubstr("first difference at call 1"));
    EXPECT_THAT(message, HasSubstr("recorded: " + QJ_FormatCall(kRecorded[1])));
    EXPECT_THAT(message, HasSubstr("expected: " + QJ_FormatCall(expected[1])));
    EXPECT_THAT(message, HasSubstr("after:    " + QJ_FormatCall(kRecorded[0])));
    // The third call is equal in both sequences, so finding its text would mean that the message
    // runs on past the first difference.
    EXPECT_THAT(message, Not(HasSubstr(QJ_FormatCall(kRecorded[2]))));
}

TEST(SameCalls, AShorterSequenceDiffersWhereItEnds)
{
    const std::vector<QJ_Call> shorter(kRecorded.begin(), kRecorded.begin() + 2);
    const ::testing::AssertionResult result = qj_test::SameCalls(shorter, kRecorded);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    // Calls 0 and 1 agree, so the difference is at index 2, which only the longer sequence has.
    EXPECT_THAT(message, HasSubstr("2 calls recorded, 3 expected; first difference at call 2"));
    EXPECT_THAT(message, HasSubstr("recorded: (no call)"));
    EXPECT_THAT(message, HasSubstr("expected: " + QJ_FormatCall(kRecorded[2])));
}

}  // namespace
