#include "qj_divo/csv/csv_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

std::ptrdiff_t QJ_CsvDescriptorSource::Read(char *into, std::size_t capacity)
{
    return ::read(descriptor_, into, capacity);
}

std::ptrdiff_t QJ_CsvTextSource::Read(char *into, std::size_t capacity)
{
    const std::size_t count = std::min(capacity, text_.size());
    std::memcpy(into, text_.data(), count);
    text_.remove_prefix(count);
    return static_cast<std::ptrdiff_t>(count);
}

std::optional<std::size_t> QJ_CsvBytesLeft(int descriptor)
{
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t at = lseek(descriptor, 0, SEEK_CUR);
        if (at >= 0 && status.st_size >= at) {
            return static_cast<std::size_t>(status.st_size - at);
        }
    }
    return std::nullopt;
}

QJ_CsvOpenFile::QJ_CsvOpenFile(const std::string &path)
{
    if (path == "-") {
        descriptor_ = STDIN_FILENO;
        name_ = QJ_CSV_STDIN_NAME;
        return;
    }
    name_ = path;
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = QJ_CsvError{path, 0, 0, std::string("cannot open: ") + std::strerror(errno)};
        return;
    }
    owned_ = true;
    posix_fadvise(descriptor_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

QJ_CsvOpenFile::~QJ_CsvOpenFile()
{
    if (owned_) {
        ::close(descriptor_);
    }
}
