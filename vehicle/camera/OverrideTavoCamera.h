#pragma once
// A vehicle's own version of one named view of the follow camera: at level
// start every one on the vehicle's root replaces the view of its name.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "vehicle/camera/SmoothFollowData.h"

class SmoothFollow;

class OverrideTavoCamera : public engine::Behaviour {
    ENGINE_COMPONENT(OverrideTavoCamera)
public:
    OverrideTavoCamera() = default;
    // Copies keep their own view.
    OverrideTavoCamera(const OverrideTavoCamera& other);

    std::string cameraName;
    std::shared_ptr<SmoothFollowData> cameraData;

    void OverrideTargetData(SmoothFollow* nowCamera);
    // Takes the scene's follow camera's current view as this vehicle's version.
    void ReadNowCameraData();
};
