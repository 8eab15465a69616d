// What writing a figure over an existing file keeps (its permissions and owner) and what a
// hostile or awkward directory cannot stop: names as long as the system allows, and temporary
// names taken in advance by another user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "qj_divo/figure/qj_figure_files.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDirectory(const std::string &name)
{
    const fs::path directory = fs::path(QJ_TEST_OUTPUT_DIR) / "file_replacement" / name;
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory;
}

std::set<std::string> Entries(const fs::path &directory)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

QJ_Figure SmallFigure()
{
    QJ_Figure figure(160, 120);
    figure.AddSeries("ramp", {0, 1, 2}, {0, 2, 1});
    return figure;
}

// The process's umask for the length of a scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;
    ~ScopedUmask() { umask(previous_); }

private:
    mode_t previous_;
};

struct stat StatOf(const fs::path &path)
{
    struct stat status = {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

TEST(FileReplacement, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask)
{
    struct Case {
        const char *what;
        bool exists;
        mode_t mode;  // of the file replaced
        mode_t mask;
        mode_t expected;
    };
    const Case cases[] = {
        {"private file", true, 0600, 022, 0600},        {"group-readable file", true, 0640, 077, 0640},
        {"world-writable file", true, 0666, 022, 0666}, {"set-user-ID is not carried over", true, 04755, 022, 0755},
        {"new file, umask 022", false, 0, 022, 0644},   {"new file, umask 027", false, 0, 027, 0640},
    };
    const fs::path directory = FreshDirectory("modes");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = directory / "chart.png";
        fs::remove(path);
        if (c.exists) {
            std::ofstream(path) << "previous picture";
            ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        }
        const ScopedUmask mask(c.mask);
        const QJ_WriteResult result = QJ_WriteFigure(SmallFigure(), path.string());
        ASSERT_TRUE(result.ok) << result.Message();
        EXPECT_EQ(StatOf(path).st_mode & 07777, c.expected);
        EXPECT_TRUE(S_ISREG(StatOf(path).st_mode));
    }
}

// The writer runs as root here: it may give the new file the owner and group of the old one.
TEST(FileReplacement, AReplacedFileKeepsItsOwnerWhereTheWriterMayGiveIt)
{
    const fs::path path = FreshDirectory("owner") / "chart.svg";
    std::ofstream(path) << "previous picture";
    constexpr uid_t otherUser = 4321;
    constexpr gid_t otherGroup = 8765;
    if (chown(path.c_str(), otherUser, otherGroup) != 0) {
        GTEST_SKIP() << "this user may not give files away, so the writer may not either";
    }
    const QJ_WriteResult result = QJ_WriteFigure(SmallFigure(), path.string());
    ASSERT_TRUE(result.ok) << result.Message();
    EXPECT_EQ(StatOf(path).st_uid, otherUser);
    EXPECT_EQ(StatOf(path).st_gid, otherGroup);
}

// The longest name a directory entry may have (255 bytes on Linux filesystems) less one: the new
// file's temporary name must not grow with it.
TEST(FileReplacement, ANameOf254BytesIsWritten)
{
    const fs::path directory = FreshDirectory("long_name");
    const std::string name = std::string(250, 'c') + ".pdf";
    ASSERT_EQ(name.size(), 254u);
    const QJ_WriteResult result = QJ_WriteFigure(SmallFigure(), (directory / name).string());
    ASSERT_TRUE(result.ok) << result.Message();
    EXPECT_EQ(Entries(directory), std::set<std::string>{name});
}

// Another user of a shared directory creates the names this process would choose for its
// temporary files (the target's name, the process id and a counter), before the write.
TEST(FileReplacement, TemporaryNamesTakenInAdvanceDoNotStopAWrite)
{
    const fs::path directory = FreshDirectory("taken_names");
    std::set<std::string> taken;
    for (int counter = 0; counter < 1000; ++counter) {
        const std::string name = ".chart.png." + std::to_string(getpid()) + "." + std::to_string(counter) + ".tmp";
        std::ofstream(directory / name) << "";
        taken.insert(name);
    }
    const QJ_WriteResult result = QJ_WriteFigure(SmallFigure(), (directory / "chart.png").string());
    ASSERT_TRUE(result.ok) << result.Message();
    taken.insert("chart.png");
    EXPECT_EQ(Entries(directory), taken);
}

}  // namespace
