#pragma once
// A dead zone: the vehicle's contact box ("ParkCube") entering it, and leaving it
// again, each start the crash sequence that fails the level.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

class DeadZone : public engine::Behaviour {
    ENGINE_COMPONENT(DeadZone)
public:
    DeadZone() = default;

    // Colour of its box in the editor view.
    engine::Color color{1, 0, 0, 0.5f};
    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
