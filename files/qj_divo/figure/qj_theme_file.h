// Theme files: a theme read from and written to a small text file of "role = value" lines
// (QJ_ParseTheme, QJ_ThemeText).
#pragma once

#include <cstddef>
#include <string>

#include "qj_divo/figure/qj_theme.h"

// The largest theme file read: a theme is a few hundred bytes.
inline constexpr std::size_t QJ_THEME_FILE_MAX_BYTES = 65536;

// The theme in the file at path, or why not: the file cannot be read ("PATH: No such file or
// directory"), is larger than QJ_THEME_FILE_MAX_BYTES, or has a line QJ_ParseTheme refuses
// ("PATH:LINE: reason").
QJ_ThemeResult QJ_ReadThemeFile(const std::string &path);

// Writes QJ_ThemeText(theme) to path atomically (QJ_WriteTextAtomically); empty when written, else
// "PATH: reason".
std::string QJ_WriteThemeFile(const QJ_Theme &theme, const std::string &path);
