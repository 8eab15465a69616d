// Reading a CSV table allocates per block of input, never per row: memory is the values plus a
// constant however long the table.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "csv/csv_support.h"
#include "support/counting_allocator.h"

namespace {

TEST(CsvAllocation, AllocationsDoNotGrowWithTheRows)
{
    const Walk shorter = RandomWalk(300000);
    const Walk longer = RandomWalk(600000);
    const auto allocationsFor = [](const Walk &walk, QJ_CsvStrategy strategy) {
        const std::string path = QJ_TEST_OUTPUT_DIR "/csv-walk-" + std::to_string(walk.y.size()) + ".csv";
        std::ofstream(path, std::ios::binary) << walk.text;
        QJ_CsvChartOptions options;
        options.strategy = strategy;
        QJ_CsvResult result;
        const long used = qj_test::AllocationsDuring([&] { result = QJ_ReadCsvFile(path, options); }).allocations;
        EXPECT_TRUE(result.ok) << result.error.Text();
        EXPECT_TRUE(SameValues(result.table.series.at(0).y, walk.y));
        std::remove(path.c_str());
        return used;
    };
    // The calling thread's allocations (the block threads run the same code as OneThread).
    for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::OneThread, QJ_CsvStrategy::ByRecord}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        const long fewer = allocationsFor(shorter, strategy);
        const long more = allocationsFor(longer, strategy);
        // 300000 more rows: at most a few allocations for each further block of the input.
        EXPECT_LT(more - fewer, 64) << "300000 rows: " << fewer << " allocations, 600000 rows: " << more;
    }
}

// Columns that are not taken cost nothing: the bytes allocated while reading a table of 10^5 columns
// are those of 2 * 10^4 columns, and little (the values and a constant), whatever the strategy.
TEST(CsvAllocation, ColumnsNotTakenCostNoMemory)
{
    const std::string narrower = WideTable(20000, 20);
    const std::string wider = WideTable(100000, 20);
    for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::ByRecord}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        const auto bytesFor = [strategy](const std::string &text) {
            QJ_CsvChartOptions options;
            options.mostY = 8;
            options.strategy = strategy;
            QJ_CsvResult result;
            const qj_test::AllocationCount used =
                qj_test::AllocationsDuring([&] { result = QJ_ReadCsvText(text, "wide.csv", options); });
            EXPECT_TRUE(result.ok) << result.error.Text();
            EXPECT_EQ(result.table.series.size(), 8u);
            return used.bytes;
        };
        const std::size_t fewer = bytesFor(narrower);
        const std::size_t more = bytesFor(wider);
        EXPECT_LT(more, 256u << 10) << "10^5 columns: " << more << " bytes";
        EXPECT_LT(more, fewer + (16u << 10)) << "2 * 10^4 columns: " << fewer << " bytes, 10^5 columns: " << more;
    }
}

}  // namespace
