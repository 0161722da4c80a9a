#pragma once
// Random variety among scattered objects: when it starts, keepCount random
// objects of the list survive and the others are destroyed.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class RandomDestroy : public engine::Behaviour {
    ENGINE_COMPONENT(RandomDestroy)
public:
    RandomDestroy() = default;

    std::int32_t keepCount = 0;
    std::vector<engine::Ref<engine::GameObject>> targetList;

    void start() override;
    void AddChildToList();
};
