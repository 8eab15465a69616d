// Hovering and legend clicks in qj_view as a user meets them: a real window on a private Xvfb
// server, the pointer moved and clicked through xdotool, and screenshots of the window. The CSV
// holds two rising lines, "low" from 0 to 0.5 and "high" from 0.5 to 1 over x 0 to 100, drawn
// aliased so their colours are exact; the legend goes to the free upper left corner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/view/qj_figure_scene.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;

std::uint32_t PixelOf(QJ_Color color)
{
    return static_cast<std::uint32_t>(color.r()) << 16 | static_cast<std::uint32_t>(color.g()) << 8 | color.b();
}

// The tooltip's pale yellow fill.
bool IsTooltip(std::uint32_t pixel)
{
    const std::uint32_t blue = pixel & 0xFF;
    return (pixel >> 8) == 0xFFFF && blue >= 228 && blue <= 231;
}

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

template <typename Match>
int Count(const Picture &picture, const Box &box, Match match)
{
    int count = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture.width); ++x) {
            count += match(picture.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The run of pixels of a colour on the topmost row that has any, in the left quarter.
Box Topmost(const Picture &picture, std::uint32_t color)
{
    Box box;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width / 4; ++x) {
            if (picture.At(x, y) != color) {
                continue;
            }
            if (box.right == 0) {
                box = {x, y, x + 1, y + 1};
            } else if (y == box.top) {
                box.right = x + 1;
            }
        }
        if (box.right != 0) {
            return box;
        }
    }
    return box;
}

class ViewerPicking : public testing::Test {
protected:
    void SetUp() override
    {
        if (!session_.Failure().empty()) {
            GTEST_SKIP() << "no X server for the window tests: " << session_.Failure();
        }
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        directory_ = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "viewer-picking" / name;
        std::filesystem::create_directories(directory_);
        const std::string csv = (directory_ / "lines.csv").string();
        {
            std::ofstream out(csv);
            out << "x,low,high\n";
            for (int i = 0; i <= 1000; ++i) {
                const double x = i / 10.0;
                out << x << ',' << x / 200 << ',' << 0.5 + x / 200 << '\n';
            }
        }
        std::vector<std::string> environment = session_.Environment();
        environment.push_back("LSAN_OPTIONS=suppressions=" QJ_VIEWER_LSAN_SUPPRESSIONS);
        viewer_ = ChildProcess({QJ_VIEW_PROGRAM, "--aliased", csv}, environment, (directory_ / "qj_view.log").string(),
                               directory_.string());
        ASSERT_TRUE(viewer_.Started());
        window_ = session_.FindWindow("lines.csv", 10s);
        ASSERT_FALSE(window_.empty()) << "no window titled lines.csv appeared";
        first_ = session_.SettledScreenshot(window_, Shot("first"), nullptr, 5s);
        ASSERT_GT(first_.height, 0);
        whole_ = {0, 0, first_.width, first_.height};
        ASSERT_GT(Count(first_, whole_, [this](std::uint32_t p) { return p == high_; }), 100);
    }

    std::string Shot(const std::string &name) const { return (directory_ / (name + ".png")).string(); }

    void Pointer(int x, int y) const
    {
        session_.Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
    }

    Picture After(const Picture &before, const std::string &name) const
    {
        return session_.SettledScreenshot(window_, Shot(name), &before, 5s);
    }

    const XSession session_;
    ChildProcess viewer_;
    std::filesystem::path directory_;
    std::string window_;
    Picture first_;
    Box whole_;
    const std::uint32_t low_ = PixelOf(QJ_Figure().SeriesColor(0));
    const std::uint32_t high_ = PixelOf(QJ_Figure().SeriesColor(1));
};

TEST_F(ViewerPicking, HoveringALineShowsItsTooltipBesideThePoint)
{
    ASSERT_EQ(Count(first_, whole_, IsTooltip), 0);
    // The low line's pixel in the middle column.
    const int column = first_.width / 2;
    int row = -1;
    for (int y = 0; y < first_.height && row < 0; ++y) {
        row = first_.At(column, y) == low_ ? y : -1;
    }
    ASSERT_GE(row, 0) << "no low line in the middle column";
    Pointer(column, row);
    const Picture hovered = After(first_, "hovered");
    const Box aboveRight = {column + 1, 0, first_.width, row};
    EXPECT_GT(Count(hovered, aboveRight, IsTooltip), 500);
    EXPECT_EQ(Count(hovered, {0, row, first_.width, first_.height}, IsTooltip), 0) << "the tooltip is above";
    EXPECT_EQ(hovered.At(column, row), low_) << "the point stays in view";

    Pointer(2, 2);
    const Picture away = After(hovered, "away");
    EXPECT_EQ(Count(away, whole_, IsTooltip), 0);
}

TEST_F(ViewerPicking, AClickOnALegendEntryHidesTheSeries)
{
    // The high entry's swatch: the topmost high pixels in the left quarter (the high line starts
    // halfway up).
    const Box swatch = Topmost(first_, high_);
    ASSERT_GT(swatch.right, swatch.left) << "no legend swatch";
    const std::uint32_t grey = PixelOf(QJ_FigureScene::hiddenSeriesColor);
    Pointer((swatch.left + swatch.right) / 2, swatch.top);
    session_.Xdotool({"click", "1"});
    const Picture hidden = After(first_, "hidden");
    EXPECT_EQ(Count(hidden, whole_, [this](std::uint32_t p) { return p == high_; }), 0);
    EXPECT_GT(Count(hidden, whole_, [this](std::uint32_t p) { return p == low_; }), 100);
    // The swatch turns grey; the axes fit the low line, whose wider tick labels move the legend.
    const Box greySwatch = Topmost(hidden, grey);
    ASSERT_GT(greySwatch.right, greySwatch.left) << "no grey swatch";
    EXPECT_NEAR(greySwatch.right - greySwatch.left, swatch.right - swatch.left, 1);
    EXPECT_NEAR(greySwatch.top, swatch.top, 1);

    Pointer((greySwatch.left + greySwatch.right) / 2, greySwatch.top);

    // Past the double-click time, so the second click is one of its own (a double click resets).
    std::this_thread::sleep_for(600ms);
    session_.Xdotool({"click", "1"});
    const Picture shown = After(hidden, "shown");
    EXPECT_GT(Count(shown, whole_, [this](std::uint32_t p) { return p == high_; }), 100);
}

}  // namespace
