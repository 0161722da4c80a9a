/*
 * Merges a's keys into a working copy of b's. Overwritten keys keep b's tangents, and surplus ones
 * stay: 2 keys onto 4 leaves b's last two untouched.
 */
#include "vehicle/camera/VectorCurve.h"

#include <vector>

void VectorCurve::CopyCurveAttribute(const engine::AnimationCurve& a, engine::AnimationCurve& b) {
    std::vector<engine::Keyframe> keys = b.keys();
    const std::vector<engine::Keyframe>& source = a.keys();
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (i < keys.size()) {
            keys[i].time = source[i].time;
            keys[i].value = source[i].value;
        } else {
            keys.push_back(source[i]);
        }
    }
    b.set_keys(std::move(keys));
}
