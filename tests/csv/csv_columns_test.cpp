// The x column's kind from its values, and the choice of columns by name or number.
#include <limits>

#include "csv_support.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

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
        std::string xName;
        std::vector<std::string> names;
        std::vector<double> firstY;
    };
    const ChoiceCase cases[] = {
        {"1", {}, "when", {"a", "2", "b"}, {10, 20, 30}},
        {"when", {"b", "a"}, "when", {"b", "a"}, {30, 10}},
        {"a", {}, "a", {"when", "2", "b"}, {1, 20, 30}},
        {"1", {"2"}, "when", {"2"}, {20}},                // the name "2" wins over column 2
        {"1", {"4", "b"}, "when", {"b", "b"}, {30, 30}},  // a column may be asked for twice
        {"3", {"1"}, "2", {"when"}, {1}},
    };
    for (const ChoiceCase &item : cases) {
        SCOPED_TRACE(item.x);
        QJ_CsvOptions options;
        options.x = item.x;
        options.y = item.y;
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
    QJ_CsvOptions options;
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
    QJ_CsvOptions plain;
    plain.header = false;
    const QJ_CsvResult bad = QJ_ReadCsvText("1,x\n2,6\n", "t.csv", plain);
    ASSERT_FALSE(bad.ok);
    EXPECT_EQ(bad.error.Text(), "t.csv:1:3: \"x\" is not a number (column \"column 2\")");
    const QJ_CsvResult width = QJ_ReadCsvText("1,2\n2,6,7\n", "t.csv", plain);
    ASSERT_FALSE(width.ok);
    EXPECT_EQ(width.error.Text(), "t.csv:2:5: row has 3 fields, the first row has 2");
}

}  // namespace
