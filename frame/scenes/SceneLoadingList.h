#pragma once
// The scene names a development scene loader offers in its drop-down lists.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class SceneLoadingList : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoadingList)
public:
    SceneLoadingList() = default;

    std::vector<std::string> sceneList;
};
