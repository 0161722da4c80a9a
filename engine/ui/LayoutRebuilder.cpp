#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

using Axis = RectTransform::Axis;

// Children first: a group's sizes depend on its children's.
void calculate(GameObject* go, Axis axis) {
    if (!go->active_in_hierarchy()) return;
    for (Transform* child : go->transform()->children()) calculate(child->game_object(), axis);
    for (const auto& c : go->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || !c->is_active_and_enabled()) continue;
        if (axis == Axis::Horizontal) element->calculate_layout_input_horizontal();
        else element->calculate_layout_input_vertical();
    }
}

void apply(ILayoutController* controller, Axis axis) {
    if (axis == Axis::Horizontal) controller->set_layout_horizontal();
    else controller->set_layout_vertical();
}

// Parents first: a group places its children, which then place theirs. The
// controllers of an object's own size run before those of its children.
void control(GameObject* go, Axis axis) {
    if (!go->active_in_hierarchy()) return;
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : go->components()) {
            auto* controller = dynamic_cast<ILayoutController*>(c.get());
            if (!controller || !c->is_active_and_enabled()) continue;
            bool self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            if (self == (round == 0)) apply(controller, axis);
        }
    }
    for (Transform* child : go->transform()->children()) control(child->game_object(), axis);
}

} // namespace

void LayoutRebuilder::force_rebuild_layout_immediate(RectTransform& root) {
    GameObject* go = root.game_object();
    if (!go) return;
    calculate(go, Axis::Horizontal);
    control(go, Axis::Horizontal);
    calculate(go, Axis::Vertical);
    control(go, Axis::Vertical);
}

} // namespace engine
