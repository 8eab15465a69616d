// Malformed tables: each gives one message naming the file, the 1-based line and column, and the fault.
#include "csv_support.h"
#include "qj_divo/csv/csv_text.h"

namespace {

// One malformed text and the exact message it must give. The last three fields have defaults, so
// most cases list only text and message. Values go by position: a case that changes x or header
// must spell out the fields before it, as the one that turns the header off does with {"y"}, "1",
// false.
struct ErrorCase {
    std::string text;
    std::string message;
    std::vector<std::string> y = {};
    std::string x = "1";
    bool header = true;
};

// Places in the messages follow a few rules. A surplus field is named where it starts: in 1,2,3
// under a header of two, the 3 stands at column 5. A missing field is named just past the row's
// last character, so the row 3 gives column 2. An unterminated field is named at its opening
// quote, and text after a closing quote at its first character: in 1,"2"3 that is column 6.
std::vector<ErrorCase> ErrorCases()
{
    // Columns count characters, not bytes: in x, comma, é, t and a lone \xC3, the bad byte is the
    // sixth byte but stands at column 5. A \x escape takes in every hex digit that follows it, so
    // a new case must not put a digit or a letter from a to f straight after one.
    return {
        {"", "t.csv:1:1: the input is empty"},
        {"\xEF\xBB\xBF", "t.csv:1:1: the input is empty"},
        {"x,y\n", "t.csv:2:1: no data rows"},
        {"x,y\n\n\n", "t.csv:4:1: no data rows"},
        {"x,y\n1,2,3\n", "t.csv:2:5: row has 3 fields, the header has 2"},
        {"x,y\n1,2\n3\n", "t.csv:3:2: row has 1 field, the header has 2"},
        {"x,y,z\n1,\"2\"\n", "t.csv:2:6: row has 2 fields, the header has 3"},
        {"x,y\n1,\"2\n", "t.csv:2:3: unterminated quoted field"},
        {"x,y\n1,\"2\n3,4\n", "t.csv:2:3: unterminated quoted field"},
        {"x,y\n1,2\"\n", "t.csv:2:4: quote inside an unquoted field"},
        {"x,y\n1,\"2\"3\n", "t.csv:2:6: text after the closing quote of a field"},
        {"x,\"a\nb\"c\n1,2\n", "t.csv:2:3: text after the closing quote of a field"},
        {"x,y\n1,abc\n", "t.csv:2:3: \"abc\" is not a number (column \"y\")"},
        {"x,y\n1,+2\n", "t.csv:2:3: \"+2\" is not a number (column \"y\")"},
        {"x,y\n1, 7\n", "t.csv:2:3: \" 7\" is not a number (column \"y\")"},
        {"x,y\n1,7 \n", "t.csv:2:3: \"7 \" is not a number (column \"y\")"},
        {"x,y\n1,12abc\n", "t.csv:2:3: \"12abc\" is not a number (column \"y\")"},
        {"x,y\n1,0x10\n", "t.csv:2:3: \"0x10\" is not a number (column \"y\")"},
        {"x,y\n1,1,5\n", "t.csv:2:5: row has 3 fields, the header has 2"},
        {"x,y\n1,1e999\n", "t.csv:2:3: \"1e999\" is out of range (column \"y\")"},
        {"x,y\n1,inf\n", "t.csv:2:3: \"inf\" is not a finite number (column \"y\")"},
        {"x,y\n1,\"a\"\"b\"\n", "t.csv:2:3: \"a\\\"b\" is not a number (column \"y\")"},
        {"x,y\n1,\"a\nb\"\n", "t.csv:2:3: \"a\\nb\" is not a number (column \"y\")"},
        // With CR line ends, lines are counted at each CR, outside quotes and inside them.
        {"x,y\r1,2\r\r3,abc\r", "t.csv:4:3: \"abc\" is not a number (column \"y\")"},
        {"x,\"y\rz\"\r1,2\r3,\"4\"5\r", "t.csv:4:6: text after the closing quote of a field"},
        {"x,y\r1,2\r3,4,5\r", "t.csv:3:5: row has 3 fields, the header has 2"},
        {"x,y\r1,2\r3\n,4\r", "t.csv:3:1: x value \"3\\n\" is not a number like the first x value \"1\""},
        {"x,y\n1,2\n2,3\nday,4\n", "t.csv:4:1: x value \"day\" is not a number like the first x value \"1\""},
        {"x,y\n2024-01-05,1\n7,2\n",
         "t.csv:3:1: x value \"7\" is not an ISO date like the first x value \"2024-01-05\""},
        {"x,y\n2024-01-05,1\n2024-02-30,2\n",
         "t.csv:3:1: x value \"2024-02-30\" is not a date: day 30 does not exist in 2024-02, which has 29 days"},
        // The first value decides the kind: written as a date the calendar refuses, it is no category.
        {"x,y\n2023-02-29,1\n2023-03-01,2\n",
         "t.csv:2:1: x value \"2023-02-29\" is not a date: day 29 does not exist in 2023-02, which has 28 days"},
        {"x,y\nNA,0\n2024-01-01T24:00Z,1\n",
         "t.csv:3:1: x value \"2024-01-01T24:00Z\" is not a date: hour 24 does not exist (00 to 23)"},
        // Offsets from UTC are read; the one that is no offset gets the reason.
        {"x,y\n2024-01-01T10:00Z,1\n2024-01-01T10:00+05:3,2\n",
         "t.csv:3:1: x value \"2024-01-01T10:00+05:3\" is not a date: expected two minute digits of the offset from "
         "UTC at position 21"},
        {"x,y\n2024-00-10 06:30:15.25,1\n",
         "t.csv:2:1: x value \"2024-00-10 06:30:15.25\" is not a date: month 00 does not exist (01 to 12)"},
        {"x,y\n1e999,1\n", "t.csv:2:1: x value \"1e999\" is out of range"},
        {"x,y\n1,2\n-inf,3\n", "t.csv:3:1: x value \"-inf\" is not a finite number"},
        {"x,y\n1,2\n", "t.csv:1:1: no column named \"price\"", {"price"}},
        {"x,y\n1,2\n", "t.csv:1:1: no column named \"when\"", {}, "when"},
        {"x,y\n1,2\n", "t.csv:1:1: no column 3: the table has 2 columns", {"3"}},
        {"x,y\n1,2\n", "t.csv:1:1: no column 0: the table has 2 columns", {"0"}},
        {"x,y\n1,2\n", "t.csv:1:1: no column named \"\"", {""}},
        {"x,y\n1,2\n",
         "t.csv:1:1: no column named \"y\" (without a header, columns are chosen by number)",
         {"y"},
         "1",
         false},
        {"x\n1\n", "t.csv:1:1: no y column: the table has only the x column"},
        {"x,b\xFF\n1,2\n", "t.csv:1:4: column name is not valid UTF-8"},
        {"x,\xC3\xA9t\xC3\n1,2\n", "t.csv:1:5: column name is not valid UTF-8"},
        {"x,\xED\xA0\x80\n1,2\n", "t.csv:1:3: column name is not valid UTF-8"},  // a surrogate
        {"x,\xC0\xAF\n1,2\n", "t.csv:1:3: column name is not valid UTF-8"},      // overlong
        {"x,y\nab\xFE,2\n", "t.csv:2:3: x value is not valid UTF-8"},
        {"\xC3\xA9t\xC3\xA9,y\n1,2\n\xC3\xA9,x\n",
         "t.csv:3:1: x value \"\xC3\xA9\" is not a number like the first x value \"1\""},
        {"x,y\n1,\"\xC3\xA9\xC3\xA9\",\"\n", "t.csv:2:8: unterminated quoted field"},  // columns count characters
    };
}

// Each text is read a byte at a time and again in one piece, and must give the same message, so a
// place may not depend on where a read ends.
TEST(CsvErrors, EachFaultIsNamedWithItsLineAndColumn)
{
    for (const ErrorCase &item : ErrorCases()) {
        for (std::size_t readBytes : {std::size_t{1}, std::size_t{1} << 20}) {
            SCOPED_TRACE(QJ_CsvShow(item.text) + ", reads of " + std::to_string(readBytes));
            QJ_CsvChartOptions options = CsvOptions(readBytes);
            options.x = item.x;
            options.y = item.y;
            options.header = item.header;
            const QJ_CsvResult result = QJ_ReadCsvText(item.text, "t.csv", options);
            ASSERT_FALSE(result.ok);
            EXPECT_EQ(result.error.Text(), item.message);
            // No partial table comes back: in the text whose fourth line holds day, the x values 1
            // and 2 were good, yet x must be empty.
            EXPECT_TRUE(result.table.x.empty());
        }
    }
}

// The message field is compared here, without the file and place that Text() puts before it. A
// value of 100 letters is cut to its first 40 and three dots, and control characters are written
// as escapes.
TEST(CsvErrors, LongAndControlValuesAreShownOnOneShortLine)
{
    const std::string longValue(100, 'a');
    const QJ_CsvResult result = QJ_ReadCsvText("x,y\n1," + longValue + "\n", "t.csv");
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error.message, "\"" + std::string(40, 'a') + "...\" is not a number (column \"y\")");
    const QJ_CsvResult control = QJ_ReadCsvText("x,y\n1,\"\x01\t\"\n", "t.csv");
    ASSERT_FALSE(control.ok);
    EXPECT_EQ(control.error.message, "\"\\x01\\t\" is not a number (column \"y\")");
}

// Neither message has a line or column, since no text was read. The missing file fails at opening,
// the directory only at reading, because POSIX systems let a directory be opened for reading. The
// endings are the system's own error texts, so they hold where the C library words them this way.
// QJ_TEST_OUTPUT_DIR must be a string literal to be joined to its neighbours.
TEST(CsvErrors, UnreadableFilesNameThePathAndTheReason)
{
    const QJ_CsvResult missing = QJ_ReadCsvFile(QJ_TEST_OUTPUT_DIR "/no-such-file.csv");
    ASSERT_FALSE(missing.ok);
    EXPECT_EQ(missing.error.Text(), QJ_TEST_OUTPUT_DIR "/no-such-file.csv: cannot open: No such file or directory");
    const QJ_CsvResult directory = QJ_ReadCsvFile(QJ_TEST_OUTPUT_DIR);
    ASSERT_FALSE(directory.ok);
    EXPECT_EQ(directory.error.Text(), QJ_TEST_OUTPUT_DIR ": cannot read: Is a directory");
}

// A record longer than the limit (its line end included) is an error at its first byte beyond the
// limit, whatever the read size and the strategy, and whatever fault lies further on.
TEST(CsvErrors, RecordsLongerThanTheLimitAreErrorsAtTheirFirstByteBeyondIt)
{
    // The limit is in bytes but the column in the message is in characters. With limit 6 the
    // header x,ééé passes it at its seventh byte, the first of the third é, which is character 5.
    struct LimitCase {
        std::string text;
        std::size_t limit;
        std::string message;  // empty: the table reads
    };
    const LimitCase cases[] = {
        {"abcdefghij,y\n1,2\n", 8, "t.csv:1:9: record longer than 8 bytes"},
        {std::string(200, 'a'), 16, "t.csv:1:17: record longer than 16 bytes"},  // no line end at all
        {"x,y\n1,2\n123456,789\n", 8, "t.csv:3:9: record longer than 8 bytes"},
        {"x,y\n1,2\n\n123,567\n", 8, ""},  // eight bytes with the line end
        {"x,y\n1,2\n\n1234,678\n", 8, "t.csv:4:9: record longer than 8 bytes"},
        {"x,y\n1,2\n123,5678", 8, ""},                                   // the last record, without a line end
        {"x,y\r\n1,2\r\n", 4, "t.csv:1:5: record longer than 4 bytes"},  // a CRLF counts two bytes
        {"x,y\r1,2\r", 4, ""},
        // Lines inside quotes: the place is on the line where the limit falls.
        {"x,\"a\nbcdefghij\"\n1,2\n", 10, "t.csv:2:6: record longer than 10 bytes"},
        // A fault beyond the limit is not reached; one within it is named.
        {"x,y\n1,23456789\"\n", 8, "t.csv:2:9: record longer than 8 bytes"},
        {"x,y\n1,2\"34567890\n", 8, "t.csv:2:4: quote inside an unquoted field"},
        {"x,y\n1,\"2345678\"\n", 8, "t.csv:2:9: record longer than 8 bytes"},
        // The column counts characters.
        {"x,\xC3\xA9\xC3\xA9\xC3\xA9\n1,2\n", 6, "t.csv:1:5: record longer than 6 bytes"},
        {"x,y\n1," + std::string(2 << 20, '7') + "\n", std::size_t{1} << 20,
         "t.csv:2:1048577: record longer than 1 MiB"},
        {"x,y\n1," + std::string(5000, '7') + "\n", 4096, "t.csv:2:4097: record longer than 4 KiB"},
    };
    for (const LimitCase &item : cases) {
        for (QJ_CsvStrategy strategy :
             {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::OneThread, QJ_CsvStrategy::ByRecord}) {
            // In the first case, whose limit is 8, reads of three bytes put the limit inside the
            // third read, while reads of one byte put it between two reads.
            for (std::size_t readBytes : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
                if (item.text.size() > 100000 && readBytes < 1000) {
                    continue;  // a long text a byte at a time shows nothing more
                }
                SCOPED_TRACE(QJ_CsvShow(item.text) + ", limit " + std::to_string(item.limit) + ", reads of " +
                             std::to_string(readBytes) + ", strategy " + std::to_string(static_cast<int>(strategy)));
                QJ_CsvChartOptions options = CsvOptions(readBytes);
                options.strategy = strategy;
                options.maxRecordBytes = item.limit;
                const QJ_CsvResult result = QJ_ReadCsvText(item.text, "t.csv", options);
                // For a table that fits the limit only the success is checked, not the values; a
                // failure prints the error that came instead.
                if (item.message.empty()) {
                    EXPECT_TRUE(result.ok) << result.error.Text();
                } else {
                    ASSERT_FALSE(result.ok);
                    EXPECT_EQ(result.error.Text(), item.message);
                }
            }
        }
    }
}

}  // namespace
