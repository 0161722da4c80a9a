#pragma once
// A keyed curve: keys of time, value and in/out tangents, evaluated by cubic
// Hermite interpolation between neighbouring keys. Before the first key the
// curve holds the first value, after the last key the last value; a curve
// without keys evaluates to 0. An infinite tangent on either side of a segment
// makes that segment stepped (it holds the earlier key's value).

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float in_tangent = 0;   // slope arriving at the key
    float out_tangent = 0;  // slope leaving the key
    int tangent_mode = 0;   // carried for authoring views; evaluation ignores it

    Keyframe() = default;
    Keyframe(float time_, float value_, float in_tangent_ = 0, float out_tangent_ = 0)
        : time(time_), value(value_), in_tangent(in_tangent_), out_tangent(out_tangent_) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in any order; they are kept sorted by time (a later key at the time of an earlier one is dropped).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line through (t0, v0) and (t1, v1), held outside them.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);

    float evaluate(float time) const;

    // Inserts the key in time order and answers its index; -1 (and no change)
    // when a key already sits at exactly that time.
    int add_key(const Keyframe& key);
    int add_key(float time, float value) { return add_key(Keyframe(time, value)); }
    // Removes the key at that index; an index outside the keys logs an error.
    void remove_key(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
