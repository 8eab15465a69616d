// qj_view --theme in a real window under Xvfb: the dark theme paints the window's chart in its
// colours, and the light theme (the default) does not.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_theme.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;

// Packs the channels as 0xRRGGBB, the form of Census's keys: red 255, green 128, blue 0 gives
// 0xFF8000.
std::uint32_t Rgb(QJ_Color color)
{
    return static_cast<std::uint32_t>(color.r()) << 16 | static_cast<std::uint32_t>(color.g()) << 8 | color.b();
}

class ViewerTheme : public testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp and gtest then leaves the test body out, so Shown never runs
        // without a server.
        if (!session_.Failure().empty()) {
            GTEST_SKIP() << "no X server for the window tests: " << session_.Failure();
        }
        directory_ = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "viewer-theme";
        // Pictures and logs of an earlier run must not pass for this one's. Tests sharing this
        // folder could not run at the same time.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }

    // The first settled picture of qj_view showing a small table with the options; the viewer
    // quits on q afterwards.
    Picture Shown(const std::string &name, const std::vector<std::string> &options)
    {
        const std::string csv = (directory_ / (name + ".csv")).string();
        // The temporary stream closes at the end of this statement, so the table is complete on
        // disk before the viewer starts.
        std::ofstream(csv) << "x,a,b\n1,2,3\n2,4,1\n3,3,5\n4,1,2\n";
        std::vector<std::string> argv = {QJ_VIEW_PROGRAM, "--size", "480x320"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(csv);
        std::vector<std::string> environment = session_.Environment();
        environment.push_back("LSAN_OPTIONS=suppressions=" QJ_VIEWER_LSAN_SUPPRESSIONS);
        ChildProcess viewer(argv, environment, (directory_ / (name + ".log")).string(), directory_.string());
        EXPECT_TRUE(viewer.Started());
        // The window is found by its file name, so each call needs a name of its own.
        const std::string window = session_.FindWindow(name + ".csv", 10s);
        if (window.empty()) {
            // ASSERT macros cannot be used in a function that returns a value; the caller's height
            // check ends the test instead.
            ADD_FAILURE() << "no window titled " << name << ".csv appeared";
            return {};
        }
        const Picture picture =
            session_.SettledScreenshot(window, (directory_ / (name + ".png")).string(), nullptr, 5s);
        session_.Xdotool({"key", "q"});
        EXPECT_EQ(viewer.WaitExit(10s), 0);
        return picture;
    }

    // Counts pixels by exact colour, without the top byte, so blended edge pixels fall under other
    // keys.
    static std::map<std::uint32_t, int> Census(const Picture &picture)
    {
        std::map<std::uint32_t, int> counts;
        for (const std::uint32_t pixel : picture.pixels) {
            ++counts[pixel & 0xFFFFFF];
        }
        return counts;
    }

    const XSession session_;
    std::filesystem::path directory_;
};

TEST_F(ViewerTheme, TheDarkThemeColoursTheWindowsChart)
{
    const QJ_Theme dark = QJ_Theme::Dark();
    const Picture themed = Shown("dark", {"--theme", "dark"});
    ASSERT_GT(themed.height, 300);
    std::map<std::uint32_t, int> counts = Census(themed);
    EXPECT_GT(counts[Rgb(dark.colors.background)], 5000);
    // More than half of the requested window: 76800 of 153600 pixels.
    EXPECT_GT(counts[Rgb(*dark.colors.plotBackground)], 480 * 320 / 2);
    EXPECT_GT(counts[Rgb(dark.colors.series[0])], 100);

    const Picture plain = Shown("light", {});
    ASSERT_GT(plain.height, 300);
    counts = Census(plain);
    // A colour missing from the map reads as 0, since operator[] inserts it.
    EXPECT_EQ(counts[Rgb(*dark.colors.plotBackground)], 0);
    EXPECT_GT(counts[0xFFFFFF], 480 * 320 / 2);
}

}  // namespace
