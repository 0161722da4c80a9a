#pragma once
// A colour gradient over 0..1: colour keys (red, green, blue) and alpha keys,
// each blended linearly between neighbouring keys and held before the first
// and after the last. A new gradient is opaque white from 0 to 1.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is not used; alpha comes from the alpha keys
    float time = 0;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

class Gradient {
public:
    Gradient();

    // Key times are clamped to 0..1 and the keys sorted by time. With no
    // colour keys the colour is white; with no alpha keys the alpha is 1.
    void set_keys(std::vector<GradientColorKey> color_keys, std::vector<GradientAlphaKey> alpha_keys);
    const std::vector<GradientColorKey>& color_keys() const { return color_keys_; }
    const std::vector<GradientAlphaKey>& alpha_keys() const { return alpha_keys_; }

    // The colour at t (clamped to 0..1).
    Color evaluate(float t) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> color_keys_;
    std::vector<GradientAlphaKey> alpha_keys_;
};

} // namespace engine
