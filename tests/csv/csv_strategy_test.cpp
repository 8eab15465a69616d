// The block path (plain lines on several threads) and the record path give the same tables and the
// same errors, wherever in a long input the quotes, the gaps and the faults lie.
#include <cstdio>
#include <random>

#include "csv_support.h"
#include "qj_divo/csv/csv_table_reader.h"

namespace {

// A long table of the given x kind with CRLF and LF line ends, blank lines, gaps and, now and then,
// quoted cells; fault is put on line faultLine (1-based) when not empty.
std::string LongTable(const std::string &kind, std::size_t rows, std::size_t faultLine = 0,
                      const std::string &fault = {})
{
    // The seed is fixed and the standard defines the generator's sequence, so the text is the same
    // in every run and a failure can be repeated.
    std::mt19937 random(11);
    std::string text = "x;a;\"b\"\n";
    char line[128];
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t lineNumber = i + 2;
        if (lineNumber == faultLine) {
            // The fault brings its own line end; without one it would run into the next row.
            text += fault;
            continue;
        }
        std::string x;
        if (kind == "number") {
            x = std::to_string(i);
        } else {
            // The day stays within 1 to 28, so the date exists in whatever month comes up. Row 400
            // gives 1991-05-09: 400 / 366 is 1, 400 % 12 is 4 and 400 % 28 is 8. Row 0 gives
            // 1990-01-01, which the expected messages quote as the first x value.
            std::snprintf(line, sizeof line, "%04zu-%02zu-%02zu", 1990 + i / 366 % 100, 1 + i % 12, 1 + i % 28);
            // x needs its own copy, because line is filled again below from x, and snprintf must
            // not read from the buffer it writes.
            x = line;
            if (kind == "datetime" && i % 3 == 0) {
                std::snprintf(line, sizeof line, "T%02zu:%02zu", i % 24, i % 60);
                x += line;
            }
        }
        // Out of 1000 values, 3 give a blank line, 3 a quoted row, 24 a row of gaps and the rest a
        // plain row. In 60000 rows that is about 180 blank lines, which is why the tests ask for
        // more than 59000 rows and not for 60000.
        const unsigned dice = random() % 1000;
        // Written below with 17 significant digits, enough to read back the same double.
        const double a = static_cast<double>(random()) / 3.0e4 - 3.0e4;
        if (dice < 3) {
            text += "\r\n";  // a blank line
        } else if (dice < 6) {
            std::snprintf(line, sizeof line, "\"%s\";\"%.17g\";NA\n", x.c_str(), a);
            text += line;
        } else if (dice < 30) {
            text += x + ";;-\r\n";
        } else {
            std::snprintf(line, sizeof line, "%s;%.17g;%.6g%s", x.c_str(), a, a / 7, dice % 2 ? "\n" : "\r\n");
            text += line;
        }
    }
    return text;
}

// The table with every line ending in CR alone (it holds no line break inside quotes).
std::string WithCrLineEnds(const std::string &text)
{
    // Each line end becomes one CR and lines keep their numbers: a CR before an LF is dropped and
    // the LF turns into a CR, so 1;2\r\n and 1;2\n both end as 1;2\r.
    std::string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        converted += text[i] == '\n' ? '\r' : text[i];
    }
    return converted;
}

// Returns void because the ASSERT macros leave by a plain return. They leave only this helper, and
// the caller goes on with its next combination.
void ExpectSameResult(const QJ_CsvResult &actual, const QJ_CsvResult &expected)
{
    ASSERT_EQ(actual.ok, expected.ok) << actual.error.Text() << " / " << expected.error.Text();
    EXPECT_EQ(actual.error.Text(), expected.error.Text());
    EXPECT_EQ(actual.table.xKind, expected.table.xKind);
    EXPECT_TRUE(SameValues(actual.table.x, expected.table.x));
    ASSERT_EQ(actual.table.series.size(), expected.table.series.size());
    for (std::size_t i = 0; i < expected.table.series.size(); ++i) {
        EXPECT_TRUE(SameValues(actual.table.series[i].y, expected.table.series[i].y));
    }
}

// The record path gives the expected result once, and each other combination is compared with it.
// The lines vary in length, so reads of 4093 bytes end at ever different places within them.
void ExpectStrategiesAgree(const std::string &text)
{
    QJ_CsvChartOptions byRecord;
    byRecord.strategy = QJ_CsvStrategy::ByRecord;
    const QJ_CsvResult expected = QJ_ReadCsvText(text, "long.csv", byRecord);
    for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::OneThread}) {
        for (std::size_t readBytes : {std::size_t{1} << 20, std::size_t{4093}}) {
            SCOPED_TRACE("strategy " + std::to_string(static_cast<int>(strategy)) + ", reads of " +
                         std::to_string(readBytes));
            QJ_CsvChartOptions options;
            options.strategy = strategy;
            options.readBytes = readBytes;
            ExpectSameResult(QJ_ReadCsvText(text, "long.csv", options), expected);
        }
    }
}

TEST(CsvStrategies, LongTablesReadAlikeByBlocksAndByRecords)
{
    for (const std::string kind : {"number", "date", "datetime"}) {
        SCOPED_TRACE(kind);
        const std::string text = LongTable(kind, 60000);
        ExpectStrategiesAgree(text);
        const QJ_CsvResult result = QJ_ReadCsvText(text, "long.csv");
        ASSERT_TRUE(result.ok) << result.error.Text();
        EXPECT_GT(result.table.x.size(), 59000u);
        const std::string crText = WithCrLineEnds(text);
        ExpectStrategiesAgree(crText);
        ExpectSameResult(QJ_ReadCsvText(crText, "long.csv"), result);
    }
}

TEST(CsvStrategies, FaultsDeepInALongTableAreFoundAtTheirPlace)
{
    struct FaultCase {
        std::string kind;
        std::string fault;
        std::string message;
    };
    // Columns are counted within the fault's own line: in 1999-01-01;1;"2"x the date takes 10
    // characters and the x is the 17th. The plain date in the datetime case is allowed there, so
    // its only fault is the quote.
    const FaultCase cases[] = {
        {"number", "77;1;2;3\n", "long.csv:45001:8: row has 4 fields, the header has 3"},
        {"number", "77;abc;2\n", "long.csv:45001:4: \"abc\" is not a number (column \"a\")"},
        {"number", "2024-01-01;1;2\n",
         "long.csv:45001:1: x value \"2024-01-01\" is not a number like the first x value \"0\""},
        {"date", "77;1;2\n",
         "long.csv:45001:1: x value \"77\" is not an ISO date like the first x value \"1990-01-01\""},
        {"date", "1999-04-31;1;2\n",
         "long.csv:45001:1: x value \"1999-04-31\" is not a date: day 31 does not exist in 1999-04, which has 30 days"},
        {"date", "1999-01-01;1;\"2\"x\n", "long.csv:45001:17: text after the closing quote of a field"},
        {"datetime", "1999-01-01;1;2\"\n", "long.csv:45001:15: quote inside an unquoted field"},
    };
    for (const FaultCase &item : cases) {
        SCOPED_TRACE(item.fault);
        const std::string text = LongTable(item.kind, 60000, 45001, item.fault);
        ExpectStrategiesAgree(text);
        const QJ_CsvResult result = QJ_ReadCsvText(text, "long.csv");
        ASSERT_FALSE(result.ok);
        EXPECT_EQ(result.error.Text(), item.message);
        const std::string crText = WithCrLineEnds(text);
        ExpectStrategiesAgree(crText);
        EXPECT_EQ(QJ_ReadCsvText(crText, "long.csv").error.Text(), item.message);
    }
}

// Names, kinds and texts must be equal, but values go through SameValues, as gaps are NaN. The
// column counts must agree before columns are paired by position.
void ExpectSameTable(const QJ_CsvTable &actual, const QJ_CsvTable &expected)
{
    ASSERT_EQ(actual.ok, expected.ok) << actual.error << " / " << expected.error;
    EXPECT_EQ(actual.error.Text(), expected.error.Text());
    ASSERT_EQ(actual.Columns().size(), expected.Columns().size());
    for (std::size_t i = 0; i < expected.Columns().size(); ++i) {
        const QJ_CsvColumn &a = actual.Columns()[i];
        const QJ_CsvColumn &e = expected.Columns()[i];
        EXPECT_EQ(a.name, e.name);
        EXPECT_EQ(a.kind, e.kind) << e.name;
        EXPECT_EQ(a.texts, e.texts) << e.name;
        EXPECT_TRUE(SameValues(a.values, e.values)) << e.name;
    }
}

// The whole table read by blocks on threads, by blocks on one thread, and with reads of 4093 bytes,
// against the record path; the table read by threads.
QJ_CsvTable ExpectWholeTableStrategiesAgree(const std::string &text)
{
    // This function returns a table, so it cannot use the ASSERT macros itself; a mismatch is
    // recorded in ExpectSameTable and the loop goes on.
    const QJ_CsvTable expected = QJ_ReadCsvTableText(text, "long.csv", {}, QJ_CsvStrategy::ByRecord);
    QJ_CsvTable parallel;
    for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::OneThread}) {
        for (std::size_t readBytes : {std::size_t{1} << 20, std::size_t{4093}}) {
            SCOPED_TRACE("strategy " + std::to_string(static_cast<int>(strategy)) + ", reads of " +
                         std::to_string(readBytes));
            QJ_CsvTable table = QJ_ReadCsvTableText(text, "long.csv", {.readBytes = readBytes}, strategy);
            ExpectSameTable(table, expected);
            // The shift binds tighter than the comparison, so this asks for reads of 1 << 20
            // bytes. The table is moved out only after the check, which still needs its columns.
            if (strategy == QJ_CsvStrategy::Parallel && readBytes == std::size_t{1} << 20) {
                parallel = std::move(table);
            }
        }
    }
    return parallel;
}

// Each line's first field moved to its end (the long tables hold no delimiter inside quotes).
std::string FirstColumnLast(const std::string &text)
{
    std::string moved;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(at, end - at);
        // The CR belongs to the line end, not to the last field. Left in place, it would land in
        // the middle of the line, before the moved field.
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) {
            line.pop_back();
        }
        const std::size_t cut = line.find(';');
        moved += cut == std::string::npos ? line : line.substr(cut + 1) + ";" + line.substr(0, cut);
        moved += cr ? "\r" : "";
        // An LF is written only where the text had one. For a last line without it, at becomes one
        // more than the size and the loop ends.
        moved += end < text.size() ? "\n" : "";
        at = end + 1;
    }
    return moved;
}

// Whole tables too: blocks are taken once every column's kind is known, wherever the dates lie, and
// not with a category column or two of dates.
TEST(CsvStrategies, WholeTablesReadAlikeByBlocksAndByRecords)
{
    for (const std::string kind : {"number", "date", "datetime"}) {
        SCOPED_TRACE(kind);
        const std::string text = LongTable(kind, 60000);
        const QJ_CsvTable table = ExpectWholeTableStrategiesAgree(text);
        ASSERT_TRUE(table.ok) << table.error;
        EXPECT_GT(table.Rows(), 59000u);
        // The table's x column is the chart reading's.
        const QJ_CsvResult chart = QJ_ReadCsvText(text, "long.csv");
        EXPECT_EQ(table.Kind("x"), chart.table.xKind);
        EXPECT_TRUE(SameValues(table.Values("x"), chart.table.x));
        EXPECT_TRUE(SameValues(table.Values("b"), chart.table.series.at(1).y));
        ExpectWholeTableStrategiesAgree(WithCrLineEnds(text));
        const QJ_CsvTable moved = ExpectWholeTableStrategiesAgree(FirstColumnLast(text));
        EXPECT_TRUE(SameValues(moved.Values("x"), table.Values("x")));
    }
    std::string late = "a,b\n";  // b's kind is known only after 30000 rows
    std::string mixed = "when,what,n,since\n";
    for (std::size_t i = 0; i < 60000; ++i) {
        late += std::to_string(i) + "," + (i < 30000 ? "" : std::to_string(i * 2)) + "\n";
        mixed += "2024-01-01,q" + std::to_string(i % 5) + "," + std::to_string(i) + ",2023-01-01\n";
    }
    EXPECT_EQ(ExpectWholeTableStrategiesAgree(late).Values("b").back(), 119998.0);
    // The remainder by 5 gives q0 to q4, so 60000 rows hold five different texts.
    EXPECT_EQ(ExpectWholeTableStrategiesAgree(mixed).Texts("what").size(), 5u);
    EXPECT_EQ(ExpectWholeTableStrategiesAgree(FirstColumnLast(mixed)).Kind("when"), QJ_CsvColumnKind::Date);
}

TEST(CsvStrategies, FaultsDeepInALongWholeTableAreFoundAtTheirPlace)
{
    struct FaultCase {
        std::string kind;
        std::string fault;
        std::string message;
    };
    const FaultCase cases[] = {
        {"number", "77;1;2;3\n", "long.csv:45001:8: row has 4 fields, the header has 3"},
        {"number", "77;abc;2\n", "long.csv:45001:4: value \"abc\" is not a number like the first value"},
        {"date", "77;1;2\n",
         "long.csv:45001:1: value \"77\" is not an ISO date like the first value \"1990-01-01\" (column \"x\")"},
        {"date", "1999-04-31;1;2\n", "long.csv:45001:1: value \"1999-04-31\" is not a date: day 31 does not exist"},
        {"datetime", "1999-01-01;1;2\"\n", "long.csv:45001:15: quote inside an unquoted field"},
    };
    for (const FaultCase &item : cases) {
        SCOPED_TRACE(item.fault);
        const QJ_CsvTable table = ExpectWholeTableStrategiesAgree(LongTable(item.kind, 60000, 45001, item.fault));
        ASSERT_FALSE(table.ok);
        // The expected messages are beginnings, so just that many characters are compared; the one
        // for abc, for example, ends before the first value is quoted.
        EXPECT_EQ(table.error.Text().substr(0, item.message.size()), item.message);
    }
}

}  // namespace
