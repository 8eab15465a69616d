// The interactive view's logic: input turned into view changes, frames drawn with their overlays,
// and the status texts.
#include "qj_divo/view/qj_view_controller.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/view/qj_coordinate_text.h"
#include "qj_divo/view/qj_tooltip_place.h"

namespace {

// Input handlers change the view state or an overlay and ask for a redraw; DrawFrame then paints
// the scene, reusing a kept image while only overlays change, and lays the overlays on top.
// Drawing the scene stores lastFrame_, whose plot area and ok flag the handlers read to turn
// pixels into data, so most input does nothing until a frame has succeeded. The ranges a frame
// shows flow back into state_, where the next pan or zoom starts. Messages that arise while
// drawing go through Later, so that a host can run them once the frame is done.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Above this many device pixels (64 MB of image) the scene is drawn straight on the target, not
// kept: a 4K screen's frame is kept, a window held to 8192 x 8192 is not.
constexpr double largestKeptImage = 4096.0 * 4096.0;
// The figures' own default face.
constexpr const char *tooltipFace = "Liberation Sans";
constexpr int tooltipFontHeight = 12;
constexpr double tooltipPadding = 4;

// Two empty points are the same. The pixel position counts too: a data point that a zoom moved on
// screen is a different one here, as its tooltip must move with it.
bool SamePoint(const std::optional<QJ_ScenePoint> &a, const std::optional<QJ_ScenePoint> &b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->series == b->series && a->index == b->index && a->px == b->px && a->py == b->py);
}

void DrawRubberBand(cairo_t *context, const QJ_PixelArea &band)
{
    const double dash[] = {4, 3};
    cairo_save(context);
    cairo_set_source_rgba(context, 0.1, 0.3, 0.8, 0.15);
    cairo_rectangle(context, band.left, band.top, band.right - band.left, band.bottom - band.top);
    // Preserving the path lets the stroke below outline the very rectangle that was filled.
    cairo_fill_preserve(context);
    cairo_set_source_rgb(context, 0.1, 0.3, 0.8);
    cairo_set_line_width(context, 1);
    cairo_set_dash(context, dash, 2, 0);
    cairo_stroke(context);
    cairo_restore(context);
}

// A solid frame along the inside of the widget's edges, in a blue no series colour or axis ink
// of the default styles has.
void DrawFocusFrame(cairo_t *context, int width, int height)
{
    // Cairo centres a stroke on its path, so a path half a line width inside puts the stroke's
    // outer side exactly on the widget's edge.
    constexpr double inset = QJ_ViewController::focusFrameWidth / 2;
    cairo_save(context);
    cairo_set_source_rgb(context, 0.21, 0.52, 0.89);
    cairo_set_line_width(context, QJ_ViewController::focusFrameWidth);
    cairo_set_dash(context, nullptr, 0, 0);
    cairo_rectangle(context, inset, inset, width - 2 * inset, height - 2 * inset);
    cairo_stroke(context);
    cairo_restore(context);
}

}  // namespace

// Members are initialised in the order the class declares them, so scene_ must stay declared
// before categories_ and state_, which read through it. The scene must not be null.
QJ_ViewController::QJ_ViewController(std::unique_ptr<QJ_ViewScene> scene)
    : scene_(std::move(scene)), categories_(scene_->Categories()), state_({}, scene_->XKind(), scene_->YKind())
{
    state_.SetReversed(scene_->XReversed(), scene_->YReversed());
}

// Must be called before the first frame is drawn: DrawScene looks at the path once, at its first
// run, and an empty path means no save.
void QJ_ViewController::SaveFirstFrame(std::string path, std::function<void(const QJ_SaveResult &)> handler)
{
    firstFramePath_ = std::move(path);
    firstFrameHandler_ = std::move(handler);
}

void QJ_ViewController::Status(const std::string &text)
{
    coordinates_ = text;
    if (statusHandler_) {
        statusHandler_(text);
    }
}

// An empty text clears the notice whatever kind is passed. Without a message handler the text goes
// to the status handler directly, leaving coordinates_ as the pointer last set it.
void QJ_ViewController::Message(const std::string &text, Notice kind)
{
    notice_ = text.empty() ? Notice::None : kind;
    if (messageHandler_) {
        messageHandler_(text);
    } else if (statusHandler_) {
        statusHandler_(text);
    }
}

// Clears the message only while one of this kind is the current notice, so that a successful zoom
// removes an old refusal but not, say, a drawing error.
void QJ_ViewController::Withdraw(Notice kind)
{
    if (notice_ == kind) {
        Message({}, Notice::None);
    }
}

// The task owns its text but captures this, so the controller must outlive whatever queue Later
// hands it to.
void QJ_ViewController::MessageAfterFrame(std::string text, Notice kind)
{
    Later([this, text = std::move(text), kind] {
        if (text.empty()) {
            Withdraw(kind);
        } else {
            Message(text, kind);
        }
    });
}

// Without a scheduler the task runs at once, inside the caller.
void QJ_ViewController::Later(std::function<void()> task) const
{
    if (later_) {
        later_(std::move(task));
    } else {
        task();
    }
}

void QJ_ViewController::Redraw() const
{
    if (redraw_) {
        redraw_();
    }
}

// Takes the answer of a state_ operation. A change invalidates the picture and withdraws an
// earlier refusal; a refusal is shown as a message; no change without a refusal does nothing, not
// even a redraw.
void QJ_ViewController::Changed(bool changed)
{
    if (changed) {
        showsWhole_ = false;
        SceneChanged();
        Withdraw(Notice::Refusal);
        Redraw();
    } else if (!state_.Refusal().empty()) {
        Message(state_.Refusal(), Notice::Refusal);
    }
}

// Draws the scene and brings everything that depends on the frame up to date: the state's ranges,
// then the hovered point. sceneDraws_ rises once per call, even when widening makes the scene draw
// twice.
void QJ_ViewController::DrawScene(cairo_t *context, int width, int height)
{
    ++sceneDraws_;
    lastFrame_ = scene_->Draw(context, width, height, RequestedView());
    if (!firstFrameTried_) {
        // Set before anything can fail, so only the very first draw can start the save, whether it
        // succeeds or not.
        firstFrameTried_ = true;
        if (!firstFramePath_.empty()) {
            // The save runs after the frame, at its size; a frame that cannot be drawn cannot be
            // saved either, and the save says why.
            Later([this, width, height] {
                const QJ_SaveResult result = SaveAndReport(firstFramePath_, width, height);
                if (firstFrameHandler_) {
                    firstFrameHandler_(result);
                }
            });
        }
    }
    // A failed frame returns before state_ is touched, so the ranges of the last good frame
    // survive.
    if (!lastFrame_.ok) {
        MessageAfterFrame(lastFrame_.error, Notice::Other);
        return;
    }
    // The state follows what was shown, so the next zoom starts from the ranges on screen.
    state_.SetView(lastFrame_.shown);
    // A view at the zoom limit of a smaller window is below the limit of a larger one: it is
    // widened to the new limit and drawn again, so its ticks keep their labels.
    if (!showsWhole_ && state_.WidenToTheZoomLimit(lastFrame_.plot)) {
        lastFrame_ = scene_->Draw(context, width, height, &state_.View());
        if (!lastFrame_.ok) {
            MessageAfterFrame(lastFrame_.error, Notice::Other);
            return;
        }
        state_.SetView(lastFrame_.shown);
    }
    // The points moved under the pointer.
    Hover();
}

// The image is reusable only for the same scene version and the same size in device pixels;
// DrawFrame checks the logical size itself.
bool QJ_ViewController::KeptImageFits(int pixelWidth, int pixelHeight) const
{
    return image_ != nullptr && imageVersion_ == sceneVersion_ &&
           cairo_image_surface_get_width(image_.get()) == pixelWidth &&
           cairo_image_surface_get_height(image_.get()) == pixelHeight;
}

void QJ_ViewController::DrawFrame(cairo_t *context, int width, int height)
{
    double pixelWidth = width;
    double pixelHeight = height;
    // Turns the logical size into device pixels: 800 x 600 on a context scaled by 2 gives 1600 x
    // 1200. A mirrored context gives negative distances, hence the absolute values.
    cairo_user_to_device_distance(context, &pixelWidth, &pixelHeight);
    pixelWidth = std::fabs(pixelWidth);
    pixelHeight = std::fabs(pixelHeight);
    // The size checks also protect the divisions by width and height below.
    const bool keepable = width > 0 && height > 0 && pixelWidth * pixelHeight <= largestKeptImage;
    if (!keepable) {
        image_.reset();
        DrawScene(context, width, height);
    } else {
        const int columns = static_cast<int>(std::ceil(pixelWidth));
        const int rows = static_cast<int>(std::ceil(pixelHeight));
        // The logical size must match as well: 800 units at scale 2 and 1600 units at scale 1 both
        // need 1600 pixels, yet the scene is laid out differently for each.
        if (!KeptImageFits(columns, rows) || imageWidth_ != width || imageHeight_ != height) {
            image_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
            // The scene keeps drawing in logical units while the image holds full device
            // resolution; 1600 pixels for 800 units is a scale of 2. The same scale makes the
            // image cover width x height units when painted below.
            cairo_surface_set_device_scale(image_.get(), pixelWidth / width, pixelHeight / height);
            cairo_t *drawing = cairo_create(image_.get());
            DrawScene(drawing, width, height);
            cairo_destroy(drawing);
            imageWidth_ = width;
            imageHeight_ = height;
            imageVersion_ = sceneVersion_;
        }
        cairo_save(context);
        cairo_set_source_surface(context, image_.get(), 0, 0);
        cairo_paint(context);
        cairo_restore(context);
    }
    // The overlays need a valid plot area, which a failed frame does not give.
    if (!lastFrame_.ok) {
        return;
    }
    if (crosshair_) {
        DrawCrosshair(context);
    }
    // Called even with nothing hovered, because it also clears the box of the previous tooltip.
    DrawTooltip(context);
    if (rubberBand_) {
        DrawRubberBand(context, *rubberBand_);
    }
    if (focused_) {
        DrawFocusFrame(context, width, height);
    }
}

// Precision comes from the last frame's plot area: an axis showing 0 to 10 over 500 pixels moves
// 0.02 per pixel, and the text is no finer than that needs.
std::string QJ_ViewController::Coordinates(double x, double y) const
{
    const QJ_PixelArea &plot = lastFrame_.plot;
    const QJ_ViewBox &view = state_.View();
    const QJ_AxisReading xs = {scene_->XKind(), view.x, plot.right - plot.left, categories_};
    const QJ_AxisReading ys = {scene_->YKind(), view.y, plot.bottom - plot.top, {}};
    return "x " + QJ_CoordinateText(xs, x) + "   y " + QJ_CoordinateText(ys, y);
}

// Empty exactly when nothing is hovered. A line break parts the series name from the values, and
// DrawTooltip splits the text there.
std::string QJ_ViewController::TooltipText() const
{
    if (!hovered_) {
        return {};
    }
    const std::string values = Coordinates(hovered_->x, hovered_->y);
    return hovered_->name.empty() ? values : hovered_->name + "\n" + values;
}

void QJ_ViewController::DrawTooltip(cairo_t *context)
{
    // Reset before the early return, so that no box outlives its tooltip.
    tooltipBox_.reset();
    const std::string text = TooltipText();
    if (text.empty()) {
        return;
    }
    std::vector<std::string> lines;
    // Splits at line breaks: for "A\nx 1" the first piece is "A", begin becomes 2 and the rest is
    // the last piece. A series name with breaks of its own simply gives more lines.
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) {
            break;
        }
        begin = end + 1;
    }
    cairo_save(context);
    {
        // The inner block ends the device's life before cairo_restore, so whatever it sets on the
        // context falls within the saved state.
        QJ_CairoDevice device(context, QJ_Antialias::Default);
        QJ_Font font;
        std::strncpy(font.face, tooltipFace, QJ_Font::faceCapacity - 1);
        font.height = tooltipFontHeight;
        device.SelectFont(font);
        const int lineHeight = device.TextHeight();
        int widest = 0;
        for (const std::string &line : lines) {
            widest = std::max(widest, device.TextWidth(line.data(), line.size()));
        }
        // With padding 4, lines at most 100 wide and two rows of 14 make a box of 108 x 36.
        const double boxWidth = widest + 2 * tooltipPadding;
        const double boxHeight = lineHeight * static_cast<double>(lines.size()) + 2 * tooltipPadding;
        // hovered_ holds a point here, since TooltipText would otherwise have been empty.
        tooltipBox_ = QJ_PlaceTooltip(hovered_->px, hovered_->py, boxWidth, boxHeight, lastFrame_.plot);
        if (tooltipBox_) {
            // Whole-pixel edges keep the box sharp. Rounding comes after placement, so it may
            // shift the box by up to half a pixel; tooltipBox_ then stores the box as drawn.
            const QJ_PixelArea box = {std::round(tooltipBox_->left), std::round(tooltipBox_->top),
                                      std::round(tooltipBox_->left) + boxWidth,
                                      std::round(tooltipBox_->top) + boxHeight};
            tooltipBox_ = box;
            cairo_set_source_rgb(context, 1, 1, 0.9);
            cairo_rectangle(context, box.left, box.top, boxWidth, boxHeight);
            cairo_fill(context);
            cairo_set_source_rgb(context, 0.4, 0.4, 0.4);
            cairo_set_line_width(context, 1);
            // A line of width 1 fills whole pixels only when centred between them: for left 10 and
            // width 108 the path runs from 10.5 to 117.5 and the ink covers 10 to 118, the box
            // itself.
            cairo_rectangle(context, box.left + 0.5, box.top + 0.5, boxWidth - 1, boxHeight - 1);
            cairo_stroke(context);
            device.SelectPen({0x000000, QJ_PEN_SOLID, 1});
            for (std::size_t i = 0; i < lines.size(); ++i) {
                device.TextOut(static_cast<int>(box.left + tooltipPadding),
                               static_cast<int>(box.top + tooltipPadding) + lineHeight * static_cast<int>(i),
                               lines[i].data(), lines[i].size());
            }
        }
    }
    cairo_restore(context);
}

void QJ_ViewController::DrawCrosshair(cairo_t *context) const
{
    if (!InsidePlot(pointerX_, pointerY_)) {
        return;
    }
    const QJ_PixelArea &plot = lastFrame_.plot;
    // Moves the line to the centre of the pixel under the pointer: 120.7 becomes 120.5, which
    // fills column 120 alone.
    const double x = std::floor(pointerX_) + 0.5;
    const double y = std::floor(pointerY_) + 0.5;
    cairo_save(context);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(context, crosshairGrey, crosshairGrey, crosshairGrey);
    cairo_set_line_width(context, 1);
    cairo_set_dash(context, nullptr, 0, 0);
    cairo_move_to(context, x, plot.top);
    cairo_line_to(context, x, plot.bottom);
    cairo_move_to(context, plot.left, y);
    cairo_line_to(context, plot.right, y);
    cairo_stroke(context);
    cairo_restore(context);
}

void QJ_ViewController::SetCrosshair(bool on)
{
    if (on != crosshair_) {
        crosshair_ = on;
        Redraw();
    }
}

// Picks the point near the pointer anew and answers whether it changed. Pointer events redraw on
// that answer; DrawScene ignores it, because the overlays are painted after it in the same frame.
bool QJ_ViewController::Hover()
{
    std::optional<QJ_ScenePoint> near;
    if (InsidePlot(pointerX_, pointerY_)) {
        near = scene_->PointNear(pointerX_, pointerY_, hoverRadius);
    }
    // Compared before the move below, which replaces the old point.
    const bool changed = !SamePoint(near, hovered_);
    hovered_ = std::move(near);
    return changed;
}

void QJ_ViewController::Click(double x, double y)
{
    if (!lastFrame_.ok) {
        return;
    }
    // The legend is asked first, and before the plot test: it may cover data or lie outside the
    // plot area, and a click on it never reaches the point handler. The condition tests for
    // presence, so entry 0 counts.
    if (const std::optional<int> series = scene_->LegendEntryAt(x, y)) {
        ToggleSeries(*series);
        return;
    }
    if (!InsidePlot(x, y)) {
        return;
    }
    const std::optional<QJ_ScenePoint> point = scene_->PointNear(x, y, hoverRadius);
    if (point && pointHandler_) {
        pointHandler_(*point);
    }
}

bool QJ_ViewController::ToggleSeries(int series)
{
    if (!scene_->ToggleSeries(series)) {
        return false;
    }
    SceneChanged();
    // The hovered point may belong to the series just hidden; drawing the scene again picks a new
    // one.
    hovered_.reset();
    Redraw();
    return true;
}

void QJ_ViewController::SetFocused(bool focused)
{
    if (focused != focused_) {
        focused_ = focused;
        Redraw();
    }
}

// Edges count as inside. Every comparison with NaN is false, so a pointer that has left lies
// outside, as does any position while the last frame failed.
bool QJ_ViewController::InsidePlot(double x, double y) const
{
    const QJ_PixelArea &plot = lastFrame_.plot;
    return lastFrame_.ok && x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom;
}

void QJ_ViewController::ShowPointer()
{
    if (!InsidePlot(pointerX_, pointerY_)) {
        Status({});
        return;
    }
    const QJ_DataPoint point = state_.ToData(lastFrame_.plot, pointerX_, pointerY_);
    Status(Coordinates(point.x, point.y));
}

// With the crosshair on, every move redraws, as the lines follow the pointer; otherwise only a
// change of the hovered point does.
void QJ_ViewController::PointerMoved(double x, double y)
{
    pointerX_ = x;
    pointerY_ = y;
    ShowPointer();
    // Only the overlay changes: the frame is drawn again from the kept image.
    if (Hover() || crosshair_) {
        Redraw();
    }
}

void QJ_ViewController::PointerLeft()
{
    // NaN fails every InsidePlot test, which turns off the crosshair, hovering and wheel zoom
    // until the pointer returns.
    pointerX_ = notANumber;
    pointerY_ = notANumber;
    Status({});
    // Hover must stand first: after a true crosshair_ the || would skip it and hovered_ would keep
    // the old point.
    if (Hover() || crosshair_) {
        Redraw();
    }
}

// False means the event was not used: no step, or the pointer outside the plot. A zoom that the
// state refuses still answers true.
bool QJ_ViewController::Wheel(double steps, QJ_ZoomAxes axes)
{
    if (steps == 0 || !std::isfinite(steps) || !InsidePlot(pointerX_, pointerY_)) {
        return false;
    }
    // Steps multiply: 2 steps apply wheelZoomFactor twice, and -1 undoes 1. One positive step
    // equals the ZoomOut key, one negative step the ZoomIn key.
    const double factor = std::pow(wheelZoomFactor, steps);
    Changed(state_.ZoomAbout(lastFrame_.plot, pointerX_, pointerY_, factor, axes));
    return true;
}

void QJ_ViewController::BeginPan()
{
    state_.BeginDrag();
}

void QJ_ViewController::PanBy(double dx, double dy)
{
    Changed(state_.PanBy(lastFrame_.plot, dx, dy));
}

// The band starts with no area, so no redraw is asked for until BandTo gives it one.
void QJ_ViewController::BeginBand(double x, double y)
{
    bandStartX_ = x;
    bandStartY_ = y;
    rubberBand_ = QJ_PixelArea{x, y, x, y};
}

void QJ_ViewController::BandTo(double x, double y)
{
    if (!rubberBand_) {
        return;
    }
    // Orders the corners for any drag direction: from (200, 150) to (120, 90) the band is left
    // 120, top 90, right 200, bottom 150.
    rubberBand_ = QJ_PixelArea{std::fmin(bandStartX_, x), std::fmin(bandStartY_, y), std::fmax(bandStartX_, x),
                               std::fmax(bandStartY_, y)};
    Redraw();
}

void QJ_ViewController::EndBand(double x, double y)
{
    if (!rubberBand_) {
        return;
    }
    rubberBand_.reset();
    // Asked for separately, because Changed does not redraw when the zoom is refused or changes
    // nothing, and the band would stay on screen.
    Redraw();
    Changed(state_.ZoomToRectangle(lastFrame_.plot, bandStartX_, bandStartY_, x, y));
}

void QJ_ViewController::ZoomAboutTheCentre(double factor)
{
    const QJ_PixelArea &plot = lastFrame_.plot;
    Changed(
        state_.ZoomAbout(plot, (plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2, factor, QJ_ZoomAxes::Both));
}

// Pans, zooms, reset and the crosshair are carried out here. Save and Quit are only returned, so
// the caller must act on them.
QJ_ViewAction QJ_ViewController::Key(QJ_ViewKey key)
{
    const QJ_ViewAction action = QJ_ViewActionOfKey(key);
    const QJ_PixelArea &plot = lastFrame_.plot;
    switch (action) {
        case QJ_ViewAction::PanLeft:
            Changed(state_.ShiftBy(plot, -keyPanFraction, 0));
            break;
        case QJ_ViewAction::PanRight:
            Changed(state_.ShiftBy(plot, keyPanFraction, 0));
            break;
        case QJ_ViewAction::PanUp:
            Changed(state_.ShiftBy(plot, 0, keyPanFraction));
            break;
        case QJ_ViewAction::PanDown:
            Changed(state_.ShiftBy(plot, 0, -keyPanFraction));
            break;
        case QJ_ViewAction::ZoomIn:
            ZoomAboutTheCentre(1 / wheelZoomFactor);
            break;
        case QJ_ViewAction::ZoomOut:
            ZoomAboutTheCentre(wheelZoomFactor);
            break;
        case QJ_ViewAction::Reset:
            Reset();
            break;
        case QJ_ViewAction::ToggleCrosshair:
            SetCrosshair(!crosshair_);
            break;
        case QJ_ViewAction::Save:
        case QJ_ViewAction::Quit:
        case QJ_ViewAction::None:
            break;
    }
    return action;
}

bool QJ_ViewController::SetView(QJ_ViewBox view)
{
    // Without a good frame there is no plot area to pass along, so the state gets the ranges
    // alone.
    const bool shown = lastFrame_.ok ? state_.SetView(view, lastFrame_.plot) : state_.SetView(view);
    Changed(shown);
    return shown;
}

// Does not go through Changed, which would set showsWhole_ to false. While it is true, DrawScene
// also leaves out the widening to the zoom limit.
void QJ_ViewController::Reset()
{
    state_.Reset();
    showsWhole_ = true;
    SceneChanged();
    Redraw();
}

// Replaces the scene and its category names only. state_ keeps the view, axis kinds and directions
// it had, so the new scene should have the same axes. It must not be null.
void QJ_ViewController::SetScene(std::unique_ptr<QJ_ViewScene> scene)
{
    scene_ = std::move(scene);
    categories_ = scene_->Categories();
    // The kept picture is of the scene before.
    ++sceneVersion_;
    Redraw();
}

QJ_SaveResult QJ_ViewController::Save(const std::string &path, int width, int height) const
{
    // Uses the view the screen asks for, so the file shows the same ranges at the size given.
    const QJ_SaveResult result = QJ_SaveScene(*scene_, RequestedView(), width, height, path);
    // The save drew the scene at its own size and on its own surface: the next frame lays the
    // scene out again for the screen, so hovers and clicks read the screen's layout.
    ++sceneVersion_;
    Redraw();
    return result;
}

QJ_SaveResult QJ_ViewController::SaveAndReport(const std::string &path, int width, int height)
{
    const QJ_SaveResult result = Save(path, width, height);
    // The error text already begins with the path, so it is shown as it is.
    Message(result.ok ? "saved " + path : result.error);
    return result;
}
