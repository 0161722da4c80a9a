#pragma once
// A volume where the mission arrow turns to the secondary targets: the vehicle's
// contact box ("ParkCube") entering it turns the arrow red towards them,
// leaving it turns it green towards the main targets.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

class OtherMissionTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(OtherMissionTrigger)
public:
    OtherMissionTrigger() = default;

    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
