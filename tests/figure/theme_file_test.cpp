// Theme files: written then read they give the same theme; a refused line names the file and the
// line; files that cannot be read say why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "qj_divo/figure/qj_theme_file.h"

namespace {

std::string OutputPath(const std::string &name)
{
    return std::string(QJ_TEST_OUTPUT_DIR) + "/theme_file_" + name;
}

void WriteText(const std::string &path, const std::string &text)
{
    // Binary mode writes each newline as one byte. The temporary stream closes at the end of the
    // statement, so the text is on disk before the caller reads it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ThemeFile, WrittenThenReadGivesTheSameTheme)
{
    for (const QJ_Theme &theme : {QJ_Theme::Light(), QJ_Theme::Dark(), QJ_Theme::HighContrast(), QJ_Theme::Print()}) {
        // All four themes share this path, so each write must replace what the one before left.
        const std::string path = OutputPath("round.theme");
        // An empty string means the write succeeded.
        ASSERT_EQ(QJ_WriteThemeFile(theme, path), "");
        const QJ_ThemeResult read = QJ_ReadThemeFile(path);
        ASSERT_TRUE(read.theme.has_value()) << read.error;
        EXPECT_EQ(*read.theme, theme);
    }
}

TEST(ThemeFile, ErrorsNameTheFileAndLine)
{
    const std::string path = OutputPath("bad.theme");
    WriteText(path, "# mine\nbackground = #102030\n\ngrid = grey\n");
    const QJ_ThemeResult read = QJ_ReadThemeFile(path);
    EXPECT_FALSE(read.theme.has_value());
    EXPECT_EQ(read.error, path + ":4: grid: \"grey\" is not a colour (#rrggbb or #rrggbbaa)");

    const std::string missing = OutputPath("missing.theme");
    // Clears a leftover from an earlier run; removing an absent file is no error.
    std::filesystem::remove(missing);
    EXPECT_EQ(QJ_ReadThemeFile(missing).error, missing + ": No such file or directory");
    EXPECT_EQ(QJ_ReadThemeFile(QJ_TEST_OUTPUT_DIR).error, std::string(QJ_TEST_OUTPUT_DIR) + ": Is a directory");

    const std::string huge = OutputPath("huge.theme");
    // One byte over the limit, and all one comment line, so the size is what gets it refused.
    WriteText(huge, std::string(QJ_THEME_FILE_MAX_BYTES + 1, '#'));
    EXPECT_EQ(QJ_ReadThemeFile(huge).error, huge + ": larger than 65536 bytes, not a theme");

    const std::string nowhere = OutputPath("no-such-directory/x.theme");
    const std::string written = QJ_WriteThemeFile(QJ_Theme::Dark(), nowhere);
    // rfind from position 0 tests for a prefix, leaving the wording of the reason open.
    EXPECT_EQ(written.rfind(nowhere + ": ", 0), 0u) << written;
}

}  // namespace
