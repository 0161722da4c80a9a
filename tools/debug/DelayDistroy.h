#pragma once
// Destroys its own object a set number of seconds after it starts.

#include "engine/core/Behaviour.h"

class DelayDistroy : public engine::Behaviour {
    ENGINE_COMPONENT(DelayDistroy)
public:
    float dalaySecond = 10;

    void start() override;
};
