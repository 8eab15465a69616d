// The colour maps: the published tables, maps interpolated from stops, reversal and names.
#include <algorithm>
#include <cmath>
#include <utility>

#include "qj_divo/figure/color_map_tables.h"
#include "qj_divo/figure/qj_color_map.h"

namespace {

// Builds colour maps as lists of entries and looks colours up in them by fraction or by category
// number. Table maps copy their entries, while maps made from stops are sampled at even steps into
// continuousSize entries. Named picks a maker by its base name and reverses the result when the
// suffix is there. Lookups by fraction go through IndexAt, which treats continuous and qualitative
// maps differently; the lookups count on a map having at least one entry.
constexpr std::string_view reversedSuffix = "_r";

std::vector<QJ_Color> FromTable(const QJ_ColorTable &table)
{
    std::vector<QJ_Color> entries;
    entries.reserve(table.size());
    for (const QJ_ColorTableEntry &entry : table) {
        entries.push_back(QJ_Color::Rgb(entry.r, entry.g, entry.b));
    }
    return entries;
}

std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, double t)
{
    // The subtraction is done in int, so a falling channel gives a negative step instead of
    // wrapping: from 200 to 100 at t = 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

// The colour at position along stops sorted by position, interpolated in sRGB.
QJ_Color ColorAlong(const std::vector<QJ_ColorStop> &stops, double position)
{
    // Reads front() unchecked, so stops must not be empty. Returning here also ensures that the
    // search below never yields begin(), which makes after - 1 valid. Where two stops share the
    // first position, that position takes the first one's colour; at later hard edges it takes the
    // last one's.
    if (position <= stops.front().position) {
        return stops.front().color;
    }
    // The first stop beyond position; two stops at one position make a hard edge at it.
    const auto after = std::upper_bound(stops.begin(), stops.end(), position,
                                        [](double p, const QJ_ColorStop &stop) { return p < stop.position; });
    if (after == stops.end()) {
        return stops.back().color;
    }
    const QJ_ColorStop &high = *after;
    const QJ_ColorStop &low = *(after - 1);
    // The divisor is above zero, as low lies at or before position and high strictly beyond it.
    // Stops at 0.2 and 0.6 give t = 0.25 for position 0.3.
    const double t = (position - low.position) / (high.position - low.position);
    return QJ_Color::Rgb(MixChannel(low.color.r(), high.color.r(), t), MixChannel(low.color.g(), high.color.g(), t),
                         MixChannel(low.color.b(), high.color.b(), t));
}

std::string NameList()
{
    std::string list;
    for (const std::string &name : QJ_ColorMap::Names()) {
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}

}  // namespace

QJ_ColorMap::QJ_ColorMap(std::string name, QJ_ColorMapKind kind, std::vector<QJ_Color> entries)
    : name_(std::move(name)), kind_(kind), entries_(std::move(entries))
{
}

// Checks nothing itself: callers pass stops that are sorted and not empty, as FromStops makes sure
// of for stops from outside.
QJ_ColorMap QJ_ColorMap::Interpolated(std::string name, const std::vector<QJ_ColorStop> &stops)
{
    std::vector<QJ_Color> entries;
    entries.reserve(continuousSize);
    for (int i = 0; i < continuousSize; ++i) {
        // Dividing by continuousSize - 1 puts the first entry at exactly 0 and the last at exactly
        // 1.
        entries.push_back(ColorAlong(stops, static_cast<double>(i) / (continuousSize - 1)));
    }
    return QJ_ColorMap(std::move(name), QJ_ColorMapKind::Continuous, std::move(entries));
}

QJ_ColorMap QJ_ColorMap::Viridis()
{
    return QJ_ColorMap("viridis", QJ_ColorMapKind::Continuous, FromTable(QJ_VIRIDIS_TABLE));
}

QJ_ColorMap QJ_ColorMap::Cividis()
{
    return QJ_ColorMap("cividis", QJ_ColorMapKind::Continuous, FromTable(QJ_CIVIDIS_TABLE));
}

QJ_ColorMap QJ_ColorMap::Magma()
{
    return QJ_ColorMap("magma", QJ_ColorMapKind::Continuous, FromTable(QJ_MAGMA_TABLE));
}

QJ_ColorMap QJ_ColorMap::Inferno()
{
    return QJ_ColorMap("inferno", QJ_ColorMapKind::Continuous, FromTable(QJ_INFERNO_TABLE));
}

QJ_ColorMap QJ_ColorMap::Plasma()
{
    return QJ_ColorMap("plasma", QJ_ColorMapKind::Continuous, FromTable(QJ_PLASMA_TABLE));
}

QJ_ColorMap QJ_ColorMap::BlueWhiteRed()
{
    // No entry lies at 0.5 itself: the two around it are both white, so the centre is white
    // whichever way it rounds, and the halves are as long.
    const double below = 127.0 / (continuousSize - 1);
    const double above = 128.0 / (continuousSize - 1);
    return Interpolated("blue_white_red", {{0.0, QJ_Color::Rgb(33, 102, 172)},
                                           {below, QJ_Color::Rgb(255, 255, 255)},
                                           {above, QJ_Color::Rgb(255, 255, 255)},
                                           {1.0, QJ_Color::Rgb(178, 24, 43)}});
}

QJ_ColorMap QJ_ColorMap::Grey()
{
    return Interpolated("grey", {{0.0, QJ_Color::Rgb(0, 0, 0)}, {1.0, QJ_Color::Rgb(255, 255, 255)}});
}

QJ_ColorMap QJ_ColorMap::OkabeIto()
{
    return QJ_ColorMap(
        "okabe_ito", QJ_ColorMapKind::Qualitative,
        {QJ_Color::Rgb(0xE6, 0x9F, 0x00), QJ_Color::Rgb(0x56, 0xB4, 0xE9), QJ_Color::Rgb(0x00, 0x9E, 0x73),
         QJ_Color::Rgb(0xF0, 0xE4, 0x42), QJ_Color::Rgb(0x00, 0x72, 0xB2), QJ_Color::Rgb(0xD5, 0x5E, 0x00),
         QJ_Color::Rgb(0xCC, 0x79, 0xA7), QJ_Color::Rgb(0x00, 0x00, 0x00)});
}

QJ_ColorMapResult QJ_ColorMap::FromStops(const std::vector<QJ_ColorStop> &stops)
{
    if (stops.size() < 2) {
        return {false, "a colour map needs at least two stops, " + std::to_string(stops.size()) + " given"};
    }
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const double position = stops[i].position;
        // A NaN compares false with both bounds, so only the isfinite test stops it from passing.
        if (!std::isfinite(position) || position < 0 || position > 1) {
            return {false, "stop " + std::to_string(i) + " lies outside 0 to 1 (or is not a number)"};
        }
        // Equal positions are let through, since they make a hard edge.
        if (i > 0 && position < stops[i - 1].position) {
            return {false,
                    "stop " + std::to_string(i) + " lies before the stop ahead of it: positions must not decrease"};
        }
    }
    // The stops need not reach 0 or 1: entries before the first or after the last take that stop's
    // colour.
    return {true, {}, Interpolated("custom", stops)};
}

const std::vector<std::string> &QJ_ColorMap::Names()
{
    // Kept in step by hand with the makers in Named; NameList quotes this list when a name is not
    // found.
    static const std::vector<std::string> names = {"viridis", "cividis",        "magma", "inferno",
                                                   "plasma",  "blue_white_red", "grey",  "okabe_ito"};
    return names;
}

QJ_ColorMapResult QJ_ColorMap::Named(std::string_view name)
{
    // The strict comparison leaves a bare "_r" whole, so it fails as an unknown name instead of
    // becoming an empty base.
    const bool reversed = name.size() > reversedSuffix.size() && name.ends_with(reversedSuffix);
    const std::string_view base = reversed ? name.substr(0, name.size() - reversedSuffix.size()) : name;
    const std::pair<std::string_view, QJ_ColorMap (*)()> makers[] = {
        {"viridis", Viridis}, {"cividis", Cividis},   {"magma", Magma},
        {"inferno", Inferno}, {"plasma", Plasma},     {"blue_white_red", BlueWhiteRed},
        {"grey", Grey},       {"okabe_ito", OkabeIto}};
    for (const auto &[known, make] : makers) {
        if (base == known) {
            QJ_ColorMap map = make();
            return {true, {}, reversed ? map.Reversed() : std::move(map)};
        }
    }
    return {false, "no colour map is named \"" + std::string(name) + "\"; the names are " + NameList() +
                       ", each also with \"_r\" for the map reversed"};
}

// Toggles the suffix along with the order, so reversing twice restores both: "magma" becomes
// "magma_r", then "magma" again.
QJ_ColorMap QJ_ColorMap::Reversed() const
{
    std::string name = name_;
    if (name.size() > reversedSuffix.size() && name.ends_with(reversedSuffix)) {
        name.resize(name.size() - reversedSuffix.size());
    } else {
        name += reversedSuffix;
    }
    return QJ_ColorMap(std::move(name), kind_, std::vector<QJ_Color>(entries_.rbegin(), entries_.rend()));
}

QJ_Color QJ_ColorMap::Entry(int index) const
{
    // An index outside the map takes the nearest end entry, unlike Category, which wraps round.
    return entries_[static_cast<std::size_t>(std::clamp(index, 0, Size() - 1))];
}

std::optional<int> QJ_ColorMap::IndexAt(double fraction) const
{
    // NaN has to leave here: clamp would pass it on, and converting it to int is undefined.
    if (std::isnan(fraction)) {
        return std::nullopt;
    }
    const double f = std::clamp(fraction, 0.0, 1.0);
    if (kind_ == QJ_ColorMapKind::Qualitative) {
        // Cuts 0 to 1 into equal bins, one per entry. With 8 entries 0.3 gives 2.4, so entry 2; a
        // fraction of 1 gives 8, which min holds to 7.
        return std::min(static_cast<int>(f * Size()), Size() - 1);
    }
    // Rounds to the nearest entry, so the two end entries cover half as much of the range as the
    // others. With 256 entries 0.5 gives 127.5 + 0.5, entry 128.
    return static_cast<int>(f * (Size() - 1) + 0.5);
}

std::optional<QJ_Color> QJ_ColorMap::At(double fraction) const
{
    const std::optional<int> index = IndexAt(fraction);
    if (!index) {
        return std::nullopt;
    }
    return Entry(*index);
}

QJ_Color QJ_ColorMap::Category(long long index) const
{
    const long long size = Size();
    // The remainder takes the sign of index, so size is added and the remainder taken again: with
    // 8 entries -1 becomes 7, and 8 becomes 0.
    const long long wrapped = ((index % size) + size) % size;
    return entries_[static_cast<std::size_t>(wrapped)];
}
