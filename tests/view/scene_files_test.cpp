// Saving a frame of a scene: the format by extension, refusals with reasons, whole replacement,
// and a full disk reported with the previous file kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "qj_divo/view/qj_figure_scene.h"
#include "qj_divo/view/qj_scene_files.h"
#include "support/small_filesystem.h"

namespace {

// Saves a small scene with QJ_SaveScene and checks both the returned result and the bytes then on
// disk, which Head reads back. Each test works in a subfolder of its own, so none depends on
// another's files. The full-disk test does its saving inside a callback on a small mounted
// filesystem; the callback writes what it saw to a report outside the mount, and the test compares
// that text afterwards.
const std::filesystem::path directory = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "scene_files";

QJ_FigureScene Scene()
{
    QJ_Figure figure;
    figure.AddSeries("ramp", {0, 1, 2, 3}, {0, 2, 1, 3});
    return QJ_FigureScene(std::move(figure));
}

// Returns fewer bytes when the file is shorter, and an empty string when it cannot be opened,
// since gcount is then 0. Asking for more than the expected length therefore also catches a file
// that grew.
std::string Head(const std::filesystem::path &path, std::size_t bytes)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    return text.substr(0, static_cast<std::size_t>(in.gcount()));
}

TEST(SceneFiles, WritesTheFormatTheExtensionNames)
{
    const auto folder = directory / "formats";
    // Leftovers of an earlier run would upset the count of files at the end.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Case {
        const char *name;
        std::string head;
    };
    const Case cases[] = {
        {"frame.png", "\x89PNG"},
        {"frame.SVG", "<?xml"},
        {"frame.pdf", "%PDF"},
    };
    const QJ_FigureScene scene = Scene();
    for (const Case &c : cases) {
        const auto path = folder / c.name;
        const QJ_SaveResult result = QJ_SaveScene(scene, nullptr, 320, 200, path.string());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(Head(path, c.head.size()), c.head) << c.name;
    }
    // Nothing but the targets is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST(SceneFiles, RefusesWithAReasonAndKeepsTheTarget)
{
    const auto folder = directory / "refusals";
    std::filesystem::create_directories(folder);
    const QJ_FigureScene scene = Scene();
    const auto kept = folder / "kept.png";
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before any save is tried.
        std::ofstream(kept) << "old";
    }
    struct Case {
        std::string path;
        int width;
        const char *reason;
    };
    const Case cases[] = {
        {(folder / "frame.jpg").string(), 320, "must end in .png, .svg or .pdf"},
        {(folder / "no-extension").string(), 320, "must end in .png, .svg or .pdf"},
        {(folder / "missing" / "frame.png").string(), 320, "No such file"},
        {kept.string(), 0, "no size"},
    };
    // The "missing" folder is never created here, which is what draws the system's reason. The
    // zero width aims at an existing file, so that refusal must come before the target is touched.
    for (const Case &c : cases) {
        const QJ_SaveResult result = QJ_SaveScene(scene, nullptr, c.width, 200, c.path);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.path), std::string::npos) << result.error;
    }
    EXPECT_EQ(Head(kept, 16), "old");
}

// On a disk full before the save, and on one with room for the start of each file only, every
// format reports the system's reason and the previous file stays byte for byte.
TEST(SceneFiles, AFullDiskIsReportedAndKeepsThePreviousFile)
{
    struct DiskCase {
        const char *what;
        bool filledBefore;
    };
    const DiskCase disks[] = {{"full before the save", true}, {"filling up while saving", false}};
    // The length is given because of the zero byte: 17 characters of text and 3 bytes make 20,
    // where a plain literal would stop after 18.
    const std::string previous = std::string("previous picture \x89\x00\xff", 20);
    const std::string noSpace = std::strerror(ENOSPC);
    for (const DiskCase &disk : disks) {
        SCOPED_TRACE(disk.what);
        const auto folder = directory / "full_disk";
        const auto mounted = folder / "disk";
        // Lies beside the mount point, not in it, so it can still be written when the small disk
        // is full.
        const auto report = folder / "report.txt";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(mounted);
        const int answer = QJ_RunOnSmallFilesystem(mounted.string(), 16, [&] {
            const char *names[] = {"frame.png", "frame.svg", "frame.pdf"};
            // The previous files go in before the filler, while there is still room for them.
            for (const char *name : names) {
                std::ofstream(mounted / name, std::ios::binary) << previous;
            }
            if (disk.filledBefore && !QJ_FillFilesystem(mounted.string(), "filler")) {
                return 3;
            }
            const QJ_FigureScene scene = Scene();
            std::ofstream out(report);
            for (const char *name : names) {
                // Large enough that no format fits in the room left.
                const QJ_SaveResult result = QJ_SaveScene(scene, nullptr, 1600, 1200, (mounted / name).string());
                out << name << ": " << (result.ok ? "saved" : result.error) << "\n";
                // Reading up to 100 bytes against the 20 expected shows a longer file as changed
                // too.
                out << (Head(mounted / name, 100) == previous ? "kept" : "changed") << "\n";
            }
            // Listing the whole disk reveals any partial or temporary file a failed save leaves
            // behind. Directory order is unspecified, hence the sort, which puts "filler" before
            // "frame.pdf".
            std::vector<std::string> left;
            for (const auto &entry : std::filesystem::directory_iterator(mounted)) {
                left.push_back(entry.path().filename().string());
            }
            std::sort(left.begin(), left.end());
            for (const std::string &name : left) {
                out << name << " ";
            }
            return 0;
        });
        // Must be tested before the check for 0, so that a machine unable to mount skips the test
        // instead of failing it.
        if (answer == QJ_NO_SMALL_FILESYSTEM) {
            GTEST_SKIP() << "no small filesystem can be mounted here (needs a mount namespace)";
        }
        ASSERT_EQ(answer, 0) << "the child could not fill the disk or ended abnormally";
        std::string expected;
        for (const char *name : {"frame.png", "frame.svg", "frame.pdf"}) {
            // The error must hold the full target path followed by the system's text, taken from
            // strerror because its wording depends on the platform.
            expected += std::string(name) + ": " + (mounted / name).string() + ": " + noSpace + "\nkept\n";
        }
        expected += disk.filledBefore ? "filler frame.pdf frame.png frame.svg " : "frame.pdf frame.png frame.svg ";
        EXPECT_EQ(Head(report, 4000), expected);
    }
}

}  // namespace
