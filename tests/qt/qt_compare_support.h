// Drawing one scene on the Qt device and on the cairo device, and comparing the pictures.
#pragma once

#include <QImage>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "qj_divo/device/device_context.h"
#include "qj_divo/drawing/qj_gdi.h"

// A device that passes every call on to another one but keeps the texts aside: pictures drawn
// through it show everything but the text, and the texts can be drawn one by one afterwards.
class TextAside : public QJ_DeviceContext {
public:
    struct Text {
        int x, y;
        std::string text;
        QJ_Font font;
        int along, across;
        unsigned long color;
    };

    explicit TextAside(QJ_DeviceContext &target) : target_(target) {}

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
    void SelectPen(const QJ_Pen &pen) override
    {
        pen_ = pen;
        target_.SelectPen(pen);
    }
    void SelectBrush(const QJ_Brush &brush) override { target_.SelectBrush(brush); }
    void SelectFont(const QJ_Font &font) override
    {
        font_ = font;
        target_.SelectFont(font);
    }
    void SetTextJustify(int along, int across) override
    {
        along_ = along;
        across_ = across;
        target_.SetTextJustify(along, across);
    }
    void TextOut(int x, int y, const char *text, std::size_t length) override
    {
        if (text != nullptr) {
            texts.push_back({x, y, std::string(text, length), font_, along_, across_, pen_.color});
        }
    }
    int TextHeight() override { return target_.TextHeight(); }
    int TextWidth(const char *text, std::size_t length) override { return target_.TextWidth(text, length); }
    void Flush() override { target_.Flush(); }

    std::vector<Text> texts;

private:
    QJ_DeviceContext &target_;
    QJ_Pen pen_;
    QJ_Font font_;
    int along_ = QJ_TEXT_START;
    int across_ = QJ_TEXT_TOP;
};

// Which device draws, aliased or not, whether the texts are left out, and the format of the
// QImage the Qt device paints on: RGB32, ARGB32_Premultiplied or RGB16, where it draws through the
// cairo device, or one such as RGB888, where it draws through QPainter. The cairo device draws on
// a cairo ARGB32 image, or an RGB16_565 one for RGB16.
enum class Renderer { Qt, Cairo };
struct Rendering {
    Renderer renderer;
    bool antialiased;
    bool withoutText;
    QImage::Format format = QImage::Format_RGB32;
};

// A white picture of width x height with draw(gdi) drawn on it, as an RGB32 image; texts, when
// left out, are returned in texts.
QImage DrawPicture(const Rendering &rendering, int width, int height, void (*draw)(QJ_GDI &),
                   std::vector<TextAside::Text> *texts = nullptr);

// A white picture of width x height with draw(device) drawn on the device itself; the Qt device
// paints on a QImage of the format.
QImage DrawOnDevice(Renderer renderer, bool antialiased, int width, int height,
                    const std::function<void(QJ_DeviceContext &)> &draw, QImage::Format format = QImage::Format_RGB32);

// One text drawn alone, in its font, justification and colour, on a white picture.
QImage DrawText(Renderer renderer, bool antialiased, int width, int height, const TextAside::Text &text,
                QImage::Format format = QImage::Format_RGB32);

// The inclusive bounding box of the pixels that are not white; empty() when there are none.
struct Ink {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};
Ink InkOf(const QImage &image);

// A picture for people to look at: the second picture faded, with the pixels in which the two
// differ in full red.
QImage DifferencePicture(const QImage &first, const QImage &second);

// The grey level (0 to 255) of an RGB32 pixel.
int Grey(QRgb pixel);

// The pixels in which two pictures differ (alpha aside), with the first few described.
int DifferingPixels(const QImage &first, const QImage &second, std::string &described);
// The pixels that are not white.
int PaintedPixels(const QImage &image);

// Where to write pictures for people to look at.
std::string OutputPath(const std::string &name);
