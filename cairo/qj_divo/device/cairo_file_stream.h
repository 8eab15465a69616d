// The file an SVG or PDF surface writes to, through a stream of our own that records every failure.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>

// A file opened for writing (or a descriptor written through), written by cairo through Write
// (cairo_*_surface_create_for_stream) and closed by Close. Every short write, flush or close
// error is kept: cairo's PDF surface does not always report a failed write in its status, so the
// stream is where a failure is known. The first failure's reason, with the path, is Error.
class QJ_CairoFileStream {
public:
    // Opens path for writing; not Ok (with the reason) when it cannot be opened.
    explicit QJ_CairoFileStream(const std::string &path);
    // Writes to descriptor, a file open for writing that stays the caller's: the stream writes
    // through a duplicate of it, which Close closes, so the caller may still sync it. name stands
    // for the file in Error. Not Ok (with the reason) when the descriptor cannot be used.
    QJ_CairoFileStream(int descriptor, const std::string &name);
    QJ_CairoFileStream(const QJ_CairoFileStream &) = delete;
    QJ_CairoFileStream &operator=(const QJ_CairoFileStream &) = delete;
    // Closes the file if Close was not called.
    ~QJ_CairoFileStream();

    // A cairo_write_func_t; closure is the stream.
    static cairo_status_t Write(void *closure, const unsigned char *data, unsigned int length);

    // Writes text into the file right after the end of the first tag that begins with tagStart
    // (an SVG document's <svg ...>), once; the bytes before it are held until the tag has ended.
    void InsertAfterTag(std::string tagStart, std::string text);

    // Flushes and closes the file; true when every write, the flush and the close succeeded.
    // Calling it again gives the same answer.
    bool Close();
    // True while no write, flush or close has failed.
    bool Ok() const { return error_.empty(); }
    // Why the stream failed ("<path>: <what failed>: <the system's reason>"); empty while Ok.
    const std::string &Error() const { return error_; }
    // The system's reason alone ("No space left on device"; what failed when the system gave
    // none), for a caller that names the file itself; empty while Ok.
    const std::string &Reason() const { return reason_; }

private:
    void Fail(const char *what, int errorNumber);
    bool Put(const char *data, std::size_t length);

    std::string tagStart_;
    std::string insertion_;  // to be written after the tag; empty once written (or never asked for)
    std::string held_;       // the bytes before the tag's end, while it has not come

    std::string path_;
    std::FILE *file_ = nullptr;
    std::string error_;
    std::string reason_;
};
