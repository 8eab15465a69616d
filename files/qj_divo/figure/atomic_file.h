// Writing a file atomically: into a new file beside it, written only through its descriptor and
// renamed over it once complete.
#pragma once

#include <functional>
#include <string>

// Calls write with the descriptor of a new, empty file open for writing, on the filesystem of
// path's directory, then, once its contents are synced to the disk, puts it in place of path by
// rename and syncs the directory (a crash leaves the old file or the whole new one). write answers
// an empty text when it wrote the file, else why not; it must write through the descriptor only,
// and leave it open. The answer is empty on success, else the reason; on every failure the new
// file is removed and path keeps what it had.
//
// The new file never has a name another user can take over while it is written: where the
// filesystem allows, it has no name at all until it is complete (O_TMPFILE), then is linked under
// a random name and renamed. Elsewhere it is created exclusively (never through a symbolic link)
// under a random name of fixed length, drawn again when taken. Whichever it is, the file renamed
// onto path is checked to be the one written: a name swapped for another file meanwhile fails the
// write, and nothing is written to whatever the swapped name leads to.
//
// The file replacing a regular file keeps its permission bits (set-user-ID, set-group-ID and
// sticky are not carried over) and, where the writer may give it (root, or a group it is in), its
// owner and group. A new file gets 0666 less the umask (or what the directory's default ACL gives).
std::string QJ_WriteAtomically(const std::string &path, const std::function<std::string(int descriptor)> &write);

// QJ_WriteAtomically of text, written with write(2) so that a failure answers the system's reason
// ("No space left on device").
std::string QJ_WriteTextAtomically(const std::string &path, const std::string &text);
