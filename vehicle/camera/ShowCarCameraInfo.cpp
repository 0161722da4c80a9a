/*
 * Stores a local position for the main camera and starts a tween to it on every enable. Without a
 * main camera, neither reading nor moving does anything.
 */
#include "vehicle/camera/ShowCarCameraInfo.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

ENGINE_CLASS(ShowCarCameraInfo, engine::Behaviour, "ShowCarCameraInfo") {
    c.method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}

void ShowCarCameraInfo::ReadTargetCamera() {
    if (engine::Camera* main = engine::Camera::main()) targetPosition = main->transform()->local_position();
}

void ShowCarCameraInfo::on_enable() {
    if (engine::Camera* main = engine::Camera::main()) engine::tween::local_move(main->transform(), targetPosition, 0.5f);
}
