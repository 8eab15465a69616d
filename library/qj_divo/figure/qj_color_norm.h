// Normalisation of values onto a colour map: which fraction of the map a value takes.
#pragma once

#include <cmath>
#include <limits>
#include <string>

// How values are spread over the map.
enum class QJ_ColorNormKind {
    Linear,   // evenly from low to high
    Log10,    // evenly in log10 from low to high; values <= 0 have no colour
    Centred,  // evenly from low to centre and, at another rate, from centre to high: centre at 0.5
};

struct QJ_ColorNormResult;

// Maps a value to a fraction of 0 to 1 of a colour map over the range [low, high]: low gives 0,
// high 1, values beyond the range are clipped to its ends (infinities too). NaN has no colour
// (the fraction NaN), and so has a value <= 0 on Log10. Positions in between follow the linear
// space of the axis scales (log10 on Log10), so a colour bar drawn on a QJ_Scale of the same kind
// and range puts each colour at its value.
class QJ_ColorNorm {
public:
    // The range [0, 1], linear.
    QJ_ColorNorm() = default;

    // Errors: an end not finite, low >= high, a width beyond the largest double, and on Log10
    // low <= 0.
    static QJ_ColorNormResult Linear(double low, double high);
    static QJ_ColorNormResult Log10(double low, double high);
    // Two linear pieces that meet at centre, which takes 0.5 (the white of a diverging map):
    // low to centre onto 0 to 0.5, centre to high onto 0.5 to 1. Errors: an end not finite,
    // not low < centre < high, a width beyond the largest double.
    static QJ_ColorNormResult Centred(double low, double centre, double high);

    QJ_ColorNormKind Kind() const { return kind_; }
    double Low() const { return low_; }
    double High() const { return high_; }
    // The value taking 0.5 (the middle of the range, geometric on Log10, for the other kinds).
    double Centre() const;

    // The fraction of value: 0 to 1, or NaN for no colour. Inline, so that loops over many values
    // stay tight.
    double Fraction(double value) const
    {
        if (kind_ == QJ_ColorNormKind::Centred) {
            return CentredFraction(value);
        }
        if (kind_ == QJ_ColorNormKind::Log10) {
            return LogFraction(value);
        }
        return LinearFraction(value);
    }
    // Fraction for a norm known to be Linear, or Log10, or Centred: for loops that pick one.
    // (NaN passes through the arithmetic and the clip: no branch.)
    double LinearFraction(double value) const
    {
        const double f = (value - low_) * scale_;
        return f < 0 ? 0 : f > 1 ? 1 : f;
    }
    // The fraction in log2, the same as in log10 (the scales' linear space) but for rounding, and
    // a third of the cost.
    double LogFraction(double value) const
    {
        if (!(value > 0)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const double f = (std::log2(value) - linearLow_) * scale_;
        return f < 0 ? 0 : f > 1 ? 1 : f;
    }
    double CentredFraction(double value) const
    {
        const double f = value < centre_ ? 0.5 - (centre_ - value) * lowScale_ : 0.5 + (value - centre_) * highScale_;
        return f < 0 ? 0 : f > 1 ? 1 : f;
    }

private:
    QJ_ColorNormKind kind_ = QJ_ColorNormKind::Linear;
    double low_ = 0;
    double high_ = 1;
    double centre_ = 0.5;
    double linearLow_ = 0;  // Log10: log2 of low
    double scale_ = 1;      // fractions per unit (Log10: per unit of log2)
    double lowScale_ = 1;   // Centred: fractions per unit below centre, and above it
    double highScale_ = 1;
};

struct QJ_ColorNormResult {
    bool ok = false;
    std::string error = {};
    QJ_ColorNorm norm = {};
};
