// Mounting a tmpfs in a private mount namespace of a forked child.
#include "support/small_filesystem.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "support/child_run.h"

namespace {

bool WriteWhole(const char *file, const std::string &text)
{
    const int fd = open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // The text goes out in a single write, because the kernel takes an id map in one write only; a
    // short write counts as failure.
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return written;
}

// A mount namespace of this process's own; in a user namespace as root when not allowed otherwise.
bool EnterMountNamespace()
{
    // The ids are read before unshare: inside a new user namespace they show as the overflow id
    // until the maps are written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) == 0) {
        return true;
    }
    // Without privileges the kernel refuses gid_map until setgroups is denied, so the order of
    // these writes matters.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           WriteWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           WriteWhole("/proc/self/setgroups", "deny") &&
           WriteWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

}  // namespace

int QJ_RunOnSmallFilesystem(const std::string &directory, int sizeKiB, const std::function<int()> &body)
{
    // Private, so that the mount stays in this namespace.
    const std::string options = "size=" + std::to_string(sizeKiB) + "k";
    const auto mountSmall = [&] {
        return EnterMountNamespace() && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("qj_small", directory.c_str(), "tmpfs", 0, options.c_str()) == 0;
    };
    return QJ_RunInChild(mountSmall, QJ_NO_SMALL_FILESYSTEM, body);
}

bool QJ_FillFilesystem(const std::string &directory, const std::string &name)
{
    const int fd = open((directory + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // On a filesystem that is already full, even creating the file can fail for want of space.
        return errno == ENOSPC;
    }
    const char block[4096] = {};
    ssize_t written = 0;
    while ((written = write(fd, block, sizeof block)) > 0) {
    }
    // errno is judged before close, which may change it.
    const bool full = written < 0 && errno == ENOSPC;
    close(fd);
    return full;
}
