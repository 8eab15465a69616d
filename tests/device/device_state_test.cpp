// The state the device context keeps for every device: selections reach a device's hooks only when
// they change, a device may keep its normal form of them, and the pieces the devices share (the
// Bézier clipping walk, the font normal form and the text preparation) answer as the devices need.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "qj_divo/device/curve_clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/device_text.h"
#include "qj_divo/device/normal_pen.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A device that notes every hook call, and keeps the normal form of its pens as the drawing
// devices do.
class HookedDevice : public QJ_DeviceContext {
public:
    void Polyline(const loc *, int) override {}
    void Polygon(const loc *, int) override {}
    void TextOut(int, int, const char *, std::size_t) override {}

    using QJ_DeviceContext::SelectedBrush;
    using QJ_DeviceContext::SelectedFont;
    using QJ_DeviceContext::SelectedPen;
    using QJ_DeviceContext::TextJustifyAcross;
    using QJ_DeviceContext::TextJustifyAlong;

    std::vector<std::string> heard;
    std::vector<QJ_Pen> previousPens;

protected:
    void PenChanged(const QJ_Pen &previous) override
    {
        heard.push_back("pen");
        previousPens.push_back(previous);
        KeepPen(QJ_NormalPen(SelectedPen(), 8));
    }
    void BrushChanged() override { heard.push_back("brush"); }
    void FontChanged(const QJ_Font &) override { heard.push_back("font"); }
    void TextJustifyChanged() override { heard.push_back("justify"); }
};

TEST(DeviceState, SelectionsReachTheHooksOnlyWhenTheyChange)
{
    HookedDevice device;
    const QJ_Pen red{0x0000FF, QJ_PEN_DASH, 2};
    const QJ_Brush blue{0xFF0000, QJ_HATCH_CROSS};
    QJ_Font big;
    big.height = 30;
    for (int i = 0; i < 3; ++i) {
        device.SelectPen(red);
        device.SelectBrush(blue);
        device.SelectFont(big);
        device.SetTextJustify(QJ_TEXT_END, QJ_TEXT_MIDDLE);
    }
    // A face is read to its end: what follows it makes no other font.
    QJ_Font same = big;
    std::memset(same.face + std::strlen(same.face) + 1, 'x', 4);
    device.SelectFont(same);
    EXPECT_THAT(device.heard, ElementsAre("pen", "brush", "font", "justify"));
    EXPECT_THAT(device.previousPens, ElementsAre(QJ_Pen{}));
    EXPECT_EQ(device.SelectedPen(), red);
    EXPECT_EQ(device.SelectedBrush(), blue);
    EXPECT_EQ(device.SelectedFont().height, 30);
    EXPECT_EQ(device.TextJustifyAlong(), QJ_TEXT_END);
    EXPECT_EQ(device.TextJustifyAcross(), QJ_TEXT_MIDDLE);

    // Selecting the defaults again is a change back, with the state before it as previous.
    device.SelectPen(QJ_Pen{});
    device.SetTextJustify(QJ_TEXT_END, QJ_TEXT_TOP);
    EXPECT_THAT(device.heard, ElementsAre("pen", "brush", "font", "justify", "pen", "justify"));
    EXPECT_THAT(device.previousPens, ElementsAre(QJ_Pen{}, red));
}

TEST(DeviceState, ADeviceKeepsItsNormalFormOfThePen)
{
    HookedDevice device;
    const QJ_Pen wide{0x12345678, 99, 500};
    device.SelectPen(wide);
    const QJ_Pen normal{0x345678, QJ_PEN_SOLID, 8};
    EXPECT_EQ(device.SelectedPen(), normal);
    // The normal pen is the kept one: selecting it again is no change.
    device.SelectPen(normal);
    EXPECT_THAT(device.heard, ElementsAre("pen"));
    EXPECT_THAT(device.previousPens, ElementsAre(QJ_Pen{}));
}

TEST(DeviceState, TheKeptPositionIsTheOneLineToDrawsFrom)
{
    HookedDevice device;
    device.MoveTo(3, 4);
    device.LineTo(7, 9);
    EXPECT_EQ(device.CurrentPosition(), loc(7, 9));
}

// The geometry the curve cases are cut to.
const QJ_ClipBox box = {0, 0, 100, 100};

TEST(BezierChain, ACurveInsideIsKeptWholeWithLeadInsForThinPens)
{
    const loc curve[] = {{10, 10}, {20, 40}, {40, 40}, {50, 10}};
    std::vector<QJ_PathPiece> pieces;
    ASSERT_TRUE(QJ_ClipBezierChain(curve, 4, 0.5, false, box, pieces));
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0].kind, QJ_PathPiece::Kind::Move);
    EXPECT_EQ(pieces[0].p[0].x, 10.5);
    EXPECT_EQ(pieces[1].kind, QJ_PathPiece::Kind::Curve);
    EXPECT_EQ(pieces[1].p[2].x, 50.5);
    EXPECT_EQ(pieces[1].p[2].y, 10.5);

    ASSERT_TRUE(QJ_ClipBezierChain(curve, 4, 0.5, true, box, pieces));
    ASSERT_EQ(pieces.size(), 4U);
    // Half a pixel before the start along the first direction (straight down), and after the end.
    EXPECT_EQ(pieces[0].kind, QJ_PathPiece::Kind::Move);
    EXPECT_NEAR(pieces[0].p[0].x, 10.5 - 0.5 * 10 / std::hypot(10, 30), 1e-12);
    EXPECT_EQ(pieces[1].kind, QJ_PathPiece::Kind::Line);
    EXPECT_EQ(pieces[2].kind, QJ_PathPiece::Kind::Curve);
    EXPECT_EQ(pieces[3].kind, QJ_PathPiece::Kind::Line);
    EXPECT_NEAR(pieces[3].p[0].y, 10.5 - 0.5 * 30 / std::hypot(10, 30), 1e-12);
}

TEST(BezierChain, WhatLiesOutsideIsLeftOutAndACrossingCurveStaysInside)
{
    std::vector<QJ_PathPiece> pieces = {{QJ_PathPiece::Kind::Line, {}}};
    const loc far[] = {{-5000, -5000}, {-4000, -6000}, {-3000, -6000}, {-2000, -5000}};
    ASSERT_TRUE(QJ_ClipBezierChain(far, 4, 0, true, box, pieces));
    EXPECT_THAT(pieces, IsEmpty());

    const loc crossing[] = {{50, 50}, {2000000000, 50}, {-2000000000, 90}, {60, 90}};
    ASSERT_TRUE(QJ_ClipBezierChain(crossing, 4, 0, false, box, pieces));
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().kind, QJ_PathPiece::Kind::Move);
    for (const QJ_PathPiece &piece : pieces) {
        const int points = piece.kind == QJ_PathPiece::Kind::Curve ? 3 : 1;
        for (int i = 0; i < points; ++i) {
            EXPECT_TRUE(box.Contains(piece.p[i])) << piece.p[i].x << ", " << piece.p[i].y;
        }
    }
}

TEST(BezierChain, AChainOnOnePointIsLeftToTheDevice)
{
    const loc still[] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {9, 9}};  // the fifth point is past the curve
    std::vector<QJ_PathPiece> pieces = {{QJ_PathPiece::Kind::Line, {}}};
    EXPECT_FALSE(QJ_ClipBezierChain(still, 5, 0.5, true, box, pieces));
    EXPECT_EQ(pieces.size(), 1U);
}

TEST(DeviceText, FontsInTheirNormalForm)
{
    QJ_Font font;
    std::memset(font.face, 'A', QJ_Font::faceCapacity);  // no terminator
    font.height = 5000;
    font.weight = 650;
    font.horizontal = 7;
    const QJ_Font normal = QJ_NormalFont(font, 2048);
    EXPECT_EQ(std::string(normal.face), std::string(QJ_Font::faceCapacity - 1, 'A'));
    EXPECT_EQ(normal.height, 2048);
    EXPECT_EQ(normal.weight, 650);
    EXPECT_EQ(normal.horizontal, 1);
    font.height = -3;
    font.horizontal = 0;
    EXPECT_EQ(QJ_NormalFont(font, 2048).height, 1);
    EXPECT_EQ(QJ_NormalFont(font, 2048).horizontal, 0);
}

TEST(DeviceText, TheSameFaceIsNameHeightAndBoldness)
{
    QJ_Font a;
    QJ_Font b;
    b.weight = 600;
    b.horizontal = 0;
    EXPECT_TRUE(QJ_SameFace(a, b));
    b.weight = QJ_BOLD_WEIGHT;
    EXPECT_FALSE(QJ_SameFace(a, b));
    b = a;
    b.height = a.height + 1;
    EXPECT_FALSE(QJ_SameFace(a, b));
    b = a;
    std::strcpy(b.face, "Courier");
    EXPECT_FALSE(QJ_SameFace(a, b));
}

TEST(DeviceText, FacesAndTextsAsValidUtf8)
{
    std::string out;
    QJ_Font font;
    font.face[0] = '\0';
    EXPECT_STREQ(QJ_FaceUtf8(font, out), QJ_DEFAULT_FACE);
    std::strcpy(font.face, "Caf\xE9");
    EXPECT_STREQ(QJ_FaceUtf8(font, out), "Caf\xC3\xA9");

    EXPECT_FALSE(QJ_PrepareText(nullptr, 4, 10, out));
    EXPECT_FALSE(QJ_PrepareText("abc", 0, 10, out));
    EXPECT_FALSE(QJ_PrepareText("\0abc", 4, 10, out));
    ASSERT_TRUE(QJ_PrepareText("abcdef", 6, 4, out));
    EXPECT_EQ(out, "abcd");
}

}  // namespace
