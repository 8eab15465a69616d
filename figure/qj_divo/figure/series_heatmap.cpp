// The heatmap kind: cells filled in their values' colours beneath every line and marker, as
// rectangles when there are few and as one image of the plot's pixels when there are many; the
// values as texts in the cells when they fit.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/qj_color_contrast.h"
#include "qj_divo/figure/series_kinds.h"

namespace qj_figure {

namespace {

// The pixels [first, last) whose centres lie in a cell along one axis.
struct PixelRange {
    int first = 0;
    int last = 0;
};

// The pixels of the cell from low to high (data units) along the axis, or an empty range for a
// cell the axis cannot show.
PixelRange PixelsOf(const AxisPlan &axis, double low, double high)
{
    const double a = axis.map.Exact(Mapped(axis.kind, low));
    const double b = axis.map.Exact(Mapped(axis.kind, high));
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return {};
    }
    const auto edge = [](double exact) { return static_cast<int>(std::clamp(std::ceil(exact - 0.5), -1e9, 1e9)); };
    return {edge(std::min(a, b)), edge(std::max(a, b))};
}

// Whether the axis has a pixel for value.
bool Shows(const AxisPlan &axis, double value)
{
    return std::isfinite(axis.map.Exact(Mapped(axis.kind, value)));
}

// The index of the cell holding value, or -1: each cell holds [centre - size / 2, centre + size / 2),
// so a value on an edge between two cells belongs to the upper one. A binary search on the rising
// centres: the first cell whose upper edge lies above value.
int CellAt(const QJ_Values &centres, double size, double value)
{
    if (!std::isfinite(value) || centres.empty()) {
        return -1;
    }
    const double half = size / 2;
    const double *found = std::upper_bound(centres.begin(), centres.end(), value - half);
    // Rounding of centre - half may leave a value on the lower edge just below it.
    if (found == centres.end() || *found - half > value + 1e-9 * size) {
        return -1;
    }
    return static_cast<int>(found - centres.begin());
}

// For each pixel from first to last along the axis, the cell under its centre or -1.
std::vector<int> CellsAlong(const AxisPlan &axis, const QJ_Values &centres, double size, int first, int last)
{
    std::vector<int> cells(static_cast<std::size_t>(std::max(0, last - first)));
    for (int p = first; p < last; ++p) {
        const double value = Unmapped(axis.kind, axis.map.MappedAt(p + 0.5));
        cells[static_cast<std::size_t>(p - first)] = CellAt(centres, size, value);
    }
    return cells;
}

std::string ValueText(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", std::clamp(digits, 1, 17), value);
    return text;
}

// Black or white, whichever reads better on the colour (either reaches a contrast of 4.5 on any).
QJ_Color TextColorOn(QJ_Color cell)
{
    const QJ_Color black = QJ_Color::Rgb(0, 0, 0);
    const QJ_Color white = QJ_Color::Rgb(255, 255, 255);
    return QJ_ContrastRatio(black, cell) >= QJ_ContrastRatio(white, cell) ? black : white;
}

struct CellBox {
    QJ_Rect box;
    QJ_Color color;
    double value;
};

void DrawCellTexts(const SeriesOnPlan &on, const std::vector<CellBox> &cells, QJ_GDI &gdi)
{
    if (cells.empty()) {
        return;
    }
    Texts texts(gdi, on.figure.Theme().fonts);
    const int fontHeight = texts.FontHeight(TextFont::Annotation);
    int narrowest = cells.front().box.Width();
    int lowest = cells.front().box.Height();
    for (const CellBox &cell : cells) {
        narrowest = std::min(narrowest, cell.box.Width());
        lowest = std::min(lowest, cell.box.Height());
    }
    const int pad = 2;
    if (lowest < fontHeight + pad) {
        return;
    }
    const int digits = on.Series().heatmap.valueDigits;
    std::vector<QJ_TextBox> boxes;
    boxes.reserve(cells.size());
    for (const CellBox &cell : cells) {
        const std::string text = ValueText(cell.value, digits);
        const QJ_TextSize size = texts.Measure(text, TextFont::Annotation);
        if (size.width + 2 * pad > narrowest || size.height + pad > lowest) {
            // Values either show in every cell or in none, so no cell reads as missing.
            return;
        }
        const int left = cell.box.left + (cell.box.Width() - size.width) / 2;
        const int top = cell.box.top + (cell.box.Height() - size.height) / 2;
        boxes.push_back({QJ_TextRole::Annotation, text, {left, top, left + size.width, top + size.height}, false});
    }
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        texts.Draw(boxes[k], TextFont::Annotation, TextColorOn(cells[k].color));
    }
}

// The image of the cells over the pixels they take in the plot, each pixel the cell under its
// centre; missing cells in the plot's background.
void DrawCellImage(const SeriesOnPlan &on, const QJ_ColorNorm &norm, const QJ_Rect &area, QJ_GDI &gdi)
{
    const QJ_HeatCells &cells = on.Series().cells;
    const QJ_ColorMap &map = on.Series().heatmap.coloring.map;
    const std::vector<int> columns = CellsAlong(on.XAxis(), cells.xs, cells.cellWidth, area.left, area.right);
    const std::vector<int> rows = CellsAlong(on.YAxis(), cells.ys, cells.cellHeight, area.top, area.bottom);
    const QJ_ThemeColors &theme = on.figure.Theme().colors;
    const std::uint32_t missing =
        static_cast<std::uint32_t>(theme.plotBackground.value_or(theme.background).Colorref());
    std::vector<std::uint32_t> lookup(static_cast<std::size_t>(map.Size()));
    for (int e = 0; e < map.Size(); ++e) {
        lookup[static_cast<std::size_t>(e)] = static_cast<std::uint32_t>(map.Entry(e).Colorref());
    }
    QJ_Image image(area.Width(), area.Height(), missing);
    for (int y = 0; y < area.Height(); ++y) {
        const int row = rows[static_cast<std::size_t>(y)];
        if (row < 0) {
            continue;
        }
        std::uint32_t *out = image.Row(y);
        for (int x = 0; x < area.Width(); ++x) {
            const int column = columns[static_cast<std::size_t>(x)];
            if (column < 0) {
                continue;
            }
            const std::optional<int> entry = map.IndexAt(norm.Fraction(cells.At(column, row)));
            if (entry) {
                out[x] = lookup[static_cast<std::size_t>(*entry)];
            }
        }
    }
    gdi.deviceContext->DrawImage(area.left, area.top, area.Width(), area.Height(), image.View());
}

QJ_Rect Clipped(const QJ_Rect &box, const QJ_Rect &plot)
{
    return {std::max(box.left, plot.left), std::max(box.top, plot.top), std::min(box.right, plot.right),
            std::min(box.bottom, plot.bottom)};
}

class HeatmapPart final : public SeriesPart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.fill = true}; }

    // Every cell's edges.
    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &,
                    std::array<Extent, 4> &extents) const override
    {
        const QJ_Series &series = figure.Series()[index];
        const QJ_HeatCells &cells = series.cells;
        if (cells.xs.empty() || cells.ys.empty()) {
            return;
        }
        Extent &x = extents[SideIndex(series.style.xAxis)];
        Extent &y = extents[SideIndex(series.style.yAxis)];
        // A category axis gives every category its slot itself; an edge a Log10 axis cannot show
        // gives way to its cell's centre.
        const auto add = [&figure](QJ_AxisSide side, Extent &extent, double edge, double centre) {
            const QJ_Scale scale(figure.Scale(side));
            extent.Add(scale.IsCategory() || !scale.Shows(edge) ? centre : edge);
        };
        add(series.style.xAxis, x, cells.xs.front() - cells.cellWidth / 2, cells.xs.front());
        add(series.style.xAxis, x, cells.xs.back() + cells.cellWidth / 2, cells.xs.back());
        add(series.style.yAxis, y, cells.ys.front() - cells.cellHeight / 2, cells.ys.front());
        add(series.style.yAxis, y, cells.ys.back() + cells.cellHeight / 2, cells.ys.back());
    }

    void DrawUnder(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        const QJ_Series &series = on.Series();
        const QJ_HeatCells &cells = series.cells;
        if (cells.xs.empty() || cells.ys.empty() || !on.XAxis().map.Usable() || !on.YAxis().map.Usable()) {
            return;
        }
        const QJ_Rect plot = on.plan.layout.plot;
        const QJ_ColorNorm norm = QJ_NormFor(series.heatmap.coloring, cells.values);
        const PixelRange xs =
            PixelsOf(on.XAxis(), cells.xs.front() - cells.cellWidth / 2, cells.xs.back() + cells.cellWidth / 2);
        const PixelRange ys =
            PixelsOf(on.YAxis(), cells.ys.front() - cells.cellHeight / 2, cells.ys.back() + cells.cellHeight / 2);
        const QJ_Rect area = Clipped({xs.first, ys.first, xs.last, ys.last}, plot);
        if (cells.Count() > QJ_HeatmapVectorCells) {
            // When an axis cannot show the cells' outer edge (at or below 0 on Log10), the cells
            // are found pixel by pixel over the whole plot.
            const bool edges = Shows(on.XAxis(), cells.xs.front() - cells.cellWidth / 2) &&
                               Shows(on.YAxis(), cells.ys.front() - cells.cellHeight / 2);
            const QJ_Rect imaged = edges ? area : plot;
            if (!imaged.Empty()) {
                DrawCellImage(on, norm, imaged, gdi);
            }
            return;
        }
        if (area.Empty()) {
            return;
        }
        const QJ_ColorMap &map = series.heatmap.coloring.map;
        std::vector<CellBox> drawn;
        for (int j = 0; j < cells.Rows(); ++j) {
            const PixelRange rows = PixelsOf(on.YAxis(), cells.ys[static_cast<std::size_t>(j)] - cells.cellHeight / 2,
                                             cells.ys[static_cast<std::size_t>(j)] + cells.cellHeight / 2);
            for (int i = 0; i < cells.Columns(); ++i) {
                const double value = cells.At(i, j);
                const std::optional<QJ_Color> color = QJ_ValueColor(map, norm, value);
                if (!color) {
                    continue;
                }
                const PixelRange columns =
                    PixelsOf(on.XAxis(), cells.xs[static_cast<std::size_t>(i)] - cells.cellWidth / 2,
                             cells.xs[static_cast<std::size_t>(i)] + cells.cellWidth / 2);
                const QJ_Rect box = Clipped({columns.first, rows.first, columns.last, rows.last}, plot);
                if (box.Empty()) {
                    continue;
                }
                SelectPen(gdi, *color, QJ_PEN_SOLID, 1);
                SelectBrush(gdi, *color, QJ_BRUSH_SOLID);
                loc corners[4] = {{box.left, box.top},
                                  {box.right - 1, box.top},
                                  {box.right - 1, box.bottom - 1},
                                  {box.left, box.bottom - 1}};
                gdi.FillPoly(4, corners);
                if (series.heatmap.showValues) {
                    drawn.push_back({box, *color, value});
                }
            }
        }
        if (series.heatmap.showValues) {
            DrawCellTexts(on, drawn, gdi);
        }
    }

    void Draw(const SeriesOnPlan &, QJ_GDI &) const override {}

    // The map's colours from its start, left, to its end.
    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        const QJ_ColorMap &map = on.Series().heatmap.coloring.map;
        const int height = std::max(3, box.Height() * 3 / 4);
        const int top = box.top + (box.Height() - height) / 2;
        const int width = std::max(1, box.Width());
        for (int x = 0; x < width; ++x) {
            const QJ_Color color = map.At(width > 1 ? static_cast<double>(x) / (width - 1) : 0).value_or(map.Entry(0));
            SelectPen(gdi, color, QJ_PEN_SOLID, 1);
            gdi.Line(box.left + x, top, box.left + x, top + height - 1);
        }
    }

    // The cells fill the boxes they lie under: each box counts its pixels over drawn cells.
    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        const QJ_HeatCells &cells = on.Series().cells;
        if (cells.xs.empty() || cells.ys.empty()) {
            return;
        }
        const PixelRange xs =
            PixelsOf(on.XAxis(), cells.xs.front() - cells.cellWidth / 2, cells.xs.back() + cells.cellWidth / 2);
        const PixelRange ys =
            PixelsOf(on.YAxis(), cells.ys.front() - cells.cellHeight / 2, cells.ys.back() + cells.cellHeight / 2);
        const QJ_Rect area{xs.first, ys.first, xs.last, ys.last};
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const QJ_Rect inside = Clipped(boxes[b], area);
            if (!inside.Empty()) {
                covered[b] += static_cast<long long>(inside.Width()) * inside.Height();
            }
        }
    }

    // The cell under the pixel (distance 0); its centre's values.
    std::optional<NearestPoint> Nearest(const SeriesOnPlan &on, double px, double py, double) const override
    {
        const QJ_HeatCells &cells = on.Series().cells;
        const int i = CellAt(cells.xs, cells.cellWidth, Unmapped(on.XAxis().kind, on.XAxis().map.MappedAt(px)));
        const int j = CellAt(cells.ys, cells.cellHeight, Unmapped(on.YAxis().kind, on.YAxis().map.MappedAt(py)));
        if (i < 0 || j < 0 || std::isnan(cells.At(i, j))) {
            return std::nullopt;
        }
        const std::size_t index = static_cast<std::size_t>(j) * cells.xs.size() + static_cast<std::size_t>(i);
        return NearestPoint{index, cells.xs[static_cast<std::size_t>(i)], cells.ys[static_cast<std::size_t>(j)], 0};
    }
};

}  // namespace

const SeriesPart &HeatmapSeries()
{
    static const HeatmapPart part;
    return part;
}

}  // namespace qj_figure
