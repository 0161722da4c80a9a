/*
 * Moves centre-anchored rectangles to anchors at the sides of the screen without shifting them at
 * the reference size. PinChildren stretches the root and hands its direct children to Pin, which
 * asks SideOf for the anchor in both directions and corrects the position to match. A second run
 * changes nothing, as a rectangle has then left the centre anchor or gets it again.
 */
#include "ui/layout/EdgeAnchors.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

float EdgeAnchors::SideOf(float position, float length, float middle) {
    const float half = length * middle / 2.0f;  // the middle share spans half of it either way of the centre
    // With a length of 1280 and a third, half is 213.3: -300 gives 0, 100 gives 0.5 and 300 gives
    // 1.
    if (position < -half) return 0.0f;
    if (position > half) return 1.0f;
    return 0.5f;
}

void EdgeAnchors::Pin(engine::RectTransform& rect, engine::Vector2 reference, float middle) {
    const engine::Vector2 centre{0.5f, 0.5f};
    if (rect.anchor_min() != centre || rect.anchor_max() != centre) return;
    const engine::Vector2 size = rect.size_delta();
    if (size.x >= reference.x && size.y >= reference.y) return;
    const engine::Vector2 at = rect.anchored_position();
    // Where the rectangle's middle stands, whatever its pivot.
    const engine::Vector2 centre_at = at + size * (centre - rect.pivot());
    const engine::Vector2 anchor{SideOf(centre_at.x, reference.x, middle), SideOf(centre_at.y, reference.y, middle)};
    rect.set_anchors(anchor, anchor);
    // The position is measured from the anchor: x = -500 from the centre becomes -500 + 640 = 140
    // from the left edge, and a screen 1600 wide then shows it at -660.
    rect.set_anchored_position(at - (anchor - centre) * reference);
}

void EdgeAnchors::PinChildren(engine::GameObject& root, engine::Vector2 reference,
                              const std::vector<const engine::GameObject*>& keep, float middle) {
    if (auto* rect = root.get_component<engine::RectTransform>()) {
        rect->set_anchors({0, 0}, {1, 1});
        rect->set_pivot({0.5f, 0.5f});
        rect->set_size_delta({0, 0});
        rect->set_anchored_position({0, 0});
    }
    engine::Transform* parent = root.transform();
    for (int i = 0; i < parent->child_count(); ++i) {
        engine::GameObject* child = parent->get_child(i)->game_object();
        if (std::find(keep.begin(), keep.end(), child) != keep.end()) continue;
        if (auto* rect = child->get_component<engine::RectTransform>()) Pin(*rect, reference, middle);
    }
}
