// Atomic file writing: a fresh file created exclusively in the target's directory, then rename.
#include "qj_divo/figure/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

std::atomic<unsigned> temporaryCounter{0};

// A path in the same directory that no file holds yet, created empty with the usual permissions
// (0666 less the umask); empty with reason set when none can be made.
std::string CreateTemporary(const std::string &path, std::string &reason)
{
    const std::filesystem::path target(path);
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + "." + std::to_string(getpid()) + "." +
                                 std::to_string(temporaryCounter.fetch_add(1)) + ".tmp";
        const std::string candidate = (directory / name).string();
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return candidate;
        }
        if (errno != EEXIST) {
            reason = "cannot create a file in " + directory.string() + ": " + std::strerror(errno);
            return {};
        }
    }
    reason = "cannot find a free temporary name in " + directory.string();
    return {};
}

}  // namespace

std::string QJ_WriteAtomically(const std::string &path, const std::function<std::string(const std::string &)> &write)
{
    if (path.empty()) {
        return "the path is empty";
    }
    std::string reason;
    const std::string temporary = CreateTemporary(path, reason);
    if (temporary.empty()) {
        return reason;
    }
    reason = write(temporary);
    if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = std::string("cannot rename the written file onto the path: ") + std::strerror(errno);
    }
    if (!reason.empty()) {
        std::remove(temporary.c_str());
    }
    return reason;
}
