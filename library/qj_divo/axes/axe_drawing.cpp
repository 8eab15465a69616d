// Drawing one axis: its line, major and minor ticks, and the label texts beside the line.
#include <algorithm>
#include <memory>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_owned.h"
#include "qj_divo/support/qj_saturating.h"

namespace {

// The number of readable ints of a list, 0 for a missing list or element array.
int IntCount(const QJ_List *list)
{
    return list != nullptr && list->intItems != nullptr ? std::max(list->itemCount, 0) : 0;
}

// The number of readable texts of a list, 0 for a missing list or element array.
int TextCount(const QJ_List *list)
{
    return list != nullptr && list->stringItems != nullptr ? std::max(list->itemCount, 0) : 0;
}

// Which measured size moves the label anchor away from the axis line.
enum class LabelOffset { HalfTextHeight, CharWidth };

// Where the labels of one kind of axis go: the measure and direction of the shift from the line,
// and the justification along and across the writing direction.
struct LabelPlacement {
    LabelOffset offset;
    int xSign;
    int ySign;
    int along;
    int across;
};

// Indexed by [vertical text][vertical axis][far side]. Each label is centred on its tick and the
// edge of the text that faces the line is kept clear of it by the gap.
constexpr LabelPlacement labelPlacements[2][2][2] = {
    {
        {{LabelOffset::HalfTextHeight, 0, 1, QJ_TEXT_CENTER, QJ_TEXT_TOP},
         {LabelOffset::HalfTextHeight, 0, -1, QJ_TEXT_CENTER, QJ_TEXT_BOTTOM}},
        {{LabelOffset::CharWidth, -1, 0, QJ_TEXT_END, QJ_TEXT_MIDDLE},
         {LabelOffset::CharWidth, 1, 0, QJ_TEXT_START, QJ_TEXT_MIDDLE}},
    },
    {
        {{LabelOffset::CharWidth, 0, 1, QJ_TEXT_END, QJ_TEXT_MIDDLE},
         {LabelOffset::CharWidth, 0, -1, QJ_TEXT_START, QJ_TEXT_MIDDLE}},
        {{LabelOffset::HalfTextHeight, -1, 0, QJ_TEXT_CENTER, QJ_TEXT_BOTTOM},
         {LabelOffset::HalfTextHeight, 1, 0, QJ_TEXT_CENTER, QJ_TEXT_TOP}},
    },
};

}  // namespace

void QJ_Axe::DrawAxe(loc origin, int axisColor, int labelColor, int penWidth, int tickSize, int textScaled)
{
    if (gdi == nullptr) {
        return;
    }
    ShowAxe(origin, axisColor, penWidth, tickSize);
    gdi->SetPen16(labelColor, QJ_PEN_SOLID, penWidth);
    gdi->SetBrush16(labelColor, QJ_BRUSH_SOLID);
    ShowLabels(origin, tickSize, textScaled);
}

void QJ_Axe::ShowAxe(loc origin, int axisColor, int penWidth, int tickSize)
{
    if (gdi == nullptr) {
        return;
    }
    const long long dx = vertical == 0 ? 1 : 0;
    const long long dy = 1 - dx;
    const long long x = origin.x;
    const long long y = origin.y;

    // A stroke across the line at position p, reaching halfLength pixels to each side.
    const auto tick = [&](long long p, long long halfLength) {
        gdi->MoveTo(QJ_ClampToInt(x + p * dx - halfLength * dy), QJ_ClampToInt(y - p * dy + halfLength * dx));
        gdi->LineTo(QJ_ClampToInt(x + p * dx + halfLength * dy), QJ_ClampToInt(y - p * dy - halfLength * dx));
    };

    gdi->SetPen16(axisColor, QJ_PEN_SOLID, penWidth);
    gdi->MoveTo(origin.x, origin.y);
    gdi->LineTo(QJ_ClampToInt(x + length * dx), QJ_ClampToInt(y - length * dy));
    gdi->SetPen16(axisColor, QJ_PEN_SOLID, penWidth);

    for (int i = 0, count = IntCount(marks); i < count; ++i) {
        tick(marks->intItems[i], tickSize);
    }
    for (int i = 0, count = IntCount(submarks); i < count; ++i) {
        tick(submarks->intItems[i], tickSize / 2);
    }
}

void QJ_Axe::ShowLabels(loc origin, int gap, int textScaled)
{
    if (gdi == nullptr) {
        return;
    }
    gdi->CreateFontA("Courier New", 14, 0, 400, verticalText == 0 ? 1 : 0);
    const int halfHeight = gdi->GetTextHeight() / 2;
    int charWidth = gdi->GetTextWidth("o");
    if (textScaled != 0) {
        charWidth = QJ_SaturatingDiv(charWidth, gdi->textScaleDivisor);
    }

    const bool verticalAxis = vertical == 1;
    const bool farSide = verticalAxis ? side != 0 : side == 1;
    const LabelPlacement &placement = labelPlacements[verticalText != 0][verticalAxis][farSide];
    const long long shift =
        static_cast<long long>(placement.offset == LabelOffset::HalfTextHeight ? halfHeight : charWidth) + gap;
    const loc anchor(QJ_ClampToInt(origin.x + placement.xSign * shift),
                     QJ_ClampToInt(origin.y + placement.ySign * shift));

    const int count = std::min(IntCount(marks), TextCount(labels));
    for (int i = 0; i < count; ++i) {
        const loc point = GetLabelPos(anchor, i);
        if (marks->intItems[i] > length) {
            break;
        }
        const char *text = labels->stringItems[i];
        if (text == nullptr) {
            continue;
        }
        gdi->SetTextJustify(placement.along, placement.across);
        gdi->TextOutA(point.x, point.y, text, -1, verticalText == 1 ? 1 : 0, textScaled);
    }
}

loc QJ_Axe::GetLabelPos(loc origin, int index)
{
    if (index < 0 || index >= IntCount(marks)) {
        return origin;
    }
    const long long p = marks->intItems[index];
    if (vertical == 0) {
        return loc(QJ_ClampToInt(origin.x + p), origin.y);
    }
    return loc(origin.x, QJ_ClampToInt(origin.y - p));
}

void QJ_Axe::SetLabels(QJ_List *newLabels)
{
    if (newLabels != nullptr && newLabels == labels) {
        return;
    }
    QJ_ReplaceOwned(labels, newLabels != nullptr ? std::unique_ptr<QJ_List>(newLabels) : QJ_NewList(LIST_TYPE_STRING));
}
