// Large inputs through a pipe and a file: every value arrives exactly, in blocks, and the reader's
// allocations do not grow with the number of rows.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <random>
#include <thread>

#include "csv_support.h"

namespace {

long allocations = 0;

}  // namespace

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

// A two-column table of rows random-walk values written with full precision, and the values.
struct Walk {
    std::string text;
    std::vector<double> y;
};

Walk RandomWalk(std::size_t rows)
{
    Walk walk;
    std::mt19937_64 random(7);
    std::normal_distribution<double> step;
    walk.text = "x,y\r\n";
    double y = 0;
    char line[64];
    for (std::size_t i = 0; i < rows; ++i) {
        y += step(random);
        walk.y.push_back(y);
        std::snprintf(line, sizeof line, "%zu,%.17g\r\n", i, y);
        walk.text += line;
    }
    return walk;
}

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

TEST(CsvStream, AllocationsDoNotGrowWithTheRows)
{
    const Walk shorter = RandomWalk(300000);
    const Walk longer = RandomWalk(600000);
    const auto allocationsFor = [](const Walk &walk, QJ_CsvStrategy strategy) {
        const std::string path = QJ_TEST_OUTPUT_DIR "/csv-walk-" + std::to_string(walk.y.size()) + ".csv";
        std::ofstream(path, std::ios::binary) << walk.text;
        QJ_CsvOptions options;
        options.strategy = strategy;
        const long before = allocations;
        const QJ_CsvResult result = QJ_ReadCsvFile(path, options);
        const long used = allocations - before;
        EXPECT_TRUE(result.ok) << result.error.Text();
        EXPECT_TRUE(SameValues(result.table.series.at(0).y, walk.y));
        std::remove(path.c_str());
        return used;
    };
    for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::OneThread, QJ_CsvStrategy::ByRecord}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        const long fewer = allocationsFor(shorter, strategy);
        const long more = allocationsFor(longer, strategy);
        // 300000 more rows: at most a few allocations for each further block of the input.
        EXPECT_LT(more - fewer, 64) << "300000 rows: " << fewer << " allocations, 600000 rows: " << more;
    }
}

}  // namespace
