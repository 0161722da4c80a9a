/*
 * Maps the elapsed fraction of a tween to an eased fraction, keeping no state between calls.
 * evaluate_ease settles both ends first, then picks a curve by id, using the helpers above it for
 * the power, elastic and bounce families. Elastic and back curves leave the range 0 to 1 on the
 * way, so callers must accept values outside it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Multiplies n - 1 times, so n = 2 gives t * t.
float power_in(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float power_out(float t, int n) { return 1.0f - power_in(1.0f - t, n); }
// The halves meet at 0.5; with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float power_in_out(float t, int n) {
    return t < 0.5f ? power_in(2 * t, n) * 0.5f : 1.0f - power_in(2 - 2 * t, n) * 0.5f;
}

float elastic_in(float t, float period) {
    // The quarter-period phase puts the sine at a peak when t = 1, so the curve lands on 1: -1 *
    // sin(-pi / 2).
    float s = period / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / period);
}
float elastic_out(float t, float period) {
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Each later parabola is centred on its own lowest point and raised so that it meets the one
// before at 1: at t = 2 / 2.75 the third gives 0.0625 + 0.9375.
float bounce_out(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float bounce_in(float t) { return 1 - bounce_out(1 - t); }

} // namespace

float evaluate_ease(Ease ease, float t) {
    // Needed by formulas that miss their ends: InExpo would give 2^-10, about 0.001, at t = 0. It
    // also keeps the square roots of the circ eases from negative arguments.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return power_in(t, 2);
    case Ease::OutQuad: return power_out(t, 2);
    case Ease::InOutQuad: return power_in_out(t, 2);
    case Ease::InCubic: return power_in(t, 3);
    case Ease::OutCubic: return power_out(t, 3);
    case Ease::InOutCubic: return power_in_out(t, 3);
    case Ease::InQuart: return power_in(t, 4);
    case Ease::OutQuart: return power_out(t, 4);
    case Ease::InOutQuart: return power_in_out(t, 4);
    case Ease::InQuint: return power_in(t, 5);
    case Ease::OutQuint: return power_out(t, 5);
    case Ease::InOutQuint: return power_in_out(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::InElastic: return elastic_in(t, 0.3f);
    case Ease::OutElastic: return elastic_out(t, 0.3f);
    case Ease::InOutElastic:
        return t < 0.5f ? elastic_in(2 * t, 0.45f) / 2 : (elastic_out(2 * t - 1, 0.45f) - 1) / 2 + 1;
    // Negative early on, which is the pull back before the start: t = 0.5 gives 0.25 * (1.35079 -
    // 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
        constexpr float s = kBack * 1.525f;
        float u = 2 * t;
        if (u < 1) return u * u * ((s + 1) * u - s) / 2;
        u -= 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce: return bounce_in(t);
    case Ease::OutBounce: return bounce_out(t);
    case Ease::InOutBounce: return t < 0.5f ? bounce_in(2 * t) / 2 : bounce_out(2 * t - 1) / 2 + 0.5f;
    }
    return t;
}

} // namespace engine::tween
