// A process whose filesystems seem to have no unnamed files: opening with O_TMPFILE fails as on
// filesystems without them (FAT, many network filesystems), so writers take their other way.
#pragma once

#include <functional>

// What QJ_RunWithoutUnnamedFiles answers when the system filter cannot be installed here.
constexpr int QJ_NO_SYSTEM_FILTER = 78;

// In a forked child whose openat with O_TMPFILE fails with EOPNOTSUPP (a seccomp filter): runs
// body and exits with its answer (0 to 125). The parent answers the child's exit status,
// QJ_NO_SYSTEM_FILTER, or -1 when the child did not exit normally.
int QJ_RunWithoutUnnamedFiles(const std::function<int()> &body);
