// Values to pixels: fractions from the norm, entries from a table of the map's COLORREFs.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "qj_divo/figure/qj_value_image.h"

std::string QJ_FillValueImage(std::span<const double> values, int columns, int rows, const QJ_ValueImageStyle &style,
                              QJ_Image &image)
{
    if (columns < 1 || rows < 1 || static_cast<long long>(columns) * rows > QJ_MAX_IMAGE_CELLS) {
        return "an image needs at least 1 x 1 and at most " + std::to_string(QJ_MAX_IMAGE_CELLS) + " cells; got " +
               std::to_string(columns) + " x " + std::to_string(rows);
    }
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (values.size() != cells) {
        return std::to_string(values.size()) + " values for " + std::to_string(columns) + " x " + std::to_string(rows) +
               " cells";
    }
    // The table: entry k of the map as a COLORREF, and the fraction's index into it.
    std::vector<std::uint32_t> table;
    table.reserve(style.map.Entries().size());
    for (const QJ_Color &entry : style.map.Entries()) {
        table.push_back(static_cast<std::uint32_t>(entry.Colorref()));
    }
    const bool qualitative = style.map.Kind() == QJ_ColorMapKind::Qualitative;
    const int size = style.map.Size();
    const double scale = qualitative ? size : size - 1;
    const double offset = qualitative ? 0.0 : 0.5;
    const auto missing = static_cast<std::uint32_t>(style.missing.Colorref());
    const QJ_ColorNorm norm = style.norm;

    if (image.Width() != columns || image.Height() != rows) {
        image = QJ_Image(columns, rows);
    }
    // One loop for each kind of norm, so that the kind is not asked again for every value. What the
    // loop reads is held in locals: the pixels it writes could otherwise alias them.
    const std::uint32_t *lookup = table.data();
    const bool bottomUp = style.order == QJ_RowOrder::FirstRowAtBottom;
    const auto fill = [&](auto fraction) {
        const int last = size - 1;
        const double times = scale;
        const double plus = offset;
        const std::uint32_t none = missing;
        for (int j = 0; j < rows; ++j) {
            const double *from = values.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(columns);
            std::uint32_t *to = image.Row(bottomUp ? rows - 1 - j : j);
            for (int i = 0; i < columns; ++i) {
                // Fractions lie in [0, 1] or are NaN; selections rather than branches, so that the
                // loop runs at the speed of memory.
                const double f = fraction(from[i]);
                const bool coloured = !std::isnan(f);
                const int index = static_cast<int>((coloured ? f : 0.0) * times + plus);
                const std::uint32_t color = lookup[index < last ? index : last];
                to[i] = coloured ? color : none;
            }
        }
    };
    switch (norm.Kind()) {
        case QJ_ColorNormKind::Linear:
            fill([&norm](double value) { return norm.LinearFraction(value); });
            break;
        case QJ_ColorNormKind::Log10:
            fill([&norm](double value) { return norm.LogFraction(value); });
            break;
        case QJ_ColorNormKind::Centred:
            fill([&norm](double value) { return norm.CentredFraction(value); });
            break;
    }
    return {};
}

QJ_ValueImageResult QJ_ValueImage(std::span<const double> values, int columns, int rows,
                                  const QJ_ValueImageStyle &style)
{
    QJ_ValueImageResult result;
    result.error = QJ_FillValueImage(values, columns, rows, style, result.image);
    result.ok = result.error.empty();
    return result;
}
