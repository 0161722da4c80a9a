#pragma once
// A door or gate that opens when a vehicle of the target layer drives into
// its trigger, slowing that vehicle to maxSpeed, and closes when it has left.
// Only the vehicle that opened the door is tracked.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

class UITween;

class DoorTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(DoorTrigger)
public:
    DoorTrigger() = default;

    std::string targetLayerName;
    std::string openDoorName;  // UI tween id; empty: the tweens of openDoorTweens
    std::vector<engine::Ref<UITween>> openDoorTweens;
    std::string closeDoorName;
    std::vector<engine::Ref<UITween>> closeDoorTweens;
    bool inOpenFlag = false;
    float maxSpeed = 2;
    std::vector<engine::Ref<engine::Collider>> triggerInList;

    bool TriggerCondition(engine::Collider* other) const;
    void ToggleDoorState(bool targetState);
    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
