// Whole tables as users read them: every column named, of a kind of its own, with its values and
// its category texts; lookups of names that are no column or name several; errors with their place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "csv_support.h"
#include "qj_divo/csv/csv_table_reader.h"
#include "qj_divo/csv/qj_csv.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

double Day(std::string_view text)
{
    const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.day;
}

QJ_CsvOptions NoHeader()
{
    QJ_CsvOptions options;
    options.header = false;
    return options;
}

TEST(CsvTable, EveryColumnHasAKindOfItsOwn)
{
    struct ColumnCase {
        std::string name;
        QJ_CsvColumnKind kind;
        std::vector<double> values;
        std::vector<std::string> texts = {};
    };
    struct TableCase {
        std::string text;
        std::vector<ColumnCase> columns;
        QJ_CsvOptions options = {};
    };
    const TableCase cases[] = {
        {"date,region,sales\n2024-03-05,north,10\n2024-03-06,south,-2.5\n2024-03-07,north,\n",
         {{"date", QJ_CsvColumnKind::Date, {Day("2024-03-05"), Day("2024-03-06"), Day("2024-03-07")}},
          {"region", QJ_CsvColumnKind::Category, {0, 1, 0}, {"north", "south"}},
          {"sales", QJ_CsvColumnKind::Number, {10, -2.5, kGap}}}},
        // A date column becomes one of date-times at its first time of day; a category column takes
        // numbers and dates as texts; each missing form is a gap, and a gap first decides nothing.
        {"when;what;n\n2024-03-05;Q1;NA\n2024-03-05T12:00;2;-\n;2024-01-01;nan\n2024-03-06 06:00;;NaN\n;Q1;7\n",
         {{"when",
           QJ_CsvColumnKind::DateTime,
           {Day("2024-03-05"), Day("2024-03-05") + 0.5, kGap, Day("2024-03-06") + 0.25, kGap}},
          {"what", QJ_CsvColumnKind::Category, {0, 1, 2, kGap, 0}, {"Q1", "2", "2024-01-01"}},
          {"n", QJ_CsvColumnKind::Number, {kGap, kGap, kGap, kGap, 7}}}},
        // A column of gaps only is one of numbers; quoted fields are read whole.
        {"a\tb\n\"\"\t\"x, \"\"y\"\"\"\n\t\"x, \"\"y\"\"\"\n",
         {{"a", QJ_CsvColumnKind::Number, {kGap, kGap}}, {"b", QJ_CsvColumnKind::Category, {0, 0}, {"x, \"y\""}}}},
        // Without a header the first line is data and columns are named by number.
        {"1,red\n2,blue\n",
         {{"column 1", QJ_CsvColumnKind::Number, {1, 2}},
          {"column 2", QJ_CsvColumnKind::Category, {0, 1}, {"red", "blue"}}},
         NoHeader()},
        // Blank lines are no rows, but in a table of one column a blank line is its empty cell.
        {"a,b\n1,2\n\n3,4\n", {{"a", QJ_CsvColumnKind::Number, {1, 3}}, {"b", QJ_CsvColumnKind::Number, {2, 4}}}},
        {"v\n1\n\n2\n", {{"v", QJ_CsvColumnKind::Number, {1, kGap, 2}}}},
    };
    for (const TableCase &item : cases) {
        SCOPED_TRACE(item.text);
        const QJ_CsvTable table = QJ_ReadCsvTableText(item.text, "t.csv", item.options);
        ASSERT_TRUE(table.ok) << table.error;
        std::vector<std::string> names;
        for (const ColumnCase &column : item.columns) {
            names.push_back(column.name);
        }
        EXPECT_EQ(table.ColumnNames(), names);
        EXPECT_EQ(table.Rows(), item.columns.front().values.size());
        for (const ColumnCase &column : item.columns) {
            SCOPED_TRACE(column.name);
            EXPECT_TRUE(table.Has(column.name));
            EXPECT_EQ(table.Kind(column.name), column.kind);
            EXPECT_TRUE(SameValues(table.Values(column.name), column.values)) << ShowValues(table.Values(column.name));
            EXPECT_EQ(table.Texts(column.name), column.texts);
        }
    }
}

TEST(CsvTable, DelimiterIsDetectedOrGiven)
{
    EXPECT_EQ(QJ_ReadCsvTableText("a;b\n1;2\n", "t.csv").delimiter, ';');
    QJ_CsvOptions comma;
    comma.delimiter = ',';
    const QJ_CsvTable table = QJ_ReadCsvTableText("a;b,c\n1;2,5\n", "t.csv", comma);
    ASSERT_TRUE(table.ok) << table.error;
    EXPECT_EQ(table.ColumnNames(), (std::vector<std::string>{"a;b", "c"}));
    EXPECT_EQ(table.Texts("a;b"), (std::vector<std::string>{"1;2"}));
}

// A name that is no column reads as an empty column of numbers; of several columns of one name,
// the name means the first, and every one is among the columns.
TEST(CsvTable, NamesThatAreNoColumnOrSeveral)
{
    const QJ_CsvTable table = QJ_ReadCsvTableText("x,y,x\n1,a,2024-01-01\n2,b,2024-01-02\n", "t.csv");
    ASSERT_TRUE(table.ok) << table.error;
    EXPECT_FALSE(table.Has("z"));
    EXPECT_EQ(table.Find("z"), nullptr);
    EXPECT_TRUE(table.Values("z").empty());
    EXPECT_TRUE(table.Texts("z").empty());
    EXPECT_EQ(table.Kind("z"), QJ_CsvColumnKind::Number);
    EXPECT_TRUE(table.Texts("x").empty());  // a column of numbers has no texts

    EXPECT_EQ(table.ColumnNames(), (std::vector<std::string>{"x", "y", "x"}));
    EXPECT_EQ(table.Kind("x"), QJ_CsvColumnKind::Number);
    EXPECT_EQ(table.Values("x"), (std::vector<double>{1, 2}));
    ASSERT_EQ(table.Columns().size(), 3u);
    EXPECT_EQ(table.Columns()[2].kind, QJ_CsvColumnKind::Date);
    EXPECT_EQ(table.Columns()[2].values, (std::vector<double>{Day("2024-01-01"), Day("2024-01-02")}));

    // A table that failed has no columns and answers every name alike.
    const QJ_CsvTable failed = QJ_ReadCsvTableText("x\n1\nabc\n", "t.csv");
    ASSERT_FALSE(failed.ok);
    EXPECT_TRUE(failed.ColumnNames().empty());
    EXPECT_EQ(failed.Rows(), 0u);
    EXPECT_TRUE(failed.Values("x").empty());
}

// A later value that is not of its column's kind is an error at its place, naming the column; the
// messages are those of the x column with the column named.
TEST(CsvTable, ValuesNotOfTheColumnsKindAreErrorsWithTheirPlace)
{
    struct ErrorCase {
        std::string text;
        std::string error;
        QJ_CsvOptions options = {};
    };
    const ErrorCase cases[] = {
        {"id,price\n1,2\n2,abc\n",
         "t.csv:3:3: value \"abc\" is not a number like the first value \"2\" (column \"price\")"},
        {"d,v\n2024-01-01,1\nsoon,2\n",
         "t.csv:3:1: value \"soon\" is not an ISO date like the first value \"2024-01-01\" (column \"d\")"},
        {"d,v\n2024-01-01,1\n2023-02-29,2\n", "t.csv:3:1: value \"2023-02-29\" is not a date: "},
        {"d,v\n2023-02-29,1\n", "t.csv:2:1: value \"2023-02-29\" is not a date: "},
        {"a,v\nx,1e999\n", "t.csv:2:3: value \"1e999\" is out of range (column \"v\")"},
        {"a,v\nx,1\ny,inf\n", "t.csv:3:3: value \"inf\" is not a finite number (column \"v\")"},
        {"a,é\nx,\"q\xff\"\n", "t.csv:2:5: value is not valid UTF-8 (column \"é\")"},
        {"a,b\n1,2,3\n", "t.csv:2:5: row has 3 fields, the header has 2"},
        {"1,2\n3\n", "t.csv:2:2: row has 1 field, the first row has 2", NoHeader()},
        {"a,\xff\n1,2\n", "t.csv:1:3: column name is not valid UTF-8"},
        {"a,b\n", "t.csv:2:1: no data rows"},
        {"", "t.csv:1:1: the input is empty"},
        {"a\n\"open\n", "t.csv:2:1: "},  // the reader's own error for an unclosed quote
    };
    for (const ErrorCase &item : cases) {
        SCOPED_TRACE(item.text);
        const QJ_CsvTable table = QJ_ReadCsvTableText(item.text, "t.csv", item.options);
        ASSERT_FALSE(table.ok);
        EXPECT_EQ(table.error.Text().substr(0, item.error.size()), item.error);
        std::ostringstream shown;
        shown << table.error;
        EXPECT_EQ(shown.str(), table.error.Text());
    }
}

// QJ_ReadCsv reads a file by its path, and names the path in its errors as qj_plot does.
TEST(CsvTable, FilesAreReadByPath)
{
    const std::string path = QJ_TEST_OUTPUT_DIR "/csv-table-sales.csv";
    std::ofstream(path, std::ios::binary) << "date,region,sales\n2024-03-05,north,10\n2024-03-06,south,x\n";
    const QJ_CsvTable table = QJ_ReadCsv(path);
    ASSERT_FALSE(table.ok);
    EXPECT_EQ(table.error.Text(),
              path + ":3:18: value \"x\" is not a number like the first value \"10\" (column \"sales\")");
    std::ofstream(path, std::ios::binary) << "date,region,sales\n2024-03-05,north,10\n2024-03-06,south,12\n";
    const QJ_CsvTable read = QJ_ReadCsv(path, QJ_CsvOptions{.readBytes = 3});
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.Values("sales"), (std::vector<double>{10, 12}));
    EXPECT_EQ(read.Texts("region"), (std::vector<std::string>{"north", "south"}));
    std::remove(path.c_str());

    const QJ_CsvTable missing = QJ_ReadCsv(path);
    ASSERT_FALSE(missing.ok);
    EXPECT_EQ(missing.error.Text(), path + ": cannot open: No such file or directory");
}

// Every read size gives the same table: records cut across reads are read whole.
TEST(CsvTable, EveryReadSizeGivesTheSameTable)
{
    const std::string text = "t,\"a b\",c\n2024-01-01T06:00,\"x\ny\",1\n2024-01-02,z,\"2\"\n2024-01-03,\"x\ny\",\n";
    const QJ_CsvTable whole = QJ_ReadCsvTableText(text, "t.csv");
    ASSERT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(whole.Texts("a b"), (std::vector<std::string>{"x\ny", "z"}));
    for (std::size_t readBytes = 1; readBytes < text.size(); ++readBytes) {
        SCOPED_TRACE(readBytes);
        const QJ_CsvTable pieces = QJ_ReadCsvTableText(text, "t.csv", QJ_CsvOptions{.readBytes = readBytes});
        ASSERT_TRUE(pieces.ok) << pieces.error;
        for (const QJ_CsvColumn &column : whole.Columns()) {
            EXPECT_EQ(pieces.Kind(column.name), column.kind);
            EXPECT_TRUE(SameValues(pieces.Values(column.name), column.values));
            EXPECT_EQ(pieces.Texts(column.name), column.texts);
        }
    }
}

// The most address space the process has held, in KiB (VmPeak), or -1 where it cannot be read.
long PeakAddressSpaceKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmPeak:", 0) == 0) {
            return std::stol(line.substr(7));
        }
    }
    return -1;
}

// A wide table from a pipe, whose length is unknown: 10^5 columns read whole, in address space that
// follows the values. A block of 1 MiB per growing column would take 100 GiB of it, which a system
// that does not overcommit refuses.
TEST(CsvTable, WideTablesFromAPipeAreReadInLittleAddressSpace)
{
    const std::string text = WideTable(100000, 3);
    const std::string path = QJ_TEST_OUTPUT_DIR "/csv-table-pipe-" + std::to_string(getpid());
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&] {
        const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        std::size_t written = 0;
        while (descriptor >= 0 && written < text.size()) {
            const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        close(descriptor);
    });
    const long peakBefore = PeakAddressSpaceKiB();
    const QJ_CsvTable table = QJ_ReadCsv(path);
    const long peakAfter = PeakAddressSpaceKiB();
    writer.join();
    std::remove(path.c_str());
    ASSERT_TRUE(table.ok) << table.error;
    EXPECT_LT(peakAfter - peakBefore, 1L << 20) << "address space grew by " << peakAfter - peakBefore << " KiB";
    ASSERT_EQ(table.Columns().size(), 100000u);
    EXPECT_EQ(table.Rows(), 3u);
    EXPECT_EQ(table.Values("c0"), (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(table.Values("c99999"), (std::vector<double>{9, 19, 29}));
}

}  // namespace
