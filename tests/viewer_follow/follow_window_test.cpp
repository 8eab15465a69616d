// The installed qj_view --follow as a user runs it: a real window on a private Xvfb server showing a
// CSV file that another program appends to while it runs. The file starts with a flat line at y = 0
// on x from 0 to 50, a row every 0.05 (more rows than pixel columns from the start, so the line is
// drawn 1 px wide throughout); appended rows carry a peak up to 1 at x = 75 and go on to x = 100,
// written in pieces that end inside a line. The tests look for the series' blue pixels of the peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "viewer/x_session.h"

namespace {

using namespace std::chrono_literals;

constexpr int areaWidth = 640;
constexpr int areaHeight = 400;

bool IsSeriesBlue(std::uint32_t pixel)
{
    const int r = static_cast<int>(pixel >> 16 & 0xFF);
    const int g = static_cast<int>(pixel >> 8 & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return b > 170 && r < 110 && g < 110;
}

// The row of the drawing area with the most series blue (the flat line), its blue columns, and
// the highest blue pixel above it by more than 20 rows (the peak), or -1.
struct Line {
    int row = -1;
    int left = areaWidth;
    int right = -1;
    int peakTop = -1;
    int peakColumn = -1;
};

Line FindLine(const Picture &picture)
{
    Line line;
    int best = 0;
    for (int y = 0; y < std::min(areaHeight, picture.height); ++y) {
        int count = 0;
        for (int x = 0; x < std::min(areaWidth, picture.width); ++x) {
            count += IsSeriesBlue(picture.At(x, y)) ? 1 : 0;
        }
        if (count > best) {
            best = count;
            line.row = y;
        }
    }
    if (line.row < 0) {
        return line;
    }
    for (int x = 0; x < std::min(areaWidth, picture.width); ++x) {
        if (IsSeriesBlue(picture.At(x, line.row))) {
            line.left = std::min(line.left, x);
            line.right = std::max(line.right, x);
        }
        for (int y = 0; y + 20 < line.row; ++y) {
            if (IsSeriesBlue(picture.At(x, y)) && (line.peakTop < 0 || y < line.peakTop)) {
                line.peakTop = y;
                line.peakColumn = x;
            }
        }
    }
    return line;
}

// Dark pixels (text) in the right half of the status line below the drawing area, where messages go.
int MessageInk(const Picture &picture)
{
    int count = 0;
    for (int y = areaHeight; y < picture.height; ++y) {
        for (int x = picture.width / 2; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            count += std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}) < 120 ? 1 : 0;
        }
    }
    return count;
}

// The width in pixels of the series' blue in the top quarter of the peak.
int TopWidth(const Picture &picture, const Line &line)
{
    int left = picture.width;
    int right = -1;
    for (int y = line.peakTop; y <= line.peakTop + (line.row - line.peakTop) / 4; ++y) {
        for (int x = 0; x < std::min(areaWidth, picture.width); ++x) {
            if (IsSeriesBlue(picture.At(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

// The rows from x = from to to, a row every 0.05.
std::string Rows(double from, double to)
{
    std::ostringstream text;
    for (int i = static_cast<int>(std::lround(from * 20)); i <= static_cast<int>(std::lround(to * 20)); ++i) {
        const double x = i / 20.0;
        text << x << ',' << std::max(0.0, 1 - std::fabs(x - 75) / 3) << '\n';
    }
    return text.str();
}

class FollowWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (!session_.Failure().empty()) {
            GTEST_SKIP() << "no X server for the window tests: " << session_.Failure();
        }
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        directory_ = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "viewer-follow" / name;
        std::filesystem::create_directories(directory_);
        csv_ = (directory_ / "log.csv").string();
        {
            std::ofstream out(csv_, std::ios::trunc);
            out << "x,signal\n" << Rows(0, 50);
        }
        std::vector<std::string> environment = session_.Environment();
        environment.push_back("LSAN_OPTIONS=suppressions=" QJ_VIEWER_LSAN_SUPPRESSIONS);
        viewer_ = ChildProcess({QJ_VIEW_INSTALLED, "--follow", "--size", "640x400", csv_}, environment,
                               (directory_ / "qj_view.log").string(), directory_.string());
        ASSERT_TRUE(viewer_.Started());
        window_ = session_.FindWindow("log.csv", 10s);
        ASSERT_FALSE(window_.empty()) << "no window titled log.csv appeared";
        first_ = session_.SettledScreenshot(window_, Shot("first"), nullptr, 5s);
        line_ = FindLine(first_);
        ASSERT_GE(line_.row, 0) << "no blue series in the first picture";
        ASSERT_LT(line_.peakTop, 0) << "the first rows have no peak";
    }

    std::string Shot(const std::string &name) const { return (directory_ / (name + ".png")).string(); }

    void Append(const std::string &text) const
    {
        std::ofstream out(csv_, std::ios::app);
        out << text;
    }

    void Pointer(int x, int y) const
    {
        session_.Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
    }

    const XSession session_;
    ChildProcess viewer_;
    std::filesystem::path directory_;
    std::string csv_;
    std::string window_;
    Picture first_;
    Line line_;
};

TEST_F(FollowWindow, ShowsAppendedRowsAndWaitsForTheEndOfAPartialLine)
{
    // The rows up to the peak's top, then a line cut after its x: the cut line is not yet a row.
    // Its y, given later, is a spike of 1.5 on the peak.
    Append(Rows(50.05, 74.95) + "75");
    const Picture partial = session_.SettledScreenshot(window_, Shot("partial"), &first_, 5s);
    const Line rising = FindLine(partial);
    ASSERT_GE(rising.peakTop, 0) << "the appended rows were not shown";
    EXPECT_EQ(MessageInk(partial), 0) << "a message: the cut line was read before its end";
    // The rest of the cut line and the rows after it.
    Append(",1.5\n" + Rows(75.05, 100));
    const Picture whole = session_.SettledScreenshot(window_, Shot("whole"), &partial, 5s);
    const Line grown = FindLine(whole);
    ASSERT_GE(grown.peakTop, 0);
    EXPECT_EQ(MessageInk(whole), 0);
    // The whole data is shown again, now up to x = 100: the flat line is as wide, its x range
    // doubled, so the peak at 75 lies three quarters of the way along it. Its top quarter is the
    // spike of the cut line's row alone, a pixel or two wide (without it, the peak's own top
    // would be some 8 pixels wide there).
    EXPECT_NEAR(grown.right - grown.left, line_.right - line_.left, 4);
    EXPECT_NEAR(static_cast<double>(grown.peakColumn - grown.left) / (grown.right - grown.left), 0.75, 0.02);
    EXPECT_LE(TopWidth(whole, grown), 3);
}

TEST_F(FollowWindow, KeepsAZoomedViewAwayFromTheNewestRows)
{
    // Zoomed in about the middle of the line: the view ends well before the newest row.
    Pointer((line_.left + line_.right) / 2, line_.row);
    session_.Xdotool({"click", "--repeat", "3", "--delay", "80", "4"});
    const Picture zoomed = session_.SettledScreenshot(window_, Shot("zoomed"), &first_, 5s);
    Pointer(1, areaHeight - 1);
    const Picture resting = session_.SettledScreenshot(window_, Shot("resting"), nullptr, 5s);
    Append(Rows(50.05, 100));
    // The rows are read within a fifth of a second; a second later the picture is still the same.
    std::this_thread::sleep_for(1s);
    const Picture after = session_.SettledScreenshot(window_, Shot("after"), nullptr, 5s);
    EXPECT_TRUE(after == resting) << "the zoomed view changed when rows were appended";
    EXPECT_FALSE(zoomed == first_);
    // r shows the whole data, the new rows with it.
    session_.Xdotool({"key", "r"});
    const Picture reset = session_.SettledScreenshot(window_, Shot("reset"), &after, 5s);
    EXPECT_GE(FindLine(reset).peakTop, 0);
}

TEST_F(FollowWindow, AViewAtTheNewestRowsMovesOnWithThem)
{
    // Zoomed in about the line's right end, the view still reaches beyond the newest row.
    Pointer(line_.right, line_.row);
    session_.Xdotool({"click", "--repeat", "2", "--delay", "80", "4"});
    const Picture zoomed = session_.SettledScreenshot(window_, Shot("zoomed"), &first_, 5s);
    const Line before = FindLine(zoomed);
    ASSERT_GE(before.row, 0);
    ASSERT_LT(before.peakTop, 0);
    // Rows up to the peak's top: the view moves right by their width, so the rising flank comes
    // into view at its right edge.
    Append(Rows(50.05, 75));
    const Picture moved = session_.SettledScreenshot(window_, Shot("moved"), &zoomed, 5s);
    const Line after = FindLine(moved);
    ASSERT_GE(after.peakTop, 0) << "the view did not move on with the rows";
    EXPECT_GT(after.peakColumn, (before.left + before.right) / 2);
}

}  // namespace
