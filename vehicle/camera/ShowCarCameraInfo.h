#pragma once
// Whenever it is enabled, the main camera glides to targetPosition (its local
// position) over 0.5 s.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ShowCarCameraInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ShowCarCameraInfo)
public:
    engine::Vector3 targetPosition{0, 0, 0};

    // Takes the main camera's local position as the target.
    void ReadTargetCamera();

    void on_enable() override;
};
