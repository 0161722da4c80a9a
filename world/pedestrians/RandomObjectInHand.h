#pragma once
// Gives a character one of its hand-held props, or none, when it starts:
// every prop is switched off, then with a chance of `pesent` in 100 one of
// them, chosen uniformly, is switched on.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RandomObjectInHand : public engine::Behaviour {
    ENGINE_COMPONENT(RandomObjectInHand)
public:
    RandomObjectInHand() = default;

    std::vector<engine::Ref<engine::GameObject>> inHandObjects;
    std::int32_t pesent = 50;

    void start() override { ChangeObject(); }
    void ChangeObject();
};
