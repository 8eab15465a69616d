// Text files of the gallery (its page, its CSV tables), written atomically with the system's reason
// for a failure.
#pragma once

#include <string>

// Writes text to path through a new file beside it, renamed over path once complete; empty when
// written, else why not ("No space left on device"), and path keeps what it held before.
std::string GalleryWriteText(const std::string &path, const std::string &text);
