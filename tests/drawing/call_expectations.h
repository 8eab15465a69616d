// Comparing recorded device calls with a table of expected calls, with a readable diff on failure.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "qj_divo/device/recording_device.h"

inline ::testing::AssertionResult SameCalls(const std::vector<QJ_Call> &actual, const std::vector<QJ_Call> &expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "recorded:\n"
                                         << QJ_FormatCalls(actual) << "expected:\n"
                                         << QJ_FormatCalls(expected);
}
