#pragma once
// Keeps its object across scene loads. sas() removes, one after another and at
// once, every object named "Tree" in the loaded scenes (a clean-up tool).

#include "engine/core/Behaviour.h"

class Dontde : public engine::Behaviour {
    ENGINE_COMPONENT(Dontde)
public:
    void sas();

    void start() override;
};
