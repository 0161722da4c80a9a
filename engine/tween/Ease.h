#pragma once
// The eases of the tween library: functions from the elapsed fraction of a
// tween (0..1) to the fraction of the way from its start value to its end
// value. The numeric ids are stored in content and must not change:
//   0 Unset (the tween keeps its curve, or takes the library's default ease)
//   1 Linear
//   2..4   InSine, OutSine, InOutSine        5..7   InQuad, OutQuad, InOutQuad
//   8..10  InCubic ...                       11..13 InQuart ...
//   14..16 InQuint ...                       17..19 InExpo, OutExpo, InOutExpo
//   20..22 InCirc ...                        23..25 InElastic ...
//   26..28 InBack ...                        29..31 InBounce ...
// The library's default ease is OutQuad (settable with tween::set_default_ease).
//
// Formulas (t the elapsed fraction):
//   Sine    in 1 - cos(t pi/2), out sin(t pi/2), in-out (1 - cos(pi t)) / 2
//   Quad, Cubic, Quart, Quint: powers 2..5; out(t) = 1 - in(1 - t); in-out
//           is in(2t)/2 below one half and 1 - in(2 - 2t)/2 above
//   Expo    in 2^(10(t-1)), out 1 - 2^(-10t), exactly 0 at t = 0 and 1 at t = 1
//   Circ    in 1 - sqrt(1 - t^2), out sqrt(1 - (t-1)^2)
//   Elastic amplitude 1, period 0.3 (0.45 in-out), phase period/4
//   Back    overshoot 1.70158 (1.70158 * 1.525 in-out)
//   Bounce  out: parabolas 7.5625 t^2 with breaks at 1/2.75, 2/2.75, 2.5/2.75;
//           in(t) = 1 - out(1 - t)
// Every ease answers exactly 0 at t <= 0 and exactly 1 at t >= 1.

namespace engine::tween {

enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The highest ease id.
inline constexpr int kLastEase = static_cast<int>(Ease::InOutBounce);

// The eased fraction for an elapsed fraction t. Unset and unknown ids answer t.
float evaluate_ease(Ease ease, float t);

} // namespace engine::tween
