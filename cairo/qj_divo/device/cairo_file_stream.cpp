// Writing SVG and PDF files through our own stream, so that no failed write goes unnoticed.
#include "qj_divo/device/cairo_file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    file_ = fdopen(duplicate, "wb");
    if (file_ == nullptr) {
        Fail("cannot be opened", errno);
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
    errno = 0;
    if (std::fwrite(data, 1, length, stream->file_) != length) {
        stream->Fail("write failed", errno);
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

bool QJ_CairoFileStream::Close()
{
    if (file_ != nullptr) {
        errno = 0;
        if (std::fflush(file_) != 0) {
            Fail("write failed", errno);
        }
        errno = 0;
        if (std::fclose(file_) != 0) {
            Fail("close failed", errno);
        }
        file_ = nullptr;
    }
    return Ok();
}
