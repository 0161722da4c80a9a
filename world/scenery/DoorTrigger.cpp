/*
 * Opens a door on the first accepted collider that enters and closes it once the list of tracked
 * colliders is empty. Both callbacks filter through TriggerCondition, and inOpenFlag, set by
 * ToggleDoorState, decides which may act: entering counts only while closed, leaving only while
 * open.
 */
#include "world/scenery/DoorTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(DoorTrigger, engine::Behaviour, "DoorTrigger") {
    c.field("targetLayerName", &DoorTrigger::targetLayerName);
    c.field("openDoorName", &DoorTrigger::openDoorName);
    c.field("closeDoorName", &DoorTrigger::closeDoorName);
    c.field("maxSpeed", &DoorTrigger::maxSpeed);
}

// The layer is taken from the root of the collider's hierarchy, so a child part counts by its root
// object's layer.
bool DoorTrigger::TriggerCondition(engine::Collider* other) const {
    if (!enabled() || !other || other->is_trigger()) return false;
    return other->transform()->root()->game_object()->layer() == engine::LayerMask::name_to_layer(targetLayerName);
}

void DoorTrigger::ToggleDoorState(bool targetState) {
    inOpenFlag = targetState;
    // A non-empty name takes precedence, and the tween list of that state is then not touched.
    const std::string& id = targetState ? openDoorName : closeDoorName;
    if (!id.empty()) {
        if (targetState) UITween::ShowTween(id);
        else UITween::HideTween(id);
        return;
    }
    for (auto& t : targetState ? openDoorTweens : closeDoorTweens)
        if (t) {
            if (targetState) t->Show();
            else t->Hide();
        }
}

void DoorTrigger::on_trigger_enter(engine::Collider* other) {
    if (inOpenFlag || !TriggerCondition(other)) return;
    if (std::any_of(triggerInList.begin(), triggerInList.end(), [other](const auto& c) { return c.get() == other; }))
        return;
    triggerInList.emplace_back(other);
    ToggleDoorState(true);
    if (engine::Rigidbody* body = other->game_object()->get_component_in_parent<engine::Rigidbody>()) {
        const engine::Vector3 v = body->velocity();
        // Scaling keeps the direction: with maxSpeed 2, (6, 0, 8) has length 10 and becomes (1.2,
        // 0, 1.6).
        const float speed = glm::length(v);
        if (speed > maxSpeed) body->set_velocity(v / speed * maxSpeed);
    }
}

void DoorTrigger::on_trigger_exit(engine::Collider* other) {
    if (!inOpenFlag || !TriggerCondition(other)) return;
    // Dead references go too, since they would keep the list non-empty and the door open.
    std::erase_if(triggerInList, [other](const auto& c) { return c.get() == other || !c; });
    if (triggerInList.empty()) ToggleDoorState(false);
}
