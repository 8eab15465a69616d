// Large inputs through a pipe: every value arrives exactly, read in blocks, and an input without line
// ends is read no further than the record limit.
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "csv_support.h"

namespace {

TEST(CsvStream, PipeDeliversEveryValueExactly)
{
    const Walk walk = RandomWalk(200000);  // about 5 MiB: several reads, records split between them
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread writer([&] {
        std::size_t written = 0;
        while (written < walk.text.size()) {
            const ssize_t count = write(ends[1], walk.text.data() + written, walk.text.size() - written);
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        close(ends[1]);
    });
    const QJ_CsvResult result = QJ_ReadCsvDescriptor(ends[0], "<stdin>");
    writer.join();
    close(ends[0]);
    ASSERT_TRUE(result.ok) << result.error.Text();
    ASSERT_EQ(result.table.x.size(), walk.y.size());
    ASSERT_EQ(result.table.series.size(), 1u);
    EXPECT_TRUE(SameValues(result.table.series[0].y, walk.y));
    EXPECT_EQ(result.table.x.back(), static_cast<double>(walk.y.size() - 1));
}

// Bytes without a line end, up to 64 MiB or until the reader stops taking them: the reader fails at
// the limit, having taken little more than the limit (the rest stays unread), whichever strategy.
TEST(CsvStream, InputWithoutLineEndsIsReadOnlyToTheRecordLimit)
{
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    constexpr std::size_t kOffered = std::size_t{64} << 20;
    for (const std::string first : {"", "x,y\n"}) {
        for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::ByRecord}) {
            SCOPED_TRACE(first + ", strategy " + std::to_string(static_cast<int>(strategy)));
            int ends[2];
            ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
            std::size_t written = 0;
            std::thread writer([&] {
                std::string chunk = first + std::string(std::size_t{64} << 10, '7');
                while (written < kOffered) {
                    // No SIGPIPE once the reader has closed its end: the send fails and the writer stops.
                    const ssize_t count = send(ends[1], chunk.data(), chunk.size(), MSG_NOSIGNAL);
                    if (count <= 0) {
                        break;
                    }
                    written += static_cast<std::size_t>(count);
                    chunk = std::string(chunk.size(), '7');
                }
                close(ends[1]);
            });
            QJ_CsvChartOptions options = CsvOptions(std::size_t{64} << 10);
            options.strategy = strategy;
            options.maxRecordBytes = kLimit;
            const QJ_CsvResult result = QJ_ReadCsvDescriptor(ends[0], "<stdin>", options);
            shutdown(ends[0], SHUT_RDWR);
            writer.join();
            close(ends[0]);
            ASSERT_FALSE(result.ok);
            EXPECT_EQ(result.error.Text(),
                      "<stdin>:" + std::string(first.empty() ? "1" : "2") + ":1048577: record longer than 1 MiB");
            // The limit, a read and what the socket holds: far from all that was offered.
            EXPECT_LT(written, 4 * kLimit) << "the reader took " << written << " bytes";
        }
    }
}

}  // namespace
