#pragma once
// One volume of a parking bay (its centre or one of its four sides). It counts
// the vehicle's contact box "ParkCube" while it is inside and remembers the
// last one that entered; other colliders are ignored. Every exit of the box
// from a volume named "center" counts a parking failure in the level's task
// record, also when the bus merely drives through the bay.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}

class ParkTriger : public engine::Behaviour {
    ENGINE_COMPONENT(ParkTriger)
public:
    ParkTriger() = default;

    std::int32_t hitCount = 0;
    // The last "ParkCube" that entered; cleared when it leaves.
    engine::Ref<engine::Transform> target;

    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
