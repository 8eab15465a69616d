// The example application that embeds the figure view: its window shows the chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "x_session.h"

namespace {

using namespace std::chrono_literals;

// Starts the example program in the X session's environment, waits for its window, takes a
// screenshot and measures how far blue pixels spread across it; without an X server the test is
// skipped.
TEST(ExampleWindow, ShowsTheEmbeddedChart)
{
    const XSession session;
    if (!session.Failure().empty()) {
        GTEST_SKIP() << "no X server for the window tests: " << session.Failure();
    }
    const auto directory = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "viewer" / "example";
    std::filesystem::create_directories(directory);
    ChildProcess example({QJ_EXAMPLE_PROGRAM}, session.Environment(), (directory / "example.log").string());
    ASSERT_TRUE(example.Started());
    const std::string window = session.FindWindow("Figure view", 10s);
    ASSERT_FALSE(window.empty()) << "no window titled Figure view appeared";
    const Picture picture = session.SettledScreenshot(window, (directory / "window.png").string(), nullptr, 5s);
    ASSERT_GT(picture.width, 400);
    // The damped wave: blue pixels across most of the window's width.
    int left = picture.width, right = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            // Blue is the lowest byte of a pixel, then green, then red.
            if ((p & 0xFF) > 170 && (p >> 16 & 0xFF) < 110 && (p >> 8 & 0xFF) < 110) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // With no blue pixel, left is still the width and right still 0, so the difference is negative
    // and the check fails.
    EXPECT_GT(right - left, picture.width / 2);
}

}  // namespace
