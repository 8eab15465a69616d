// Reading a growing CSV file in pieces: the appended bytes, cut at their last line end, go through
// the house's CSV reader behind the table's header, and their rows join the table.
#include "csv_follow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace {

// Turns a growing file into a growing chart table. The constructor opens the file once; each Read
// gathers the bytes from offset_ to the present end, holds an unfinished last line in partial_ and
// hands the whole lines to Take. Take makes the table from the first batch; a later batch is
// parsed into a table of its own, checked against the kept one and only then joined to it.
constexpr std::size_t readBytes = std::size_t{1} << 16;

bool DayNumbers(QJ_CsvColumnKind kind)
{
    return kind == QJ_CsvColumnKind::Date || kind == QJ_CsvColumnKind::DateTime;
}

bool AllMissing(const std::vector<double> &values)
{
    // Also true for no values at all: such a batch gives no evidence of the column's kind.
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isnan(value); });
}

}  // namespace

QJ_CsvFollower::QJ_CsvFollower(std::string path, QJ_CsvChartOptions options)
    : path_(std::move(path)), options_(std::move(options)), largestX_(NAN)
{
    descriptor_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
        // Kept as text because errno may have changed by the time Read reports it.
        openError_ = path_ + ": " + std::strerror(errno);
    }
}

QJ_CsvFollower::~QJ_CsvFollower()
{
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

QJ_CsvFollowRead QJ_CsvFollower::Read()
{
    if (descriptor_ < 0) {
        return {false, false, openError_};
    }
    struct stat status = {};
    if (fstat(descriptor_, &status) != 0) {
        return {false, false, path_ + ": " + std::strerror(errno)};
    }
    // Must come before the read: pread beyond the end answers 0 bytes, which would look like a
    // file that has not grown. The held partial line goes too, as its continuation is no longer at
    // offset_.
    if (static_cast<std::uint64_t>(status.st_size) < offset_) {
        offset_ = static_cast<std::uint64_t>(status.st_size);
        partial_.clear();
        return {false, false, path_ + " became shorter: following it from its new end"};
    }
    std::string text = std::move(partial_);
    partial_.clear();
    char buffer[readBytes];
    while (true) {
        const ssize_t got = pread(descriptor_, buffer, sizeof buffer, static_cast<off_t>(offset_));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // offset_ has already moved past these bytes, so they are kept for the next Read;
            // dropping them would lose rows.
            partial_ = std::move(text);
            return {false, false, path_ + ": " + std::strerror(errno)};
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        offset_ += static_cast<std::uint64_t>(got);
    }
    const std::size_t lastEnd = text.rfind('\n');
    if (lastEnd == std::string::npos) {
        partial_ = std::move(text);
        return {true, false, {}};
    }
    // With "1,2\n3," the held part is "3," and the text to parse "1,2\n"; the next bytes are
    // appended to "3,".
    partial_ = text.substr(lastEnd + 1);
    text.resize(lastEnd + 1);
    const std::int64_t firstLine = linesRead_ + 1;
    // Counted before parsing, so lines that Take refuses still count and later errors name the
    // right line.
    linesRead_ += std::count(text.begin(), text.end(), '\n');
    return Take(text, firstLine);
}

QJ_CsvFollowRead QJ_CsvFollower::Take(const std::string &text, std::int64_t firstLine)
{
    if (!started_) {
        // The first lines hold the header: the table and its delimiter come from them.
        QJ_CsvResult first = QJ_ReadCsvText(text, path_, options_);
        if (!first.ok) {
            return {false, false, first.error.Text()};
        }
        started_ = true;
        options_.delimiter = first.table.delimiter;
        if (options_.header) {
            // The line end is kept so that header_ + text parses as two separate lines.
            header_ = text.substr(0, text.find('\n') + 1);
        }
        table_ = std::move(first.table);
        for (const double x : table_.x) {
            // largestX_ starts as NaN, and x <= NaN is false, so the first finite x is taken; x >
            // largestX_ would never take one.
            if (std::isfinite(x) && !(x <= largestX_)) {
                largestX_ = x;
            }
        }
        return {true, !table_.x.empty(), {}};
    }
    // Later lines are read behind the header, so the columns are chosen as the first time; their
    // errors name the file's lines.
    QJ_CsvResult more = QJ_ReadCsvText(header_ + text, path_, options_);
    if (!more.ok) {
        QJ_CsvError error = more.error;
        if (error.line > 0) {
            error.line += firstLine - 1 - (options_.header ? 1 : 0);
        }
        return {false, false, error.Text()};
    }
    QJ_CsvChartTable &rows = more.table;
    if (rows.series.size() != table_.series.size()) {
        return {false, false, path_ + ": the new lines hold other columns than the table"};
    }
    // A batch whose x values are all missing may differ in kind: its NaNs fit any column.
    if (rows.xKind != table_.xKind && !AllMissing(rows.x)) {
        if (table_.x.empty()) {
            table_.xKind = rows.xKind;
        } else if (DayNumbers(rows.xKind) && DayNumbers(table_.xKind)) {
            // Both kinds hold day numbers, so the rows already in the table need no conversion.
            table_.xKind = QJ_CsvColumnKind::DateTime;
        } else {
            return {false, false,
                    path_ + ":" + std::to_string(firstLine) + ": the x column \"" + table_.xName +
                        "\" changes the kind of its values"};
        }
    }
    if (table_.xKind == QJ_CsvColumnKind::Category) {
        // The new lines number their texts from 0: each takes the table's index of its text.
        std::unordered_map<std::string, double> index;
        for (std::size_t i = 0; i < table_.categories.size(); ++i) {
            index.emplace(table_.categories[i], static_cast<double>(i));
        }
        for (double &x : rows.x) {
            if (std::isnan(x)) {
                continue;
            }
            const std::string &name = rows.categories[static_cast<std::size_t>(x)];
            // For a table with {a, b} and new texts {b, c}, b finds 1 and c is added as 2. The
            // size is taken before push_back, so it is the place the new text gets.
            const auto [at, added] = index.emplace(name, static_cast<double>(table_.categories.size()));
            if (added) {
                table_.categories.push_back(name);
            }
            x = at->second;
        }
    }
    for (const double x : rows.x) {
        if (std::isfinite(x) && !(x <= largestX_)) {
            largestX_ = x;
        }
    }
    // Every check that can refuse the batch is behind us, so x and all series grow by the same
    // batch or not at all.
    table_.x.insert(table_.x.end(), rows.x.begin(), rows.x.end());
    for (std::size_t s = 0; s < rows.series.size(); ++s) {
        std::vector<double> &y = table_.series[s].y;
        y.insert(y.end(), rows.series[s].y.begin(), rows.series[s].y.end());
    }
    return {true, !rows.x.empty(), {}};
}
