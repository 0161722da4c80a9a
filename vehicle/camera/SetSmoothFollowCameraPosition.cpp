/*
 * Carries this object's position over to the follow camera's current view and then has that camera
 * snap to it. References are looked up only when missing, and nothing happens if either stays
 * empty.
 */
#include "vehicle/camera/SetSmoothFollowCameraPosition.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(SetSmoothFollowCameraPosition, engine::Behaviour, "SetSmoothFollowCameraPosition") {
    c.method("GetRequireObjects", &SetSmoothFollowCameraPosition::GetRequireObjects);
    c.method("SetFollowCamera", &SetSmoothFollowCameraPosition::SetFollowCamera);
}

void SetSmoothFollowCameraPosition::start() {
    if (auto* camera = get_component<engine::Camera>()) camera->set_enabled(false);
}

void SetSmoothFollowCameraPosition::GetRequireObjects() {
    if (!currentCamera) currentCamera = get_component<engine::Camera>();
    if (!targetFollowCamera) targetFollowCamera = engine::Engine::current().find_object_of_type<SmoothFollow>();
}

void SetSmoothFollowCameraPosition::SetFollowCamera() {
    if (!currentCamera || !targetFollowCamera) GetRequireObjects();
    if (!currentCamera || !targetFollowCamera) return;
    SmoothFollow* follow = targetFollowCamera.get();
    // Measured before UpdateCamera below moves the pivot, as the offset is relative to the pivot's
    // present frame.
    if (follow->nowFollowData)
        follow->nowFollowData->positionOffset = follow->transform()->inverse_transform_point(transform()->position());
    if (auto* car = get_component_in_parent<VantorCarControllerV2>()) follow->target = car->game_object();
    // One call is not enough: if AnchorPoint is still empty, the first only finds it and a later
    // one places it.
    for (int i = 0; i < 3; ++i) follow->UpdateCamera(true);
}
