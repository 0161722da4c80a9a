#pragma once
// An ambient sound of the scene: played once when the component first runs,
// stopped whenever it is disabled.

#include <string>

#include "engine/core/Behaviour.h"

class SceneSoundPlay : public engine::Behaviour {
    ENGINE_COMPONENT(SceneSoundPlay)
public:
    SceneSoundPlay() = default;

    std::string soundName = "Water_OceanLoop";

    void start() override;
    void on_disable() override;
};
