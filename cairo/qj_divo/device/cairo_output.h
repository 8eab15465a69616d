// Outputs of a given pixel size (a PNG image, an SVG or a PDF file), each with its cairo device.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "qj_divo/device/cairo_device.h"

// A cairo surface, its context and a QJ_CairoDevice drawing on it, made and destroyed together.
// Errors are answers, never crashes: an output that could not be made (a size outside 1 to
// maxSize, a file that cannot be written) is not Ok, draws nothing and fails to write.
// SVG and PDF files are written through a stream of our own (QJ_CairoFileStream), so that a
// failed write, flush or close (a full disk, /dev/full) makes the output not Ok and Finish false,
// whatever cairo's surface reports; Error says why.
// Outputs are not copied; a move hands the surface, context and device over, and leaves an
// empty output that is not Ok and whose Device is a device drawing nothing, its own: no two
// outputs, empty or not, share anything that drawing changes, so independent outputs may be
// drawn on from different threads at once.
//     QJ_CairoOutput output = QJ_CairoOutput::Png(320, 200);
class QJ_CairoFileStream;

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

    // Svg and Pdf writing to descriptor, a file open for writing that stays the caller's (the
    // document is written through a duplicate of it, closed by Finish, so the caller may then sync
    // and close it); name stands for the file in Error.
    static QJ_CairoOutput SvgToDescriptor(int descriptor, const std::string &name, int width, int height,
                                          QJ_Antialias antialias = QJ_Antialias::None,
                                          QJ_CairoRendering rendering = QJ_CairoRendering::Fast);
    static QJ_CairoOutput PdfToDescriptor(int descriptor, const std::string &name, int width, int height,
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
    // Why the output is not Ok: the size that was refused, the file's failed open, write, flush
    // or close with the system's reason, or cairo's status; empty while Ok.
    std::string Error() const;
    // Error without the file's path: for a failed open, write, flush or close only the system's
    // reason ("No space left on device"), for a caller that wrote under a temporary name and
    // names the file itself; empty while Ok.
    std::string Reason() const;

    QJ_CairoDevice &Device();
    cairo_t *Context() const { return context_.get(); }
    cairo_surface_t *Surface() const { return surface_.get(); }

    // Paints the whole output in a COLORREF (0x00BBGGRR), after what the device has batched.
    void Clear(unsigned long color);
    // Writes the image as a PNG file (QJ_WritePngFile); empty when written, else why not (the
    // system's reason for a file that cannot be opened, written or closed; Reason for an output
    // not Ok; a refusal for SVG and PDF outputs).
    std::string WritePngFile(const std::string &path);
    // WritePngFile onto descriptor, a file open for writing that stays the caller's
    // (QJ_WritePngToDescriptor).
    std::string WritePngToDescriptor(int descriptor);
    // WritePngFile, true when the file was written.
    bool WritePng(const std::string &path);
    // The document's title and description, for readers of SVG and PDF files (screen readers,
    // file browsers): an SVG's <title> and <desc>, a PDF's title and subject. Before Finish;
    // images keep no texts.
    void SetDocumentTexts(const std::string &title, const std::string &description);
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
    // An SVG or PDF output writing through stream (made only for a valid size).
    static QJ_CairoOutput Document(Kind kind, const std::function<std::unique_ptr<QJ_CairoFileStream>()> &stream,
                                   int width, int height, QJ_Antialias antialias, QJ_CairoRendering rendering);
    // Writes the image through write (a PNG writer), as WritePngFile does.
    std::string WriteImage(const std::function<std::string(cairo_surface_t *)> &write);
    void Release();

    Kind kind_;
    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    std::unique_ptr<cairo_t, ContextRelease> context_;
    std::unique_ptr<QJ_CairoDevice> device_;
    // The file of an SVG or PDF output; it outlives the surface, which writes to it until finished.
    std::unique_ptr<QJ_CairoFileStream> stream_;
    // Why the output was not made; empty when it was.
    std::string refusal_;
    // The device of this output once it is empty, made when first asked for.
    std::unique_ptr<QJ_CairoDevice> idle_;
};
