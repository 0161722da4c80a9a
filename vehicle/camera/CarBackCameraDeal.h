#pragma once
// The angled rear view, beside the follow camera: while the rear view
// "CarBack" is shown its yaw offset is -45 degrees with useAngel (set inside a
// parking area by the level rule), else 0. Renewed every frame on the current view.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SmoothFollow;

class CarBackCameraDeal : public engine::Behaviour {
    ENGINE_COMPONENT(CarBackCameraDeal)
public:
    bool useAngel = false;
    engine::Ref<SmoothFollow> followcamera;

    void update() override;
};
