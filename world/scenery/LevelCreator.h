#pragma once
// Authoring: thins a road level's candidate mission spots down to `number`
// random ones and one random final spot, and stands the start point (raised
// 2.5 units) where one of the removed mission spots was.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class LevelCreator : public engine::Behaviour {
    ENGINE_COMPONENT(LevelCreator)
public:
    LevelCreator() = default;

    std::vector<engine::Ref<engine::GameObject>> missionlist;
    std::vector<engine::Ref<engine::GameObject>> finallist;
    engine::Ref<engine::Transform> startpoint;
    std::int32_t number = 4;

    // Needs more mission spots than `number` and at least one final spot;
    // otherwise it says so and changes nothing.
    void CreartLevel();
};
