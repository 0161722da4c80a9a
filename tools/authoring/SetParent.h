#pragma once
// Detaches its object at start: it becomes a top-level object of its scene,
// keeping its world pose.

#include "engine/core/Behaviour.h"

class SetParent : public engine::Behaviour {
    ENGINE_COMPONENT(SetParent)
public:
    SetParent() = default;

    void start() override { Init(); }
    void Init();
};
