/*
 * Keeps a private copy of one follow camera view and hands it to a SmoothFollow on request. The
 * view can be captured from the running camera.
 */
#include "vehicle/camera/OverrideTavoCamera.h"

#include "engine/core/Engine.h"
#include "vehicle/camera/SmoothFollow.h"

ENGINE_CLASS(OverrideTavoCamera, engine::Behaviour, "OverrideTavoCamera") {
    c.field("cameraName", &OverrideTavoCamera::cameraName);
}

OverrideTavoCamera::OverrideTavoCamera(const OverrideTavoCamera& other)
    : engine::Behaviour(other), cameraName(other.cameraName),
      cameraData(other.cameraData ? other.cameraData->Copy() : nullptr) {}

void OverrideTavoCamera::OverrideTargetData(SmoothFollow* nowCamera) {
    // SmoothFollow matches by the name inside cameraData, not by cameraName, and stores a copy.
    if (nowCamera && cameraData) nowCamera->OverrideCamera(cameraData);
}

void OverrideTavoCamera::ReadNowCameraData() {
    SmoothFollow* camera = engine::Engine::current().find_object_of_type<SmoothFollow>();
    if (!camera || !camera->nowFollowData) return;
    cameraName = camera->nowFollowData->name;
    cameraData = camera->nowFollowData->Copy();
}
