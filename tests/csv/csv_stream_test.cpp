// Large inputs through a pipe: every value arrives exactly, read in blocks.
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

}  // namespace
