// Atomic file writing: a new file in the target's directory, unnamed or under a random name,
// written through its descriptor, given the old file's mode and owner, synced, renamed into place
// and checked to be the file written.
#include "qj_divo/figure/atomic_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

// Random names drawn before giving up: one is taken by chance once in 2^64 draws, so only a
// directory that answers "exists" to every name fails this often.
constexpr int nameAttempts = 16;
constexpr mode_t permissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
// The mode a new file is created with, less the umask.
constexpr mode_t newFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
// A file that will replace another is private while it is written; it takes the old file's mode
// before it is put in place.
constexpr mode_t privateMode = S_IRUSR | S_IWUSR;

std::string SystemReason(const std::string &what, int error)
{
    return what + ": " + std::strerror(error);
}

// A descriptor, closed when it goes.
class ScopedDescriptor {
public:
    explicit ScopedDescriptor(int descriptor) : descriptor_(descriptor) {}
    ScopedDescriptor(const ScopedDescriptor &) = delete;
    ScopedDescriptor &operator=(const ScopedDescriptor &) = delete;
    ~ScopedDescriptor()
    {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// A dot, 16 random hexadecimal digits and ".tmp": 21 bytes whatever the target's name.
bool RandomName(std::string &name, std::string &reason)
{
    std::array<unsigned char, 8> bytes = {};
    std::size_t drawn = 0;
    while (drawn < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + drawn, bytes.size() - drawn, 0);
        if (got > 0) {
            drawn += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            reason = SystemReason("cannot draw a random name", errno);
            return false;
        }
    }
    static constexpr char digits[] = "0123456789abcdef";
    name = ".";
    for (const unsigned char byte : bytes) {
        name += digits[byte >> 4];
        name += digits[byte & 0xF];
    }
    name += ".tmp";
    return true;
}

// Draws random names until take(name) succeeds (true) or fails (false, errno set) for another
// reason than the name being taken. name is the name taken; reason is set on failure.
bool TakeRandomName(const std::function<bool(const std::string &)> &take, const std::string &what, std::string &name,
                    std::string &reason)
{
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        if (!RandomName(name, reason)) {
            return false;
        }
        if (take(name)) {
            return true;
        }
        if (errno != EEXIST) {
            reason = SystemReason(what, errno);
            return false;
        }
    }
    reason = what + ": every name drawn was taken";
    return false;
}

// What the new file takes over from the regular file it replaces.
struct Replaced {
    bool exists = false;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
};

Replaced ReplacedFile(int directory, const std::string &name)
{
    struct stat status = {};
    if (fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    return {true, status.st_uid, status.st_gid, status.st_mode & permissionBits};
}

// True when name in directory is the very file open as descriptor (not a link to it).
bool IsTheFile(int directory, const std::string &name, int descriptor)
{
    struct stat named = {};
    struct stat written = {};
    return fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(descriptor, &written) == 0 &&
           named.st_dev == written.st_dev && named.st_ino == written.st_ino;
}

// Where the file goes: its directory, open, and its name there.
struct Target {
    int directory;
    std::string directoryName;
    std::string name;
};

// The file being written: its descriptor, and its name in the directory (empty while it has none,
// or once it is no longer the file's to remove).
class NewFile {
public:
    NewFile(const Target &target, int descriptor, std::string name)
        : target_(target), descriptor_(descriptor), name_(std::move(name))
    {
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    // Removes the file's name unless it was put in place; a name now holding another file stays.
    ~NewFile()
    {
        if (!name_.empty() && IsTheFile(target_.directory, name_, descriptor_.Get())) {
            unlinkat(target_.directory, name_.c_str(), 0);
        }
    }
    int Descriptor() const { return descriptor_.Get(); }

    // Gives an unnamed file a random name in the directory.
    std::string Link()
    {
        if (!name_.empty()) {
            return {};
        }
        std::string reason;
        std::string name;
        const std::string proc = "/proc/self/fd/" + std::to_string(descriptor_.Get());
        const bool linked = TakeRandomName(
            [&](const std::string &candidate) {
                // By the descriptor itself where the writer may, else through its /proc link.
                if (linkat(descriptor_.Get(), "", target_.directory, candidate.c_str(), AT_EMPTY_PATH) == 0) {
                    return true;
                }
                if (errno == EEXIST) {
                    return false;
                }
                return linkat(AT_FDCWD, proc.c_str(), target_.directory, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0;
            },
            "cannot name the written file in " + target_.directoryName, name, reason);
        if (linked) {
            name_ = name;
        }
        return reason;
    }

    // Renames the file onto the target's name, if its name still holds it, and checks that the
    // target's name then holds it.
    std::string Place()
    {
        if (!IsTheFile(target_.directory, name_, descriptor_.Get())) {
            name_.clear();
            return "the written file was replaced by another before it was renamed onto the path";
        }
        if (renameat(target_.directory, name_.c_str(), target_.directory, target_.name.c_str()) != 0) {
            return SystemReason("cannot rename the written file onto the path", errno);
        }
        name_.clear();
        if (!IsTheFile(target_.directory, target_.name, descriptor_.Get())) {
            return "the written file was replaced by another while it was renamed onto the path";
        }
        return {};
    }

private:
    const Target &target_;
    ScopedDescriptor descriptor_;
    std::string name_;
};

// A new, empty file for target: unnamed where the filesystem has such files, else under a random
// name taken exclusively. Null with reason set when none can be made.
std::unique_ptr<NewFile> CreateFile(const Target &target, mode_t mode, std::string &reason)
{
    const int unnamed = openat(target.directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0) {
        return std::make_unique<NewFile>(target, unnamed, std::string());
    }
    // Filesystems without unnamed files answer one of these.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        reason = SystemReason("cannot create a file in " + target.directoryName, errno);
        return nullptr;
    }
    int named = -1;
    std::string name;
    if (!TakeRandomName(
            [&](const std::string &candidate) {
                named = openat(target.directory, candidate.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
                return named >= 0;
            },
            "cannot create a file in " + target.directoryName, name, reason)) {
        return nullptr;
    }
    return std::make_unique<NewFile>(target, named, name);
}

// Gives the new file the owner, group and permission bits of the file it replaces; the owner and
// group only where the system lets this writer give them.
std::string TakeOver(int descriptor, const Replaced &replaced)
{
    if (!replaced.exists) {
        return {};
    }
    // EPERM: not root; EINVAL: an owner this user namespace cannot name. The group alone may
    // still be given by a member of it.
    if (fchown(descriptor, replaced.owner, replaced.group) != 0) {
        if (errno != EPERM && errno != EINVAL) {
            return SystemReason("cannot give the written file the owner of the file it replaces", errno);
        }
        if (fchown(descriptor, static_cast<uid_t>(-1), replaced.group) != 0 && errno != EPERM && errno != EINVAL) {
            return SystemReason("cannot give the written file the group of the file it replaces", errno);
        }
    }
    if (fchmod(descriptor, replaced.mode) != 0) {
        return SystemReason("cannot give the written file the permissions of the file it replaces", errno);
    }
    return {};
}

// The directory of path, open; -1 with reason set when it cannot be opened.
int OpenDirectory(const std::string &name, std::string &reason)
{
    int directory = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0 && errno == EACCES) {
        // A directory that may be written but not read: enough to create and rename in.
        directory = open(name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (directory < 0) {
        reason = SystemReason("cannot create a file in " + name, errno);
    }
    return directory;
}

}  // namespace

std::string QJ_WriteAtomically(const std::string &path, const std::function<std::string(int descriptor)> &write)
{
    if (path.empty()) {
        return "the path is empty";
    }
    const std::filesystem::path targetPath(path);
    const std::string name = targetPath.filename().string();
    if (name.empty() || name == "." || name == "..") {
        return "the path names a folder, not a file";
    }
    std::string reason;
    const std::string directoryName = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    const ScopedDescriptor directory(OpenDirectory(directoryName, reason));
    if (directory.Get() < 0) {
        return reason;
    }
    const Target target = {directory.Get(), directoryName, name};
    const Replaced replaced = ReplacedFile(directory.Get(), name);
    {
        const std::unique_ptr<NewFile> file = CreateFile(target, replaced.exists ? privateMode : newFileMode, reason);
        if (file == nullptr) {
            return reason;
        }
        reason = write(file->Descriptor());
        if (reason.empty()) {
            reason = TakeOver(file->Descriptor(), replaced);
        }
        // The contents reach the disk before the rename, so a crash leaves the old file or the
        // whole new one, never an empty or partial file under the path.
        if (reason.empty() && fsync(file->Descriptor()) != 0) {
            reason = SystemReason("cannot sync the written file", errno);
        }
        if (reason.empty()) {
            reason = file->Link();
        }
        if (reason.empty()) {
            reason = file->Place();
        }
        if (!reason.empty()) {
            return reason;
        }
    }
    // The rename has happened and the file is whole under its path; syncing the directory only
    // makes the rename itself durable, so its failure does not undo a written file.
    fsync(directory.Get());
    return reason;
}

std::string QJ_WriteTextAtomically(const std::string &path, const std::string &text)
{
    return QJ_WriteAtomically(path, [&](int descriptor) {
        std::string reason;
        for (std::size_t done = 0; done < text.size() && reason.empty();) {
            const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
            if (written > 0) {
                done += static_cast<std::size_t>(written);
            } else if (written < 0 && errno != EINTR) {
                reason = std::strerror(errno);
            } else if (written == 0) {
                reason = "the file takes no more bytes";
            }
        }
        return reason;
    });
}
