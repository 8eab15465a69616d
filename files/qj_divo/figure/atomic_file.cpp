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

// Forces the file's (or directory's) contents to the disk; the reason when that fails.
std::string SyncToDisk(const std::string &path, const char *what)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::string("cannot open ") + what + " to sync it: " + std::strerror(errno);
    }
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    close(fd);
    return synced ? std::string() : std::string("cannot sync ") + what + ": " + std::strerror(error);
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
    // The contents reach the disk before the rename, so a crash leaves the old file or the whole
    // new one, never an empty or partial file under the path.
    reason = write(temporary);
    if (reason.empty()) {
        reason = SyncToDisk(temporary, "the written file");
    }
    if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = std::string("cannot rename the written file onto the path: ") + std::strerror(errno);
    }
    if (!reason.empty()) {
        std::remove(temporary.c_str());
        return reason;
    }
    // The rename has happened and the file is whole under its path; syncing the directory only
    // makes the rename itself durable, so its failure does not undo a written file.
    const std::filesystem::path target(path);
    SyncToDisk(target.has_parent_path() ? target.parent_path().string() : ".", "the directory");
    return reason;
}
