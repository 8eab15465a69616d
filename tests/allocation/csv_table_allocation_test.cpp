// Reading a whole table allocates per column and per block of input, never per row or per repeated
// category text: memory is the values' reservation (8 bytes per input byte at most) and each text once.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "qj_divo/csv/qj_csv.h"
#include "support/counting_allocator.h"

namespace {

std::string SalesTable(std::size_t rows)
{
    std::string text = "date,region,sales\n";
    // Texts longer than a string holds in place, so a copy per row would be an allocation per row.
    const char *regions[] = {"the north of the country", "the south of the country", "the east of the country",
                             "the west of the country"};
    for (std::size_t i = 0; i < rows; ++i) {
        text +=
            "2024-01-" + std::to_string(10 + i % 20) + "," + regions[i % 4] + "," + std::to_string(i % 1000) + ".5\n";
    }
    return text;
}

TEST(CsvTableAllocation, AllocationsDoNotGrowWithTheRows)
{
    const auto read = [](std::size_t rows) {
        const std::string text = SalesTable(rows);
        const std::string path = QJ_TEST_OUTPUT_DIR "/csv-table-" + std::to_string(rows) + ".csv";
        std::ofstream(path, std::ios::binary) << text;
        QJ_CsvTable table;
        const qj_test::AllocationCount used = qj_test::AllocationsDuring([&] { table = QJ_ReadCsv(path); });
        std::remove(path.c_str());
        EXPECT_TRUE(table.ok) << table.error;
        EXPECT_EQ(table.Rows(), rows);
        EXPECT_EQ(table.Texts("region").size(), 4u);
        // The reservation is at most 8 bytes per input byte, then a constant (the read buffer).
        EXPECT_LT(used.bytes, 8 * text.size() + (4u << 20)) << rows << " rows";
        return used.allocations;
    };
    const long fewer = read(100000);
    const long more = read(200000);
    EXPECT_LT(more - fewer, 64) << "10^5 rows: " << fewer << " allocations, 2 * 10^5 rows: " << more;
}

}  // namespace
