/*
 * Evaluates colour and alpha independently from two key lists. set_keys clamps and sorts the
 * times, and evaluate relies on that order because it finds the surrounding keys by binary search.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the first key whose time is above t, over keys sorted by time.
template <class Key>
std::size_t upper_index(const std::vector<Key>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    return static_cast<std::size_t>(it - keys.begin());
}

template <class Key>
void sort_keys(std::vector<Key>& keys) {
    for (auto& k : keys) k.time = math::clamp01(k.time);
    // Stable, so keys sharing a time stay in the order given; evaluate then jumps from the first
    // to the last of them as a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

Gradient::Gradient()
    : color_keys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alpha_keys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::set_keys(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys) {
    sort_keys(color_keys);
    sort_keys(alpha_keys);
    color_keys_ = std::move(color_keys);
    alpha_keys_ = std::move(alpha_keys);
}

Color Gradient::evaluate(float t) const {
    t = math::clamp01(t);
    Color out = Color::white();
    if (!color_keys_.empty()) {
        std::size_t i = upper_index(color_keys_, t);
        if (i == 0) out = color_keys_.front().color;
        else if (i == color_keys_.size()) out = color_keys_.back().color;
        else {
            const auto& a = color_keys_[i - 1];
            const auto& b = color_keys_[i];
            // Here a.time <= t < b.time, so the divisor is above zero even when some keys share a
            // time. Keys at 0.2 and 0.6 with t at 0.3 give index 1 and a weight of 0.1 / 0.4 =
            // 0.25.
            out = math::lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
        }
    }
    // Drops whatever alpha the colour keys blended to.
    out.a = 1.0f;
    if (!alpha_keys_.empty()) {
        std::size_t i = upper_index(alpha_keys_, t);
        if (i == 0) out.a = alpha_keys_.front().alpha;
        else if (i == alpha_keys_.size()) out.a = alpha_keys_.back().alpha;
        else {
            const auto& a = alpha_keys_[i - 1];
            const auto& b = alpha_keys_[i];
            out.a = math::lerp(a.alpha, b.alpha, (t - a.time) / (b.time - a.time));
        }
    }
    return out;
}

} // namespace engine
