#pragma once
// Where content sits in a rectangle: text alignment and the alignment of a
// layout group's children. The value is row * 3 + column (upper row first,
// left column first).

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 (left), 0.5 (centre) or 1 (right) for axis 0; 0 (upper), 0.5 or 1 (lower) for axis 1.
inline float alignment_on_axis(TextAnchor anchor, int axis) {
    int v = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(v % 3) * 0.5f : static_cast<float>(v / 3) * 0.5f;
}

} // namespace engine
