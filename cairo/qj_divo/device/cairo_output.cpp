// PNG, SVG and PDF outputs: surface, context and device with their lifetimes tied together.
#include "qj_divo/device/cairo_output.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "qj_divo/device/cairo_file_stream.h"
#include "qj_divo/device/cairo_png.h"

namespace {

// Makes outputs whose device draws through a context onto a surface, which for SVG and PDF writes
// on into a file stream. Documents are built in Document and images in Png; a refused size or a
// file that did not open still gives an object, on a surface in error, with the reason in refusal_
// or the stream. The device batches, so clearing, reading, writing and finishing flush it first. A
// null device_ marks an output that was moved from.
bool ValidSize(int width, int height)
{
    return width >= 1 && height >= 1 && width <= QJ_CairoOutput::maxSize && height <= QJ_CairoOutput::maxSize;
}

// A surface already in cairo's error state: drawing on it does nothing and every write fails.
cairo_surface_t *FailedSurface()
{
    // For size -1 cairo returns an error object, not null, so cairo_create and the status calls
    // work on it and destroying it is harmless.
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, -1, -1);
}

std::string RefusedSize(int width, int height)
{
    return "the size " + std::to_string(width) + " x " + std::to_string(height) + " is outside 1 to " +
           std::to_string(QJ_CairoOutput::maxSize);
}

// Undoes the premultiplying, rounding to nearest: 100 at alpha 128 gives (25500 + 64) / 128 = 199.
// alpha must not be 0; a channel no greater than alpha gives at most 255.
unsigned Unpremultiply(std::uint32_t channel, std::uint32_t alpha)
{
    return static_cast<unsigned>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

// Takes over the caller's reference to surface, valid or in error. Members are initialised in the
// order the class declares them, so surface_ and context_ exist before device_, which draws
// through the context; keep that order.
QJ_CairoOutput::QJ_CairoOutput(Kind kind, cairo_surface_t *surface, int width, int height, QJ_Antialias antialias,
                               QJ_CairoRendering rendering)
    : kind_(kind),
      width_(cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? width : 0),
      height_(cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? height : 0),
      surface_(surface),
      context_(cairo_create(surface)),
      device_(std::make_unique<QJ_CairoDevice>(context_.get(), antialias, rendering))
{
}

// Moving the pointers keeps the heap addresses, so the stream pointer cairo was given and
// references to device_ stay valid. std::exchange guarantees that the source ends with size 0 and
// no refusal, so its Error speaks of the move; idle_ stays with the source.
QJ_CairoOutput::QJ_CairoOutput(QJ_CairoOutput &&other) noexcept
    : kind_(other.kind_),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      surface_(std::move(other.surface_)),
      context_(std::move(other.context_)),
      device_(std::move(other.device_)),
      stream_(std::move(other.stream_)),
      refusal_(std::exchange(other.refusal_, {}))
{
}

QJ_CairoOutput &QJ_CairoOutput::operator=(QJ_CairoOutput &&other) noexcept
{
    if (this != &other) {
        // Must come before the pointers are replaced: assigning context_ first would destroy the
        // old context while the old device may still have batched drawing for it.
        Release();
        kind_ = other.kind_;
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        surface_ = std::move(other.surface_);
        context_ = std::move(other.context_);
        device_ = std::move(other.device_);
        stream_ = std::move(other.stream_);
        refusal_ = std::exchange(other.refusal_, {});
    }
    return *this;
}

QJ_CairoOutput::~QJ_CairoOutput()
{
    Release();
}

// The device goes first, drawing what it has batched, then the context, then the surface,
// whose destruction completes an SVG or PDF file, and last the file itself.
void QJ_CairoOutput::Release()
{
    device_.reset();
    context_.reset();
    surface_.reset();
    stream_.reset();
}

QJ_CairoDevice &QJ_CairoOutput::Device()
{
    if (device_ != nullptr) {
        return *device_;
    }
    // Each empty output has a device of its own: devices keep pen, position and font, which
    // threads drawing on different empty outputs must not share.
    if (idle_ == nullptr) {
        idle_ = std::make_unique<QJ_CairoDevice>(nullptr);
    }
    return *idle_;
}

QJ_CairoOutput QJ_CairoOutput::Png(int width, int height, QJ_Antialias antialias, QJ_CairoRendering rendering)
{
    cairo_surface_t *surface =
        ValidSize(width, height) ? cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height) : FailedSurface();
    QJ_CairoOutput output(Kind::Png, surface, width, height, antialias, rendering);
    // A valid size that cairo cannot allocate leaves refusal_ empty, so Error then gives cairo's
    // status.
    if (!ValidSize(width, height)) {
        output.refusal_ = RefusedSize(width, height);
    }
    return output;
}

QJ_CairoOutput QJ_CairoOutput::Document(Kind kind, const std::function<std::unique_ptr<QJ_CairoFileStream>()> &open,
                                        int width, int height, QJ_Antialias antialias, QJ_CairoRendering rendering)
{
    // Checked before open runs, so a refused size never touches the file.
    if (!ValidSize(width, height)) {
        QJ_CairoOutput refused(kind, FailedSurface(), width, height, antialias, rendering);
        refused.refusal_ = RefusedSize(width, height);
        return refused;
    }
    std::unique_ptr<QJ_CairoFileStream> stream = open();
    cairo_surface_t *surface = FailedSurface();
    // When opening failed, the surface in error stays, and the stream is still handed to the
    // output below so that Error can give its reason.
    if (stream->Ok()) {
        cairo_surface_destroy(surface);
        surface = kind == Kind::Svg
                      ? cairo_svg_surface_create_for_stream(&QJ_CairoFileStream::Write, stream.get(), width, height)
                      : cairo_pdf_surface_create_for_stream(&QJ_CairoFileStream::Write, stream.get(), width, height);
    }
    if (kind == Kind::Svg) {
        cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    }
    QJ_CairoOutput output(kind, surface, width, height, antialias, rendering);
    output.stream_ = std::move(stream);
    return output;
}

QJ_CairoOutput QJ_CairoOutput::Svg(const std::string &path, int width, int height, QJ_Antialias antialias,
                                   QJ_CairoRendering rendering)
{
    return Document(
        Kind::Svg, [&] { return std::make_unique<QJ_CairoFileStream>(path); }, width, height, antialias, rendering);
}

QJ_CairoOutput QJ_CairoOutput::Pdf(const std::string &path, int width, int height, QJ_Antialias antialias,
                                   QJ_CairoRendering rendering)
{
    return Document(
        Kind::Pdf, [&] { return std::make_unique<QJ_CairoFileStream>(path); }, width, height, antialias, rendering);
}

QJ_CairoOutput QJ_CairoOutput::SvgToDescriptor(int descriptor, const std::string &name, int width, int height,
                                               QJ_Antialias antialias, QJ_CairoRendering rendering)
{
    return Document(
        Kind::Svg, [&] { return std::make_unique<QJ_CairoFileStream>(descriptor, name); }, width, height, antialias,
        rendering);
}

QJ_CairoOutput QJ_CairoOutput::PdfToDescriptor(int descriptor, const std::string &name, int width, int height,
                                               QJ_Antialias antialias, QJ_CairoRendering rendering)
{
    return Document(
        Kind::Pdf, [&] { return std::make_unique<QJ_CairoFileStream>(descriptor, name); }, width, height, antialias,
        rendering);
}

bool QJ_CairoOutput::Ok() const
{
    // device_ is tested first because a moved-from output has a null surface_ and context_ too.
    // stream_ is null for images and refused sizes, which rest on cairo's status alone.
    return device_ != nullptr && cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS &&
           cairo_status(context_.get()) == CAIRO_STATUS_SUCCESS && (stream_ == nullptr || stream_->Ok());
}

// The order picks the most telling cause: a refused size or a failed open also puts the surface in
// error, and cairo's status would then hide the real reason.
std::string QJ_CairoOutput::Error() const
{
    if (!refusal_.empty()) {
        return refusal_;
    }
    if (device_ == nullptr) {
        return "the output was moved to another";
    }
    if (stream_ != nullptr && !stream_->Ok()) {
        return stream_->Error();
    }
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        return cairo_status_to_string(cairo_surface_status(surface_.get()));
    }
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
        return cairo_status_to_string(cairo_status(context_.get()));
    }
    return {};
}

std::string QJ_CairoOutput::Reason() const
{
    if (refusal_.empty() && device_ != nullptr && stream_ != nullptr && !stream_->Ok()) {
        return stream_->Reason();
    }
    return Error();
}

void QJ_CairoOutput::Clear(unsigned long color)
{
    if (device_ == nullptr) {
        return;
    }
    // Batched drawing must reach the surface before the colour covers it; flushed later, it would
    // appear on top.
    device_->Flush();
    cairo_t *context = context_.get();
    cairo_save(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(context, static_cast<double>(color & 0xFF) / 255.0,
                         static_cast<double>((color >> 8) & 0xFF) / 255.0,
                         static_cast<double>((color >> 16) & 0xFF) / 255.0);
    cairo_paint(context);
    cairo_restore(context);
}

std::string QJ_CairoOutput::WriteImage(const std::function<std::string(cairo_surface_t *)> &write)
{
    if (kind_ != Kind::Png) {
        return "only an image output is written as PNG";
    }
    if (!Ok()) {
        return Reason();
    }
    device_->Flush();
    const std::string reason = write(surface_.get());
    // An empty reason from write is not yet success: the flush above may have put the surface or
    // context in error after Ok was tested, and Reason reports that.
    return reason.empty() ? Reason() : reason;
}

std::string QJ_CairoOutput::WritePngFile(const std::string &path)
{
    return WriteImage([&](cairo_surface_t *surface) { return QJ_WritePngFile(surface, path); });
}

std::string QJ_CairoOutput::WritePngToDescriptor(int descriptor)
{
    return WriteImage([descriptor](cairo_surface_t *surface) { return QJ_WritePngToDescriptor(surface, descriptor); });
}

bool QJ_CairoOutput::WritePng(const std::string &path)
{
    return WritePngFile(path).empty();
}

namespace {

// Works in one pass over the input, so the ampersand an escape adds is not escaped again. Quotes
// stay as they are, which suits element content but not attribute values.
std::string EscapedForXml(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

void QJ_CairoOutput::SetDocumentTexts(const std::string &title, const std::string &description)
{
    if (surface_ == nullptr) {
        return;
    }
    if (kind_ == Kind::Svg && stream_ != nullptr) {
        stream_->InsertAfterTag(
            "<svg", "\n<title>" + EscapedForXml(title) + "</title>\n<desc>" + EscapedForXml(description) + "</desc>");
    } else if (kind_ == Kind::Pdf) {
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_SUBJECT, description.c_str());
    }
}

bool QJ_CairoOutput::Finish()
{
    if (device_ == nullptr) {
        return false;
    }
    device_->Flush();
    // An image is only flushed, so it can still be drawn on and written. Finishing a document's
    // surface sends its remaining bytes to the stream, so the stream is closed after that, and Ok
    // is asked last so that a failed final write or close counts.
    if (kind_ == Kind::Png) {
        cairo_surface_flush(surface_.get());
    } else {
        cairo_surface_finish(surface_.get());
    }
    if (stream_ != nullptr) {
        stream_->Close();
    }
    return Ok();
}

unsigned long QJ_CairoOutput::PixelAt(int x, int y)
{
    // Ok also rules out a moved-from output, whose device_ is null and could not be flushed below.
    if (kind_ != Kind::Png || !Ok() || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return noPixel;
    }
    device_->Flush();
    cairo_surface_flush(surface_.get());
    const unsigned char *data = cairo_image_surface_get_data(surface_.get());
    if (data == nullptr) {
        return noPixel;
    }
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t argb = 0;
    // The offset is a ptrdiff_t because it can pass the range of int: 32766 rows of 131068 bytes
    // are over 4 billion. Copying the whole word keeps the shifts below independent of byte order.
    std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
                sizeof argb);
    const std::uint32_t alpha = argb >> 24;
    // Also keeps Unpremultiply from dividing by 0.
    if (alpha == 0) {
        return 0;
    }
    const unsigned red = Unpremultiply((argb >> 16) & 0xFF, alpha);
    const unsigned green = Unpremultiply((argb >> 8) & 0xFF, alpha);
    const unsigned blue = Unpremultiply(argb & 0xFF, alpha);
    return red | (green << 8) | (static_cast<unsigned long>(blue) << 16);
}
