/*
 * Keeps keys in strictly increasing time order and samples the curve by binary search followed by
 * a cubic blend. The constructor and linear go through set_keys, which sorts and removes
 * duplicates, while add_key inserts at the right place, so the order holds after each change.
 * evaluate relies on it, both for the search and for dividing by the gap between two neighbouring
 * keys.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times give slope 0 instead of a division by zero; set_keys then keeps the first key
    // alone, so the curve is constant at v0. From (0, 1) to (2, 5) the slope is 2.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    // The sort must be stable: unique keeps the first of equal times, which is then the key given
    // first.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Past the two range checks, a time that is a number lies strictly between the first and last
    // key, so next is a real key and next - 1 exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (!std::isfinite(k0.out_tangent) || !std::isfinite(k1.in_tangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. Halfway,
    // at s = 0.5, the weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * k0.value + h10 * dt * k0.out_tangent + h01 * k1.value + h11 * dt * k1.in_tangent;
}

int AnimationCurve::add_key(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::remove_key(int index) {
    if (index < 0 || index >= length()) {
        log_error("A curve of " + std::to_string(length()) + " keys has no key " + std::to_string(index));
        return;
    }
    keys_.erase(keys_.begin() + index);
}

} // namespace engine
