// Shared pieces of the axis drawing tests: axes with given ticks and texts, and expected device calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/device/recording_device.h"
#include "support/list_readers.h"
#include "support/same_calls.h"

namespace axes_test {

// An axis as a test wants it: type fields, length, tick positions and label texts.
struct AxisSetup {
    int vertical = 0;
    int side = 0;
    int verticalText = 0;
    int length = 100;
    std::vector<int> marks = {};
    std::vector<int> submarks = {};
    std::vector<std::string> labels = {};
};

inline void FillInts(QJ_List &list, const std::vector<int> &values)
{
    list.CleanList();
    for (const int value : values) {
        list.Add(value);
    }
}

inline void FillTexts(QJ_List &list, const std::vector<std::string> &texts)
{
    list.CleanList();
    for (const std::string &text : texts) {
        list.Add(text.c_str());
    }
}

// A new axis on gdi holding exactly the ticks and texts of setup.
inline std::unique_ptr<QJ_Axe> MakeAxis(QJ_GDI *gdi, const AxisSetup &setup)
{
    auto axis = std::make_unique<QJ_Axe>(gdi);
    axis->SetAxeType(setup.vertical, setup.side, setup.verticalText);
    axis->length = setup.length;
    FillInts(*axis->marks, setup.marks);
    FillInts(*axis->submarks, setup.submarks);
    FillTexts(*axis->labels, setup.labels);
    return axis;
}

using qj_test::IntsOf;
using qj_test::TextsOf;

// The recorded int of a palette colour.
inline int PaletteInt(int paletteIndex)
{
    return static_cast<int>(static_cast<std::uint32_t>(QJ_GDI::ColorrefFrom16(paletteIndex)));
}

inline QJ_Call PenCall(int paletteIndex, int style, int width)
{
    return {QJ_CallKind::Pen, {PaletteInt(paletteIndex), style, width}, ""};
}
inline QJ_Call BrushCall(int paletteIndex, int style)
{
    return {QJ_CallKind::Brush, {PaletteInt(paletteIndex), style}, ""};
}
inline QJ_Call MoveToCall(int x, int y)
{
    return {QJ_CallKind::MoveTo, {x, y}, ""};
}
inline QJ_Call LineToCall(int x, int y)
{
    return {QJ_CallKind::LineTo, {x, y}, ""};
}
inline QJ_Call FontCall(int horizontal)
{
    return {QJ_CallKind::Font, {14, 400, horizontal}, "Courier New"};
}
inline QJ_Call TextHeightCall(int result)
{
    return {QJ_CallKind::TextHeight, {result}, ""};
}
inline QJ_Call TextWidthCall(int result, const std::string &text)
{
    return {QJ_CallKind::TextWidth, {result}, text};
}
inline QJ_Call JustifyCall(int along, int across)
{
    return {QJ_CallKind::TextJustify, {along, across}, ""};
}
inline QJ_Call TextOutCall(int x, int y, const std::string &text)
{
    return {QJ_CallKind::TextOut, {x, y}, text};
}

using qj_test::SameCalls;

}  // namespace axes_test
