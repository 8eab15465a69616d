// The interactive view's logic: input turned into view changes, frames drawn with their overlays,
// and the status texts.
#include "qj_divo/view/qj_view_controller.h"

#include <cmath>
#include <utility>

#include "qj_divo/view/qj_coordinate_text.h"

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

void DrawRubberBand(cairo_t *context, const QJ_PixelArea &band)
{
    const double dash[] = {4, 3};
    cairo_save(context);
    cairo_set_source_rgba(context, 0.1, 0.3, 0.8, 0.15);
    cairo_rectangle(context, band.left, band.top, band.right - band.left, band.bottom - band.top);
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

QJ_ViewController::QJ_ViewController(std::unique_ptr<QJ_ViewScene> scene)
    : scene_(std::move(scene)), categories_(scene_->Categories()), state_({}, scene_->XKind(), scene_->YKind())
{
    state_.SetReversed(scene_->XReversed(), scene_->YReversed());
}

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

void QJ_ViewController::Message(const std::string &text, Notice kind)
{
    notice_ = text.empty() ? Notice::None : kind;
    if (messageHandler_) {
        messageHandler_(text);
    } else if (statusHandler_) {
        statusHandler_(text);
    }
}

void QJ_ViewController::Withdraw(Notice kind)
{
    if (notice_ == kind) {
        Message({}, Notice::None);
    }
}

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

void QJ_ViewController::Changed(bool changed)
{
    if (changed) {
        showsWhole_ = false;
        Withdraw(Notice::Refusal);
        Redraw();
    } else if (!state_.Refusal().empty()) {
        Message(state_.Refusal(), Notice::Refusal);
    }
}

void QJ_ViewController::DrawFrame(cairo_t *context, int width, int height)
{
    lastFrame_ = scene_->Draw(context, width, height, RequestedView());
    if (!firstFrameTried_) {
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
    if (rubberBand_) {
        DrawRubberBand(context, *rubberBand_);
    }
    if (focused_) {
        DrawFocusFrame(context, width, height);
    }
}

void QJ_ViewController::SetFocused(bool focused)
{
    if (focused != focused_) {
        focused_ = focused;
        Redraw();
    }
}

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
    const QJ_PixelArea &plot = lastFrame_.plot;
    const QJ_DataPoint point = state_.ToData(plot, pointerX_, pointerY_);
    const QJ_ViewBox &view = state_.View();
    const QJ_AxisReading x = {scene_->XKind(), view.x, plot.right - plot.left, categories_};
    const QJ_AxisReading y = {scene_->YKind(), view.y, plot.bottom - plot.top, {}};
    Status("x " + QJ_CoordinateText(x, point.x) + "   y " + QJ_CoordinateText(y, point.y));
}

void QJ_ViewController::PointerMoved(double x, double y)
{
    pointerX_ = x;
    pointerY_ = y;
    ShowPointer();
}

void QJ_ViewController::PointerLeft()
{
    pointerX_ = notANumber;
    pointerY_ = notANumber;
    Status({});
}

bool QJ_ViewController::Wheel(double steps, QJ_ZoomAxes axes)
{
    if (steps == 0 || !std::isfinite(steps) || !InsidePlot(pointerX_, pointerY_)) {
        return false;
    }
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
    Redraw();
    Changed(state_.ZoomToRectangle(lastFrame_.plot, bandStartX_, bandStartY_, x, y));
}

void QJ_ViewController::ZoomAboutTheCentre(double factor)
{
    const QJ_PixelArea &plot = lastFrame_.plot;
    Changed(
        state_.ZoomAbout(plot, (plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2, factor, QJ_ZoomAxes::Both));
}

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
        case QJ_ViewAction::Save:
        case QJ_ViewAction::Quit:
        case QJ_ViewAction::None:
            break;
    }
    return action;
}

bool QJ_ViewController::SetView(QJ_ViewBox view)
{
    const bool shown = lastFrame_.ok ? state_.SetView(view, lastFrame_.plot) : state_.SetView(view);
    Changed(shown);
    return shown;
}

void QJ_ViewController::Reset()
{
    state_.Reset();
    showsWhole_ = true;
    Redraw();
}

QJ_SaveResult QJ_ViewController::Save(const std::string &path, int width, int height) const
{
    return QJ_SaveScene(*scene_, RequestedView(), width, height, path);
}

QJ_SaveResult QJ_ViewController::SaveAndReport(const std::string &path, int width, int height)
{
    const QJ_SaveResult result = Save(path, width, height);
    Message(result.ok ? "saved " + path : result.error);
    return result;
}
