// The drawing object: the abstract drawing interface, the painting layer and QJ_GDI, which draws on
// a device context. The members defined here, inline, are the ones built into the chart library,
// setting pens and brushes included; the rest (reading them back, fonts, text, the painting
// operations) come from the drawing library, whose include root holds this header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qj_divo/device/device_context.h"
#include "qj_divo/device/normal_pen.h"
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

// The public drawing operations, built on the primitives by the drawing library. None of them
// allocates or copies a point array; a count of 0 or less or a null array draws nothing and makes
// no primitive call.
class QJ_Paint : public QJ_AbstractGraphics {
public:
    QJ_Paint() = default;
    QJ_Paint(const QJ_Paint &) = default;
    QJ_Paint &operator=(const QJ_Paint &) = default;

    // set_pixel, line_to and move_to.
    virtual void SetPixel(int x, int y);
    virtual void LineTo(int x, int y);
    virtual void MoveTo(int x, int y);
    // The outline, in the pen, of the arc of the ellipse inscribed in the box, from startAngle
    // to endAngle in degrees: 0 points right, angles grow counter-clockwise on screen (90 is up),
    // and an end below the start runs clockwise. One poly_bezier call of at most four cubic arcs
    // of 90 degrees or less; a sweep of 360 degrees or more is the whole ellipse (13 points,
    // starting and ending at startAngle). A nonzero closed joins the ends of a partial arc with a
    // straight chord (one more cubic). A sweep of 0 draws nothing. A box with left above right
    // or top above bottom gives the same ellipse; points beyond the int range are clamped to it.
    virtual void Ellipse(int left, int top, int right, int bottom, int startAngle, int endAngle, int closed);
    // The outline of the box: draw_poly through (l, t) (r, t) (r, b) (l, b) (l, t), whatever fill is.
    virtual void Rectangle(int left, int top, int right, int bottom);
    // With closed != 0 or fill != 0: fill_poly, the polygon filled with the brush and outlined
    // with the pen. Otherwise draw_poly, the open polyline.
    virtual void DrawPoly(int count, loc *points, int closed);
    // With closed != 0 or fill != 0: one draw_poly_poly. Otherwise one draw_poly per polygon
    // (polygons of no points are skipped). A negative point count, or more points in total than
    // an int holds, draws nothing.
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

// Longest text, in bytes, that the text operations read.
inline constexpr std::size_t QJ_TEXT_MAX_LENGTH = 4096;

// The drawing object for one device context.
//
// Pens: style codes QJ_PEN_SOLID (0), DASH (1), DOT (2), DASHDOT (3), DASHDOTDOT (4), NULL (5);
// any other code is solid. A width of 0 or less is 1 pixel. Brushes: QJ_BRUSH_SOLID (-1) or a
// hatch pattern 0 to 5; any other code is solid. Colours are COLORREFs 0x00BBGGRR; only the low
// 24 bits are kept (QJ_NormalPen and QJ_NormalBrush, the devices' own normalisation). The three-int overloads take red,
// green and blue, each clamped to 0 to 255. currentColor follows the pen and currentBrushColor the brush. Text is drawn
// in the pen colour in the font of the last CreateFontA. A new drawing object makes no device call; it starts with the
// default QJ_Pen (black, solid, 1), QJ_Brush (white, solid) and QJ_Font, fill 0 and textScaleDivisor 1, matching the
// state of a new device.
//
// Like its bases it has no virtual destructor: whoever creates a drawing object destroys it
// through its own type, so the warning about that is silenced for this class alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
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
    // Opacity of every pen and brush set from now on, 0 to QJ_ALPHA_OPAQUE (SetAlpha); opaque
    // when the drawing object is made, so code that never sets it draws as before.
    int alpha = QJ_ALPHA_OPAQUE;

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
    // The painting layer's SetPixel, LineTo and MoveTo, repeated inline: a caller holding a QJ_GDI
    // then reaches the device in one call when the object is a plain QJ_GDI (the compiler checks
    // that and falls back to the virtual calls otherwise).
    void SetPixel(int x, int y) override { set_pixel(x, y); }
    void LineTo(int x, int y) override { line_to(x, y); }
    void MoveTo(int x, int y) override { move_to(x, y); }

    int GetX() { return deviceContext->CurrentPosition().x; }
    int GetY() { return deviceContext->CurrentPosition().y; }
    loc GetCP() { return deviceContext->CurrentPosition(); }
    unsigned long GetColor() { return currentColor; }
    unsigned long GetBrushColor() { return currentBrushColor; }
    // The COLORREF of a palette entry; black for an index outside 0 to 39.
    static unsigned long ColorrefFrom16(int paletteIndex) { return QJ_PaletteColor(paletteIndex); }

    // Drawing library: pens, brushes, fonts and text. Pens and brushes are set for every point a
    // chart draws, so they are inline, in the same way as the painting operations above; each
    // call selects the pen or brush on the device.
    // The opacity of the pens and brushes set after this call (text and pixels are in the pen),
    // held within 0 to QJ_ALPHA_OPAQUE. What is already selected keeps its opacity.
    void SetAlpha(int value) { alpha = QJ_NormalAlpha(value); }
    // The pen of palette entry paletteIndex (black outside 0 to 39), through SetPen.
    void SetPen16(int paletteIndex, int style, int width) { SetPen(ColorrefFrom16(paletteIndex), style, width); }
    // Selects the pen on the device and makes its colour currentColor.
    void SetPen(unsigned long color, int style, int width) override
    {
        pen = QJ_NormalPen(QJ_Pen{color, style, width, alpha});
        currentColor = pen.color;
        deviceContext->SelectPen(pen);
    }
    void SetPen(int red, int green, int blue, int style, int width)
    {
        SetPen(ColorrefFromRgb(red, green, blue), style, width);
    }
    // The brush of palette entry paletteIndex (black outside 0 to 39), through SetBrush.
    void SetBrush16(int paletteIndex, int style) { SetBrush(ColorrefFrom16(paletteIndex), style); }
    void SetBrush(unsigned long color, int style) { SetBrush(color, color, style); }
    void SetBrush(int red, int green, int blue, int style) { SetBrush(ColorrefFromRgb(red, green, blue), style); }
    // Selects the brush {color, style} on the device and makes color currentBrushColor. The
    // device draws hatch lines in the brush colour, so hatchColor is only kept for GetBrush;
    // the other SetBrush operations set it to the brush colour.
    void SetBrush(unsigned long color, unsigned long hatch, int style) override
    {
        brush = QJ_NormalBrush(QJ_Brush{color, style, alpha});
        hatchColor = hatch & QJ_COLORREF_MASK;
        currentBrushColor = brush.color;
        deviceContext->SelectBrush(brush);
    }
    // The pen and brush as last set (after the adjustments described above).
    void GetPen(unsigned long &color, int &style, int &width) override;
    void GetBrush(unsigned long &color, unsigned long &hatchColor, int &style) override;
    // Selects a font: face (a null face is "Courier New"; at most 31 bytes are read), height in
    // pixels (0 or less gives 14), weight (0 or less gives 400, normal; 700 is bold), horizontal
    // (nonzero for horizontal text, 0 for vertical text reading bottom to top). The width is
    // not used: the face gives each character its own width.
    void CreateFontA(const char *face, int height, int width, int weight, int horizontal);
    // Line height of the current font, asked of the device on each call.
    int GetTextHeight();
    // Advance width of text in the current font; 0 for a null text, which is not read. At most
    // QJ_TEXT_MAX_LENGTH bytes are measured.
    int GetTextWidth(const char *text);
    // Justification codes QJ_TEXT_START, CENTER, END along the text, QJ_TEXT_TOP, MIDDLE,
    // BOTTOM across it; passed to the device as they are.
    void SetTextJustify(int along, int across);
    // Draws text at (x, y) as justified. A negative length means up to the terminating zero;
    // otherwise at most length bytes, stopping at a zero byte. Never more than
    // QJ_TEXT_MAX_LENGTH bytes are read, and a null or empty text draws nothing. The direction
    // comes from the font (CreateFontA), so vertical only tells what the caller selected, and
    // scaled only that the caller measured with textScaleDivisor; neither changes the output.
    void TextOutA(int x, int y, const char *text, int length, int vertical, int scaled);
    // Sets textScaleDivisor; a divisor below 1 is refused (returns false, nothing changes).
    bool SetTextScaleDivisor(int divisor);

    // Drawing-library state.
    QJ_Pen pen;
    QJ_Brush brush;
    unsigned long hatchColor;
    QJ_Font font;

private:
    // The COLORREF of red, green and blue, each clamped to 0 to 255.
    static constexpr unsigned long ColorrefFromRgb(int red, int green, int blue)
    {
        return Channel(red) | Channel(green) << 8 | Channel(blue) << 16;
    }
    static constexpr unsigned long Channel(int value)
    {
        return static_cast<unsigned long>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
};
#pragma GCC diagnostic pop
