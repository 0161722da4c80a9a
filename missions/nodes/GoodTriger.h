#pragma once
// A cargo hold: counts the cargo pieces (objects named "good") inside it, one
// up as a piece enters and one down as it leaves, posting "GoodChange" each
// time. When it starts, its cargo pieces are moved to the top of the scene
// (keeping where they stand), so that they no longer move with the trigger.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}

class GoodTriger : public engine::Behaviour {
    ENGINE_COMPONENT(GoodTriger)
public:
    GoodTriger() = default;

    std::int32_t totleGoods = 0;
    std::vector<engine::Ref<engine::Transform>> goods;

    void start() override;
    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
};
