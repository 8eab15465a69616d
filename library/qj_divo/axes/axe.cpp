// One axis: construction, copying, setup of its range and labels, and the rounded tick interval.
#include <cmath>
#include <memory>
#include <utility>

#include "qj_divo/axes/decimal_exponent.h"
#include "qj_divo/axes/numeric_scale.h"
#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_owned.h"

namespace {

}  // namespace

// Holds the state of one axis: its pixel length, its orientation flags and three owned lists for
// major ticks, minor ticks and label texts. SetAxe checks the bounds and has the numeric or date
// code fill the lists; the drawing code later reads them together with the flags from SetAxeType.
// The lists belong to the axis and are copied with it, while the drawing object is borrowed and
// shared between copies.
QJ_Axe::QJ_Axe(QJ_GDI *drawingObject)
    : errorCode(0),
      gdi(drawingObject),
      initFlag(1),
      vertical(0),
      side(0),
      verticalText(0),
      length(100),
      marks(nullptr),
      submarks(nullptr),
      labels(nullptr)
{
    std::unique_ptr<QJ_List> newMarks = QJ_NewList(LIST_TYPE_INT);
    std::unique_ptr<QJ_List> newSubmarks = QJ_NewList(LIST_TYPE_INT);
    labels = QJ_NewList(LIST_TYPE_STRING).release();
    marks = newMarks.release();
    submarks = newSubmarks.release();
}

QJ_Axe::QJ_Axe(const QJ_Axe &other)
    : errorCode(other.errorCode),
      gdi(other.gdi),
      initFlag(other.initFlag),
      vertical(other.vertical),
      side(other.side),
      verticalText(other.verticalText),
      length(other.length),
      marks(nullptr),
      submarks(nullptr),
      labels(nullptr)
{
    // Two copies wait in unique_ptrs until the third is made: if a constructor throws, the
    // destructor does not run, and raw members would leak.
    std::unique_ptr<QJ_List> newMarks = QJ_CopyOwned(other.marks);
    std::unique_ptr<QJ_List> newSubmarks = QJ_CopyOwned(other.submarks);
    labels = QJ_CopyOwned(other.labels).release();
    marks = newMarks.release();
    submarks = newSubmarks.release();
}

QJ_Axe &QJ_Axe::operator=(const QJ_Axe &other)
{
    if (this == &other) return *this;
    // All three copies exist before any member changes, so a failed allocation leaves this axis as
    // it was.
    std::unique_ptr<QJ_List> newMarks = QJ_CopyOwned(other.marks);
    std::unique_ptr<QJ_List> newSubmarks = QJ_CopyOwned(other.submarks);
    std::unique_ptr<QJ_List> newLabels = QJ_CopyOwned(other.labels);
    QJ_ReplaceOwned(marks, std::move(newMarks));
    QJ_ReplaceOwned(submarks, std::move(newSubmarks));
    QJ_ReplaceOwned(labels, std::move(newLabels));
    errorCode = other.errorCode;
    gdi = other.gdi;
    initFlag = other.initFlag;
    vertical = other.vertical;
    side = other.side;
    verticalText = other.verticalText;
    length = other.length;
    return *this;
}

QJ_Axe::~QJ_Axe()
{
    delete marks;
    delete submarks;
    delete labels;
}

// Returns -1 with errorCode set for refused bounds, 0 for numeric labels, and the result of
// CalcDateLabels for dates. The bounds are references because labelling may widen them: a date
// range spanning two or more year changes grows to 1 January through 31 December.
int QJ_Axe::SetAxe(int newLength, double &min, double &max, int submarksPerMark, int labelKind)
{
    // Equal bounds, or bounds that do not compare (NaN), are refused for every label kind.
    const bool boundsDiffer = min < max || min > max;
    if (newLength <= 0 || !boundsDiffer) {
        errorCode = ERROR_BAD_RANGE;
        return -1;
    }
    if (labelKind == LABELS_NUMERIC) {
        // A comparison with NaN is false, so NaN bounds fail the first test.
        const bool usableRange = min < max && std::isfinite(min) && std::isfinite(max);
        if (!usableRange || !QJ_RoundOutToTicks(min, max, GetMarkInterval(min, max)).has_value()) {
            errorCode = ERROR_BAD_RANGE;
            return -1;
        }
        // Stored only after the tests, so a refused numeric range keeps the previous length.
        length = newLength;
        CalcLabels(min, max, submarksPerMark);
        return 0;
    }
    // The length is stored before the range is looked at: the date labels test the range
    // themselves, and other kinds compute nothing from it.
    length = newLength;
    if (labelKind == LABELS_DATE) return CalcDateLabels(min, max);
    return 0;
}

// ShowAxe and ShowLabels read these flags when drawing; the date labels do not depend on them, so
// they may be set after SetAxe.
void QJ_Axe::SetAxeType(int newVertical, int newSide, int newVerticalText)
{
    vertical = newVertical;
    side = newSide;
    verticalText = newVerticalText;
}

int QJ_Axe::GetLength()
{
    return length;
}

double QJ_Axe::GetMarkInterval(double min, double max)
{
    const double range = max - min;
    // Finite bounds can still overflow here: -1e308 to 1e308 has an infinite range and gives 0.
    if (!(range > 0.0) || !std::isfinite(range)) return 0.0;
    const double decade = std::pow(10.0, QJ_TruncatedDecimalExponent(range));
    // The exponent is truncated toward zero, so r runs from 1 up to 10 for ranges of at least 1,
    // and from about 0.1 to 1 below that. Range 250 has decade 100 and r 2.5, giving 50; range
    // 0.07 has decade 0.1 and r 0.7, giving 0.01.
    const double r = range / decade;
    if (r < 0.5) return decade * 0.05;
    if (r < 1.0) return decade * 0.1;
    if (r < 2.0) return decade * 0.2;
    if (r < 3.0) return decade * 0.5;
    return decade;
}
