#pragma once
// Marks a vehicle's wheel camera.

#include "engine/core/Behaviour.h"

class VantorWheelCamera : public engine::Behaviour {
    ENGINE_COMPONENT(VantorWheelCamera)
};
