// Writing SVG and PDF files through our own stream, so that no failed write goes unnoticed.
#include "qj_divo/device/cairo_file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Passes the bytes cairo hands to Write on to a stdio file and keeps the first failure of any
// step, which Ok, Error and Reason still tell after Close. Once InsertAfterTag has set a text,
// Write gathers bytes in held_ until the tag has ended, puts the text behind it and from then on
// writes straight through. InsertAfterTag has to come before the tag is written, since bytes
// already passed on are not searched.
QJ_CairoFileStream::QJ_CairoFileStream(const std::string &path) : path_(path), file_(std::fopen(path.c_str(), "wb"))
{
    if (file_ == nullptr) {
        Fail("cannot be opened", errno);
    }
}

QJ_CairoFileStream::QJ_CairoFileStream(int descriptor, const std::string &name) : path_(name)
{
    const int duplicate = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) {
        Fail("cannot be opened", errno);
        return;
    }
    // Nothing is truncated here despite the mode: writing begins at the offset the duplicate
    // shares with descriptor.
    file_ = fdopen(duplicate, "wb");
    if (file_ == nullptr) {
        Fail("cannot be opened", errno);
        // Closed after Fail, as close may change errno.
        close(duplicate);
    }
}

QJ_CairoFileStream::~QJ_CairoFileStream()
{
    Close();
}

void QJ_CairoFileStream::Fail(const char *what, int errorNumber)
{
    if (error_.empty()) {
        reason_ = errorNumber != 0 ? std::strerror(errorNumber) : what;
        error_ = path_ + ": " + what + ": " + (errorNumber != 0 ? reason_ : "unknown error");
    }
}

cairo_status_t QJ_CairoFileStream::Write(void *closure, const unsigned char *data, unsigned int length)
{
    auto *stream = static_cast<QJ_CairoFileStream *>(closure);
    if (stream->file_ == nullptr) {
        stream->Fail("written after it was closed", 0);
        return CAIRO_STATUS_WRITE_ERROR;
    }
    const char *bytes = reinterpret_cast<const char *>(data);
    if (stream->insertion_.empty()) {
        return stream->Put(bytes, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    }
    stream->held_.append(bytes, length);
    // Searched from the start each time, so a tag split over two calls ("<s", then "vg>") is
    // found.
    const std::size_t tag = stream->held_.find(stream->tagStart_);
    const std::size_t end = tag == std::string::npos ? std::string::npos : stream->held_.find('>', tag);
    if (end == std::string::npos) {
        return CAIRO_STATUS_SUCCESS;
    }
    const std::string insertion = std::move(stream->insertion_);
    // A moved-from string need not be empty, and emptiness is what sends later writes straight
    // through.
    stream->insertion_.clear();
    const bool ok = stream->Put(stream->held_.data(), end + 1) && stream->Put(insertion.data(), insertion.size()) &&
                    stream->Put(stream->held_.data() + end + 1, stream->held_.size() - end - 1);
    stream->held_.clear();
    return ok ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool QJ_CairoFileStream::Put(const char *data, std::size_t length)
{
    // Keeps an older errno from being reported as the reason.
    errno = 0;
    if (std::fwrite(data, 1, length, file_) != length) {
        Fail("write failed", errno);
        return false;
    }
    return true;
}

void QJ_CairoFileStream::InsertAfterTag(std::string tagStart, std::string text)
{
    tagStart_ = std::move(tagStart);
    insertion_ = std::move(text);
}

bool QJ_CairoFileStream::Close()
{
    if (file_ != nullptr && !held_.empty()) {
        // The tag never ended: what was held goes out as it came.
        Put(held_.data(), held_.size());
        held_.clear();
    }
    if (file_ != nullptr) {
        errno = 0;
        if (std::fflush(file_) != 0) {
            Fail("write failed", errno);
        }
        errno = 0;
        if (std::fclose(file_) != 0) {
            Fail("close failed", errno);
        }
        // Cleared even after a failed fclose, which ends the stream all the same; a second Close
        // then skips to the result.
        file_ = nullptr;
    }
    return Ok();
}
