// Text written with write(2) so that a failure keeps its errno.
#include "gallery_text_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "qj_divo/figure/atomic_file.h"

namespace {

std::string WriteAll(int fd, const std::string &text)
{
    std::string reason;
    for (std::size_t done = 0; done < text.size() && reason.empty();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written < 0 && errno != EINTR) {
            reason = std::strerror(errno);
        } else if (written == 0) {
            reason = "the file takes no more bytes";
        }
    }
    return reason;
}

}  // namespace

std::string GalleryWriteText(const std::string &path, const std::string &text)
{
    return QJ_WriteAtomically(path, [&](int fd) { return WriteAll(fd, text); });
}
