// Helpers for figure tests: a device that notes the box of every text drawn, measured by another
// device, and checks that a set of boxes lies inside the output without overlapping; a device that
// passes every call on and observes them, so the figure leaves nothing out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace figure_test {

struct DrawnText {
    std::string text;
    QJ_Rect box;
    bool vertical;
};

// Records every call (QJ_RecordingDevice), measures text with the measuring device given, and
// notes the box each TextOut covers as the cairo device places it: the text cell of advance width
// by line height, justified at the point (start / top justification for horizontal text, and for
// vertical text the cell rising from the point with its top facing left).
class TextBoxDevice : public QJ_RecordingDevice {
public:
    explicit TextBoxDevice(QJ_DeviceContext &measure) : measure_(measure) {}

    void SelectFont(const QJ_Font &font) override
    {
        QJ_RecordingDevice::SelectFont(font);
        measure_.SelectFont(font);
        vertical_ = font.horizontal == 0;
    }
    void SetTextJustify(int along, int across) override
    {
        QJ_RecordingDevice::SetTextJustify(along, across);
        along_ = along;
        across_ = across;
    }
    int TextHeight() override { return measure_.TextHeight(); }
    int TextWidth(const char *text, std::size_t length) override { return measure_.TextWidth(text, length); }
    void TextOut(int x, int y, const char *text, std::size_t length) override
    {
        QJ_RecordingDevice::TextOut(x, y, text, length);
        if (text == nullptr || length == 0) {
            return;
        }
        const int w = measure_.TextWidth(text, length);
        const int h = measure_.TextHeight();
        // Only start / top justification is used by the figure; anything else is a fault.
        EXPECT_EQ(along_, QJ_TEXT_START);
        EXPECT_EQ(across_, QJ_TEXT_TOP);
        const QJ_Rect box = vertical_ ? QJ_Rect{x, y - w + 1, x + h, y + 1} : QJ_Rect{x, y, x + w, y + h};
        texts_.push_back(DrawnText{std::string(text, length), box, vertical_});
    }

    const std::vector<DrawnText> &Texts() const { return texts_; }

private:
    QJ_DeviceContext &measure_;
    bool vertical_ = false;
    int along_ = QJ_TEXT_START;
    int across_ = QJ_TEXT_TOP;
    std::vector<DrawnText> texts_;
};

// Every box lies inside width x height and no two share a pixel; failures name the texts.
inline void ExpectInsideAndApart(const std::vector<DrawnText> &texts, int width, int height, const std::string &context)
{
    const QJ_Rect output{0, 0, width, height};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QJ_Rect &a = texts[i].box;
        EXPECT_TRUE(output.Contains(a)) << context << ": \"" << texts[i].text << "\" at " << a.left << "," << a.top
                                        << " to " << a.right << "," << a.bottom << " leaves the output";
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QJ_Rect &b = texts[j].box;
            EXPECT_FALSE(a.Overlaps(b)) << context << ": \"" << texts[i].text << "\" (" << a.left << "," << a.top
                                        << " to " << a.right << "," << a.bottom << ") overlaps \"" << texts[j].text
                                        << "\" (" << b.left << "," << b.top << " to " << b.right << "," << b.bottom
                                        << ")";
        }
    }
}

// Passes every call on to the target and says it observes them: the figure and the chart then
// make every call of every point and every bar, which a reference rendering draws one by one.
class Observed : public QJ_DeviceContext {
public:
    explicit Observed(QJ_DeviceContext &target) : target_(target) {}
    void SetPixel(int x, int y, unsigned long color) override { target_.SetPixel(x, y, color); }
    void MoveTo(int x, int y) override { target_.MoveTo(x, y); }
    void LineTo(int x, int y) override { target_.LineTo(x, y); }
    void Polyline(const loc *points, int count) override { target_.Polyline(points, count); }
    void Polygon(const loc *points, int count) override { target_.Polygon(points, count); }
    void PolyPolygon(const loc *points, const int *counts, int polygons) override
    {
        target_.PolyPolygon(points, counts, polygons);
    }
    void PolyBezier(const loc *points, int count) override { target_.PolyBezier(points, count); }
    loc CurrentPosition() const override { return target_.CurrentPosition(); }
    void SelectPen(const QJ_Pen &pen) override { target_.SelectPen(pen); }
    void SelectBrush(const QJ_Brush &brush) override { target_.SelectBrush(brush); }
    void SelectFont(const QJ_Font &font) override { target_.SelectFont(font); }
    void SetTextJustify(int along, int across) override { target_.SetTextJustify(along, across); }
    void TextOut(int x, int y, const char *text, std::size_t length) override { target_.TextOut(x, y, text, length); }
    int TextHeight() override { return target_.TextHeight(); }
    int TextWidth(const char *text, std::size_t length) override { return target_.TextWidth(text, length); }
    void Flush() override { target_.Flush(); }
    bool ObservesCalls() const override { return true; }

private:
    QJ_DeviceContext &target_;
};

}  // namespace figure_test
