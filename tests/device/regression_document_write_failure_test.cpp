// SVG and PDF outputs that cannot be written: on /dev/full and on a full filesystem, Finish is
// false and Error says why. The PDF surface once reported success there, leaving a file of 0 bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qj_divo/device/cairo_output.h"

namespace {

// Draws the same lines into SVG and PDF outputs whose targets take or refuse the bytes, and reads
// the outcome through Finish, Ok, Error and Reason. Error is the full message with the path or
// name, Reason the system's text alone where there is one. Most failures here appear only once
// bytes are written, so Finish has to come before the checks. The full filesystem is mounted in a
// forked child, which answers through its exit status.
constexpr unsigned long white = 0xFFFFFF;

// Enough drawing for a document of some tens of kilobytes.
void DrawLines(QJ_CairoOutput &output)
{
    output.Clear(white);
    QJ_CairoDevice &device = output.Device();
    for (int i = 0; i < 3000; ++i) {
        // The product is taken first and then cut to 24 bits, so each line has its own colour: i =
        // 1 gives 0x3779B1. Changing pens and widths of 1 to 3 keep the document from shrinking to
        // a few bytes.
        device.SelectPen({static_cast<unsigned long>(i) * 2654435761UL & 0xFFFFFF, QJ_PEN_SOLID, 1 + i % 3});
        // The remainders keep both ends inside 200 x 150: i = 100 goes from (100, 100) to (100,
        // 0).
        device.MoveTo(i % 200, (i * 7) % 150);
        device.LineTo((i * 13) % 200, (i * 3) % 150);
    }
}

QJ_CairoOutput Document(QJ_CairoOutput::Kind kind, const std::string &path)
{
    return kind == QJ_CairoOutput::Kind::Svg ? QJ_CairoOutput::Svg(path, 200, 150)
                                             : QJ_CairoOutput::Pdf(path, 200, 150);
}

const QJ_CairoOutput::Kind documentKinds[] = {QJ_CairoOutput::Kind::Svg, QJ_CairoOutput::Kind::Pdf};

// Serves as the trace label and also as the file extension in WrittenDocumentsHaveNoError, which
// gives each kind its own file.
const char *KindName(QJ_CairoOutput::Kind kind)
{
    return kind == QJ_CairoOutput::Kind::Svg ? "SVG" : "PDF";
}

TEST(RegressionDocumentWriteFailure, DevFullIsReportedWithItsReason)
{
    for (const QJ_CairoOutput::Kind kind : documentKinds) {
        SCOPED_TRACE(KindName(kind));
        // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the error can only
        // come from the writing.
        QJ_CairoOutput output = Document(kind, "/dev/full");
        DrawLines(output);
        EXPECT_FALSE(output.Finish());
        EXPECT_FALSE(output.Finish()) << "finishing again gives the same answer";
        EXPECT_FALSE(output.Ok());
        EXPECT_NE(output.Error().find("/dev/full"), std::string::npos) << output.Error();
        EXPECT_NE(output.Error().find(std::strerror(ENOSPC)), std::string::npos) << output.Error();
        EXPECT_EQ(output.Reason(), std::strerror(ENOSPC)) << "the reason alone, without the path";
    }
}

// The same through a descriptor the caller keeps: /dev/full reported with the name given, a bad
// descriptor refused with its reason.
TEST(RegressionDocumentWriteFailure, DescriptorsReportAsPathsDo)
{
    for (const QJ_CairoOutput::Kind kind : documentKinds) {
        SCOPED_TRACE(KindName(kind));
        const auto onto = [kind](int descriptor) {
            return kind == QJ_CairoOutput::Kind::Svg
                       ? QJ_CairoOutput::SvgToDescriptor(descriptor, "the full one", 200, 150)
                       : QJ_CairoOutput::PdfToDescriptor(descriptor, "the full one", 200, 150);
        };
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        QJ_CairoOutput output = onto(full);
        DrawLines(output);
        EXPECT_FALSE(output.Finish());
        EXPECT_EQ(output.Error(), std::string("the full one: write failed: ") + std::strerror(ENOSPC));
        // F_GETFD answers -1 for a closed descriptor, so this one comparison shows that it is
        // still open and that its close-on-exec flag is unchanged.
        EXPECT_EQ(fcntl(full, F_GETFD), FD_CLOEXEC) << "the caller's descriptor stays open";
        close(full);
        // Refused on creation: Ok is already false before anything is drawn or finished.
        QJ_CairoOutput bad = onto(-1);
        EXPECT_FALSE(bad.Ok());
        EXPECT_EQ(bad.Reason(), std::strerror(EBADF));
    }
}

TEST(RegressionDocumentWriteFailure, WrittenDocumentsHaveNoError)
{
    for (const QJ_CairoOutput::Kind kind : documentKinds) {
        SCOPED_TRACE(KindName(kind));
        const std::string path = std::string(QJ_TEST_OUTPUT_DIR) + "/write_failure_ok." + KindName(kind);
        QJ_CairoOutput output = Document(kind, path);
        DrawLines(output);
        EXPECT_TRUE(output.Finish());
        EXPECT_EQ(output.Error(), "");
        struct stat written = {};
        // The output still exists here, so the bytes must have reached the file by the end of
        // Finish and not only in the destructor.
        ASSERT_EQ(stat(path.c_str(), &written), 0);
        EXPECT_GT(written.st_size, 1000);
    }
}

TEST(RegressionDocumentWriteFailure, OpenFailureAndRefusedSizeSayWhy)
{
    // A failed open is kept in the object rather than thrown, and Finish then answers false
    // although nothing was drawn.
    QJ_CairoOutput missing = QJ_CairoOutput::Pdf("/nonexistent-directory/out.pdf", 10, 10);
    EXPECT_FALSE(missing.Finish());
    EXPECT_NE(missing.Error().find("/nonexistent-directory/out.pdf"), std::string::npos) << missing.Error();
    EXPECT_NE(missing.Error().find(std::strerror(ENOENT)), std::string::npos) << missing.Error();
    EXPECT_EQ(missing.Reason(), std::strerror(ENOENT));
    QJ_CairoOutput tooLarge = QJ_CairoOutput::Svg(std::string(QJ_TEST_OUTPUT_DIR) + "/never.svg", 40000, 10);
    EXPECT_NE(tooLarge.Error().find("40000 x 10"), std::string::npos) << tooLarge.Error();
    // No system call failed here, so there is no shorter reason to separate from the message.
    EXPECT_EQ(tooLarge.Reason(), tooLarge.Error());
    QJ_CairoOutput image = QJ_CairoOutput::Png(8, 8);
    EXPECT_EQ(image.Error(), "");
    QJ_CairoOutput taken = std::move(image);
    EXPECT_NE(image.Error(), "");  // NOLINT(bugprone-use-after-move): the moved-from state is specified
}

// What the child that writes on the small filesystem tells the test.
enum ChildAnswer : int { reported = 0, claimedSuccess = 1, noFilesystem = 2 };

// In a mount namespace of its own, a 16 KiB tmpfs on directory, with a document written to it.
[[noreturn]] void WriteOnFullFilesystem(const std::string &directory, QJ_CairoOutput::Kind kind)
{
    // Read before unshare: in a new user namespace without a mapping, getuid and getgid return the
    // overflow ids instead of the real ones.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    // A mount namespace alone needs privileges. Without them, a user namespace created along with
    // it grants the right to mount inside it.
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            _exit(noFilesystem);
        }
        // The fields are the id inside, the id outside and the length of the range: "0 1000 1"
        // makes user 1000 root in the namespace, and maps nobody else.
        const std::string uidMap = "0 " + std::to_string(uid) + " 1";
        const std::string gidMap = "0 " + std::to_string(gid) + " 1";
        // The order matters: an unprivileged process may write gid_map only after setgroups has
        // been denied.
        for (const auto &[file, text] : {std::pair<const char *, std::string>{"/proc/self/uid_map", uidMap},
                                         {"/proc/self/setgroups", "deny"},
                                         {"/proc/self/gid_map", gidMap}}) {
            const int fd = open(file, O_WRONLY);
            // The kernel takes a whole map in a single write, so a short write counts as failure
            // and is not continued.
            if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
                _exit(noFilesystem);
            }
            close(fd);
        }
    }
    // Private, so that the mount stays in this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("qj_full", directory.c_str(), "tmpfs", 0, "size=16k") != 0) {
        _exit(noFilesystem);
    }
    // The file opens on the still empty tmpfs; the space runs out while the document is written.
    QJ_CairoOutput output = Document(kind, directory + "/chart.doc");
    DrawLines(output);
    const bool finished = output.Finish();
    const bool explained =
        output.Error().find(std::strerror(ENOSPC)) != std::string::npos && output.Reason() == std::strerror(ENOSPC);
    // _exit leaves out the exit handlers and stdio buffers inherited from the test process.
    // claimedSuccess also stands for a failure reported without the right reason.
    _exit(!finished && explained ? reported : claimedSuccess);
}

TEST(RegressionDocumentWriteFailure, FullFilesystemIsReported)
{
    const std::string directory = std::string(QJ_TEST_OUTPUT_DIR) + "/full_filesystem";
    // The result is not looked at, since the directory may remain from an earlier run.
    mkdir(directory.c_str(), 0755);
    for (const QJ_CairoOutput::Kind kind : documentKinds) {
        SCOPED_TRACE(KindName(kind));
        // Empties the stdio buffers so that the child does not inherit a copy of pending output.
        std::fflush(nullptr);
        // Unsharing changes the calling process for good, so each kind gets a child, and with it a
        // fresh tmpfs.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteOnFullFilesystem(directory, kind);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the writing process ended abnormally";
        // The skip leaves the test at once, so the remaining kind is not tried either.
        if (WEXITSTATUS(status) == noFilesystem) {
            GTEST_SKIP() << "no small filesystem can be mounted here (needs a mount namespace)";
        }
        EXPECT_EQ(WEXITSTATUS(status), reported) << "a failed write was reported as success";
    }
}

}  // namespace
