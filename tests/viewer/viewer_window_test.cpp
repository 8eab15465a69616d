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
#include <vector>

#include "qj_divo/view/qj_view_controller.h"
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

// The plot area's frame: the dark grey rectangle around the series, found from the series' flat
// line, which runs inside it.
struct PlotFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

bool IsFrameGrey(std::uint32_t pixel)
{
    const std::uint32_t r = pixel >> 16 & 0xFF;
    return r == (pixel >> 8 & 0xFF) && r == (pixel & 0xFF) && r < 100;
}

// Text and lines of the furniture: dark and not the series' blue.
bool IsInk(std::uint32_t pixel)
{
    const std::uint32_t r = pixel >> 16 & 0xFF;
    const std::uint32_t g = pixel >> 8 & 0xFF;
    const std::uint32_t b = pixel & 0xFF;
    return std::max({r, g, b}) < 160 && !IsSeriesBlue(pixel);
}

PlotFrame FindFrame(const Picture &picture, const SeriesShape &series)
{
    PlotFrame frame;
    // Across a row between the line and the peak's top nothing lies right of the frame; along a
    // column through the flat line (between the dip and the peak) only grid lines, which are
    // light, lie between the line and the frame.
    const int row = (series.lineRow + series.peakTop) / 2;
    const int column = series.lineLeft + (series.peakLeft - series.lineLeft) * 2 / 3;
    for (int x = picture.width - 1; x > 0 && frame.right == 0; --x) {
        frame.right = IsFrameGrey(picture.At(x, row)) ? x : 0;
    }
    for (int x = series.lineLeft - 1; x > 0 && frame.left == 0; --x) {
        frame.left = IsFrameGrey(picture.At(x, row)) ? x : 0;
    }
    for (int y = series.lineRow - 3; y > 0 && frame.top == 0; --y) {
        frame.top = IsFrameGrey(picture.At(column, y)) ? y : 0;
    }
    for (int y = series.lineRow + 3; y < picture.height && frame.bottom == 0; ++y) {
        frame.bottom = IsFrameGrey(picture.At(column, y)) ? y : 0;
    }
    return frame;
}

int InkPixels(const Picture &picture, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, picture.width); ++x) {
            count += IsInk(picture.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Whether every pixel of the rectangle has the colour of its first: nothing is drawn there.
bool Blank(const Picture &picture, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (picture.At(x, y) != picture.At(left, top)) {
                return false;
            }
        }
    }
    return true;
}

// The focus frame the view draws along the drawing area's edges while it has the keyboard focus.
constexpr int focusEdge = static_cast<int>(QJ_ViewController::focusFrameWidth);

bool IsFocusBlue(std::uint32_t pixel)
{
    const int r = static_cast<int>(pixel >> 16 & 0xFF);
    const int g = static_cast<int>(pixel >> 8 & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return b > 200 && g > 110 && g < 160 && r < 80;
}

// Whether the frame runs along all four edges of the drawing area.
bool HasFocusFrame(const Picture &picture, int areaWidth, int areaHeight)
{
    return IsFocusBlue(picture.At(0, areaHeight / 2)) && IsFocusBlue(picture.At(areaWidth - 1, areaHeight / 3)) &&
           IsFocusBlue(picture.At(areaWidth / 2, 0)) && IsFocusBlue(picture.At(areaWidth / 3, areaHeight - 1));
}

std::string ReadText(const std::filesystem::path &path)
{
    std::string text(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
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
        // The viewer runs in an empty folder of its own, where its save dialog opens.
        saves_ = directory_ / "saves";
        std::filesystem::remove_all(saves_);
        std::filesystem::create_directories(saves_);
        viewer_ = ChildProcess({QJ_VIEW_PROGRAM, "--save-on-start", firstFrame_, csv_}, ViewerEnvironment(),
                               (directory_ / "qj_view.log").string(), saves_.string());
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

    // Pixels of the x tick labels (below the plot) and of the y tick labels (left of the flat
    // line's start) that differ between two pictures of the first frame's size.
    int XLabelsChanged(const Picture &a, const Picture &b) const
    {
        return DifferentPixels(a, b, shape_.lineLeft, saved_.height - 45, shape_.lineRight, saved_.height - 25);
    }
    int YLabelsChanged(const Picture &a, const Picture &b) const
    {
        return DifferentPixels(a, b, 0, 0, shape_.lineLeft - 4, saved_.height - 60);
    }

    const XSession session_;
    ChildProcess viewer_;
    std::filesystem::path directory_;
    std::filesystem::path saves_;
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
        const int xLabels = XLabelsChanged(zoomed, first_);
        const int yLabels = YLabelsChanged(zoomed, first_);
        if (c.width != Change::Same) {
            EXPECT_GT(xLabels, 0);
        }
        EXPECT_EQ(yLabels > 0, c.height != Change::Same) << yLabels;
        session_.Xdotool({"key", "r"});
        const Picture reset = session_.SettledScreenshot(window_, Shot(std::string("reset-") + c.name), &zoomed, 5s);
        ASSERT_EQ(ChangedFromFirst(reset), 0);
    }
}

TEST_F(ViewerWindow, LeftDragMovesTheSeriesAndTheLabelsWithThePointer)
{
    struct Case {
        const char *name;
        int dx;
        int dy;
    };
    // 120 pixels are 17 units of x, more than a tick step of 10; 50 pixels are about one y step
    // of 0.2. A drag along x alone leaves the y range, and so the y labels, as they were.
    const Case cases[] = {{"right-down", 120, 50}, {"right", 120, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pointer(static_cast<int>(shape_.PeakCentre()), shape_.lineRow);
        session_.Xdotool({"mousedown", "1"});
        session_.Xdotool({"mousemove_relative", "--", std::to_string(c.dx / 2), "0"});
        session_.Xdotool({"mousemove_relative", "--", std::to_string(c.dx - c.dx / 2), std::to_string(c.dy)});
        session_.Xdotool({"mouseup", "1"});
        const Picture panned = After(first_, std::string("panned-") + c.name);
        const SeriesShape shape = FindSeries(panned, saved_.height);
        ASSERT_TRUE(shape.found);
        // The series moves with the pointer, keeping its size.
        EXPECT_NEAR(shape.PeakCentre(), shape_.PeakCentre() + c.dx, 2);
        EXPECT_NEAR(shape.lineRow, shape_.lineRow + c.dy, 2);
        EXPECT_NEAR(shape.PeakWidth(), shape_.PeakWidth(), 2);
        EXPECT_NEAR(shape.PeakHeight(), shape_.PeakHeight(), 2);
        // The tick labels follow the new ranges.
        EXPECT_GT(XLabelsChanged(panned, first_), 0);
        const int yLabels = YLabelsChanged(panned, first_);
        EXPECT_EQ(yLabels > 0, c.dy != 0) << yLabels;
        session_.Xdotool({"key", "r"});
        const Picture reset = After(panned, std::string("reset-") + c.name);
        ASSERT_EQ(ChangedFromFirst(reset), 0);
    }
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

TEST_F(ViewerWindow, KeysMoveAndZoomTheViewAboutItsCentre)
{
    const PlotFrame plot = FindFrame(first_, shape_);
    ASSERT_GT(plot.right, plot.left);
    const double plotWidth = plot.right - plot.left;
    const double plotHeight = plot.bottom - plot.top;
    const double middleX = (plot.left + plot.right) / 2.0;
    const double middleY = (plot.top + plot.bottom) / 2.0;
    constexpr double tenth = QJ_ViewController::keyPanFraction;
    constexpr double step = QJ_ViewController::wheelZoomFactor;
    struct Case {
        const char *key;  // as xdotool names it
        double dx;        // how the series moves, in shares of the plot's width and height
        double dy;
        double zoom;  // how it grows about the plot's centre
    };
    // An arrow moves the view that way: the series moves the other way.
    const Case cases[] = {
        {"Right", -tenth, 0, 1}, {"Left", tenth, 0, 1},     {"Up", 0, tenth, 1},    {"Down", 0, -tenth, 1},
        {"plus", 0, 0, step},    {"minus", 0, 0, 1 / step}, {"KP_Add", 0, 0, step},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        session_.Xdotool({"key", c.key});
        const Picture moved = After(first_, std::string("key-") + c.key);
        const SeriesShape shape = FindSeries(moved, saved_.height);
        ASSERT_TRUE(shape.found);
        // The y labels may change width with the new ticks and move the plot by a few pixels.
        EXPECT_NEAR(shape.PeakCentre(), middleX + (shape_.PeakCentre() - middleX) * c.zoom + c.dx * plotWidth, 8);
        EXPECT_NEAR(shape.lineRow, middleY + (shape_.lineRow - middleY) * c.zoom + c.dy * plotHeight, 3);
        EXPECT_NEAR(shape.PeakWidth(), shape_.PeakWidth() * c.zoom, 3);
        session_.Xdotool({"key", "r"});
        const Picture reset = After(moved, std::string("reset-") + c.key);
        ASSERT_EQ(ChangedFromFirst(reset), 0);
    }
}

TEST_F(ViewerWindow, TheFocusShowsAsAFrameAroundTheView)
{
    // The view has the focus from the start; the save dialog takes it, and gives it back when
    // it is cancelled.
    EXPECT_TRUE(HasFocusFrame(first_, saved_.width, saved_.height));
    session_.Xdotool({"key", "s"});
    const std::string dialog = session_.FindWindow("Save the view (.png, .svg or .pdf)", 10s);
    ASSERT_FALSE(dialog.empty()) << "no save dialog appeared";
    ASSERT_TRUE(session_.Focus(dialog, 5s));
    const Picture away = After(first_, "focus-away");
    EXPECT_FALSE(HasFocusFrame(away, saved_.width, saved_.height));
    // Nothing but the frame changed.
    EXPECT_EQ(DifferentPixels(away, first_, focusEdge, focusEdge, saved_.width - focusEdge, saved_.height - focusEdge),
              0);
    session_.Xdotool({"key", "Escape"});
    ASSERT_TRUE(session_.WaitUntilGone("Save the view (.png, .svg or .pdf)", 10s));
    ASSERT_TRUE(session_.Focus(window_, 5s));
    const Picture back = After(away, "focus-back");
    EXPECT_TRUE(HasFocusFrame(back, saved_.width, saved_.height));
    EXPECT_EQ(ChangedFromFirst(back), 0);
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

TEST_F(ViewerWindow, ResizedWindowLaysTheChartOutForItsNewSize)
{
    const PlotFrame first = FindFrame(first_, shape_);
    ASSERT_GT(first.right, shape_.lineRight);
    ASSERT_GT(first.bottom, shape_.lineRow);
    const double firstSpan = shape_.lineRight - shape_.lineLeft;
    const double firstWidth = first.right - first.left;
    const double firstHeight = first.bottom - first.top;
    struct Case {
        const char *name;
        int dw;  // the change of the window's width and height
        int dh;
    };
    const Case cases[] = {{"smaller", -240, -160}, {"larger", 200, 120}};
    Picture before = first_;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int width = first_.width + c.dw;
        const int height = first_.height + c.dh;
        session_.Xdotool({"windowsize", window_, std::to_string(width), std::to_string(height)});
        const Picture resized = After(before, std::string("resized-") + c.name);
        ASSERT_EQ(resized.width, width);
        ASSERT_EQ(resized.height, height);
        // The status line keeps its height; the drawing area takes the rest.
        const int areaHeight = saved_.height + c.dh;
        const SeriesShape shape = FindSeries(resized, areaHeight);
        ASSERT_TRUE(shape.found);
        const PlotFrame frame = FindFrame(resized, shape);
        // The plot's right and bottom edges move with the window's; its left and top stay (the
        // y labels may change width with the ticks chosen for the new height).
        EXPECT_NEAR(frame.right, first.right + c.dw, 1);
        EXPECT_NEAR(frame.bottom, first.bottom + c.dh, 1);
        EXPECT_NEAR(frame.top, first.top, 1);
        EXPECT_NEAR(frame.left, first.left, 10);
        // The series fills the new plot as it filled the old one.
        const double span = shape.lineRight - shape.lineLeft;
        EXPECT_NEAR(span / (frame.right - frame.left), firstSpan / firstWidth, 0.02);
        EXPECT_NEAR((shape.PeakCentre() - shape.lineLeft) / span, 0.6, 0.02);
        // The y range may change with the ticks chosen for the new height, by less than a step.
        EXPECT_NEAR(shape.PeakHeight() / static_cast<double>(frame.bottom - frame.top),
                    shape_.PeakHeight() / firstHeight, 0.05);
        EXPECT_GT(shape.peakTop, frame.top);
        // The tick labels lie inside the drawing area: the x labels below the plot, the last of
        // them under the line's right end, and the y labels left of the plot.
        ASSERT_LT(frame.bottom + 25, areaHeight);
        EXPECT_GT(InkPixels(resized, shape.lineRight - 12, frame.bottom + 8, shape.lineRight + 12, frame.bottom + 25),
                  0);
        EXPECT_GT(InkPixels(resized, shape.lineLeft - 12, frame.bottom + 8, shape.lineLeft + 12, frame.bottom + 25), 0);
        EXPECT_GT(InkPixels(resized, 0, frame.top, frame.left - 4, frame.bottom), 0);
        before = resized;
    }
}

TEST_F(ViewerWindow, SaveKeyWritesTheViewShownUnderTheTypedName)
{
    // A zoomed view, so that a file of the first frame would not pass for the view shown. The
    // pointer then rests on the status line, off the plot: no coordinates on the line's left,
    // the first frame's save on its right, where each message replaces the one before.
    session_.Xdotool({"click", "4"});
    const Picture zoomed = After(first_, "zoomed");
    const int statusTop = saved_.height;
    const int statusBottom = first_.height;
    Pointer(saved_.width / 2, (statusTop + statusBottom) / 2);
    Picture shown = After(zoomed, "shown");
    const int messageLeft = shown.width / 2;
    ASSERT_TRUE(Blank(shown, 0, statusTop, shown.width / 4, statusBottom)) << "coordinates are shown";
    ASSERT_GT(ChangedFromFirst(shown), 0);

    struct Case {
        const char *name;  // typed into the dialog's name field
        bool written;
    };
    // A name without a picture format's extension is refused, with the reason on the status line.
    const Case cases[] = {{"view.png", true}, {"view.svg", true}, {"view", false}};
    const SeriesShape line = FindSeries(shown, saved_.height);
    ASSERT_TRUE(line.found);
    Picture before = shown;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session_.Xdotool({"key", "s"});
        const std::string dialog = session_.FindWindow("Save the view (.png, .svg or .pdf)", 10s);
        ASSERT_FALSE(dialog.empty()) << "no save dialog appeared";
        ASSERT_TRUE(session_.Focus(dialog, 5s)) << "the save dialog never had the keyboard focus";
        // The name field has the focus, holding a proposed name: replace all of it.
        session_.Xdotool({"key", "ctrl+a"});
        session_.Xdotool({"type", c.name});
        session_.Xdotool({"key", "Return"});
        ASSERT_TRUE(session_.WaitUntilGone("Save the view (.png, .svg or .pdf)", 10s)) << "the dialog stayed open";
        const Picture answered = After(before, std::string("answered-") + c.name);
        // However long the message, the window keeps its size.
        ASSERT_EQ(answered.width, shown.width);
        ASSERT_EQ(answered.height, shown.height);
        EXPECT_GT(DifferentPixels(answered, before, messageLeft, statusTop, answered.width, statusBottom), 0)
            << "the message did not change";
        EXPECT_FALSE(Blank(answered, messageLeft, statusTop, answered.width, statusBottom)) << "no message";
        const std::filesystem::path file = saves_ / c.name;
        EXPECT_EQ(std::filesystem::exists(file), c.written);
        before = answered;
    }
    // The message stays while the pointer moves over the plot, its coordinates shown beside it
    // (on the status line's left), though it was shown with the pointer off the plot.
    Pointer(line.lineLeft + 40, line.lineRow);
    const Picture pointed = After(before, "pointed");
    ASSERT_EQ(pointed.width, before.width);
    EXPECT_GT(DifferentPixels(pointed, before, 0, statusTop, pointed.width / 4, statusBottom), 0)
        << "no coordinates on the status line";
    EXPECT_EQ(DifferentPixels(pointed, before, messageLeft, statusTop, pointed.width, statusBottom), 0)
        << "the message changed as the pointer moved";
    // The PNG is the drawing area as it was on screen, pixel for pixel, but for the focus frame
    // along the edges on screen, which the saved view leaves out.
    const Picture png = ReadPng((saves_ / "view.png").string());
    ASSERT_EQ(png.width, saved_.width);
    ASSERT_EQ(png.height, saved_.height);
    EXPECT_EQ(DifferentPixels(png, shown, focusEdge, focusEdge, png.width - focusEdge, png.height - focusEdge), 0);
    EXPECT_TRUE(IsFocusBlue(shown.At(0, png.height / 2)));
    EXPECT_FALSE(IsFocusBlue(png.At(0, png.height / 2)));
    // The SVG is a whole document of the drawing area's size with the series in its blue, which
    // is pure blue on screen.
    const std::string svg = ReadText(saves_ / "view.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(saved_.width) + " " + std::to_string(saved_.height) + "\""),
              std::string::npos);
    EXPECT_EQ(shown.At(line.lineLeft + 2, line.lineRow), 0x0000FFu);
    EXPECT_NE(svg.find("stroke:rgb(0%,0%,100%)"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // The refused name left nothing behind: the folder holds the two files written.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(saves_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"view.png", "view.svg"}));
}

TEST_F(ViewerWindow, QuitsPromptlyWithStatusZeroOnQ)
{
    // Here qj_view exits some 30 ms after q (250 ms with the sanitizers' leak check at exit); the
    // bound leaves room for a loaded machine and fails a shutdown that waits on anything.
#if defined(__SANITIZE_ADDRESS__)
    constexpr auto promptly = 3s;
#else
    constexpr auto promptly = 1s;
#endif
    const auto pressed = std::chrono::steady_clock::now();
    session_.Xdotool({"key", "q"});
    const std::optional<int> status = viewer_.WaitExit(10s);
    const auto took = std::chrono::steady_clock::now() - pressed;
    ASSERT_TRUE(status.has_value()) << "qj_view did not quit on q";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(took, promptly) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

TEST_F(ViewerWindow, QuitsWithStatusZeroWhenTheWindowIsClosed)
{
    ASSERT_TRUE(session_.CloseWindow(window_));
    const std::optional<int> status = viewer_.WaitExit(10s);
    ASSERT_TRUE(status.has_value()) << "qj_view did not quit when its window was closed";
    EXPECT_EQ(*status, 0);
}

}  // namespace
