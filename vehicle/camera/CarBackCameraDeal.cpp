/*
 * Each frame it writes the yaw offset into the follow camera's current view, provided that view is
 * named "CarBack", and looks the camera up until found.
 */
#include "vehicle/camera/CarBackCameraDeal.h"

#include "vehicle/camera/SmoothFollow.h"

ENGINE_CLASS(CarBackCameraDeal, engine::Behaviour, "CarBackCameraDeal") {
    c.field("useAngel", &CarBackCameraDeal::useAngel);
}

void CarBackCameraDeal::update() {
    if (!followcamera) followcamera = get_component<SmoothFollow>();
    if (!followcamera || !followcamera->nowFollowData || followcamera->nowFollowData->name != "CarBack") return;
    followcamera->nowFollowData->angleOffset.y = useAngel ? -45.0f : 0.0f;
}
