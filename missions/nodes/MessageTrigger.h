#pragma once
// A level volume that posts a notification the first time the player's
// vehicle drives into it: a solid collider (not a trigger volume) whose root
// object carries the tag "Player". It then shows its effect, plays its sound
// and switches itself off, so it fires once. Levels use it for their end zone
// ("MissionComplete") and their check points ("TriggerCheckPoint"). A trigger
// with an empty message never fires.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
}

class MessageTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(MessageTrigger)
public:
    MessageTrigger() = default;

    std::string eatSound;
    std::string targetLayerName;
    std::string message;
    // Copied at the trigger's pose when it fires.
    engine::Ref<engine::GameObject> eatEffect;

    // This component is enabled, the collider's root has the tag "Player" and
    // the collider is solid.
    bool TriggerCondition(engine::Collider* other) const;

    void on_trigger_enter(engine::Collider* other) override;
};
