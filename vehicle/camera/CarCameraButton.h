#pragma once
// Scene data on a camera button: the name of the view it stands for.

#include <string>

#include "engine/core/Behaviour.h"

class CarCameraButton : public engine::Behaviour {
    ENGINE_COMPONENT(CarCameraButton)
public:
    std::string cameraName;
};
