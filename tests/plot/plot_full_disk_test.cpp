// The installed qj_plot writing onto a full disk (a tiny tmpfs in a mount namespace of its own):
// each output names its path and the system's reason, the exit status is 1, the previous file
// stays as it was and no temporary file is left.
#include <fstream>

#include "plot_support.h"
#include "support/small_filesystem.h"

namespace {

const std::string kPrevious = "the previous picture";
const char *const kFormats[] = {"png", "svg", "pdf"};

struct DiskCase {
    const char *what;
    int sizeKiB;
    bool filledBefore;  // else the disk has room (a page) for the start of each file, not all of it
};

// Runs qj_plot onto the small disk and describes what became of it: status, standard error and
// standard output, each previous file's contents, the files left on the disk.
std::string PlotOntoDisk(const std::filesystem::path &input, const std::filesystem::path &disk, bool fill)
{
    std::vector<std::string> arguments = {input.string()};
    for (const char *format : kFormats) {
        QJ_WriteText(disk / (std::string("out.") + format), kPrevious);
        arguments.insert(arguments.end(), {"-o", (disk / (std::string("out.") + format)).string()});
    }
    if (fill && !QJ_FillFilesystem(disk.string(), "filler")) {
        return "the disk could not be filled";
    }
    const QJ_PlotRun run = QJ_RunPlot(arguments);
    std::string report = "status " + std::to_string(run.status) + "\nerr:\n" + run.err + "out:\n" + run.out;
    for (const char *format : kFormats) {
        report += std::string("out.") + format + ": " + QJ_ReadText(disk / (std::string("out.") + format)) + "\n";
    }
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(disk)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    report += "files:";
    for (const std::string &name : left) {
        report += " " + name;
    }
    return report + "\n";
}

TEST(PlotFullDisk, EachOutputNamesItsPathAndTheSystemsReason)
{
    const DiskCase cases[] = {{"full before the run", 16, true}, {"filling up while writing", 16, false}};
    for (const DiskCase &item : cases) {
        SCOPED_TRACE(item.what);
        const auto directory = QJ_PlotWorkDir("full-disk");
        const auto input = directory / "in.csv";
        const auto disk = directory / "disk";
        const auto report = directory / "report.txt";
        std::filesystem::create_directory(disk);
        QJ_WriteText(input, "x,first,second\n1,2,5\n2,3,4\n3,5,9\n4,4,2\n");
        QJ_InstalledPlot();
        const int answer = QJ_RunOnSmallFilesystem(disk.string(), item.sizeKiB, [&] {
            QJ_WriteText(report, PlotOntoDisk(input, disk, item.filledBefore));
            return 0;
        });
        if (answer == QJ_NO_SMALL_FILESYSTEM) {
            GTEST_SKIP() << "no small filesystem can be mounted here (needs a mount namespace)";
        }
        ASSERT_EQ(answer, 0) << "the process on the small disk ended abnormally";
        std::string expected = "status 1\nerr:\n";
        for (const char *format : kFormats) {
            expected += "qj_plot: " + (disk / (std::string("out.") + format)).string() +
                        ": cannot write: No space left on device\n";
        }
        expected += "out:\n";
        for (const char *format : kFormats) {
            expected += std::string("out.") + format + ": " + kPrevious + "\n";
        }
        expected += item.filledBefore ? "files: filler out.pdf out.png out.svg\n" : "files: out.pdf out.png out.svg\n";
        EXPECT_EQ(QJ_ReadText(report), expected);
    }
}

}  // namespace
