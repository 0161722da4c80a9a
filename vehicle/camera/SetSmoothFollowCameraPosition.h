#pragma once
// An authoring aid: a scene camera placed where a view should put the follow
// camera; SetFollowCamera copies its place into the view being edited. In
// play its own camera is switched off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class SmoothFollow;

class SetSmoothFollowCameraPosition : public engine::Behaviour {
    ENGINE_COMPONENT(SetSmoothFollowCameraPosition)
public:
    engine::Ref<engine::Camera> currentCamera;
    engine::Ref<SmoothFollow> targetFollowCamera;

    // Fills the empty references: this object's camera, the scene's follow camera.
    void GetRequireObjects();
    // The current view's offset := this camera's place in the pivot's frame;
    // the follow camera's target := the vehicle this object belongs to.
    void SetFollowCamera();

    void start() override;
};
