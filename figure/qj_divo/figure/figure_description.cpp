// A figure told in words: what it shows, for readers that cannot see it (an SVG's description, a
// PDF's subject).
#include <cmath>
#include <cstdio>
#include <string>

#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/scales/civil_days.h"

namespace {

// What a kind draws, in words, from what it draws.
std::string KindWords(QJ_SeriesKind kind)
{
    // The tests run in order and the first match wins: a kind that both fills and draws a line is
    // told as a filled area. A kind with none of these traits ends up as "line".
    const QJ_SeriesKindTraits traits = QJ_TraitsOf(kind);
    if (traits.bars) {
        return "bars";
    }
    if (traits.fill) {
        return "filled area";
    }
    if (traits.line && traits.markers) {
        return "line with points";
    }
    return traits.markers ? "points" : "line";
}

// A value of an axis as its scale shows it: a date on a calendar axis, else a number.
std::string ValueText(QJ_ScaleKind kind, double value)
{
    char text[64];
    // The range is tested before the cast to int below, because converting a NaN or a far too
    // large double to int is undefined. Whatever fails the test is written as a plain number.
    if (kind == QJ_ScaleKind::Calendar && std::isfinite(value) && value >= QJ_FIRST_DAY && value <= QJ_LAST_DAY + 1.0) {
        // Floor picks the day that a fractional value lies in, also below zero: -0.5 gives day -1,
        // where a bare cast would give 0.
        const qj_scales::CivilDate date = qj_scales::CivilDateOf(static_cast<int>(std::floor(value)));
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    } else {
        // %g keeps six significant digits, so 1234567 reads 1.23457e+06.
        std::snprintf(text, sizeof text, "%g", value);
    }
    return text;
}

}  // namespace

std::string QJ_Figure::Description() const
{
    std::string text = title_.empty() ? "A chart" : "A chart titled \"" + title_ + "\"";
    // With no series the sentence ends here, as "A chart of 0 series."
    text += series_.size() == 1 ? " of 1 series" : " of " + std::to_string(series_.size()) + " series";
    text += series_.empty() ? "." : ":";
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const QJ_Series &one = series_[i];
        // Two series read " a (line, 3 values); unnamed (points, 1 value)"; the full stop follows
        // after the loop.
        text += (i == 0 ? " " : "; ") + (one.name.empty() ? std::string("unnamed") : one.name) + " (" +
                KindWords(one.kind) + ", " + std::to_string(one.y.size()) +
                (one.y.size() == 1 ? " value)" : " values)");
    }
    if (!series_.empty()) {
        text += ".";
    }
    const std::array<qj_figure::Extent, 4> extents = qj_figure::DataExtents(*this, qj_figure::LaySeries(*this));
    for (const QJ_AxisSide side : qj_figure::kSides) {
        if (!AxisShown(side)) {
            continue;
        }
        const int index = Index(side);
        text += std::string(" The ") + qj_figure::SideName(side) + " axis";
        if (!axisTitles_[index].empty()) {
            text += " (" + axisTitles_[index] + ")";
        }
        const std::vector<std::string> &names = categories_[index];
        const qj_figure::Extent &extent = extents[index];
        // A category axis without names falls through to the next branch, where its extent is told
        // in numbers.
        if (scales_[index] == QJ_ScaleKind::Category && !names.empty()) {
            text += " shows " + std::to_string(names.size()) + " categories, " + names.front() + " to " + names.back() +
                    ".";
        } else if (!extent.Empty()) {
            text += std::string(scales_[index] == QJ_ScaleKind::Log10 ? " (logarithmic)" : "") + " runs from " +
                    ValueText(scales_[index], extent.min) + " to " + ValueText(scales_[index], extent.max) + ".";
        } else {
            text += " shows no data.";
        }
    }
    return text;
}
