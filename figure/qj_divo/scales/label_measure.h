// The label sizes of one tick choice: each distinct text is measured once through the caller's
// measurer, since candidate tick sets share most of their labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

class LabelMeasure {
public:
    // Labels written in format (kept by reference: it outlives the tick choice).
    LabelMeasure(const QJ_MeasureText &measure, QJ_AxisOrientation orientation, const QJ_LabelFormat &format);

    // The format the labels are written in, and whether it is a caller's rather than the axis' own.
    const QJ_LabelFormat &Format() const { return format_; }
    bool Formatted() const { return !format_.IsAutomatic(); }

    // The size of text as measured, negative sizes counted as 0.
    QJ_TextSize Size(std::string_view text);
    // Room for at least texts measured texts before the table grows again.
    void Reserve(int texts);
    // How far text reaches along the axis: its width on a horizontal axis, its height on a vertical.
    int Extent(std::string_view text);
    // The text height of the axis font (the height of "0"): the unit of the gaps between labels.
    double Em() const { return em_; }
    // Labels closer than this are refused; at the comfortable gap they are fully legible.
    double MinimumGap() const { return 0.5 * em_; }
    double ComfortableGap() const { return 1.5 * em_; }
    QJ_AxisOrientation Orientation() const { return orientation_; }

private:
    // An open-addressed table of the measured texts, doubled when half full: short texts are held
    // without allocating, and a look-up hashes the text once.
    struct Entry {
        std::size_t hash = 0;
        std::string text;
        QJ_TextSize size;
        bool used = false;
    };
    // The entry holding text, or the free entry where it belongs.
    std::size_t Find(std::string_view text, std::size_t hash) const;
    // Moves the texts into a table of entries (a power of two, more than twice as many).
    void Grow(std::size_t entries);

    const QJ_MeasureText &measure_;
    QJ_AxisOrientation orientation_;
    const QJ_LabelFormat &format_;
    std::vector<Entry> entries_;
    std::size_t filled_ = 0;
    double em_ = 0;
};

}  // namespace qj_scales
