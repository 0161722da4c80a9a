/*
 * Keeps 32 cull distances and hands them to the Camera on the same object, at start and on each
 * call of SetLayerDistance. DefaultData and FreashData edit only the array, so SetLayerDistance
 * must follow them before the camera sees a change.
 */
#include "world/scenery/CameraCullByDistanceWithLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

ENGINE_CLASS(CameraCullByDistanceWithLayer, engine::Behaviour, "CameraCullByDistanceWithLayer") {
    c.method("SetLayerDistance", &CameraCullByDistanceWithLayer::SetLayerDistance);
    c.method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData);
    c.method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
}

void CameraCullByDistanceWithLayer::SetLayerDistance() {
    if (auto* camera = game_object()->get_component<engine::Camera>()) camera->layer_cull_distances = cullDistance;
}

void CameraCullByDistanceWithLayer::DefaultData() {
    if (auto* camera = game_object()->get_component<engine::Camera>()) cullDistance.fill(camera->far_clip_plane);
}

// With a far plane of 500, the entries 0, 80, -1 become 500, 80, 500.
void CameraCullByDistanceWithLayer::FreashData() {
    if (auto* camera = game_object()->get_component<engine::Camera>())
        for (float& d : cullDistance)
            if (d <= 0) d = camera->far_clip_plane;
}
