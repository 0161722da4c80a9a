#pragma once
// A zone marker for the AI driver: the speed (km/h) to slow to inside it.

#include "engine/core/Behaviour.h"

class VantorAIBrakeZone : public engine::Behaviour {
    ENGINE_COMPONENT(VantorAIBrakeZone)
public:
    float targetSpeed = 50.0f;
};
