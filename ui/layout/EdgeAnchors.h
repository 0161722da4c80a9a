#pragma once
// Lays a screen out for every shape from one design: the screen's controls are
// placed for a reference screen (1280x720, positions from the centre), and each
// is then anchored to the side of the screen it stands in: the left, middle or
// right third across, the bottom, middle or top third up. On the reference
// screen nothing moves; on a wider or taller one (the canvas expands to keep
// the whole reference area) each control keeps its distance from its own
// edges, so controls that lay apart stay apart and none leaves the screen.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class EdgeAnchors {
public:
    // Anchors `rect`, a centre-anchored child of a full-screen parent laid out
    // for `reference`, to its side; a rectangle as large as the reference in
    // both ways, or one already anchored elsewhere, is left as it stands.
    // `middle` is the share of each way that stays centred (a third; none
    // for a bar whose controls go to its two ends).
    static void Pin(engine::RectTransform& rect, engine::Vector2 reference, float middle = kThird);
    // Stretches `root` over its parent and pins each of its children but `keep`.
    static void PinChildren(engine::GameObject& root, engine::Vector2 reference,
                            const std::vector<const engine::GameObject*>& keep = {}, float middle = kThird);
    // The anchor (0, 0.5 or 1) of a centre `position` along a reference `length`.
    static float SideOf(float position, float length, float middle = kThird);

    static constexpr float kThird = 1.0f / 3.0f;
};
