#pragma once
// An end zone: a collider whose own object carries the tag "Player" entering it
// posts "MissionComplete" (the level is won); every entry posts again.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

class EndTriger : public engine::Behaviour {
    ENGINE_COMPONENT(EndTriger)
public:
    EndTriger() = default;

    void on_trigger_enter(engine::Collider* other) override;
};
