// A read with a row sink hands over every row in order and keeps none: the same values, kinds and
// errors as the read that keeps them, by blocks and record by record, quoted rows among plain ones.
#include "qj_divo/csv/csv_row_sink.h"

#include "csv_support.h"

namespace {

// Collects what it is handed, in order.
class CollectingSink : public QJ_CsvRowSink {
public:
    void Take(std::span<const QJ_CsvRows> batches) override
    {
        for (const QJ_CsvRows &batch : batches) {
            x.insert(x.end(), batch.x->begin(), batch.x->end());
            y.resize(batch.y->size());
            for (std::size_t i = 0; i < y.size(); ++i) {
                EXPECT_EQ((*batch.y)[i].size(), batch.x->size()) << "each column has a value per row";
                y[i].insert(y[i].end(), (*batch.y)[i].begin(), (*batch.y)[i].end());
            }
        }
    }
    std::vector<double> x;
    std::vector<std::vector<double>> y;
};

// Rows of numbers with gaps, a quoted row now and then (which the blocks leave to the record
// reader) and a date-time x when dates is set.
std::string Table(std::size_t rows, bool dates)
{
    std::string text = "x,a,b\n";
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string x = dates ? "2024-01-01T" + std::to_string(10 + i % 10) + ":00:00" : std::to_string(i);
        const std::string a = i % 7 == 0 ? "" : std::to_string(static_cast<double>(i) / 3);
        const std::string b = i % 1000 == 0 ? "\"" + std::to_string(i) + "\"" : std::to_string(i % 13);
        text += x + "," + a + "," + b + "\n";
    }
    return text;
}

TEST(CsvRowSink, HandsOverEveryRowInOrderAndKeepsNone)
{
    const QJ_CsvStrategy strategies[] = {QJ_CsvStrategy::Parallel, QJ_CsvStrategy::ByRecord};
    for (const bool dates : {false, true}) {
        const std::string text = Table(50000, dates);
        for (const QJ_CsvStrategy strategy : strategies) {
            SCOPED_TRACE(std::string(dates ? "dates" : "numbers") +
                         (strategy == QJ_CsvStrategy::Parallel ? ", by blocks" : ", by records"));
            QJ_CsvChartOptions options = CsvOptions(std::size_t{1} << 16);
            options.strategy = strategy;
            const QJ_CsvResult whole = QJ_ReadCsvText(text, "t.csv", options);
            ASSERT_TRUE(whole.ok) << whole.error.Text();
            CollectingSink sink;
            options.sink = &sink;
            const QJ_CsvResult streamed = QJ_ReadCsvText(text, "t.csv", options);
            ASSERT_TRUE(streamed.ok) << streamed.error.Text();
            EXPECT_TRUE(streamed.table.x.empty());
            ASSERT_EQ(streamed.table.series.size(), 2u);
            EXPECT_TRUE(streamed.table.series[0].y.empty());
            EXPECT_EQ(streamed.table.rows, whole.table.x.size());
            EXPECT_EQ(streamed.table.xKind, whole.table.xKind);
            EXPECT_EQ(streamed.table.series[1].name, "b");
            EXPECT_TRUE(SameValues(sink.x, whole.table.x));
            ASSERT_EQ(sink.y.size(), 2u);
            EXPECT_TRUE(SameValues(sink.y[0], whole.table.series[0].y));
            EXPECT_TRUE(SameValues(sink.y[1], whole.table.series[1].y));
        }
    }
}

TEST(CsvRowSink, ErrorsAreTheKeepingReadsOnes)
{
    const std::string texts[] = {"x,y\n", "x,y\n1,2\n3,a\n", "x,y\n1,2\n2,3,4\n"};
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        const QJ_CsvResult whole = QJ_ReadCsvText(text, "t.csv");
        CollectingSink sink;
        QJ_CsvChartOptions options;
        options.sink = &sink;
        const QJ_CsvResult streamed = QJ_ReadCsvText(text, "t.csv", options);
        EXPECT_FALSE(whole.ok);
        EXPECT_FALSE(streamed.ok);
        EXPECT_EQ(streamed.error.Text(), whole.error.Text());
    }
}

}  // namespace
