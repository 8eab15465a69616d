// Outputs of a given pixel size (a PNG image, an SVG or a PDF file), each with its cairo device.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "qj_divo/device/cairo_device.h"

// A cairo surface, its context and a QJ_CairoDevice drawing on it, made and destroyed together.
// Errors are answers, never crashes: an output that could not be made (a size outside 1 to
// maxSize, a file that cannot be written) is not Ok, draws nothing and fails to write.
// Outputs are not copied; a move hands the surface, context and device over, and leaves an
// empty output that is not Ok and whose Device is a device drawing nothing (one shared by all
// empty outputs).
//     QJ_CairoOutput output = QJ_CairoOutput::Png(320, 200);
class QJ_CairoOutput {
public:
    enum class Kind { Png, Svg, Pdf };

    // What PixelAt answers for a pixel it cannot read.
    static constexpr unsigned long noPixel = 0xFFFFFFFFUL;
    static constexpr int maxSize = 32767;

    // An image of width x height pixels, transparent until cleared, written by WritePng.
    static QJ_CairoOutput Png(int width, int height, QJ_Antialias antialias = QJ_Antialias::None,
                              QJ_CairoRendering rendering = QJ_CairoRendering::Fast);
    // An SVG document of width x height pixels (the document's unit is the pixel), written to
    // path as it is drawn and completed by Finish.
    static QJ_CairoOutput Svg(const std::string &path, int width, int height,
                              QJ_Antialias antialias = QJ_Antialias::None,
                              QJ_CairoRendering rendering = QJ_CairoRendering::Fast);
    // A one-page PDF document with a page of width x height points, one point per device pixel
    // (so rendering it at 72 dpi gives back the pixel size), completed by Finish.
    static QJ_CairoOutput Pdf(const std::string &path, int width, int height,
                              QJ_Antialias antialias = QJ_Antialias::None,
                              QJ_CairoRendering rendering = QJ_CairoRendering::Fast);

    QJ_CairoOutput(const QJ_CairoOutput &) = delete;
    QJ_CairoOutput &operator=(const QJ_CairoOutput &) = delete;
    QJ_CairoOutput(QJ_CairoOutput &&other) noexcept;
    QJ_CairoOutput &operator=(QJ_CairoOutput &&other) noexcept;
    // Completes the document if Finish was not called.
    ~QJ_CairoOutput();

    Kind GetKind() const { return kind_; }
    // The size as made; 0 by 0 when the output could not be made.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // True while neither the surface nor the context has met an error.
    bool Ok() const;

    QJ_CairoDevice &Device();
    cairo_t *Context() const { return context_.get(); }
    cairo_surface_t *Surface() const { return surface_.get(); }

    // Paints the whole output in a COLORREF (0x00BBGGRR), after what the device has batched.
    void Clear(unsigned long color);
    // Writes the image as a PNG file (QJ_WritePng); false for SVG and PDF outputs and on any error.
    bool WritePng(const std::string &path);
    // Hands everything to the output: for SVG and PDF completes and closes the file, after which
    // nothing more can be drawn. True when everything was written; calling it again gives the
    // same answer.
    bool Finish();
    // The COLORREF of pixel (x, y) of an image output, its alpha divided out (a pixel never
    // painted reads 0); noPixel outside the image, for SVG and PDF outputs, and on error.
    unsigned long PixelAt(int x, int y);

private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t *surface) const { cairo_surface_destroy(surface); }
    };
    struct ContextRelease {
        void operator()(cairo_t *context) const { cairo_destroy(context); }
    };

    QJ_CairoOutput(Kind kind, cairo_surface_t *surface, int width, int height, QJ_Antialias antialias,
                   QJ_CairoRendering rendering);
    void Release();

    Kind kind_;
    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    std::unique_ptr<cairo_t, ContextRelease> context_;
    std::unique_ptr<QJ_CairoDevice> device_;
};
