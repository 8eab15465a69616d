// The colour norms: checking the range and keeping the factors Fraction multiplies by.
#include <cmath>
#include <cstdio>

#include "qj_divo/figure/qj_color_norm.h"

namespace {

// Makes linear, log10 and centred norms: each maker refuses bounds it cannot use with a message
// quoting them, then stores the range and its scale factors. The linear and log10 makers take
// centre_ from Centre(), which reads the kind and both ends, so these are set first.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

QJ_ColorNormResult QJ_ColorNorm::Linear(double low, double high)
{
    // Finite ends can still lie too far apart: -1e308 to 1e308 has an infinite width, which would
    // make the scale 0.
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high) || !std::isfinite(high - low)) {
        return {false, "a linear colour range needs finite ends, low below high and a finite width; got " +
                           Number(low) + " to " + Number(high)};
    }
    QJ_ColorNorm norm;
    norm.low_ = low;
    norm.high_ = high;
    norm.scale_ = 1 / (high - low);
    norm.centre_ = norm.Centre();
    return {true, {}, norm};
}

QJ_ColorNormResult QJ_ColorNorm::Log10(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high) || !(low > 0) || !(low < high)) {
        return {false, "a log10 colour range needs finite ends, low above 0 and below high; got " + Number(low) +
                           " to " + Number(high)};
    }
    QJ_ColorNorm norm;
    norm.kind_ = QJ_ColorNormKind::Log10;
    norm.low_ = low;
    norm.high_ = high;
    norm.linearLow_ = std::log2(low);
    // A share of a log range is the same in any base, provided the value's own logarithm is base 2
    // too.
    norm.scale_ = 1 / (std::log2(high) - norm.linearLow_);
    norm.centre_ = norm.Centre();
    return {true, {}, norm};
}

QJ_ColorNormResult QJ_ColorNorm::Centred(double low, double centre, double high)
{
    if (!std::isfinite(low) || !std::isfinite(centre) || !std::isfinite(high) || !(low < centre) || !(centre < high) ||
        !std::isfinite(high - low)) {
        return {false,
                "a centred colour range needs finite ends and centre, low < centre < high and a finite "
                "width; got " +
                    Number(low) + ", " + Number(centre) + ", " + Number(high)};
    }
    QJ_ColorNorm norm;
    norm.kind_ = QJ_ColorNormKind::Centred;
    norm.low_ = low;
    norm.high_ = high;
    norm.centre_ = centre;
    // Each side gets half of the fraction whatever its width: -1, 0, 4 gives factors 0.5 and
    // 0.125.
    norm.lowScale_ = 0.5 / (centre - low);
    norm.highScale_ = 0.5 / (high - centre);
    return {true, {}, norm};
}

double QJ_ColorNorm::Centre() const
{
    switch (kind_) {
        case QJ_ColorNormKind::Centred:
            return centre_;
        case QJ_ColorNormKind::Log10:
            // The geometric mean, with the roots taken apart because low_ * high_ could overflow
            // or vanish.
            return std::sqrt(low_) * std::sqrt(high_);
        case QJ_ColorNormKind::Linear:
            break;
    }
    // Halving before adding keeps the sum of two huge ends finite.
    return low_ / 2 + high_ / 2;
}
