// Writing a file atomically: into a new file beside it, renamed over it once complete.
#pragma once

#include <functional>
#include <string>

// Calls write with the path of a new, empty file in the directory of path, then renames that file
// over path once its contents are synced to the disk (a crash leaves the old file or the whole new
// one). write answers an empty text when it wrote the file, else why not. The answer is empty
// on success, else the reason; the new file is removed on every failure.
std::string QJ_WriteAtomically(const std::string &path, const std::function<std::string(const std::string &)> &write);
