#pragma once
// A no-hit zone: while the vehicle's contact box ("ParkCube") is inside, its hits
// count for the hit detectors. The task record keeps one flag, not a count of
// zones: leaving any no-hit zone clears it, even inside another.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

class CanNotHitTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CanNotHitTrigger)
public:
    CanNotHitTrigger() = default;

    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
