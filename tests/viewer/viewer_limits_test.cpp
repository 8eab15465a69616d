// qj_view at its limits, as a user meets them in a real window under Xvfb: zooming out past the
// calendar and into the zoom limit, a first frame that cannot be drawn, and a huge window. The
// drawing area is 640 x 400 (--size); the status line lies below it, its message on the right.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_session.h"

namespace {

using namespace std::chrono_literals;

constexpr int areaWidth = 640;
constexpr int areaHeight = 400;

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Dark pixels: text and lines.
int InkPixels(const Picture &picture, Box box)
{
    int count = 0;
    for (int y = box.top; y < std::min(box.bottom, picture.height); ++y) {
        for (int x = box.left; x < std::min(box.right, picture.width); ++x) {
            const std::uint32_t p = picture.At(x, y);
            count += std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}) < 140 ? 1 : 0;
        }
    }
    return count;
}

int DifferentPixels(const Picture &a, const Picture &b, Box box)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            count += a.At(x, y) != b.At(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The row of the plot frame's bottom edge: the row of the lower half of an area height pixels
// high with the most ink.
int PlotBottom(const Picture &picture, int height)
{
    int best = height / 2;
    int bestInk = 0;
    for (int y = height / 2; y < height; ++y) {
        const int ink = InkPixels(picture, {0, y, picture.width, y + 1});
        if (ink > bestInk) {
            best = y;
            bestInk = ink;
        }
    }
    return best;
}

std::string ReadText(const std::filesystem::path &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ViewerLimits : public testing::Test {
protected:
    void SetUp() override
    {
        if (!session_.Failure().empty()) {
            GTEST_SKIP() << "no X server for the window tests: " << session_.Failure();
        }
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        directory_ = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "viewer-limits" / name;
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }

    // Starts qj_view on table (written to name) with options, and takes its first settled picture.
    void Start(const std::string &name, const std::string &table, std::vector<std::string> options = {})
    {
        const std::string csv = (directory_ / name).string();
        std::ofstream(csv) << table;
        std::vector<std::string> argv = {QJ_VIEW_PROGRAM, "--size", "640x400"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(csv);
        std::vector<std::string> environment = session_.Environment();
        environment.push_back("LSAN_OPTIONS=suppressions=" QJ_VIEWER_LSAN_SUPPRESSIONS);
        viewer_ = ChildProcess(argv, environment, Log().string(), directory_.string());
        ASSERT_TRUE(viewer_.Started());
        window_ = session_.FindWindow(name, 10s);
        ASSERT_FALSE(window_.empty()) << "no window titled " << name << " appeared";
        first_ = session_.SettledScreenshot(window_, Shot("first"), nullptr, 5s);
        ASSERT_EQ(first_.width, areaWidth);
        ASSERT_GT(first_.height, areaHeight);
        Pointer(areaWidth / 2, areaHeight / 2);
    }

    std::filesystem::path Log() const { return directory_ / "qj_view.log"; }
    std::string Shot(const std::string &name) const { return (directory_ / (name + ".png")).string(); }

    void Pointer(int x, int y) const
    {
        session_.Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
    }

    // Turns the wheel: button 4 away from the user (zoom in), 5 towards (zoom out).
    void Wheel(const char *button, int clicks) const
    {
        session_.Xdotool({"click", "--repeat", std::to_string(clicks), "--delay", "15", button});
    }

    Picture After(const Picture &before, const std::string &name) const
    {
        return session_.SettledScreenshot(window_, Shot(name), &before, 5s);
    }

    // The window's size, "WIDTHxHEIGHT".
    std::string Geometry() const
    {
        const std::string shell = session_.Xdotool({"getwindowgeometry", "--shell", window_}).output;
        auto value = [&shell](const std::string &name) {
            const auto at = shell.find(name + "=");
            return at == std::string::npos
                       ? std::string()
                       : shell.substr(at + name.size() + 1, shell.find('\n', at) - at - name.size() - 1);
        };
        return value("WIDTH") + "x" + value("HEIGHT");
    }

    // Asks for a window size until the window keeps the size it was given (GTK holds a window to
    // the screen it opens on, setting the first size beyond it back); that size.
    std::string Resize(int width, int height) const
    {
        std::string shown;
        for (int attempt = 0; attempt < 4; ++attempt) {
            session_.Xdotool({"windowsize", window_, std::to_string(width), std::to_string(height)});
            std::this_thread::sleep_for(300ms);
            const std::string now = Geometry();
            if (now == shown) {
                break;
            }
            shown = now;
        }
        return shown;
    }

    Box Area() const { return {0, 0, areaWidth, areaHeight}; }
    Box Message() const { return {areaWidth / 2, areaHeight, areaWidth, first_.height}; }

    // q quits; the status is the program's exit status.
    int Quit()
    {
        session_.Xdotool({"key", "q"});
        const std::optional<int> status = viewer_.WaitExit(10s);
        EXPECT_TRUE(status.has_value()) << "qj_view did not quit on q";
        return status.value_or(-1);
    }

    const XSession session_;
    ChildProcess viewer_;
    std::filesystem::path directory_;
    std::string window_;
    Picture first_;
};

std::string DailyTable()
{
    std::ostringstream table;
    table << "date,value\n";
    for (int day = 1; day <= 28; ++day) {
        table << "2024-02-" << (day < 10 ? "0" : "") << day << ',' << std::sin(day / 3.0) << '\n';
    }
    return table.str();
}

TEST_F(ViewerLimits, ZoomingOutPastTheCalendarKeepsTheViewAndSaysWhy)
{
    Start("days.csv", DailyTable());
    // 28 days grow past 10000 years in 45 steps.
    Wheel("5", 60);
    const Picture out = After(first_, "out");
    // The chart stays drawn at the widest view the calendar holds, the reason beside it.
    EXPECT_GT(InkPixels(out, Area()), 2000);
    EXPECT_GT(InkPixels(out, Message()), 20) << "no message on the status line";
    // Wheeling back in zooms from there, and the reason goes.
    Wheel("4", 3);
    const Picture in = After(out, "in");
    EXPECT_GT(DifferentPixels(in, out, Area()), 1000);
    EXPECT_EQ(InkPixels(in, Message()), 0);
    EXPECT_EQ(Quit(), 0);
}

// A wave over x from 0 to 100.
std::string WaveTable()
{
    std::ostringstream table;
    table << "x,y\n";
    for (int i = 0; i <= 200; ++i) {
        table << i / 2.0 << ',' << std::sin(i / 9.0) << '\n';
    }
    return table.str();
}

// The x labels below the plot of an area height pixels high fill the plot's width: ink in its
// left and right thirds.
void ExpectXLabelsAcross(const Picture &picture, int height)
{
    const int bottom = PlotBottom(picture, height);
    EXPECT_GT(InkPixels(picture, {60, bottom + 6, picture.width / 3, bottom + 24}), 10);
    EXPECT_GT(InkPixels(picture, {picture.width * 2 / 3, bottom + 6, picture.width, bottom + 24}), 10);
}

// The number of x labels below the plot: runs of columns with ink, apart by more than a gap
// between two digits.
int XLabelCount(const Picture &picture, int height)
{
    const int bottom = PlotBottom(picture, height);
    int count = 0;
    int lastInk = -100;
    for (int x = 60; x < picture.width; ++x) {
        if (InkPixels(picture, {x, bottom + 6, x + 1, bottom + 24}) > 0) {
            count += x - lastInk > 12 ? 1 : 0;
            lastInk = x;
        }
    }
    return count;
}

TEST_F(ViewerLimits, ZoomingInStopsAtTheLimitWithLabelsAndSaysWhy)
{
    Start("wave.csv", WaveTable());
    // From 100 units to the limit of about 1e-11 of the values takes some 120 steps.
    Wheel("4", 170);
    const Picture deep = After(first_, "deep");
    EXPECT_GT(InkPixels(deep, Message()), 20) << "no message on the status line";
    // The x labels below the plot still fill its width: ink in its left and right thirds.
    ExpectXLabelsAcross(deep, areaHeight);
    // One more step is refused: the chart stays as it is.
    Wheel("4", 1);
    const Picture refused = session_.SettledScreenshot(window_, Shot("refused"), nullptr, 5s);
    EXPECT_EQ(DifferentPixels(refused, deep, Area()), 0);
    EXPECT_EQ(Quit(), 0);
}

TEST_F(ViewerLimits, AViewAtTheLimitOfANarrowWindowWidensWhenTheWindowGrows)
{
    Start("wave.csv", WaveTable());
    const std::string narrow = "240x" + std::to_string(first_.height);
    ASSERT_EQ(Resize(240, first_.height), narrow);
    const Picture small = After(first_, "narrow");
    // With Shift the wheel zooms x alone, to the x axis' limit.
    Pointer(150, areaHeight / 2);
    session_.Xdotool({"keydown", "shift"});
    Wheel("4", 170);
    session_.Xdotool({"keyup", "shift"});
    const Picture deep = After(small, "deep");
    // Four times as wide, the axis has a limit four times as narrow: a view at the narrow
    // window's limit, kept, would lose most of its ticks (the tick choice widens it, and the ticks
    // beyond the view are left out). It is widened to the new limit instead.
    const int taller = 200;
    ASSERT_EQ(Resize(1000, first_.height + taller), "1000x" + std::to_string(first_.height + taller));
    const Picture wider = After(deep, "wider");
    ASSERT_EQ(wider.width, 1000);
    ExpectXLabelsAcross(wider, areaHeight + taller);
    // As many labels as the tick choice gives a 1000 px axis (kept, the view showed three).
    EXPECT_GE(XLabelCount(wider, areaHeight + taller), 6);
    EXPECT_EQ(Quit(), 0);
}

// The whole calendar draws, and its first frame is saved; a first frame that cannot be saved is
// reported on standard error and the status line, and the program fails.
TEST_F(ViewerLimits, AFirstFrameThatCannotBeSavedSaysWhy)
{
    const std::string wholeCalendar = "date,value\n0001-01-01,1\n9999-12-31,2\n";
    const std::filesystem::path saved = directory_ / "saved.png";
    Start("calendar.csv", wholeCalendar, {"--save-on-start", saved.string()});
    for (int i = 0; i < 200 && !std::filesystem::exists(saved); ++i) {
        std::this_thread::sleep_for(25ms);
    }
    EXPECT_TRUE(std::filesystem::exists(saved)) << ReadText(Log());
    EXPECT_EQ(Quit(), 0);

    const std::filesystem::path unwritable = directory_ / "no such folder" / "saved.png";
    Start("calendar.csv", wholeCalendar, {"--save-on-start", unwritable.string()});
    std::string log;
    for (int i = 0; i < 200 && log.find("cannot write") == std::string::npos; ++i) {
        std::this_thread::sleep_for(25ms);
        log = ReadText(Log());
    }
    EXPECT_NE(log.find("qj_view: cannot write: " + unwritable.string() + ": "), std::string::npos) << log;
    const Picture told = session_.SettledScreenshot(window_, Shot("told"), nullptr, 5s);
    EXPECT_GT(InkPixels(told, Message()), 20) << "no message on the status line";
    EXPECT_EQ(Quit(), 1);
}

TEST_F(ViewerLimits, AHugeWindowIsHeldToTheLargestSizeAndSurvivesShrinking)
{
    Start("days.csv", DailyTable());
    const long before = viewer_.PeakMemoryKiB().value_or(0);
    // The window is held to the largest size the viewer keeps.
    ASSERT_EQ(Resize(30000, 30000), "8192x8192");
    // The screen shows the top left corner of a chart laid out anew for the huge area: no status
    // line at the screen's bottom (the window goes on below it).
    const std::uint32_t statusLine = first_.At(areaWidth / 2, first_.height - 2);
    Picture huge;
    for (int i = 0; i < 100; ++i) {
        huge = session_.Screenshot(window_, Shot("huge"));
        if (huge.height > first_.height && huge.At(huge.width / 2, huge.height - 2) != statusLine) {
            break;
        }
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_GT(huge.height, first_.height);
    ASSERT_NE(huge.At(huge.width / 2, huge.height - 2), statusLine) << "the chart was not laid out anew";
    EXPECT_GT(InkPixels(huge, {0, 0, 60, huge.height}), 100) << "no y labels";
    // A window of 30000 x 30000 pixels took 7 GB (a frame of 3.6 GB and the renderer's copies),
    // or ended the program; one 8192 pixels square takes about 0.8 GB.
    const std::optional<long> peak = viewer_.PeakMemoryKiB();
    ASSERT_TRUE(peak.has_value()) << "qj_view has gone";
    EXPECT_LT(*peak - before, 1536 * 1024) << "KiB";
    ASSERT_EQ(Resize(first_.width, first_.height), std::to_string(first_.width) + "x" + std::to_string(first_.height));
    const Picture back = After(huge, "back");
    ASSERT_EQ(back.width, first_.width);
    EXPECT_EQ(DifferentPixels(back, first_, Area()), 0);
    EXPECT_EQ(Quit(), 0);
}

}  // namespace
