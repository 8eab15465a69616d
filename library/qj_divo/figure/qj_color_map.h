// Colour maps as values: the published perceptually uniform maps, a diverging, a grey and a
// qualitative map, maps from the caller's own stops, reversed maps, and lookup by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/figure/qj_color.h"

// Which way a map is read.
enum class QJ_ColorMapKind {
    // Colours along a continuum: entry i of N is the colour at i / (N - 1), and a fraction f takes
    // the entry nearest to f * (N - 1) (no interpolation between entries: 256 entries are finer
    // than the eye tells apart).
    Continuous,
    // Colours for categories, told apart rather than ordered: a fraction f takes entry
    // floor(f * N) (1 takes the last), and Category(i) is entry i modulo N.
    Qualitative,
};

// One stop of a map built from the caller's colours: the colour at position (0 to 1).
struct QJ_ColorStop {
    double position = 0;
    QJ_Color color = {};
};

class QJ_ColorMap;

// A map, or the reason there is none.
struct QJ_ColorMapResult;

// A colour map: a table of entries read by a fraction of 0 to 1, with its name.
//
// The continuous maps hold 256 entries: viridis, cividis, magma, inferno and plasma are the
// published tables exactly (entry i the published colour at i / 255, each channel rounded to
// 8 bits); BlueWhiteRed, Grey and maps from stops are interpolated linearly in sRGB between their
// stops at i / 255. Reversed() reads a map the other way round; its name gains "_r".
class QJ_ColorMap {
public:
    static constexpr int continuousSize = 256;

    // viridis: the default, dark blue through green to yellow.
    QJ_ColorMap() : QJ_ColorMap(Viridis()) {}

    static QJ_ColorMap Viridis();
    static QJ_ColorMap Cividis();
    static QJ_ColorMap Magma();
    static QJ_ColorMap Inferno();
    static QJ_ColorMap Plasma();
    // Diverging: blue (33, 102, 172) at 0, white at 0.5 (entries 127 and 128, the two nearest),
    // red (178, 24, 43) at 1. A norm that puts the value to centre at 0.5 (QJ_ColorNorm::Centred)
    // centres the map on that value.
    static QJ_ColorMap BlueWhiteRed();
    // Black at 0 to white at 1.
    static QJ_ColorMap Grey();
    // Okabe and Ito's eight colours, told apart by colour-blind readers too: orange, sky blue,
    // bluish green, yellow, blue, vermilion, reddish purple, black.
    static QJ_ColorMap OkabeIto();
    // A continuous map through the caller's stops, in order of position, interpolated linearly in
    // sRGB; below the first stop the first colour, above the last the last, and two stops at one
    // position make a hard edge there. Errors: fewer than two stops, a position not finite or
    // outside 0 to 1, positions that decrease. The name is "custom".
    static QJ_ColorMapResult FromStops(const std::vector<QJ_ColorStop> &stops);
    // The map of a name: "viridis", "cividis", "magma", "inferno", "plasma", "blue_white_red",
    // "grey", "okabe_ito", each also with "_r" for the reversed map. Error: any other name (the
    // answer lists the names).
    static QJ_ColorMapResult Named(std::string_view name);
    // The names Named takes without "_r".
    static const std::vector<std::string> &Names();

    // The same colours the other way round: entry i becomes entry N - 1 - i. Reversing twice
    // gives the map back, name included.
    QJ_ColorMap Reversed() const;

    const std::string &Name() const { return name_; }
    QJ_ColorMapKind Kind() const { return kind_; }
    // The number of entries: 256 for continuous maps, 8 for OkabeIto.
    int Size() const { return static_cast<int>(entries_.size()); }
    // Entry index, 0 to Size() - 1; indices outside give the nearest end.
    QJ_Color Entry(int index) const;
    const std::vector<QJ_Color> &Entries() const { return entries_; }
    // The entry index a fraction takes (see QJ_ColorMapKind): fractions below 0 take entry 0,
    // above 1 the last; nullopt for NaN, which has no colour.
    std::optional<int> IndexAt(double fraction) const;
    // The colour at a fraction: Entry(IndexAt(fraction)); nullopt for NaN.
    std::optional<QJ_Color> At(double fraction) const;
    // The colour of category index: entry index modulo Size() (negative indices count back from
    // the end), for qualitative and continuous maps alike.
    QJ_Color Category(long long index) const;

    friend bool operator==(const QJ_ColorMap &, const QJ_ColorMap &) = default;

private:
    QJ_ColorMap(std::string name, QJ_ColorMapKind kind, std::vector<QJ_Color> entries);
    static QJ_ColorMap Interpolated(std::string name, const std::vector<QJ_ColorStop> &stops);

    std::string name_;
    QJ_ColorMapKind kind_ = QJ_ColorMapKind::Continuous;
    std::vector<QJ_Color> entries_;
};

struct QJ_ColorMapResult {
    bool ok = false;
    std::string error = {};
    QJ_ColorMap map = {};
};
