// The first differing call of two call sequences, for test failures.
#include "support/same_calls.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace qj_test {

namespace {

// An index past the end is allowed here, because the shorter sequence has no call where the longer
// one goes on.
std::string CallAt(const std::vector<QJ_Call> &calls, std::size_t index)
{
    return index < calls.size() ? QJ_FormatCall(calls[index]) : std::string("(no call)");
}

}  // namespace

::testing::AssertionResult SameCalls(const std::vector<QJ_Call> &actual, const std::vector<QJ_Call> &expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    // Passing both ends stops the search at the end of the shorter sequence. With 3 calls
    // recorded, 5 expected and the first 3 equal, index is 3 and the recorded side reads "(no
    // call)".
    const auto firstDifference = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto index = static_cast<std::size_t>(firstDifference.first - actual.begin());
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << actual.size() << " calls recorded, " << expected.size() << " expected; first difference at call "
            << index << ":\n  recorded: " << CallAt(actual, index) << "\n  expected: " << CallAt(expected, index);
    if (index > 0) {
        // index is at most actual.size(), so index - 1 is a recorded call.
        failure << "\n  after:    " << QJ_FormatCall(actual[index - 1]);
    }
    return failure;
}

}  // namespace qj_test
