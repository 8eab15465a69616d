// An outside program built against the installed CSV reader: writes a small table to the given
// path, reads it back whole and checks every column's kind, values and texts, and an error's place.
// Usage: read_csv WORK.csv
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "qj_divo/csv/qj_csv.h"

// Makes two passes over one scratch path: a sound table is written and read back, then a table
// with one bad cell replaces it and must fail with an exact message. The exit status is 0 when
// both passes match, 1 at the first mismatch and 2 on wrong usage.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: read_csv WORK.csv\n";
        return 2;
    }
    const std::string path = argv[1];
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before QJ_ReadCsv reads it.
    std::ofstream(path) << "date,region,sales\n2024-03-05,north,10\n2024-03-06,south,\n2024-03-07,north,12.5\n";
    const QJ_CsvTable table = QJ_ReadCsv(path);
    if (!table.ok) {
        std::cerr << table.error << "\n";
        return 1;
    }
    const std::vector<double> &days = table.Values("date");
    const std::vector<double> &sales = table.Values("sales");
    const std::vector<double> &regions = table.Values("region");
    // The size checks come before the indexing, since && stops at the first false. The empty sales
    // cell must read as NaN, which differs from itself.
    const bool right = table.ColumnNames() == std::vector<std::string>{"date", "region", "sales"} &&
                       table.Kind("date") == QJ_CsvColumnKind::Date && days.size() == 3 && days[1] == days[0] + 1 &&
                       table.Kind("region") == QJ_CsvColumnKind::Category &&
                       table.Texts("region") == std::vector<std::string>{"north", "south"} &&
                       regions == std::vector<double>{0, 1, 0} && sales.size() == 3 && sales[0] == 10 &&
                       sales[1] != sales[1] && sales[2] == 12.5;
    if (!right) {
        std::cerr << "read_csv: the table read is not the one written\n";
        return 1;
    }
    std::ofstream(path) << "date,sales\n2024-03-05,10\n2024-03-06,ten\n";
    const QJ_CsvTable bad = QJ_ReadCsv(path);
    const std::string expected =
        path + ":3:12: value \"ten\" is not a number like the first value \"10\" (column \"sales\")";
    if (bad.ok || bad.error.Text() != expected) {
        std::cerr << "read_csv: expected the error " << expected << ", got " << bad.error << "\n";
        return 1;
    }
    std::remove(path.c_str());
    std::cout << "read " << path << "\n";
    return 0;
}
