#pragma once
// A volume at the edge of the playing area: a collider whose own object carries
// the tag "Player" entering it posts "OutSide".

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

class OutSideTriger : public engine::Behaviour {
    ENGINE_COMPONENT(OutSideTriger)
public:
    OutSideTriger() = default;

    void on_trigger_enter(engine::Collider* other) override;
};
