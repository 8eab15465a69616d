// One axis scale as a value: its kind, the view it shows and the pixels it spans. Everything that
// maps values along an axis asks it: where a value lies (as a fraction, in the scale's own linear
// space, at a pixel), whether a value can be shown, how narrow the view may get and which ticks to
// ask for.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "qj_divo/scales/qj_scale.h"

// Which way pixels run as values grow: columns to the right, or rows up (toward smaller row numbers).
enum class QJ_PixelDirection { LeftToRight, BottomUp };

// The pixels an axis spans: the pixel of the view's low end, how many pixels the view covers and
// the way they run.
struct QJ_PixelSpan {
    int start = 0;
    double lengthPx = 1;
    QJ_PixelDirection direction = QJ_PixelDirection::LeftToRight;
};

// A scale showing [viewMin, viewMax] over a pixel span. The view is taken as given; Usable() says
// whether it maps onto pixels at all. Its direction is the order of its ends: a view whose viewMin
// is above viewMax runs backwards (Reversed): viewMin at span.start and values falling along the
// span, so that a reversed axis maps its high end first, pixel for pixel as the chart's formulas
// do with the same ends. A value the scale cannot show (Shows) has no place: NaN as a
// fraction, not finite in the linear space and as an exact pixel (infinities keep their sign), and
// span.start as a whole pixel (callers ask Shows first).
//
// The linear space is log10 of the value on Log10 scales and the value itself otherwise. Pixels
// run from span.start at viewMin by span.lengthPx / (Linear(viewMax) - Linear(viewMin)) a unit;
// a view wider than the largest double (-1e308 to 1e308) is measured in halves, which are exact,
// so both give the same pixels where both are finite.
class QJ_Scale {
public:
    QJ_Scale() : QJ_Scale(QJ_ScaleKind::Linear, 0, 1) {}
    // A scale of kind before its view is chosen: the view [1, 10], which every kind can show, for
    // the questions about what the kind takes and shows.
    explicit QJ_Scale(QJ_ScaleKind kind) : QJ_Scale(kind, 1, 10) {}
    QJ_Scale(QJ_ScaleKind kind, double viewMin, double viewMax, QJ_PixelSpan span = {});

    QJ_ScaleKind Kind() const { return kind_; }
    double ViewMin() const { return viewMin_; }
    double ViewMax() const { return viewMax_; }
    const QJ_PixelSpan &Span() const { return span_; }

    // What the kind is about.
    bool IsCategory() const { return kind_ == QJ_ScaleKind::Category; }  // takes category names
    bool TakesDates() const { return kind_ == QJ_ScaleKind::Calendar; }  // day numbers of the calendar
    // Whether equal steps of value are equal steps along the axis (all kinds but Log10 and SymLog).
    bool MapsEvenly() const { return kind_ != QJ_ScaleKind::Log10 && kind_ != QJ_ScaleKind::SymLog; }
    // Whether the scale shows only positive values (Log10).
    bool OnlyPositive() const { return kind_ == QJ_ScaleKind::Log10; }

    // Whether the scale can show value: finite, and above zero on Log10.
    bool Shows(double value) const { return std::isfinite(value) && (!OnlyPositive() || value > 0); }

    // value in the scale's linear space: log10 on Log10 (NaN for values <= 0), QJ_SymLog with the
    // default threshold on SymLog, the value itself otherwise (NaN and infinities stay as they are).
    double Linear(double value) const { return LinearOf(kind_, value); }
    // The value at a point of the linear space: the inverse of Linear.
    double FromLinear(double linear) const { return FromLinearOf(kind_, linear); }
    // The same for a kind alone, for loops over many values.
    static double LinearOf(QJ_ScaleKind kind, double value)
    {
        if (kind == QJ_ScaleKind::SymLog) {
            return QJ_SymLog(value);
        }
        if (kind != QJ_ScaleKind::Log10) {
            return value;
        }
        return value > 0 ? std::log10(value) : std::numeric_limits<double>::quiet_NaN();
    }
    static double FromLinearOf(QJ_ScaleKind kind, double linear)
    {
        if (kind == QJ_ScaleKind::SymLog) {
            return QJ_SymLogInverse(linear);
        }
        return kind == QJ_ScaleKind::Log10 ? std::pow(10.0, linear) : linear;
    }
    // The view's ends in the linear space.
    double LinearMin() const { return t0_; }
    double LinearMax() const { return t1_; }

    // Whether the view runs backwards, from high to low.
    bool Reversed() const { return t1_ < t0_; }

    // Where value lies: 0 at viewMin, 1 at viewMax, beyond for values outside the view; NaN for a
    // value the scale cannot show and for a view that is not finite and increasing (or not
    // positive on Log10): fractions are those of increasing views, whichever way pixels run.
    double Fraction(double value) const;
    // The value at a fraction of the view (0 at viewMin, 1 at viewMax), evenly in the linear space.
    double ValueAtFraction(double fraction) const;

    // Whether the view maps onto pixels: finite linear ends, distinct, over a span of pixels.
    bool Usable() const;
    // Pixels per unit of the linear space: negative for a view running backwards.
    double PixelsPerUnit() const { return pixelsPerStep_ / step_; }
    // The pixel position of a point of the linear space, as a fraction: the edge of its pixel.
    double ExactPixelOfLinear(double linear) const
    {
        const double offset = (linear / step_ - t0_ / step_) * pixelsPerStep_;
        return Rising() ? span_.start + offset : span_.start - offset;
    }
    // The whole pixel of a point of the linear space: its offset from span.start truncated toward
    // zero, saturated at the int range far outside the view.
    int PixelOfLinear(double linear) const;
    // The point of the linear space at a pixel position.
    double LinearAtPixel(double pixel) const
    {
        const double offset = (Rising() ? pixel - span_.start : span_.start - pixel) / pixelsPerStep_;
        return step_ * (t0_ / step_ + offset);
    }
    // The same for data values.
    double ExactPixel(double value) const { return ExactPixelOfLinear(Linear(value)); }
    int Pixel(double value) const { return PixelOfLinear(Linear(value)); }
    double ValueAtPixel(double pixel) const { return FromLinear(LinearAtPixel(pixel)); }
    // The data span of one pixel around value (a view over lengthPx pixels; at least one pixel).
    double PixelResolutionAt(double value) const;

    // The step of the chart's formulas in linear units: 1, or 2 for a view wider than the largest
    // double, whose width and offsets are finite only in halves.
    double ChartStep() const { return step_; }
    // Pixels per ChartStep() linear units.
    double PixelsPerChartStep() const { return pixelsPerStep_; }

    // QJ_NarrowestRange for this view on an axis of span.lengthPx pixels (rounded up, held to 1 to
    // QJ_LONGEST_AXIS_PX): a width, or on Log10 the ratio of the ends less one.
    double ZoomLimit() const;
    // Whether the view is narrower than ZoomLimit(); a finite increasing view is assumed.
    bool BelowTheZoomLimit() const;
    // The view widened about its middle (the geometric middle on Log10) to margin times the zoom
    // limit: the view a zoom stopped at the limit shows.
    std::pair<double, double> WidenedToTheZoomLimit(double margin) const;

    // The request QJ_ChooseTicks takes for this view on this axis (its length rounded, held to 1
    // to QJ_LONGEST_AXIS_PX).
    QJ_ScaleRequest TickRequest(QJ_AxisOrientation orientation, std::vector<std::string> categories = {}) const;

    // The data range an axis of this kind asks ticks for, from its data's extent (hasData false:
    // there are none) and its number of categories. Categories: 0 to the last category, or to the
    // data's last index rounded up. Other kinds: the data widened by 4 % of their range in the linear
    // space at each end, so that markers and bars at the extremes stay clear of the frame (an end
    // at zero, where bars rise from, stays; the room of a range wider than the largest double is
    // reckoned in halves; an end the room would take past the doubles, or below the normal numbers
    // on Log10, keeps its value; on calendars the room stops at the calendar's ends, and data
    // beyond them stay, to be refused). Without data: [0, 1], [1, 10] on Log10, a day of 1970 on
    // calendars.
    std::pair<double, double> RequestedRange(bool hasData, double dataMin, double dataMax,
                                             std::size_t categories) const;

private:
    bool Rising() const { return span_.direction == QJ_PixelDirection::LeftToRight; }

    QJ_ScaleKind kind_ = QJ_ScaleKind::Linear;
    double viewMin_ = 0;
    double viewMax_ = 1;
    QJ_PixelSpan span_ = {};
    double t0_ = 0;  // the view's ends in the linear space
    double t1_ = 1;
    double step_ = 1;           // 1, or 2 for views wider than the largest double
    double pixelsPerStep_ = 1;  // pixels per step_ linear units
};

// The exponent of the largest power of ten not above magnitude (positive and finite): the one the
// tick labels are written with, exact at the doubles nearest the powers of ten (3 for 1000 and for
// 9999.9, 2 for the double just below 1000, -1 for 0.1), where a rounded logarithm may land on
// either side.
int QJ_DecimalExponent(double magnitude);
