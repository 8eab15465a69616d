// The set of up to four axes around a plot area: building, owning, copying and drawing them.
#include <memory>

#include "qj_divo/axes/qj_axes.h"
#include "qj_divo/support/qj_owned.h"
#include "qj_divo/support/qj_saturating.h"

// Owns up to four axes, one pointer per side, where null means that side has no axis. SetAxe
// builds a new axis, computes its labels and puts it in the place of the old one; DrawAxes then
// draws the sides chosen by a bit mask from a common origin at the lower left corner. The drawing
// object is borrowed and passed on to each axis created here.
QJ_Axes::QJ_Axes(QJ_GDI *gdiValue)
    : errorCode(0), gdi(gdiValue), bottomAxis(nullptr), leftAxis(nullptr), topAxis(nullptr), rightAxis(nullptr)
{
}

// The delegated constructor sets the four pointers to null first, so the assignment has valid
// members to replace. Since that constructor has finished, the destructor also runs if a copy
// throws.
QJ_Axes::QJ_Axes(const QJ_Axes &other) : QJ_Axes(other.gdi)
{
    *this = other;
}

QJ_Axes &QJ_Axes::operator=(const QJ_Axes &other)
{
    if (this == &other) {
        return *this;
    }
    // The copies are complete before the first replacement, so an exception while copying leaves
    // the present axes in place.
    std::unique_ptr<QJ_Axe> bottom = QJ_CopyOwned(other.bottomAxis);
    std::unique_ptr<QJ_Axe> left = QJ_CopyOwned(other.leftAxis);
    std::unique_ptr<QJ_Axe> top = QJ_CopyOwned(other.topAxis);
    std::unique_ptr<QJ_Axe> right = QJ_CopyOwned(other.rightAxis);
    QJ_ReplaceOwned(bottomAxis, std::move(bottom));
    QJ_ReplaceOwned(leftAxis, std::move(left));
    QJ_ReplaceOwned(topAxis, std::move(top));
    QJ_ReplaceOwned(rightAxis, std::move(right));
    errorCode = other.errorCode;
    gdi = other.gdi;
    return *this;
}

QJ_Axes::~QJ_Axes()
{
    delete bottomAxis;
    delete leftAxis;
    delete topAxis;
    delete rightAxis;
}

// Returns what QJ_Axe::SetAxe returned, and min and max may come back widened. A result of -1 does
// not stop the replacement: the new axis takes the side even then.
int QJ_Axes::SetAxe(int type, int length, double &min, double &max, int submarksPerMark, int verticalText,
                    int labelKind)
{
    auto axis = std::make_unique<QJ_Axe>(gdi);
    const int result = axis->SetAxe(length, min, max, submarksPerMark, labelKind);

    QJ_Axe **slot = nullptr;
    int axisVertical = 0;
    int axisSide = 0;
    switch (type) {
        case AXIS_BOTTOM:
            slot = &bottomAxis;
            break;
        case AXIS_LEFT:
            slot = &leftAxis;
            axisVertical = 1;
            break;
        case AXIS_TOP:
            slot = &topAxis;
            axisSide = 1;
            break;
        case AXIS_RIGHT:
            slot = &rightAxis;
            axisVertical = 1;
            axisSide = 1;
            break;
        default:
            // An unknown type stores nothing and the new axis is destroyed on return, but its
            // result still goes back and the bounds may already have changed.
            return result;
    }
    // The old axis goes only once its successor is fully built, and nothing between the delete and
    // the new pointer can throw.
    delete *slot;
    *slot = axis.release();
    (*slot)->SetAxeType(axisVertical, axisSide, verticalText);
    return result;
}

void QJ_Axes::DrawAxes(loc origin, int axesMask, int axisColor, int labelColor, int penWidth, int tickSize, int xLength,
                       int yLength, int textScaled)
{
    // A zero length means "take it from the axis drawn along that direction". The lengths only
    // place the opposite sides: each axis draws its line with its own length.
    if (xLength == 0 && bottomAxis != nullptr) {
        xLength = bottomAxis->GetLength();
    }
    if (yLength == 0 && leftAxis != nullptr) {
        yLength = leftAxis->GetLength();
    }
    if ((axesMask & AXIS_BOTTOM) != 0 && bottomAxis != nullptr) {
        bottomAxis->DrawAxe(origin, axisColor, labelColor, penWidth, tickSize, textScaled);
    }
    if ((axesMask & AXIS_LEFT) != 0 && leftAxis != nullptr) {
        leftAxis->DrawAxe(origin, axisColor, labelColor, penWidth, tickSize, textScaled);
    }
    if ((axesMask & AXIS_TOP) != 0 && topAxis != nullptr) {
        // Screen y grows downward, so the top lies at a smaller y: origin y 300 with yLength 200
        // gives 100. If yLength is still 0, the top axis shares the bottom line.
        const loc topOrigin(origin.x, QJ_SaturatingSub(origin.y, yLength));
        topAxis->DrawAxe(topOrigin, axisColor, labelColor, penWidth, tickSize, textScaled);
    }
    if ((axesMask & AXIS_RIGHT) != 0 && rightAxis != nullptr) {
        // The right axis moves by xLength alone: origin x 50 with xLength 400 gives 450, with the
        // sum saturating at the int limits.
        const loc rightOrigin(QJ_SaturatingAdd(origin.x, xLength), origin.y);
        rightAxis->DrawAxe(rightOrigin, axisColor, labelColor, penWidth, tickSize, textScaled);
    }
}
