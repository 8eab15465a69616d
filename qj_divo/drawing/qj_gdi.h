// The drawing object: the abstract drawing interface, the painting layer and QJ_GDI, which draws on
// a device context. The members defined here are the ones built into the library; the rest
// (pens, brushes, fonts, text, the painting operations) come from the drawing library.
#pragma once

#include <cstdint>

#include "qj_divo/device/device_context.h"
#include "qj_divo/drawing/qj_loc.h"
#include "qj_divo/drawing/qj_palette.h"

// The abstract drawing interface: seven device-level primitives, the fill flag, pen and brush.
class QJ_AbstractGraphics {
public:
    // Nonzero asks the drawing operations for filled figures.
    int fill;

    QJ_AbstractGraphics() {}  // the concrete drawing object gives fill its value
    QJ_AbstractGraphics(const QJ_AbstractGraphics &) = default;
    QJ_AbstractGraphics &operator=(const QJ_AbstractGraphics &) = default;

    virtual void set_pixel(int x, int y) = 0;
    virtual void line_to(int x, int y) = 0;
    virtual void move_to(int x, int y) = 0;
    virtual void draw_poly(int count, loc *points) = 0;
    virtual void fill_poly(int count, loc *points) = 0;
    virtual void draw_poly_poly(int polygonCount, int *pointCounts, loc *points) = 0;
    virtual void poly_bezier(loc *points, int count) = 0;
    virtual void SetFill(int value) { fill = value; }
    virtual int GetFill() { return fill; }
    virtual void GetPen(unsigned long &color, int &style, int &width) = 0;
    virtual void GetBrush(unsigned long &color, unsigned long &hatchColor, int &style) = 0;
    virtual void SetPen(unsigned long color, int style, int width) = 0;
    virtual void SetBrush(unsigned long color, unsigned long hatchColor, int style) = 0;

protected:
    ~QJ_AbstractGraphics() = default;
};

// The public drawing operations, built on the primitives by the drawing library.
class QJ_Paint : public QJ_AbstractGraphics {
public:
    QJ_Paint() = default;
    QJ_Paint(const QJ_Paint &) = default;
    QJ_Paint &operator=(const QJ_Paint &) = default;

    virtual void SetPixel(int x, int y);
    virtual void LineTo(int x, int y);
    virtual void MoveTo(int x, int y);
    virtual void Ellipse(int left, int top, int right, int bottom, int startAngle, int endAngle, int closed);
    virtual void Rectangle(int left, int top, int right, int bottom);
    virtual void DrawPoly(int count, loc *points, int closed);
    virtual void PolyPoly(int polygonCount, int *pointCounts, loc *points, int closed);

    // The circle of the given radius around (x, y).
    void Circle(int x, int y, int radius)
    {
        Ellipse(WrapSub(x, radius), WrapSub(y, radius), WrapAdd(x, radius), WrapAdd(y, radius), 0, 360, 1);
    }
    // A polygon filled with the brush and outlined with the pen; the fill flag is restored after.
    void FillPoly(int count, loc *points)
    {
        const int previous = fill;
        fill = 1;
        DrawPoly(count, points, 1);
        fill = previous;
    }
    void Line(int x1, int y1, int x2, int y2)
    {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }

protected:
    ~QJ_Paint() = default;

    // Int arithmetic that wraps instead of overflowing, so extreme coordinates stay defined.
    static constexpr int WrapAdd(int a, int b)
    {
        return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr int WrapSub(int a, int b)
    {
        return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
};

// The drawing object for one device context.
class QJ_GDI : public QJ_Paint {
public:
    // The device context every primitive draws on. Never null.
    QJ_DeviceContext *deviceContext;
    // COLORREF of the pen: the colour of set_pixel and of text.
    unsigned long currentColor;
    // COLORREF of the brush.
    unsigned long currentBrushColor;
    // Divides the measured width of "o" for scaled text; never 0.
    int textScaleDivisor;

    // Draws on deviceContext, which the application keeps alive for the drawing object's life.
    // A null device context is replaced by one that draws nothing.
    explicit QJ_GDI(QJ_DeviceContext *deviceContext);
    QJ_GDI(const QJ_GDI &) = default;
    QJ_GDI &operator=(const QJ_GDI &) = default;
    ~QJ_GDI() = default;

    void set_pixel(int x, int y) override { deviceContext->SetPixel(x, y, currentColor); }
    void line_to(int x, int y) override { deviceContext->LineTo(x, y); }
    void move_to(int x, int y) override { deviceContext->MoveTo(x, y); }
    void draw_poly(int count, loc *points) override { deviceContext->Polyline(points, count); }
    void fill_poly(int count, loc *points) override { deviceContext->Polygon(points, count); }
    void draw_poly_poly(int polygonCount, int *pointCounts, loc *points) override
    {
        deviceContext->PolyPolygon(points, pointCounts, polygonCount);
    }
    void poly_bezier(loc *points, int count) override { deviceContext->PolyBezier(points, count); }

    int GetX() { return deviceContext->CurrentPosition().x; }
    int GetY() { return deviceContext->CurrentPosition().y; }
    loc GetCP() { return deviceContext->CurrentPosition(); }
    unsigned long GetColor() { return currentColor; }
    unsigned long GetBrushColor() { return currentBrushColor; }
    // The COLORREF of a palette entry; black for an index outside 0 to 39.
    static unsigned long ColorrefFrom16(int paletteIndex) { return QJ_PaletteColor(paletteIndex); }

    // Drawing library: pens, brushes, fonts and text.
    void SetPen16(int paletteIndex, int style, int width);
    void SetPen(unsigned long color, int style, int width) override;
    void SetPen(int red, int green, int blue, int style, int width);
    void SetBrush16(int paletteIndex, int style);
    void SetBrush(unsigned long color, int style);
    void SetBrush(int red, int green, int blue, int style);
    void SetBrush(unsigned long color, unsigned long hatchColor, int style) override;
    void GetPen(unsigned long &color, int &style, int &width) override;
    void GetBrush(unsigned long &color, unsigned long &hatchColor, int &style) override;
    void CreateFontA(const char *face, int height, int width, int weight, int horizontal);
    int GetTextHeight();
    int GetTextWidth(const char *text);
    void SetTextJustify(int along, int across);
    void TextOutA(int x, int y, const char *text, int length, int vertical, int scaled);

    // Drawing-library state.
    QJ_Pen pen;
    QJ_Brush brush;
    unsigned long hatchColor;
};
