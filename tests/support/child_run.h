// Running a piece of a test in a forked child that first changes what the process may do (a mount
// namespace, a system call filter), so that the change ends with the child.
#pragma once

#include <functional>

// In a forked child: calls prepare, then body if prepare succeeded, and exits with body's answer
// (0 to 125), or with unprepared when prepare failed. The parent answers the child's exit status,
// or -1 when the child could not be made or did not exit normally.
int QJ_RunInChild(const std::function<bool()> &prepare, int unprepared, const std::function<int()> &body);
