// Reading a theme file whole (it is small) and writing one atomically.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "qj_divo/figure/atomic_file.h"
#include "qj_divo/figure/qj_theme_file.h"

QJ_ThemeResult QJ_ReadThemeFile(const std::string &path)
{
    const auto failure = [&](const std::string &reason) { return QJ_ThemeResult{std::nullopt, path + ": " + reason}; };
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return failure(std::strerror(errno));
    }
    std::string text;
    char buffer[4096];
    std::string reason;
    while (reason.empty()) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > QJ_THEME_FILE_MAX_BYTES) {
                reason = "larger than " + std::to_string(QJ_THEME_FILE_MAX_BYTES) + " bytes, not a theme";
            }
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            reason = std::strerror(errno);
        }
    }
    close(descriptor);
    if (!reason.empty()) {
        return failure(reason);
    }
    return QJ_ParseTheme(text, path);
}

std::string QJ_WriteThemeFile(const QJ_Theme &theme, const std::string &path)
{
    const std::string reason = QJ_WriteTextAtomically(path, QJ_ThemeText(theme));
    return reason.empty() ? reason : path + ": " + reason;
}
