// The Qt figure widget driven by real Qt events on the offscreen platform: the wheel, drags, the
// rectangle zoom, double clicks and keys change the view as the shared view logic says, its frames
// are the figure scene's pixels (at twice the pixels on a screen of ratio 2), and saves go through
// the one writer, a full disk reported.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qj_divo/qt/qj_figure_widget.h"
#include "qj_divo/view/qj_figure_scene.h"
#include "qt_compare_support.h"
#include "support/small_filesystem.h"

namespace {

// Drives a widget with events delivered synchronously and checks two results: the view it reports,
// against ranges worked out from the whole view, and the pixels it draws, against the same figure
// drawn straight onto a cairo image. SetUp records the first frame, the whole view and the plot
// area, and the fixture's tests measure from these. Widget and direct drawing share this size, so
// a logical pixel means the same place in both. The last test builds its own smaller widget and
// runs the binary a second time at another pixel ratio.
constexpr int width = 640;
constexpr int height = 400;

// A flat line at y = 0 over x 0 to 100 with a peak up to 1 at x = 60.
QJ_Figure Peak()
{
    std::vector<double> x, y;
    // 1001 samples a tenth apart. The peak is nonzero only between x = 58 and 62: i = 590 gives x
    // = 59 and y = 0.5, i = 600 gives the top, y = 1.
    for (int i = 0; i <= 1000; ++i) {
        x.push_back(i / 10.0);
        y.push_back(std::max(0.0, 1 - std::fabs(x.back() - 60) / 2));
    }
    QJ_Figure figure;
    figure.SetTitle("A peak").AddSeries("signal", std::move(x), std::move(y));
    return figure;
}

// The scene drawn directly on a cairo image of width x height logical pixels at ratio device
// pixels each, as RGB32.
QImage Direct(const QJ_ViewBox *view, int w = width, int h = height, int ratio = 1)
{
    // The pixels start uninitialised, so a comparison with this image relies on Draw covering the
    // whole surface.
    QImage image(w * ratio, h * ratio, QImage::Format_ARGB32_Premultiplied);
    // The surface borrows the image's memory and does not own it: the image must outlive the
    // surface, and the stride must be the image's own bytesPerLine.
    cairo_surface_t *surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                                   image.height(), image.bytesPerLine());
    cairo_t *context = cairo_create(surface);
    // Draw keeps working in logical pixels, w x h, while cairo maps each to ratio x ratio device
    // pixels. Without the scale a ratio 2 drawing would fill only the top left quarter.
    cairo_scale(context, ratio, ratio);
    const QJ_SceneFrame frame = QJ_FigureScene(Peak()).Draw(context, w, h, view);
    EXPECT_TRUE(frame.ok) << frame.error;
    cairo_destroy(context);
    // Destroying the surface completes any pending drawing, so it comes before the pixels are read
    // for the conversion.
    cairo_surface_destroy(surface);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The plot area of the first frame.
QJ_PixelArea FirstPlot()
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *context = cairo_create(surface);
    // Only the layout is wanted here; the pixels are thrown away. The area comes from the scene
    // and not from the widget, so the tests place their pointers independently of the widget's own
    // bookkeeping.
    const QJ_PixelArea plot = QJ_FigureScene(Peak()).Draw(context, width, height, nullptr).plot;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return plot;
}

// grab() renders the widget at once instead of waiting for a queued paint, so a call also brings
// the drawn frame up to date. Both sides of a comparison use RGB32, which leaves only colour to
// differ.
QImage Grab(QJ_FigureWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the unequal pixels of a half-open rectangle: right and bottom are excluded. The rectangle
// must lie inside both images, as the bounds are not checked here.
int Differing(const QImage &a, const QImage &b, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

int Differing(const QImage &a, const QImage &b)
{
    EXPECT_EQ(a.size(), b.size());
    // Images of different sizes give -1, which fails an expected 0 as well as an expected "more
    // than 0", and no pixel is read outside the smaller one.
    return a.size() == b.size() ? Differing(a, b, 0, 0, a.width(), a.height()) : -1;
}

// button is the one that caused the event and held those down after it, as Qt reports them: a
// press includes its button in held, a release no longer does, and a move has NoButton as its
// cause.
void Mouse(QWidget &widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// A drag with button from one point to another through their middle.
void Drag(QWidget &widget, Qt::MouseButton button, QPointF from, QPointF to)
{
    Mouse(widget, QEvent::MouseButtonPress, button, button, from);
    // The stop halfway makes the widget handle two moves, so a pan that added the whole distance
    // from the press at each move would end too far.
    Mouse(widget, QEvent::MouseMove, Qt::NoButton, button, (from + to) / 2);
    Mouse(widget, QEvent::MouseMove, Qt::NoButton, button, to);
    Mouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

// Wheel notches at a point: positive away from the user, as Qt counts them.
void Wheel(QWidget &widget, QPointF at, int notches, Qt::KeyboardModifiers modifiers)
{
    // Qt counts the wheel's angle in eighths of a degree, 120 for a usual notch of 15 degrees, so
    // -2 notches send -240. The pixel delta stays null, as from a plain mouse wheel.
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A key press and release; whether the widget took the press.
bool Key(QWidget &widget, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
    // The accepted flag belongs to the press event and is still readable after the release has
    // been sent. An ignored key leaves it false, which is how a test sees that the key was passed
    // on.
    return press.isAccepted();
}

void ExpectRange(QJ_ViewRange actual, QJ_ViewRange expected)
{
    // The tolerance follows the expected span: a span of 100 allows 1e-7, so a narrow, zoomed view
    // is held to the same relative accuracy as the whole one. The expected range must not be empty
    // or reversed.
    const double slack = 1e-9 * (expected.max - expected.min);
    EXPECT_NEAR(actual.min, expected.min, slack);
    EXPECT_NEAR(actual.max, expected.max, slack);
}

// A shown widget of width x height whose first frame is drawn, without the keyboard focus.
class FigureWidget : public testing::Test {
protected:
    void SetUp() override
    {
        widget_.resize(width, height);
        widget_.show();
        // A failed wait ends SetUp as a fatal failure, and the test body is then not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
        // A focused widget draws a frame along its edges that the scene does not have, so the
        // focus has to go before the reference frame is grabbed.
        widget_.clearFocus();
        first_ = Grab(widget_);
        whole_ = widget_.View();
        plot_ = FirstPlot();
    }

    QPointF PlotPoint(double fx, double fy) const
    {
        // The fractions run from the plot's left and top edges, in widget coordinates. fy grows
        // downwards while the data's y grows upwards, so fy = 0.25 is three quarters of the way up
        // the data range.
        return {plot_.left + fx * (plot_.right - plot_.left), plot_.top + fy * (plot_.bottom - plot_.top)};
    }

    // googletest builds a new fixture for each test, so views, focus and signal connections do not
    // carry over from one test to the next.
    QJ_FigureWidget widget_{Peak()};
    QImage first_;
    QJ_ViewBox whole_;
    QJ_PixelArea plot_;
};

TEST_F(FigureWidget, FramesAreTheScenesPixels)
{
    EXPECT_EQ(Differing(first_, Direct(nullptr)), 0);
    // A view set by the application is drawn as the scene draws it.
    ASSERT_TRUE(widget_.SetView({{40, 70}, {-0.5, 1.5}}));
    const QImage zoomed = Grab(widget_);
    const QJ_ViewBox shown = widget_.View();
    EXPECT_EQ(Differing(zoomed, Direct(&shown)), 0);
    // Guards the check before it: if the widget and the direct drawing both ignored the view, they
    // would still agree with each other.
    EXPECT_GT(Differing(zoomed, first_), 0);
}

TEST_F(FigureWidget, WheelZoomsAboutThePointer)
{
    struct Case {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        int notches;  // away from the user: zoom in
        double xFactor;
        double yFactor;
    };
    // One notch in divides a span by this factor and one notch out multiplies it, so two notches
    // out give step * step. Shift leaves the y factor at 1 and Ctrl the x factor.
    constexpr double step = QJ_FigureWidget::wheelZoomFactor;
    const Case cases[] = {
        {"in", Qt::NoModifier, 1, 1 / step, 1 / step},
        {"out twice", Qt::NoModifier, -2, step * step, step * step},
        {"shift: x only", Qt::ShiftModifier, 1, 1 / step, 1},
        {"ctrl: y only", Qt::ControlModifier, 1, 1, 1 / step},
    };
    // The pointer at a fifth across and a quarter down the plot: the data there stays there.
    const double fx = 0.2;
    const double fy = 0.25;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        widget_.Reset();
        // Draws the frame of the reset view before the wheel turns, so each case starts from the
        // same view and the same drawn plot.
        Grab(widget_);
        Wheel(widget_, PlotPoint(fx, fy), c.notches, c.modifiers);
        const QJ_ViewBox view = widget_.View();
        const double xSpan = whole_.x.max - whole_.x.min;
        const double ySpan = whole_.y.max - whole_.y.min;
        // The data value under the pointer, which must not move. With fx = 0.2 it lies a fifth of
        // the span above the minimum; y is measured from the maximum because fy counts downwards.
        const double xAnchor = whole_.x.min + fx * xSpan;
        const double yAnchor = whole_.y.max - fy * ySpan;
        // The span on each side of the anchor is scaled by itself: 0.2 of it to the left and 0.8
        // to the right, times the factor. A factor of 1 gives back the whole range exactly, which
        // covers the axis a modifier leaves alone.
        ExpectRange(view.x, {xAnchor - fx * xSpan * c.xFactor, xAnchor + (1 - fx) * xSpan * c.xFactor});
        ExpectRange(view.y, {yAnchor - (1 - fy) * ySpan * c.yFactor, yAnchor + fy * ySpan * c.yFactor});
    }
    // Off the plot area the wheel is left to the widget's parents and changes nothing.
    widget_.Reset();
    Grab(widget_);
    // Halfway between the widget's left edge and the plot, but level with the plot, so only the x
    // coordinate puts the pointer outside.
    Wheel(widget_, QPointF(plot_.left / 2, plot_.top + 10), 1, Qt::NoModifier);
    EXPECT_EQ(widget_.View(), whole_);
}

TEST_F(FigureWidget, LeftDragPansWithThePointer)
{
    const double dx = 120;
    const double dy = -50;
    Drag(widget_, Qt::LeftButton, PlotPoint(0.5, 0.5), PlotPoint(0.5, 0.5) + QPointF(dx, dy));
    const QJ_ViewBox view = widget_.View();
    // The data follows the pointer, so the view moves the other way: 120 pixels to the right lower
    // the x range by 120 / plot width of its span. For y the two directions of counting cancel the
    // sign, and dy = -50, upwards, lowers the range too.
    const double xShift = -dx / (plot_.right - plot_.left) * (whole_.x.max - whole_.x.min);
    const double yShift = dy / (plot_.bottom - plot_.top) * (whole_.y.max - whole_.y.min);
    ExpectRange(view.x, {whole_.x.min + xShift, whole_.x.max + xShift});
    ExpectRange(view.y, {whole_.y.min + yShift, whole_.y.max + yShift});
    const QImage panned = Grab(widget_);
    EXPECT_EQ(Differing(panned, Direct(&view)), 0);
}

TEST_F(FigureWidget, RightDragDrawsTheBandAndZoomsToIt)
{
    const QPointF from = PlotPoint(0.5, 0.1);
    const QPointF to = PlotPoint(0.75, 0.9);
    Mouse(widget_, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, from);
    Mouse(widget_, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, to);
    // While dragged, the band tints its rectangle and nothing else.
    const QImage banded = Grab(widget_);
    const int left = static_cast<int>(from.x());
    const int top = static_cast<int>(from.y());
    const int right = static_cast<int>(to.x());
    const int bottom = static_cast<int>(to.y());
    // The inset of 2 pixels keeps the band's outline and rounding out of the count. More than half
    // of the inside must have changed, so an outline alone would not pass.
    EXPECT_GT(Differing(banded, first_, left + 2, top + 2, right - 2, bottom - 2),
              (right - left - 4) * (bottom - top - 4) / 2);
    EXPECT_EQ(Differing(banded, first_, 0, 0, width, top - 1), 0);
    EXPECT_EQ(Differing(banded, first_, 0, bottom + 2, width, height), 0);
    EXPECT_EQ(Differing(banded, first_, 0, 0, left - 1, height), 0);
    // Dragging only previews: the view stays whole until the button is released.
    EXPECT_EQ(widget_.View(), whole_);

    Mouse(widget_, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, to);
    // A separate view state gets the same corners in pixels, so this checks that the widget hands
    // over the right rectangle and plot area, not the zoom rule itself.
    QJ_ViewState expected(whole_);
    ASSERT_TRUE(expected.ZoomToRectangle(plot_, from.x(), from.y(), to.x(), to.y()));
    ExpectRange(widget_.View().x, expected.View().x);
    ExpectRange(widget_.View().y, expected.View().y);
    // The band is gone once released.
    const QJ_ViewBox view = widget_.View();
    EXPECT_EQ(Differing(Grab(widget_), Direct(&view)), 0);
}

TEST_F(FigureWidget, DoubleClickAndRShowTheWholeDataAgain)
{
    struct Case {
        const char *name;
        void (*reset)(QWidget &widget, QPointF at);
    };
    const Case cases[] = {
        {"double click",
         [](QWidget &widget, QPointF at) {
             // Qt's sequence for a double click: the second press arrives as MouseButtonDblClick,
             // not as another MouseButtonPress. The first click must therefore do no harm as a
             // short drag.
             Mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
             Mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
             Mouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
             Mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
         }},
        {"r", [](QWidget &widget, QPointF) { EXPECT_TRUE(Key(widget, Qt::Key_R, "r")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases need something to undo, so the view is zoomed first and the two assertions
        // below confirm that it and the picture changed. The second case starts from the view the
        // first one restored.
        Wheel(widget_, PlotPoint(0.3, 0.3), 2, Qt::NoModifier);
        ASSERT_NE(widget_.View(), whole_);
        ASSERT_GT(Differing(Grab(widget_), first_), 0);
        c.reset(widget_, PlotPoint(0.6, 0.6));
        EXPECT_EQ(Differing(Grab(widget_), first_), 0);
        EXPECT_EQ(widget_.View(), whole_);
    }
}

TEST_F(FigureWidget, KeysPanZoomAndAskToSave)
{
    struct Case {
        const char *name;
        int key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
        bool taken;
        double xShift;  // of the view, in shares of its span
        double yShift;
        double zoom;  // new span over old
        int saveRequests;
    };
    // Expected results are shares of the whole view: an arrow moves it by this fraction of its
    // span, plus and minus scale the span about the middle. Keys that are not taken must leave the
    // view as it was and ask for nothing.
    constexpr double tenth = QJ_ViewController::keyPanFraction;
    constexpr double step = QJ_FigureWidget::wheelZoomFactor;
    const Case cases[] = {
        {"right", Qt::Key_Right, "", Qt::NoModifier, true, tenth, 0, 1, 0},
        {"left", Qt::Key_Left, "", Qt::NoModifier, true, -tenth, 0, 1, 0},
        {"up", Qt::Key_Up, "", Qt::NoModifier, true, 0, tenth, 1, 0},
        {"down on the keypad", Qt::Key_Down, "", Qt::KeypadModifier, true, 0, -tenth, 1, 0},
        {"plus", Qt::Key_Plus, "+", Qt::NoModifier, true, 0, 0, 1 / step, 0},
        {"minus", Qt::Key_Minus, "-", Qt::NoModifier, true, 0, 0, step, 0},
        {"s", Qt::Key_S, "s", Qt::NoModifier, true, 0, 0, 1, 1},
        // q and the application's shortcuts go on to the window.
        {"q", Qt::Key_Q, "q", Qt::NoModifier, false, 0, 0, 1, 0},
        {"ctrl+s", Qt::Key_S, "\x13", Qt::ControlModifier, false, 0, 0, 1, 0},
        {"x", Qt::Key_X, "x", Qt::NoModifier, false, 0, 0, 1, 0},
    };
    int saveRequests = 0;
    // The lambda runs directly inside the emitting call, so the count is complete when Key
    // returns.
    QObject::connect(&widget_, &QJ_FigureWidget::SaveRequested, [&] { ++saveRequests; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        widget_.Reset();
        Grab(widget_);
        saveRequests = 0;
        EXPECT_EQ(Key(widget_, c.key, QString::fromLatin1(c.text), c.modifiers), c.taken);
        EXPECT_EQ(saveRequests, c.saveRequests);
        const QJ_ViewBox view = widget_.View();
        const double x = whole_.x.max - whole_.x.min;
        const double y = whole_.y.max - whole_.y.min;
        // Builds the range from its middle: "right" shifts the middle by tenth * x at an unchanged
        // span, while "plus" keeps the middle and leaves x / step / 2 on either side.
        const double xMiddle = (whole_.x.min + whole_.x.max) / 2 + c.xShift * x;
        const double yMiddle = (whole_.y.min + whole_.y.max) / 2 + c.yShift * y;
        ExpectRange(view.x, {xMiddle - x * c.zoom / 2, xMiddle + x * c.zoom / 2});
        ExpectRange(view.y, {yMiddle - y * c.zoom / 2, yMiddle + y * c.zoom / 2});
    }
}

TEST_F(FigureWidget, ThePointersCoordinatesAreSignalledAndKept)
{
    std::vector<QString> texts;
    QObject::connect(&widget_, &QJ_FigureWidget::CoordinatesChanged,
                     [&](const QString &text) { texts.push_back(text); });
    Mouse(widget_, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, PlotPoint(0.5, 0.5));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.back(), widget_.CoordinateText());
    double x = NAN;
    double y = NAN;
    // Both numbers must parse, hence 2. Spaces in a sscanf format match any run of white space, so
    // the exact gap between the two is not checked.
    ASSERT_EQ(std::sscanf(texts.back().toStdString().c_str(), "x %lf   y %lf", &x, &y), 2)
        << texts.back().toStdString();
    // The data width of one pixel column, used as tolerance since the text can be rounded and the
    // pointer may fall between columns.
    const double pixel = (whole_.x.max - whole_.x.min) / (plot_.right - plot_.left);
    EXPECT_NEAR(x, (whole_.x.min + whole_.x.max) / 2, pixel);
    // Leaving the widget must signal once more, with an empty text, so that a label fed by the
    // signal is cleared.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget_, &leave);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts.back().isEmpty());
    EXPECT_TRUE(widget_.CoordinateText().isEmpty());
}

TEST_F(FigureWidget, TheFocusShowsAsAFrameAlongTheEdges)
{
    // A widget has the keyboard focus only in an active window, and some platforms never activate
    // one; that case is skipped, not failed.
    widget_.activateWindow();
    if (!QTest::qWaitForWindowActive(&widget_)) {
        GTEST_SKIP() << "the platform does not activate windows: no keyboard focus to show";
    }
    widget_.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget_.hasFocus());
    const QImage focused = Grab(widget_);
    constexpr int edge = static_cast<int>(QJ_ViewController::focusFrameWidth);
    // The frame's colour is taken from the left edge and not written down here, so the test holds
    // for whatever accent is used. It must differ from the unfocused frame, or the comparisons
    // below would prove nothing.
    const QRgb accent = focused.pixel(0, height / 2);
    EXPECT_NE(accent, first_.pixel(0, height / 2));
    // One point on each of the other three edges, then the innermost column of the left one, x =
    // edge - 1, which fixes the frame's width from inside; the next check fixes it from outside.
    for (const QPoint at : {QPoint(width - 1, height / 3), QPoint(width / 2, 0), QPoint(width / 3, height - 1),
                            QPoint(edge - 1, height / 2)}) {
        EXPECT_EQ(focused.pixel(at), accent) << at.x() << "," << at.y();
    }
    EXPECT_EQ(Differing(focused, first_, edge, edge, width - edge, height - edge), 0);
    widget_.clearFocus();
    EXPECT_EQ(Differing(Grab(widget_), first_), 0);
}

TEST_F(FigureWidget, SaveWritesTheViewShownAndReportsTheOutcome)
{
    const std::filesystem::path folder = OutputPath("figure_widget_saves");
    // Files left by an earlier run could otherwise pass for this run's output, or make the check
    // for an unwritten file fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<QString> messages;
    QObject::connect(&widget_, &QJ_FigureWidget::MessageChanged,
                     [&](const QString &text) { messages.push_back(text); });
    // s asks the application, which answers with a path.
    std::string path;
    // path is captured by reference: each step below sets it first and then presses s, and the
    // save runs to its end within that key press.
    QObject::connect(&widget_, &QJ_FigureWidget::SaveRequested, [&] { widget_.Save(path); });
    Wheel(widget_, PlotPoint(0.4, 0.4), 1, Qt::NoModifier);
    const QImage shown = Grab(widget_);
    path = (folder / "view.png").string();
    ASSERT_TRUE(Key(widget_, Qt::Key_S, "s"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back().toStdString(), "saved " + path);
    const QImage saved = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(saved, shown), 0);
    // A name without a picture's extension is refused with the reason, and nothing is written.
    path = (folder / "view").string();
    ASSERT_TRUE(Key(widget_, Qt::Key_S, "s"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages.back().toStdString().find("must end in .png, .svg or .pdf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    // A widget never shown saves at its preferred size.
    QJ_FigureWidget hidden(Peak());
    const std::string unshown = (folder / "unshown.png").string();
    ASSERT_TRUE(hidden.Save(unshown).ok);
    EXPECT_EQ(QImage(QString::fromStdString(unshown)).size(),
              QSize(QJ_FigureWidget::preferredWidth, QJ_FigureWidget::preferredHeight));
    // A full disk: the system's reason after the path.
    const auto disk = folder / "disk";
    // The report lies beside the small disk, not on it, since the disk is full by the time it is
    // written.
    const auto report = folder / "report.txt";
    std::filesystem::create_directories(disk);
    // The function can only answer with a number, so the texts travel through the report file. 3
    // means the disk could not be filled, 4 that a picture was left behind, and 0 that the failed
    // save left no file.
    const int answer = QJ_RunOnSmallFilesystem(disk.string(), 16, [&] {
        if (!QJ_FillFilesystem(disk.string(), "filler")) {
            return 3;
        }
        path = (disk / "view.png").string();
        const QJ_SaveResult result = widget_.Save(path);
        // First line the result of Save, second line the last message signalled. The temporary
        // stream closes at the end of this statement, so the report is complete before the
        // function returns.
        std::ofstream(report) << (result.ok ? "saved" : result.error) << "\n" << messages.back().toStdString();
        return std::filesystem::exists(disk / "view.png") ? 4 : 0;
    });
    if (answer == QJ_NO_SMALL_FILESYSTEM) {
        GTEST_SKIP() << "no small filesystem can be mounted here (needs a mount namespace)";
    }
    ASSERT_EQ(answer, 0) << "the disk was not filled, or the file was written";
    const std::string reason = (disk / "view.png").string() + ": " + std::strerror(ENOSPC);
    std::ifstream in(report);
    std::string answered;
    std::string told;
    std::getline(in, answered);
    std::getline(in, told);
    EXPECT_EQ(answered, reason);
    EXPECT_EQ(told, reason);
}

// On a screen of device pixel ratio 2 every logical pixel is drawn as 2 x 2 of its own: the
// frame is the scene drawn at twice the pixels, not the ratio 1 frame stretched. Qt takes the
// ratio when the application starts, so the test runs itself again with QT_SCALE_FACTOR=2.
TEST(FigureWidgetHiDpi, FramesDrawEveryDevicePixel)
{
    constexpr int w = 320;
    constexpr int h = 200;
    QJ_FigureWidget widget(Peak());
    widget.resize(w, h);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.clearFocus();
    // The variable is set only for the second run, which takes the branch below; without it each
    // run would start another.
    if (qEnvironmentVariableIsEmpty("QJ_HIDPI_CHILD")) {
        ASSERT_EQ(widget.devicePixelRatioF(), 1);
        // The command runs in a shell, where /proc/self would name the shell, so this process's
        // own number is used. The filter keeps the second run to this one test.
        const std::string command = "QJ_HIDPI_CHILD=1 QT_SCALE_FACTOR=2 /proc/" + std::to_string(getpid()) +
                                    "/exe --gtest_filter=FigureWidgetHiDpi.* > " +
                                    OutputPath("figure_widget_hidpi.log") + " 2>&1";
        // The second run exits with 0 only if its checks passed, so its failures show here and
        // their details in the log.
        EXPECT_EQ(std::system(command.c_str()), 0) << "see " << OutputPath("figure_widget_hidpi.log");
        return;
    }
    ASSERT_EQ(widget.devicePixelRatioF(), 2);
    const QPixmap grabbed = widget.grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), 2);
    const QImage frame = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), QSize(2 * w, 2 * h));
    const QImage sharp = Direct(nullptr, w, h, 2);
    EXPECT_EQ(Differing(frame, sharp), 0);
    // The default scaling repeats each pixel as a 2 x 2 block. The real frame must differ from
    // that in more than 640 pixels, a full row's worth, so a widget that merely stretched its
    // ratio 1 frame would fail.
    const QImage stretched = Direct(nullptr, w, h, 1).scaled(2 * w, 2 * h);
    EXPECT_GT(Differing(frame, stretched), 2 * w);
    frame.save(QString::fromStdString(OutputPath("figure_widget_hidpi.png")));
}

}  // namespace
