#pragma once
// A trigger at a boarding stop: when the player's bus (a collider whose root
// carries the tag "Player") drives in, some of the waiting passengers wave;
// it waves again on the next arrival after the bus has left.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

class DancePeople;
class GetOnBusNode;

class HandUP : public engine::Behaviour {
    ENGINE_COMPONENT(HandUP)
public:
    HandUP() = default;

    std::vector<engine::Ref<DancePeople>> person;
    bool HandUpFlag = true;
    engine::Ref<GetOnBusNode> getOnBusNode;
    // How many waved last time.
    std::int32_t aa = 0;

    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
