// A small filesystem that fills up: a tmpfs mounted in a child process's own mount namespace, so
// that nothing outside the child sees it and it goes when the child ends.
#pragma once

#include <functional>
#include <string>

// What QJ_RunOnSmallFilesystem answers when no such filesystem can be made here (no mount
// namespace, not allowed to mount).
constexpr int QJ_NO_SMALL_FILESYSTEM = 77;

// In a forked child: enters a mount namespace of its own (a user namespace mapping the caller to
// root where that is needed), mounts a tmpfs of sizeKiB on directory (which must exist), runs
// body and exits with its answer (0 to 125). The parent answers the child's exit status, or
// QJ_NO_SMALL_FILESYSTEM, or -1 when the child did not exit normally. body runs in the child:
// what it finds must reach the test through its answer or through files outside directory.
int QJ_RunOnSmallFilesystem(const std::string &directory, int sizeKiB, const std::function<int()> &body);

// Fills the filesystem holding directory with a file named name until a write fails; true when it
// failed for want of space.
bool QJ_FillFilesystem(const std::string &directory, const std::string &name);
