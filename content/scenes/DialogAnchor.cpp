/*
 * Creates a window object under the given canvas, keeps it switched off while it is configured,
 * then switches it on and returns its position component.
 */
#include "content/scenes/DialogAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/images/FinalPosition.h"

namespace content {

FinalPosition* add_dialog_anchor(engine::Transform* canvas) {
    engine::GameObject* window = engine::GameObject::create("FWindow", canvas);
    auto* rect = window->add_component<engine::RectTransform>();
    // Anchors at opposite corners plus a zero size delta make the rectangle follow the canvas at
    // any size.
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    window->set_active(false);  // the kind is set before the anchor registers
    auto* anchor = window->add_component<FinalPosition>();
    anchor->positionType = FinalPosition::PositionType::FWindow;
    window->set_active(true);
    return anchor;
}

} // namespace content
