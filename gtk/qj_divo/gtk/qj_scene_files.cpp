// Saving a frame: a cairo surface of the file's format over a temporary file beside the target,
// finished, checked, then renamed over the target.
#include "qj_divo/gtk/qj_scene_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// QJ_SaveScene takes the format from the target's name, creates the temporary file and hands it to
// WriteFrame, which makes the matching cairo surface and has DrawOn let the scene paint on it. SVG
// and PDF surfaces write to the file themselves, while a PNG is drawn in memory and written
// afterwards. DrawOn and WriteFrame answer with an empty string for success, and Failure turns a
// reason into the caller's result. A failure once the temporary file exists removes it, so the
// target changes only at the rename.
enum class FileFormat { Png, Svg, Pdf, Unknown };

// Only the text after the last dot counts. In "out.d/plot" the dot (3) lies before the slash (5)
// and belongs to the directory, so the format is Unknown.
FileFormat FormatOf(const std::string &path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return FileFormat::Unknown;
    }
    std::string extension = path.substr(dot + 1);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") {
        return FileFormat::Png;
    }
    if (extension == "svg") {
        return FileFormat::Svg;
    }
    if (extension == "pdf") {
        return FileFormat::Pdf;
    }
    return FileFormat::Unknown;
}

struct SurfaceRelease {
    void operator()(cairo_surface_t *surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t *context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

QJ_SaveResult Failure(const std::string &path, const std::string &reason)
{
    return {false, path + ": " + reason};
}

// Draws the frame on surface and finishes it; the reason of the first failure, or empty.
std::string DrawOn(cairo_surface_t *surface, const QJ_ViewScene &scene, const QJ_ViewBox *view, int width, int height)
{
    // The context is released when this function returns, before WriteFrame finishes the surface.
    const Context context(cairo_create(surface));
    const QJ_SceneFrame frame = scene.Draw(context.get(), width, height, view);
    if (!frame.ok) {
        return frame.error;
    }
    cairo_surface_flush(surface);
    // An error stays in a cairo context once it occurs, so this one check covers all the drawing
    // calls before it.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
        return cairo_status_to_string(cairo_status(context.get()));
    }
    return {};
}

// Writes the frame to file (a new, empty file) in format; the reason of a failure, or empty.
std::string WriteFrame(FileFormat format, const std::string &file, const QJ_ViewScene &scene, const QJ_ViewBox *view,
                       int width, int height)
{
    Surface surface;
    switch (format) {
        case FileFormat::Png:
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
            break;
        case FileFormat::Svg:
            surface.reset(cairo_svg_surface_create(file.c_str(), width, height));
            break;
        case FileFormat::Pdf:
            surface.reset(cairo_pdf_surface_create(file.c_str(), width, height));
            break;
        case FileFormat::Unknown:
            return "unknown format";
    }
    // cairo answers a failed creation with an error surface rather than null, so the status is
    // what tells.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return cairo_status_to_string(cairo_surface_status(surface.get()));
    }
    if (std::string reason = DrawOn(surface.get(), scene, view, width, height); !reason.empty()) {
        return reason;
    }
    // The PNG is written before the finish below, because a finished surface can no longer be
    // read.
    if (format == FileFormat::Png) {
        const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
        if (status != CAIRO_STATUS_SUCCESS) {
            return cairo_status_to_string(status);
        }
    }
    // Finishing writes what a vector surface still holds, so some write errors show only in the
    // status after it.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return cairo_status_to_string(cairo_surface_status(surface.get()));
    }
    return {};
}

}  // namespace

QJ_SaveResult QJ_SaveScene(const QJ_ViewScene &scene, const QJ_ViewBox *view, int width, int height,
                           const std::string &path)
{
    const FileFormat format = FormatOf(path);
    if (format == FileFormat::Unknown) {
        return Failure(path, "the name must end in .png, .svg or .pdf");
    }
    if (width <= 0 || height <= 0) {
        return Failure(path, "the frame has no size");
    }
    // mkstemp overwrites the six X in place. The same directory keeps the rename within one file
    // system, and the added suffix is why the format is passed on separately.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return Failure(path, std::strerror(errno));
    }
    // Only the reserved name is needed; cairo opens the file again by name.
    close(descriptor);
    if (std::string reason = WriteFrame(format, temporary, scene, view, width, height); !reason.empty()) {
        std::remove(temporary.c_str());
        return Failure(path, reason);
    }
    // mkstemp makes the file private; a saved picture is as readable as any other file written.
    const mode_t mask = umask(0);
    umask(mask);
    // With a mask of 022 this gives 0644.
    chmod(temporary.c_str(), 0666 & ~mask);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // The reason is taken before std::remove, which may change errno.
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        return Failure(path, reason);
    }
    return {true, {}};
}
