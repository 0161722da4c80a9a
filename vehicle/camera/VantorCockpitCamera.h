#pragma once
// Marks a vehicle's cockpit camera.

#include "engine/core/Behaviour.h"

class VantorCockpitCamera : public engine::Behaviour {
    ENGINE_COMPONENT(VantorCockpitCamera)
};
