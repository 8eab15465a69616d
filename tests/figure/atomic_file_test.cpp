// The atomic writer in a directory another user controls: the new file's name swapped for a link
// to a victim while it is written, and a failed write; both where the filesystem has unnamed
// files and where it has not.
#include "qj_divo/figure/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/no_unnamed_files.h"

namespace {

namespace fs = std::filesystem;

const std::string chart = "the chart";
const std::string victimText = "the victim's own data";
const std::string previous = "previous picture";

fs::path FreshDirectory(const std::string &name)
{
    const fs::path directory = fs::path(QJ_TEST_OUTPUT_DIR) / "atomic_file" / name;
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory;
}

std::string Read(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::set<std::string> Entries(const fs::path &directory)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string WriteAll(int descriptor, const std::string &text)
{
    return write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? std::string()
                                                                                            : "short write";
}

// What another user owning the directory does while the file is written: every entry that was not
// there before is replaced, atomically, by a symbolic link to the victim.
void SwapNewEntriesForLinks(const fs::path &directory, const std::set<std::string> &before, const fs::path &victim)
{
    for (const std::string &name : Entries(directory)) {
        if (before.count(name) == 0) {
            const fs::path link = directory / "swap.link";
            fs::create_symlink(victim, link);
            fs::rename(link, directory / name);
        }
    }
}

// A write into directory whose new file's name is swapped for a link to the victim meanwhile; the
// outcome as text: the answer, the target's and the victim's contents, the entries left.
std::string SwappedWrite(const fs::path &directory)
{
    const fs::path target = directory / "chart.png";
    const fs::path victim = directory / "victim";
    std::ofstream(target) << previous;
    std::ofstream(victim) << victimText;
    const std::set<std::string> before = Entries(directory);
    const std::string answer = QJ_WriteAtomically(target.string(), [&](int descriptor) {
        SwapNewEntriesForLinks(directory, before, victim);
        return WriteAll(descriptor, chart);
    });
    std::string outcome = "answer: " + answer + "\ntarget: " + Read(target) +
                          (fs::is_symlink(target) ? " (a link)" : "") + "\nvictim: " + Read(victim) + "\nentries:";
    for (const std::string &name : Entries(directory)) {
        outcome += " " + (fs::is_symlink(directory / name) ? "link:" + name : name);
    }
    return outcome;
}

// Runs body where the filesystem has no unnamed files; its text answer is returned through report.
std::string WithoutUnnamedFiles(const fs::path &report, const std::function<std::string()> &body)
{
    const int answer = QJ_RunWithoutUnnamedFiles([&] {
        std::ofstream(report) << body();
        return 0;
    });
    if (answer == QJ_NO_SYSTEM_FILTER) {
        return "no filter";
    }
    EXPECT_EQ(answer, 0) << "the child ended abnormally";
    return Read(report);
}

// The new file has no name while it is written, so there is nothing to swap: the chart lands
// under the path and nothing is written to the victim.
TEST(AtomicFile, ANameSwappedForALinkWhileWritingNeverLeadsTheChartAway)
{
    const fs::path directory = FreshDirectory("swapped");
    EXPECT_EQ(SwappedWrite(directory),
              "answer: \ntarget: " + chart + "\nvictim: " + victimText + "\nentries: chart.png victim");
}

// Under a name, the new file can be swapped: the write says so, the victim is untouched, the
// target keeps what it had, and the link that took the name is not the writer's to remove.
TEST(AtomicFile, WithoutUnnamedFilesASwappedNameFailsTheWriteAndTouchesNothing)
{
    const fs::path directory = FreshDirectory("swapped_named");
    const fs::path work = directory / "work";
    fs::create_directory(work);
    const std::string outcome = WithoutUnnamedFiles(directory / "report.txt", [&] { return SwappedWrite(work); });
    if (outcome == "no filter") {
        GTEST_SKIP() << "no seccomp filter can be installed here";
    }
    const std::string answer = "the written file was replaced by another before it was renamed onto the path";
    EXPECT_EQ(outcome.substr(0, outcome.find("entries:")),
              "answer: " + answer + "\ntarget: " + previous + "\nvictim: " + victimText + "\n");
    EXPECT_NE(outcome.find(" link:."), std::string::npos) << outcome;
}

// A write that fails leaves the target as it was and nothing beside it; one that succeeds
// replaces the target, keeps its mode and leaves nothing else; a name of 254 bytes is written.
// Each with unnamed files and without.
TEST(AtomicFile, FailedAndGoodWritesLeaveOnlyTheTarget)
{
    const auto run = [](const fs::path &directory) {
        std::string outcome;
        const fs::path target = directory / "chart.svg";
        std::ofstream(target) << previous;
        chmod(target.c_str(), 0600);
        const std::string failed = QJ_WriteAtomically(target.string(), [](int descriptor) {
            WriteAll(descriptor, "half a pic");
            return std::string("the disk is full");
        });
        outcome += "failed: " + failed + ", target: " + Read(target) + "\n";
        const std::string written =
            QJ_WriteAtomically(target.string(), [](int descriptor) { return WriteAll(descriptor, chart); });
        struct stat status = {};
        stat(target.c_str(), &status);
        outcome += "written: " + written + ", target: " + Read(target) + ", mode " +
                   std::to_string(status.st_mode & 0777) + "\n";
        const fs::path longName = directory / (std::string(250, 'c') + ".pdf");
        const std::string longWritten =
            QJ_WriteAtomically(longName.string(), [](int descriptor) { return WriteAll(descriptor, chart); });
        outcome += "long name: " + longWritten + ", " + Read(longName) + "\n";
        outcome +=
            "empty path: " + QJ_WriteAtomically("", [](int descriptor) { return WriteAll(descriptor, chart); }) + "\n";
        for (const std::string &name : Entries(directory)) {
            outcome += name.size() > 20 ? "(long) " : name + " ";
        }
        return outcome;
    };
    const std::string expected = "failed: the disk is full, target: " + previous + "\nwritten: , target: " + chart +
                                 ", mode " + std::to_string(0600) + "\nlong name: , " + chart +
                                 "\nempty path: the path is empty\n(long) chart.svg ";
    EXPECT_EQ(run(FreshDirectory("unnamed")), expected);

    const fs::path directory = FreshDirectory("named");
    const fs::path work = directory / "work";
    fs::create_directory(work);
    const std::string named = WithoutUnnamedFiles(directory / "report.txt", [&] { return run(work); });
    if (named == "no filter") {
        GTEST_SKIP() << "no seccomp filter can be installed here";
    }
    EXPECT_EQ(named, expected);
}

}  // namespace
