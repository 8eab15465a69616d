// Reading the CSV file of qj_view.
#include "viewer_data.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "qj_divo/gtk/qj_series_scene.h"

namespace {

// Each column after the first becomes one line series, with the first column as the x of them all,
// and the finished series move into a QJ_SeriesScene. The first line with two or more fields fixes
// the number of series, and it is taken as names when a field in it is not a number.
constexpr int seriesColors[] = {9, 12, 2, 17, 26, 21, 22, 18};
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// An empty field in the middle is kept, but "1,2," gives two fields, because getline reports
// nothing after a final comma.
std::vector<std::string> SplitFields(const std::string &line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        if (!field.empty() && field.back() == '\r') {
            field.pop_back();
        }
        fields.push_back(field);
    }
    return fields;
}

// The whole field must be consumed, so "12abc" fails, as does a leading space or plus sign.
bool ParseNumber(const std::string &text, double &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

QJ_ViewerData QJ_LoadViewerData(const QJ_ViewerOptions &options)
{
    QJ_ViewerData data;
    std::ifstream in(options.file);
    if (!in) {
        data.error = options.file + ": cannot be read";
        return data;
    }
    std::vector<QJ_LineSeries> series;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() < 2) {
            continue;
        }
        if (series.empty()) {
            series.resize(fields.size() - 1);
            for (std::size_t s = 0; s < series.size(); ++s) {
                // The colours repeat: the ninth series gets the first one again.
                series[s].paletteColor = seriesColors[s % std::size(seriesColors)];
            }
        }
        std::vector<double> values(fields.size(), missing);
        bool allNumbers = true;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // ParseNumber stands first so that && cannot skip it once a field has failed. An empty
            // field keeps its NaN.
            allNumbers = ParseNumber(fields[f], values[f]) && allNumbers;
        }
        if (first && !allNumbers) {
            for (std::size_t s = 0; s < series.size() && s + 1 < fields.size(); ++s) {
                series[s].name = fields[s + 1];
            }
            first = false;
            continue;
        }
        first = false;
        for (std::size_t s = 0; s < series.size(); ++s) {
            series[s].x.push_back(values[0]);
            // A short row is filled with NaN, which keeps x and y equally long; fields beyond the
            // series are ignored.
            series[s].y.push_back(s + 1 < values.size() ? values[s + 1] : missing);
        }
    }
    // A file with only a header has series but no points.
    if (series.empty() || series[0].x.empty()) {
        data.error = options.file + ": no data rows (x,y,...)";
        return data;
    }
    data.scene = std::make_unique<QJ_SeriesScene>(std::move(series));
    data.ok = true;
    return data;
}
