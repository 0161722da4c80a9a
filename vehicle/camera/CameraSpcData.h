#pragma once
// Scene data: a list of view names kept for the scene.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class CameraSpcData : public engine::Behaviour {
    ENGINE_COMPONENT(CameraSpcData)
public:
    std::vector<std::string> list;
};
