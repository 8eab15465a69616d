// RFC 4180 records: quoting, line ends, the byte-order mark and blank lines, read in blocks of every
// small size so that each record and each quote is split across two reads somewhere.
#include <cmath>
#include <limits>

#include "csv_support.h"

namespace {

// Stands for a missing cell. NaN is not equal to itself, so vectors that may hold it are compared
// with SameValues and not with EXPECT_EQ.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// names[0] belongs to x and names[i + 1] to y[i], so names needs one entry more than y. The outer
// vector of y runs over columns, the inner one over rows: {{2, 4}} is one column with two rows.
struct RecordCase {
    const char *what;
    std::string text;
    std::vector<std::string> names;
    std::vector<double> x;
    std::vector<std::vector<double>> y;
};

// Line ends and delimiters inside a quoted field are data and must come out unchanged, while a
// doubled quote becomes one: "say ""hi""" is read as say "hi". A blank line gives no row, but a
// missing cell keeps its row and becomes a gap, in x as well as in y.
std::vector<RecordCase> RecordCases()
{
    return {
        {"plain LF", "x,y\n1,2\n3,4\n", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"CRLF line ends", "x,y\r\n1,2\r\n3,4\r\n", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"last record without a line end", "x,y\n1,2\n3,4", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"last record ends in CR", "x,y\r\n1,2\r\n3,4\r", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"CR line ends", "x,y\r1,2\r3,4\r", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"CR line ends, the last record without one", "x,y\r1,2\r3,4", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"CR line ends with blank lines", "x,y\r\r1,2\r\r3,4\r", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"CR line ends, a CR and an LF inside quotes are data",
         "\"x\",\"a\rb\"\r1,\"2\"\r\"3\",4\r",
         {"x", "a\rb"},
         {1, 3},
         {{2, 4}}},
        {"CR line ends after a quoted name with a CR", "x,\"a\rb\"\r1,2\r", {"x", "a\rb"}, {1}, {{2}}},
        {"byte-order mark and CR line ends", "\xEF\xBB\xBFx,y\r1,2\r", {"x", "y"}, {1}, {{2}}},
        {"CRLF line ends with a CR inside quotes", "x,\"a\rb\"\r\n1,2\r\n", {"x", "a\rb"}, {1}, {{2}}},
        {"byte-order mark", "\xEF\xBB\xBFx,y\n1,2\n", {"x", "y"}, {1}, {{2}}},
        {"quoted numbers", "\"x\",\"y\"\n\"1\",\"2.5\"\n", {"x", "y"}, {1}, {{2.5}}},
        {"quoted name with the delimiter", "x,\"a,b\"\n1,2\n", {"x", "a,b"}, {1}, {{2}}},
        {"quoted name with doubled quotes", "x,\"say \"\"hi\"\"\"\n1,2\n", {"x", "say \"hi\""}, {1}, {{2}}},
        {"quoted name over two lines", "x,\"two\r\nlines\"\n1,2\n", {"x", "two\r\nlines"}, {1}, {{2}}},
        {"quoted field ending a CRLF record", "x,y\r\n1,\"2\"\r\n", {"x", "y"}, {1}, {{2}}},
        {"blank lines are skipped", "x,y\n\n1,2\r\n\r\n3,4\n\n", {"x", "y"}, {1, 3}, {{2, 4}}},
        {"missing cells are gaps",
         "x,y,z\n1,,NaN\n2,nan,NA\n3,-,\"\"\n",
         {"x", "y", "z"},
         {1, 2, 3},
         {{kGap, kGap, kGap}, {kGap, kGap, kGap}}},
        {"missing x", "x,y\n1,2\n-,3\n", {"x", "y"}, {1, kGap}, {{2, 3}}},
        {"spaces inside a name are kept", "x, y \n1,2\n", {"x", " y "}, {1}, {{2}}},
        {"empty header name", "x,\n1,2\n", {"x", ""}, {1}, {{2}}},
        {"numbers as from_chars reads them", "x,y\n-0.5,1e-3\n1E3,.25\n", {"x", "y"}, {-0.5, 1000}, {{0.001, 0.25}}},
        {"full precision survives", "x,y\n0.1,0.30000000000000004\n", {"x", "y"}, {0.1}, {{0.30000000000000004}}},
    };
}

// With reads of one byte, each CRLF, doubled quote and byte-order mark is split. Sizes 2, 3 and 7
// move the splits to other places, and the last size takes each text in one read. The expected
// table is the same for all of them.
TEST(CsvRecords, ReadsEveryCaseAlikeWhateverTheReadSize)
{
    for (const RecordCase &item : RecordCases()) {
        for (std::size_t readBytes :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(item.what) + ", reads of " + std::to_string(readBytes));
            const QJ_CsvResult result = QJ_ReadCsvText(item.text, "t.csv", CsvOptions(readBytes));
            ASSERT_TRUE(result.ok) << result.error.Text();
            const QJ_CsvChartTable &table = result.table;
            EXPECT_EQ(table.xName, item.names[0]);
            EXPECT_TRUE(SameValues(table.x, item.x)) << ShowValues(table.x);
            ASSERT_EQ(table.series.size(), item.y.size());
            for (std::size_t i = 0; i < item.y.size(); ++i) {
                EXPECT_EQ(table.series[i].name, item.names[i + 1]);
                EXPECT_TRUE(SameValues(table.series[i].y, item.y[i])) << ShowValues(table.series[i].y);
            }
        }
    }
}

// The second line of each text fits only the expected delimiter, so a wrong choice also shows as a
// failed read. For x;y,z;w a comma would give two columns and then a row of one field.
TEST(CsvRecords, DelimiterIsTheMostFrequentOfTheFirstLineOutsideQuotes)
{
    struct DelimiterCase {
        std::string text;
        char delimiter;
    };
    const DelimiterCase cases[] = {
        {"x,y\n1,2\n", ','},
        {"x;y\n1;2\n", ';'},
        {"x\ty\n1\t2\n", '\t'},
        {"\"a,b,c\";y\n1;2\n", ';'},     // the commas are quoted
        {"x;y,z;w\n1;2;4\n", ';'},       // two semicolons against one comma
        {"x,y;z\n1,2\n", ','},           // a tie goes to the comma
        {"\"a\nb,c,d\";y\n1;2\n", ';'},  // the first record's line break inside quotes does not end the line
    };
    for (const DelimiterCase &item : cases) {
        for (std::size_t readBytes : {std::size_t{1}, std::size_t{1} << 20}) {
            SCOPED_TRACE(item.text);
            const QJ_CsvResult result = QJ_ReadCsvText(item.text, "t.csv", CsvOptions(readBytes));
            ASSERT_TRUE(result.ok) << result.error.Text();
            EXPECT_EQ(result.table.delimiter, item.delimiter);
            // Each text has one data row. In the last case this also shows that the line break in
            // the quoted name started no row.
            EXPECT_EQ(result.table.x.size(), 1u);
        }
    }
}

// The header has one semicolon and one comma, a tie that detection would give to the comma, so
// only the option can lead to a single y column named y,z.
TEST(CsvRecords, GivenDelimiterWinsOverDetection)
{
    QJ_CsvChartOptions options = CsvOptions();
    options.delimiter = ';';
    const QJ_CsvResult result = QJ_ReadCsvText("x;y,z\n1;2\n", "t.csv", options);
    ASSERT_TRUE(result.ok) << result.error.Text();
    ASSERT_EQ(result.table.series.size(), 1u);
    EXPECT_EQ(result.table.series[0].name, "y,z");
    // "2,5" is not a number with ';' as delimiter.
    const QJ_CsvResult decimalComma = QJ_ReadCsvText("x;y\n1;2,5\n", "t.csv", options);
    // A comma in a number is not read as a decimal point: the field as a whole is refused, and
    // named at its first character, column 3.
    ASSERT_FALSE(decimalComma.ok);
    EXPECT_EQ(decimalComma.error.Text(), "t.csv:2:3: \"2,5\" is not a number (column \"y\")");
}

}  // namespace
