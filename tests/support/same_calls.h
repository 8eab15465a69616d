// Comparing recorded device calls with the expected ones; a failure names the first call that
// differs instead of printing both sequences whole.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "qj_divo/device/recording_device.h"

namespace qj_test {

// Success when the sequences are equal; otherwise both lengths, the position of the first
// differing call, that call on both sides and the call before it.
::testing::AssertionResult SameCalls(const std::vector<QJ_Call> &actual, const std::vector<QJ_Call> &expected);

}  // namespace qj_test
