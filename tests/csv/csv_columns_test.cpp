// The x column's kind from its values, and the choice of columns by name or number.
#include <limits>

#include "csv_support.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

// Turns an ISO date into the day number expected in the x column. It uses the library's own
// parser, so the tables below compare against the unit the reader stores. A fraction is a part of
// a day: 06:00 adds 0.25 and 18:00 adds 0.75. EXPECT rather than ASSERT is needed because the
// function returns a value; a text that fails to parse is reported and the test goes on.
double Day(std::string_view text)
{
    const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.day;
}

TEST(CsvColumns, XKindFollowsTheValues)
{
    struct KindCase {
        std::string text;
        QJ_CsvColumnKind kind;
        std::vector<double> x;
        std::vector<std::string> categories = {};
    };
    const KindCase cases[] = {
        {"x,y\n3,1\n-1.5,2\n", QJ_CsvColumnKind::Number, {3, -1.5}},
        {"x,y\n2020,1\n2021,2\n", QJ_CsvColumnKind::Number, {2020, 2021}},
        {"x,y\n2024-03-05,1\n2024-03-07,2\n", QJ_CsvColumnKind::Date, {Day("2024-03-05"), Day("2024-03-07")}},
        {"x,y\n2024-03-05T06:00,1\n2024-03-05 18:00:00,2\n",
         QJ_CsvColumnKind::DateTime,
         {Day("2024-03-05") + 0.25, Day("2024-03-05") + 0.75}},
        // Offsets from UTC are taken out: both name 05:00 UTC, the last 23:30 UTC the day before.
        {"x,y\n2024-03-05T06:00+01:00,1\n2024-03-05 00:00-0500,2\n2024-03-05T05:00+05:30,3\n",
         QJ_CsvColumnKind::DateTime,
         {Day("2024-03-05") + 5 / 24.0, Day("2024-03-05") + 5 / 24.0, Day("2024-03-04") + 23.5 / 24}},
        // A date is the date-time at midnight, whichever comes first.
        {"x,y\n2024-03-05,1\n2024-03-05T12:00Z,2\n",
         QJ_CsvColumnKind::DateTime,
         {Day("2024-03-05"), Day("2024-03-05") + 0.5}},
        {"x,y\nred,1\ngreen,2\nred,3\n\"blue, dark\",4\n",
         QJ_CsvColumnKind::Category,
         {0, 1, 0, 2},
         {"red", "green", "blue, dark"}},
        // After a text, numbers and dates are categories too.
        {"x,y\nQ1,1\n2,2\n2024-01-01,3\n", QJ_CsvColumnKind::Category, {0, 1, 2}, {"Q1", "2", "2024-01-01"}},
        // Texts that only begin like a date are categories.
        {"x,y\n2024-02-30 review,1\n2024-01-01 launch,2\n2024-03-01T09:00 plan,3\n2024-03-01T09:00+05 plan,4\n"
         "2024-03-01+05:00,5\n",
         QJ_CsvColumnKind::Category,
         {0, 1, 2, 3, 4},
         {"2024-02-30 review", "2024-01-01 launch", "2024-03-01T09:00 plan", "2024-03-01T09:00+05 plan",
          "2024-03-01+05:00"}},
        // A leading gap does not decide the kind.
        {"x,y\n,1\nNA,2\n2024-01-01,3\n",
         QJ_CsvColumnKind::Date,
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), Day("2024-01-01")}},
    };
    for (const KindCase &item : cases) {
        SCOPED_TRACE(item.text);
        const QJ_CsvResult result = QJ_ReadCsvText(item.text, "t.csv");
        ASSERT_TRUE(result.ok) << result.error.Text();
        EXPECT_EQ(result.table.xKind, item.kind);
        EXPECT_TRUE(SameValues(result.table.x, item.x)) << ShowValues(result.table.x);
        EXPECT_EQ(result.table.categories, item.categories);
    }
}

TEST(CsvColumns, ColumnsAreChosenByNameThenByNumber)
{
    const std::string text = "when,a,2,b\n1,10,20,30\n2,11,21,31\n";
    struct ChoiceCase {
        std::string x;
        std::vector<std::string> y;
        std::vector<std::string> also = {};  // read after the y columns, left out of them when y is empty
        std::string xName;
        std::vector<std::string> names;
        std::vector<double> firstY;
    };
    const ChoiceCase cases[] = {
        {"1", {}, {}, "when", {"a", "2", "b"}, {10, 20, 30}},
        {"when", {"b", "a"}, {}, "when", {"b", "a"}, {30, 10}},
        {"a", {}, {}, "a", {"when", "2", "b"}, {1, 20, 30}},
        {"1", {"2"}, {}, "when", {"2"}, {20}},                // the name "2" wins over column 2
        {"1", {"4", "b"}, {}, "when", {"b", "b"}, {30, 30}},  // a column may be asked for twice
        {"3", {"1"}, {}, "2", {"when"}, {1}},
        {"1", {}, {"b"}, "when", {"a", "2", "b"}, {10, 20, 30}},  // b last, not among the y columns
        {"1", {}, {"2", "a"}, "when", {"b", "2", "a"}, {30, 20, 10}},
        {"when", {"b"}, {"a"}, "when", {"b", "a"}, {30, 10}},
    };
    for (const ChoiceCase &item : cases) {
        SCOPED_TRACE(item.x);
        QJ_CsvChartOptions options;
        options.x = item.x;
        options.y = item.y;
        options.also = item.also;
        const QJ_CsvResult result = QJ_ReadCsvText(text, "t.csv", options);
        ASSERT_TRUE(result.ok) << result.error.Text();
        EXPECT_EQ(result.table.xName, item.xName);
        ASSERT_EQ(result.table.series.size(), item.names.size());
        for (std::size_t i = 0; i < item.names.size(); ++i) {
            EXPECT_EQ(result.table.series[i].name, item.names[i]);
            EXPECT_EQ(result.table.series[i].y.at(0), item.firstY[i]);
            EXPECT_EQ(result.table.series[i].y.size(), 2u);
        }
    }
}

TEST(CsvColumns, WithoutHeaderTheFirstLineIsDataAndColumnsAreNumbered)
{
    QJ_CsvChartOptions options;
    options.header = false;
    options.y = {"3"};
    const QJ_CsvResult result = QJ_ReadCsvText("1,5,7\n2,6,8\n", "t.csv", options);
    ASSERT_TRUE(result.ok) << result.error.Text();
    EXPECT_EQ(result.table.xName, "column 1");
    ASSERT_EQ(result.table.series.size(), 1u);
    EXPECT_EQ(result.table.series[0].name, "column 3");
    EXPECT_TRUE(SameValues(result.table.x, {1, 2}));
    EXPECT_TRUE(SameValues(result.table.series[0].y, {7, 8}));
    // Without a header the first line's fields are values, checked like any other.
    QJ_CsvChartOptions plain;
    plain.header = false;
    const QJ_CsvResult bad = QJ_ReadCsvText("1,x\n2,6\n", "t.csv", plain);
    ASSERT_FALSE(bad.ok);
    EXPECT_EQ(bad.error.Text(), "t.csv:1:3: \"x\" is not a number (column \"column 2\")");
    const QJ_CsvResult width = QJ_ReadCsvText("1,2\n2,6,7\n", "t.csv", plain);
    ASSERT_FALSE(width.ok);
    EXPECT_EQ(width.error.Text(), "t.csv:2:5: row has 3 fields, the first row has 2");
}

// A table of 10^5 columns: without y, mostY columns are taken and the others are only counted; asked
// for by name or by number, a column far along is found; faults in the field count are still found
// wherever the record lies, and the strategies agree.
TEST(CsvColumns, WideTablesTakeTheChosenColumnsAndCountTheRest)
{
    constexpr std::size_t kColumns = 100000;
    const std::string text = WideTable(kColumns, 12);
    struct WideCase {
        std::string x;
        std::vector<std::string> y;
        std::size_t mostY;
        std::string xName;
        std::vector<std::string> names;
        std::size_t left;
    };
    const WideCase cases[] = {
        {"1", {}, 3, "c0", {"c1", "c2", "c3"}, kColumns - 4},
        {"c2", {}, 3, "c2", {"c0", "c1", "c3"}, kColumns - 4},  // x among the first columns
        {"c99999", {}, 2, "c99999", {"c0", "c1"}, kColumns - 3},
        {"1", {"c99998", "100000", "c5"}, 3, "c0", {"c99998", "c99999", "c5"}, 0},
        {"1", {}, kColumns, "c0", {}, 0},  // every column: the names are checked below by count
    };
    for (const WideCase &item : cases) {
        SCOPED_TRACE(item.x + ", most " + std::to_string(item.mostY));
        for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::ByRecord}) {
            QJ_CsvChartOptions options;
            options.x = item.x;
            options.y = item.y;
            options.mostY = item.mostY;
            options.strategy = strategy;
            const QJ_CsvResult result = QJ_ReadCsvText(text, "wide.csv", options);
            ASSERT_TRUE(result.ok) << result.error.Text();
            const QJ_CsvChartTable &table = result.table;
            EXPECT_EQ(table.xName, item.xName);
            EXPECT_EQ(table.yColumnsLeft, item.left);
            const std::size_t xColumn = std::stoul(item.xName.substr(1));
            ASSERT_EQ(table.x.size(), 12u);
            EXPECT_EQ(table.x[11], static_cast<double>(110 + xColumn % 10));
            if (item.names.empty()) {
                ASSERT_EQ(table.series.size(), kColumns - 1);
                EXPECT_EQ(table.series.back().name, "c99999");
                continue;
            }
            ASSERT_EQ(table.series.size(), item.names.size());
            for (std::size_t i = 0; i < item.names.size(); ++i) {
                const std::size_t column = std::stoul(item.names[i].substr(1));
                EXPECT_EQ(table.series[i].name, item.names[i]);
                EXPECT_EQ(table.series[i].y.at(9), static_cast<double>(90 + column % 10));  // a quoted row
            }
        }
    }
    // A row with a field too few or too many, quoted or not, is named at its place.
    for (const bool quoted : {false, true}) {
        const std::string cell = quoted ? "\"7\"" : "7";
        std::string shorter = "c0,c1,c2,c3\n" + cell + ",1,2,3\n" + cell + ",1,2\n";
        std::string longer = "c0,c1,c2,c3\n" + cell + ",1,2,3\n" + cell + ",1,2,3,4,5\n";
        for (QJ_CsvStrategy strategy : {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::ByRecord}) {
            QJ_CsvChartOptions options;
            options.mostY = 1;
            options.strategy = strategy;
            const std::size_t shift = quoted ? 2 : 0;
            EXPECT_EQ(QJ_ReadCsvText(shorter, "t.csv", options).error.Text(),
                      "t.csv:3:" + std::to_string(6 + shift) + ": row has 3 fields, the header has 4");
            EXPECT_EQ(QJ_ReadCsvText(longer, "t.csv", options).error.Text(),
                      "t.csv:3:" + std::to_string(9 + shift) + ": row has 6 fields, the header has 4");
        }
    }
}

}  // namespace
