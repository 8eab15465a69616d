// The Qt figure widget: Qt's events handed to the view logic, and frames drawn by cairo on an
// image of the widget's device pixels.
#include "qj_divo/qt/qj_figure_widget.h"

#include <cairo.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "qj_divo/qt/qj_qt_view_key.h"
#include "qj_divo/view/qj_figure_scene.h"

namespace {

// One notch of a mouse wheel, in Qt's eighths of a degree.
constexpr double wheelNotch = 120;

QJ_ZoomAxes ZoomAxesOf(Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        return QJ_ZoomAxes::XOnly;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        return QJ_ZoomAxes::YOnly;
    }
    return QJ_ZoomAxes::Both;
}

}  // namespace

QJ_FigureWidget::QJ_FigureWidget(QJ_Figure figure, QWidget *parent)
    : QJ_FigureWidget(std::make_unique<QJ_FigureScene>(std::move(figure)), parent)
{
}

QJ_FigureWidget::QJ_FigureWidget(std::unique_ptr<QJ_ViewScene> scene, QWidget *parent)
    : QWidget(parent), view_(std::make_unique<QJ_ViewController>(std::move(scene)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    view_->SetRedrawHook([this] { update(); });
    // Tasks after a frame run from the event loop; they are dropped with the widget.
    view_->SetLaterHook([this](std::function<void()> task) { QTimer::singleShot(0, this, std::move(task)); });
    view_->SetStatusHandler([this](const std::string &text) { emit CoordinatesChanged(QString::fromStdString(text)); });
    view_->SetMessageHandler([this](const std::string &text) { emit MessageChanged(QString::fromStdString(text)); });
}

QJ_FigureWidget::~QJ_FigureWidget() = default;

QJ_ViewBox QJ_FigureWidget::View() const
{
    return view_->View();
}

bool QJ_FigureWidget::SetView(QJ_ViewBox view)
{
    return view_->SetView(view);
}

void QJ_FigureWidget::Reset()
{
    view_->Reset();
}

QSize QJ_FigureWidget::SaveSize() const
{
    return isVisible() || testAttribute(Qt::WA_Resized) ? size() : sizeHint();
}

QJ_SaveResult QJ_FigureWidget::Save(const std::string &path)
{
    const QSize frame = SaveSize();
    return view_->SaveAndReport(path, frame.width(), frame.height());
}

QString QJ_FigureWidget::CoordinateText() const
{
    return QString::fromStdString(view_->CoordinateText());
}

QSize QJ_FigureWidget::sizeHint() const
{
    return {preferredWidth, preferredHeight};
}

QSize QJ_FigureWidget::minimumSizeHint() const
{
    return {smallestWidth, smallestHeight};
}

void QJ_FigureWidget::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0) {
        return;
    }
    const double ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    if (frame_.size() != pixels) {
        // White where a frame the figure refuses leaves its pixels alone.
        frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        frame_.fill(Qt::white);
    }
    // Qt's premultiplied ARGB32 is cairo's ARGB32: cairo draws straight into the image's pixels.
    cairo_surface_t *surface = cairo_image_surface_create_for_data(
        frame_.bits(), CAIRO_FORMAT_ARGB32, pixels.width(), pixels.height(), static_cast<int>(frame_.bytesPerLine()));
    cairo_t *context = cairo_create(surface);
    cairo_scale(context, ratio, ratio);
    view_->DrawFrame(context, width(), height());
    cairo_destroy(context);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    frame_.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), frame_);
}

void QJ_FigureWidget::wheelEvent(QWheelEvent *event)
{
    // Qt counts a step away from the user as positive, the view logic one towards the user; a
    // sideways wheel (Shift turns it so on some systems) counts alike.
    const QPoint angle = event->angleDelta();
    const double steps = -(angle.y() != 0 ? angle.y() : angle.x()) / wheelNotch;
    view_->PointerMoved(event->position().x(), event->position().y());
    if (!view_->Wheel(steps, ZoomAxesOf(event->modifiers()))) {
        event->ignore();
    }
}

void QJ_FigureWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton && drag_ == Drag::None) {
        drag_ = Drag::Pan;
        dragStart_ = at;
        view_->BeginPan();
    } else if (event->button() == Qt::RightButton && drag_ == Drag::None) {
        drag_ = Drag::Band;
        view_->BeginBand(at.x(), at.y());
    }
}

void QJ_FigureWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    view_->PointerMoved(at.x(), at.y());
    if (drag_ == Drag::Pan) {
        view_->PanBy(at.x() - dragStart_.x(), at.y() - dragStart_.y());
    } else if (drag_ == Drag::Band) {
        view_->BandTo(at.x(), at.y());
    }
}

void QJ_FigureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton && drag_ == Drag::Pan) {
        drag_ = Drag::None;
    } else if (event->button() == Qt::RightButton && drag_ == Drag::Band) {
        drag_ = Drag::None;
        view_->EndBand(at.x(), at.y());
    }
}

void QJ_FigureWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        view_->Reset();
    } else {
        mousePressEvent(event);
    }
}

void QJ_FigureWidget::keyPressEvent(QKeyEvent *event)
{
    switch (view_->Key(QJ_QtViewKey(*event))) {
        case QJ_ViewAction::None:
        case QJ_ViewAction::Quit:
            // Left to the window: an application may close itself on q.
            event->ignore();
            break;
        case QJ_ViewAction::Save:
            emit SaveRequested();
            break;
        default:
            break;
    }
}

void QJ_FigureWidget::focusInEvent(QFocusEvent *event)
{
    view_->SetFocused(true);
    QWidget::focusInEvent(event);
}

void QJ_FigureWidget::focusOutEvent(QFocusEvent *event)
{
    view_->SetFocused(false);
    QWidget::focusOutEvent(event);
}

void QJ_FigureWidget::leaveEvent(QEvent *event)
{
    view_->PointerLeft();
    QWidget::leaveEvent(event);
}
