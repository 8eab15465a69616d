// Following a CSV file as qj_view --follow does: only the bytes appended since the last read are
// taken, a line is read once it ends, the new rows keep the header's columns and the categories'
// numbers, and errors name the file's own lines.
#include "csv_follow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class CsvFollow : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        path_ = (std::filesystem::path(QJ_TEST_OUTPUT_DIR) / ("follow-" + name + ".csv")).string();
        std::filesystem::remove(path_);
        Append("");
    }

    void Append(const std::string &text) const
    {
        std::ofstream out(path_, std::ios::app | std::ios::binary);
        out << text;
    }

    QJ_CsvChartOptions Options(std::string x = "1", std::vector<std::string> y = {}) const
    {
        QJ_CsvChartOptions options;
        options.x = std::move(x);
        options.y = std::move(y);
        return options;
    }

    std::string path_;
};

TEST_F(CsvFollow, ReadsEachLineOnceItEnds)
{
    Append("t,a,b\n1,10,100\n2,2");
    QJ_CsvFollower follower(path_, Options("t", {"b"}));
    QJ_CsvFollowRead read = follower.Read();
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.grew);
    EXPECT_EQ(follower.Table().x, (std::vector<double>{1}));
    // The cut line, finished, and one more; then a read with nothing new.
    Append("0,200\n3,30,300\n");
    read = follower.Read();
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.grew);
    read = follower.Read();
    EXPECT_TRUE(read.ok);
    EXPECT_FALSE(read.grew);
    const QJ_CsvChartTable &table = follower.Table();
    EXPECT_EQ(table.xName, "t");
    EXPECT_EQ(table.x, (std::vector<double>{1, 2, 3}));
    ASSERT_EQ(table.series.size(), 1u);
    EXPECT_EQ(table.series[0].name, "b");
    EXPECT_EQ(table.series[0].y, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(follower.LargestX(), 3);
    // A line whose end comes later is read then, its empty last field missing.
    Append("4,40,");
    EXPECT_FALSE(follower.Read().grew);
    Append("\n");
    read = follower.Read();
    EXPECT_TRUE(read.grew);
    EXPECT_TRUE(std::isnan(follower.Table().series[0].y.back()));
}

TEST_F(CsvFollow, AFileWithoutRowsYetStartsWithItsFirstLines)
{
    QJ_CsvFollower follower(path_, Options());
    EXPECT_TRUE(follower.Read().ok);
    EXPECT_TRUE(follower.Table().x.empty());
    EXPECT_TRUE(std::isnan(follower.LargestX()));
    Append("day;level\n2024-03-01;5\n");
    const QJ_CsvFollowRead read = follower.Read();
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.grew);
    EXPECT_EQ(follower.Table().delimiter, ';');
    EXPECT_EQ(follower.Table().xKind, QJ_CsvColumnKind::Date);
    // Later lines are read with the delimiter of the first ones; a time of day makes the dates
    // date-times.
    Append("2024-03-02T12:00;6\n");
    ASSERT_TRUE(follower.Read().ok);
    EXPECT_EQ(follower.Table().xKind, QJ_CsvColumnKind::DateTime);
    ASSERT_EQ(follower.Table().x.size(), 2u);
    EXPECT_DOUBLE_EQ(follower.Table().x[1] - follower.Table().x[0], 1.5);
}

TEST_F(CsvFollow, NewCategoriesContinueTheTablesNumbering)
{
    Append("city,n\nOslo,1\nRome,2\n");
    QJ_CsvFollower follower(path_, Options());
    ASSERT_TRUE(follower.Read().ok);
    Append("Rome,3\nLima,4\nOslo,5\n");
    ASSERT_TRUE(follower.Read().ok);
    const QJ_CsvChartTable &table = follower.Table();
    EXPECT_EQ(table.categories, (std::vector<std::string>{"Oslo", "Rome", "Lima"}));
    EXPECT_EQ(table.x, (std::vector<double>{0, 1, 1, 2, 0}));
}

TEST_F(CsvFollow, ErrorsNameTheFilesLinesAndKeepTheRowsBefore)
{
    Append("x,y\n1,1\n2,2\n");
    QJ_CsvFollower follower(path_, Options());
    ASSERT_TRUE(follower.Read().ok);
    // Line 5 of the file holds a text where numbers are.
    Append("3,3\n4,four\n");
    QJ_CsvFollowRead read = follower.Read();
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find(path_ + ":5:"), std::string::npos) << read.error;
    EXPECT_EQ(follower.Table().x.size(), 2u);
    // The bad lines are passed over; the next good ones are read, an x of another kind is not.
    Append("5,5\n");
    read = follower.Read();
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(follower.Table().x, (std::vector<double>{1, 2, 5}));
    Append("2024-01-01,6\n");
    read = follower.Read();
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("changes the kind"), std::string::npos) << read.error;
    EXPECT_EQ(follower.Table().x.size(), 3u);
}

TEST_F(CsvFollow, AFileThatBecameShorterIsFollowedFromItsNewEnd)
{
    Append("x,y\n1,1\n2,2\n3,3\n");
    QJ_CsvFollower follower(path_, Options());
    ASSERT_TRUE(follower.Read().ok);
    std::filesystem::resize_file(path_, 8);
    QJ_CsvFollowRead read = follower.Read();
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("became shorter"), std::string::npos);
    EXPECT_EQ(follower.Table().x.size(), 3u);
    Append("9,9\n");
    read = follower.Read();
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(follower.Table().x.back(), 9);
}

TEST_F(CsvFollow, AFileThatCannotBeOpenedSaysWhy)
{
    QJ_CsvFollower follower(path_ + ".missing", Options());
    const QJ_CsvFollowRead read = follower.Read();
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("No such file"), std::string::npos) << read.error;
}

}  // namespace
