// Bars kept per place: the ones not covered by the later bars of their place.
#include "qj_divo/figure/figure_visible_bars.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace qj_figure {

void VisibleBars::Rows::Add(int top, int bottom)
{
    // The spans that overlap or touch [top, bottom) merge with it.
    auto first = std::lower_bound(spans_.begin(), spans_.end(), top,
                                  [](const std::pair<int, int> &span, int row) { return span.second < row; });
    auto last = first;
    while (last != spans_.end() && last->first <= bottom) {
        top = std::min(top, last->first);
        bottom = std::max(bottom, last->second);
        ++last;
    }
    first = spans_.erase(first, last);
    spans_.insert(first, {top, bottom});
}

bool VisibleBars::Rows::Covers(int top, int bottom) const
{
    // The last span starting at or above top is the only one that may hold it.
    auto after = std::upper_bound(spans_.begin(), spans_.end(), top,
                                  [](int row, const std::pair<int, int> &span) { return row < span.first; });
    return after != spans_.begin() && std::prev(after)->second >= bottom;
}

std::size_t VisibleBars::PlaceHash::operator()(const Place &place) const
{
    const auto mix = [](std::size_t seed, int value) {
        return seed ^ (std::hash<int>{}(value) + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2));
    };
    return mix(mix(mix(0, place.left), place.right), place.depth);
}

bool VisibleBars::Before(const Entry &a, const Entry &b)
{
    return std::tie(a.order.x, a.order.member, a.order.order, a.arrival) <
           std::tie(b.order.x, b.order.member, b.order.order, b.arrival);
}

void VisibleBars::Add(const BarRect &bar, const BarOrder &order)
{
    const Entry entry{order, arrivals_++, bar};
    if (!leaveOutHidden_) {
        always_.push_back(entry);
        return;
    }
    // Bars in a row mostly share their place.
    const Place place{bar.face.left, bar.face.right, bar.depth};
    if (last_ == nullptr || !(lastPlace_ == place)) {
        last_ = &places_[place];
        lastPlace_ = place;
    }
    std::vector<Entry> &kept = last_->bars;
    const auto at = std::upper_bound(kept.begin(), kept.end(), entry, Before);
    // Hidden by the bars drawn after it: all of the place's bars when it comes first.
    if (at == kept.begin()) {
        later_ = last_->rows;
    } else {
        later_.Clear();
        for (auto it = at; it != kept.end(); ++it) {
            later_.Add(it->bar.face.top, it->bar.face.bottom);
        }
    }
    if (later_.Covers(bar.face.top, bar.face.bottom)) {
        return;
    }
    const auto index = at - kept.begin();
    kept.insert(at, entry);
    last_->rows.Add(bar.face.top, bar.face.bottom);
    // The bars drawn before it that it hides, from the nearest on: once the bars between cover it,
    // it adds nothing to what covers the earlier ones.
    withIt_ = later_;
    withIt_.Add(bar.face.top, bar.face.bottom);
    without_ = later_;
    for (auto k = index - 1; k >= 0 && !without_.Covers(bar.face.top, bar.face.bottom); --k) {
        const QJ_Rect &face = kept[static_cast<std::size_t>(k)].bar.face;
        without_.Add(face.top, face.bottom);
        if (withIt_.Covers(face.top, face.bottom)) {
            kept.erase(kept.begin() + k);
        } else {
            withIt_.Add(face.top, face.bottom);
        }
    }
}

std::vector<BarRect> VisibleBars::InDrawingOrder()
{
    // The bars kept whatever covers them, joined by those kept in their places, sorted where they lie.
    std::vector<Entry> all = std::move(always_);
    for (auto &place : places_) {
        all.insert(all.end(), place.second.bars.begin(), place.second.bars.end());
    }
    places_.clear();
    last_ = nullptr;
    std::sort(all.begin(), all.end(), Before);
    std::vector<BarRect> bars;
    bars.reserve(all.size());
    for (const Entry &entry : all) {
        bars.push_back(entry.bar);
    }
    return bars;
}

}  // namespace qj_figure
