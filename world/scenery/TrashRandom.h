#pragma once
// One variant of a scattered object (a bin, a pile of bags): the chosen
// variant is switched on in place inside a factory, elsewhere a loose copy of
// it is put into the scene.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class TrashRandom : public engine::Behaviour {
    ENGINE_COMPONENT(TrashRandom)
public:
    TrashRandom() = default;

    std::int32_t randomIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> trashTypes;

    void AddTrashTypes();
    void SetTrashType(int targetIndex);
};
