// qj_view run as a user runs it: a real window on a private Xvfb server, real pointer and key
// events through xdotool, and screenshots of the window. The CSV holds a flat line at y = 0 with a
// peak up to 1 at x = 60 and a dip down to -1 at x = 20, on x from 0 to 100; the tests follow the
// series' blue pixels of the peak as the view changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "x_session.h"

namespace {

using namespace std::chrono_literals;

// Where the blue series lies in a picture: the flat line's row and columns, and the peak's box.
struct SeriesShape {
    bool found = false;
    int lineRow = 0;
    int lineLeft = 0;
    int lineRight = 0;
    int peakLeft = 0;
    int peakRight = 0;
    int peakTop = 0;

    int PeakWidth() const { return peakRight - peakLeft; }
    int PeakHeight() const { return lineRow - peakTop; }
    double PeakCentre() const { return (peakLeft + peakRight) / 2.0; }
};

bool IsSeriesBlue(std::uint32_t pixel)
{
    const int r = static_cast<int>(pixel >> 16 & 0xFF);
    const int g = static_cast<int>(pixel >> 8 & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return b > 170 && r < 110 && g < 110;
}

// The shape of the series within rows [0, rows) of the picture.
SeriesShape FindSeries(const Picture &picture, int rows)
{
    SeriesShape shape;
    int bestCount = 0;
    for (int y = 0; y < rows; ++y) {
        int count = 0;
        for (int x = 0; x < picture.width; ++x) {
            count += IsSeriesBlue(picture.At(x, y)) ? 1 : 0;
        }
        if (count > bestCount) {
            bestCount = count;
            shape.lineRow = y;
        }
    }
    if (bestCount < picture.width / 8) {
        return shape;
    }
    shape.lineLeft = picture.width;
    shape.peakLeft = picture.width;
    shape.peakTop = rows;
    for (int x = 0; x < picture.width; ++x) {
        if (IsSeriesBlue(picture.At(x, shape.lineRow))) {
            shape.lineLeft = std::min(shape.lineLeft, x);
            shape.lineRight = std::max(shape.lineRight, x);
        }
        // The peak: blue well above the flat line.
        for (int y = 0; y + 3 < shape.lineRow; ++y) {
            if (IsSeriesBlue(picture.At(x, y))) {
                shape.peakLeft = std::min(shape.peakLeft, x);
                shape.peakRight = std::max(shape.peakRight, x);
                shape.peakTop = std::min(shape.peakTop, y);
            }
        }
    }
    shape.found = shape.peakLeft <= shape.peakRight;
    return shape;
}

// The number of pixels that differ between two pictures within the rectangle.
int DifferentPixels(const Picture &a, const Picture &b, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += a.At(x, y) != b.At(x, y) ? 1 : 0;
        }
    }
    return count;
}

class ViewerWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (!session_.Failure().empty()) {
            GTEST_SKIP() << "no X server for the window tests: " << session_.Failure();
        }
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        directory_ = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "viewer" / name;
        std::filesystem::create_directories(directory_);
        csv_ = (directory_ / "peak.csv").string();
        WriteCsv(csv_);
        firstFrame_ = (directory_ / "first-frame.png").string();
        std::filesystem::remove(firstFrame_);
        viewer_ = ChildProcess({QJ_VIEW_PROGRAM, "--save-on-start", firstFrame_, csv_}, ViewerEnvironment(),
                               (directory_ / "qj_view.log").string());
        ASSERT_TRUE(viewer_.Started());
        window_ = session_.FindWindow("peak.csv", 10s);
        ASSERT_FALSE(window_.empty()) << "no window titled peak.csv appeared";
        // The first frame is saved once drawn; its size is the drawing area's.
        for (int i = 0; i < 200 && !std::filesystem::exists(firstFrame_); ++i) {
            std::this_thread::sleep_for(25ms);
        }
        saved_ = ReadPng(firstFrame_);
        ASSERT_GT(saved_.height, 0) << "the first frame was not saved";
        first_ = session_.SettledScreenshot(window_, Shot("first"), nullptr, 5s);
        ASSERT_GE(first_.height, saved_.height);
        shape_ = FindSeries(first_, saved_.height);
        ASSERT_TRUE(shape_.found) << "no blue series in the first screenshot";
        // The pointer rests on the peak's foot, on the flat line.
        Pointer(static_cast<int>(shape_.PeakCentre()), shape_.lineRow);
    }

    std::vector<std::string> ViewerEnvironment() const
    {
        std::vector<std::string> environment = session_.Environment();
        environment.push_back("LSAN_OPTIONS=suppressions=" QJ_VIEWER_LSAN_SUPPRESSIONS);
        return environment;
    }

    static void WriteCsv(const std::string &path)
    {
        std::ofstream out(path);
        out << "x,signal\n";
        for (int i = 0; i <= 1000; ++i) {
            const double x = i / 10.0;
            const double peak = std::max(0.0, 1 - std::fabs(x - 60) / 2);
            const double dip = std::max(0.0, 1 - std::fabs(x - 20) / 2);
            out << x << ',' << peak - dip << '\n';
        }
    }

    std::string Shot(const std::string &name) const { return (directory_ / (name + ".png")).string(); }

    void Pointer(int x, int y) const
    {
        session_.Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
    }

    // The next picture after an input: settled and different from before.
    Picture After(const Picture &before, const std::string &name) const
    {
        return session_.SettledScreenshot(window_, Shot(name), &before, 5s);
    }

    // Pixels of the drawing area that differ from the first picture.
    int ChangedFromFirst(const Picture &picture) const
    {
        return DifferentPixels(picture, first_, 0, 0, saved_.width, saved_.height);
    }

    const XSession session_;
    ChildProcess viewer_;
    std::filesystem::path directory_;
    std::string csv_;
    std::string firstFrame_;
    std::string window_;
    Picture saved_;
    Picture first_;
    SeriesShape shape_;
};

TEST_F(ViewerWindow, ShowsTheSeriesWhereTheDataLies)
{
    // The flat line spans x 0 to 100: the peak at 60 and the dip at 20 lie at those fractions.
    const double span = shape_.lineRight - shape_.lineLeft;
    EXPECT_GT(span, saved_.width / 2);
    EXPECT_NEAR((shape_.PeakCentre() - shape_.lineLeft) / span, 0.6, 0.02);
    EXPECT_GT(shape_.PeakHeight(), saved_.height / 5);
    // The saved first frame is the picture on screen.
    const SeriesShape saved = FindSeries(saved_, saved_.height);
    ASSERT_TRUE(saved.found);
    EXPECT_NEAR(saved.PeakCentre(), shape_.PeakCentre(), 1);
    EXPECT_NEAR(saved.lineRow, shape_.lineRow, 1);
}

enum class Change { Grows, Same, Shrinks };

// How a size changed, with two pixels of slack for antialiased edges.
Change ChangeOf(int before, int after)
{
    if (after > before + 2) {
        return Change::Grows;
    }
    return after < before - 2 ? Change::Shrinks : Change::Same;
}

TEST_F(ViewerWindow, WheelZoomsAboutThePointer)
{
    struct Case {
        const char *name;
        const char *modifier;  // held during the wheel steps, or null
        const char *button;    // 4 away from the user (zoom in), 5 towards (zoom out)
        Change width;          // of the peak
        Change height;
    };
    // Zooming out keeps the whole peak in view; zooming in along x only, too.
    const Case cases[] = {
        {"out", nullptr, "5", Change::Shrinks, Change::Shrinks},
        {"out-shift", "shift", "5", Change::Shrinks, Change::Same},
        {"out-ctrl", "ctrl", "5", Change::Same, Change::Shrinks},
        {"in-shift", "shift", "4", Change::Grows, Change::Same},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.modifier != nullptr) {
            session_.Xdotool({"keydown", c.modifier});
        }
        session_.Xdotool({"click", "--repeat", "2", "--delay", "80", c.button});
        if (c.modifier != nullptr) {
            session_.Xdotool({"keyup", c.modifier});
        }
        const Picture zoomed = After(first_, std::string("zoomed-") + c.name);
        const SeriesShape shape = FindSeries(zoomed, saved_.height);
        ASSERT_TRUE(shape.found);
        EXPECT_EQ(ChangeOf(shape_.PeakWidth(), shape.PeakWidth()), c.width);
        EXPECT_EQ(ChangeOf(shape_.PeakHeight(), shape.PeakHeight()), c.height);
        // The data under the pointer (the peak's foot) stays under it; the plot area itself may
        // move by a few pixels when the y labels change width.
        EXPECT_NEAR(shape.PeakCentre(), shape_.PeakCentre(), 8);
        EXPECT_NEAR(shape.lineRow, shape_.lineRow, 2);
        // The tick labels of the zoomed axes change: the x labels below the plot, the y labels
        // left of the flat line's start; an x-only zoom leaves the y labels as they were.
        const int xLabels =
            DifferentPixels(zoomed, first_, shape_.lineLeft, saved_.height - 45, shape_.lineRight, saved_.height - 25);
        const int yLabels = DifferentPixels(zoomed, first_, 0, 0, shape_.lineLeft - 4, saved_.height - 60);
        if (c.width != Change::Same) {
            EXPECT_GT(xLabels, 0);
        }
        EXPECT_EQ(yLabels > 0, c.height != Change::Same) << yLabels;
        session_.Xdotool({"key", "r"});
        const Picture reset = session_.SettledScreenshot(window_, Shot(std::string("reset-") + c.name), &zoomed, 5s);
        ASSERT_EQ(ChangedFromFirst(reset), 0);
    }
}

TEST_F(ViewerWindow, LeftDragMovesTheSeriesWithThePointer)
{
    session_.Xdotool({"mousedown", "1"});
    session_.Xdotool({"mousemove_relative", "--", "60", "0"});
    session_.Xdotool({"mousemove_relative", "--", "60", "50"});
    session_.Xdotool({"mouseup", "1"});
    const Picture panned = After(first_, "panned");
    const SeriesShape shape = FindSeries(panned, saved_.height);
    ASSERT_TRUE(shape.found);
    // Right by 120 pixels and down by 50: the series moves with the pointer, keeping its size.
    EXPECT_NEAR(shape.PeakCentre(), shape_.PeakCentre() + 120, 2);
    EXPECT_NEAR(shape.lineRow, shape_.lineRow + 50, 2);
    EXPECT_NEAR(shape.PeakWidth(), shape_.PeakWidth(), 2);
    EXPECT_NEAR(shape.PeakHeight(), shape_.PeakHeight(), 2);
}

TEST_F(ViewerWindow, RightDragZoomsToTheRectangle)
{
    const int left = shape_.peakLeft - 15;
    const int right = shape_.peakRight + 15;
    Pointer(left, shape_.peakTop - 10);
    session_.Xdotool({"mousedown", "3"});
    Pointer((left + right) / 2, shape_.lineRow);
    Pointer(right, shape_.lineRow + 10);
    session_.Xdotool({"mouseup", "3"});
    const Picture zoomed = After(first_, "rectangle");
    const SeriesShape shape = FindSeries(zoomed, saved_.height);
    ASSERT_TRUE(shape.found);
    // The rectangle, about 4 peak widths wide, now fills the plot width.
    EXPECT_GT(shape.PeakWidth(), shape_.PeakWidth() * 2.5);
}

TEST_F(ViewerWindow, ResetRestoresTheFirstPicture)
{
    struct Case {
        const char *name;
        std::vector<std::string> input;
    };
    const Case cases[] = {
        {"key-r", {"key", "r"}},
        {"double-click", {"click", "--repeat", "2", "--delay", "40", "1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session_.Xdotool({"click", "4"});
        const Picture zoomed = After(first_, std::string("before-") + c.name);
        ASSERT_GT(ChangedFromFirst(zoomed), 0);
        session_.Xdotool(c.input);
        const Picture reset = After(zoomed, std::string("after-") + c.name);
        EXPECT_EQ(ChangedFromFirst(reset), 0);
    }
}

TEST_F(ViewerWindow, QuitsWithStatusZeroOnQ)
{
    session_.Xdotool({"key", "q"});
    const std::optional<int> status = viewer_.WaitExit(10s);
    ASSERT_TRUE(status.has_value()) << "qj_view did not quit on q";
    EXPECT_EQ(*status, 0);
}

TEST_F(ViewerWindow, QuitsWithStatusZeroWhenTheWindowIsClosed)
{
    ASSERT_TRUE(session_.CloseWindow(window_));
    const std::optional<int> status = viewer_.WaitExit(10s);
    ASSERT_TRUE(status.has_value()) << "qj_view did not quit when its window was closed";
    EXPECT_EQ(*status, 0);
}

}  // namespace
