// Writing a cairo image surface as a PNG file, fast.
#pragma once

#include <cairo.h>

#include <string>

// Writes an image surface to path as an 8-bit PNG: RGB when every pixel is opaque, otherwise RGBA
// with the colours un-premultiplied as cairo does, so that cairo reads back exactly what it
// reads back from its own PNG writer. Charts are large areas of one colour with lines and
// marks, which compress best and fastest by rows (each row taken as its difference from the
// row above) run-length coded, so that is how the data is compressed (QJ_PngDeflate, about ten
// times faster than cairo_surface_write_to_png, for files a little larger). Surfaces in other
// formats than ARGB32 are encoded by cairo (cairo_surface_write_to_png_stream) into the same
// file. The answer is empty when the file was written, else why not: the system's reason for a
// file that cannot be opened, written or closed ("No space left on device"), cairo's status
// otherwise.
std::string QJ_WritePngFile(cairo_surface_t *surface, const std::string &path);
// QJ_WritePngFile onto descriptor, a file open for writing that stays the caller's (the PNG is
// written through a duplicate of it, closed before the answer, so the caller may sync and close it).
std::string QJ_WritePngToDescriptor(cairo_surface_t *surface, int descriptor);
// QJ_WritePngFile, true when the file was written.
bool QJ_WritePng(cairo_surface_t *surface, const std::string &path);
