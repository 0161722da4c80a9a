#include "content/scenes/FollowCameraRig.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/audio/AudioListener.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/camera/SmoothFollowData.h"
#include "world/scenery/CameraCullByDistanceWithLayer.h"

namespace content {

namespace {

using engine::Vector3;

std::shared_ptr<SmoothFollowData> View(const std::string& name) {
    auto view = std::make_shared<SmoothFollowData>();
    view->name = name;
    return view;
}

// Behind and above the bus; level pitch and roll whatever the road does,
// heading follows the bus. Tilts on bumps and shakes on hits.
std::shared_ptr<SmoothFollowData> ChaseView() {
    auto v = View("Camera");
    v->distance = 13;
    v->distanceDamping = 4;
    v->rotationVec3Damping = {0, 3, 0};
    v->angleOffset = {12, 0, 0};
    v->positionOffset = {0, 4, 0};
    v->useJumpRoateEffect = true;
    v->jumpRotateValue = 1;
    v->jumpMaxAngle = 8;
    v->jumpMinAngle = -8;
    v->useShake = true;
    return v;
}


// Looking back over the bus from ahead of it, for reversing into a bay.
std::shared_ptr<SmoothFollowData> RearView(const std::string& name, float distance, float height, float pitch) {
    auto v = View(name);
    v->distance = distance;
    v->distanceDamping = 4;
    v->rotationVec3Damping = {0, 3, 0};
    v->angleOffset = {pitch, 180, 0};
    v->positionOffset = {0, height, 0};
    return v;
}

// From the kerb side (right of the bus), level with the front and middle doors.
std::shared_ptr<SmoothFollowData> DoorView() {
    auto v = View("GetOnBus");
    v->distance = 10;
    v->distanceDamping = 3;
    v->rotationVec3Damping = {0, 2, 0};
    v->angleOffset = {10, -90, 0};
    v->positionOffset = {1.5f, 2.2f, 0};
    return v;
}

// High above and behind, for an overview of the stop or the parking place.
std::shared_ptr<SmoothFollowData> HighView() {
    auto v = View("Camera1");
    v->distance = 22;
    v->distanceDamping = 2;
    v->rotationVec3Damping = {0, 1.5f, 0};
    v->angleOffset = {35, 0, 0};
    v->positionOffset = {0, 12, 0};
    return v;
}

} // namespace

// The driver's seat: at eye height behind the wheel, held rigidly to the cab,
// looking a little down. The view turns about the bus's root, so the offset
// is the eye turned back by the view's pitch.
std::shared_ptr<SmoothFollowData> driver_seat_view(const Vector3& eye) {
    auto v = View("FristCamera");
    v->distance = 0.3f;
    v->distanceDamping = 60;
    v->rotationVec3Damping = {60, 60, 60};
    v->angleOffset = {6, 0, 0};
    v->positionOffset = engine::math::inverse(engine::math::euler(v->angleOffset)) * eye + Vector3(0, 0, v->distance);
    v->useShake = true;
    return v;
}

SmoothFollow* build_follow_camera() {
    engine::GameObject* pivot = engine::GameObject::create("FollowCamera");
    auto* follow = pivot->add_component<SmoothFollow>();
    follow->updateType = SmoothFollowUpdateType::AfterFrame;

    engine::GameObject* anchor = engine::GameObject::create("AnchorPoint", pivot->transform());
    anchor->transform()->set_local_position({0, 0, -10});
    engine::GameObject* eye = engine::GameObject::create("MainCamera", anchor->transform());
    eye->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = eye->add_component<engine::Camera>();
    eye->add_component<engine::AudioListener>();  // the level's sounds are heard from the camera
    camera->near_clip_plane = 0.1f;
    camera->far_clip_plane = 800;
    // Small things vanish sooner than the streets and buildings.
    auto* cull = eye->add_component<CameraCullByDistanceWithLayer>();
    for (const auto& [layer, distance] : {std::pair{"Item", 250.0f}, {"SmallItem", 120.0f}, {"Goods", 150.0f},
                                          {"NpcCar", 300.0f}}) {
        const int index = engine::LayerMask::name_to_layer(layer);
        if (index < 0) continue;
        cull->layerName[static_cast<std::size_t>(index)] = layer;
        cull->cullDistance[static_cast<std::size_t>(index)] = distance;
    }
    follow->AnchorPoint = anchor;

    follow->cameraList = {ChaseView(),
                          // A 12 m bus's seat; every bus brings its own (OverrideTavoCamera).
                          driver_seat_view({-0.7f, 1.906f, 4.826f}),
                          RearView("CarBack", 9, 4.5f, 20),
                          RearView("CarBack2", 16, 7.5f, 24),
                          DoorView(),
                          HighView()};
    // Every view from outside the bus pulls in before a wall, a roof or a canopy
    // that would stand between it and the bus.
    for (const auto& view : follow->cameraList) {
        if (view->name == "FristCamera") continue;
        view->isDetectWall = true;
        view->cullLayer = static_cast<std::uint32_t>(engine::Physics::kDefaultRaycastLayers);
    }
    follow->nowFollowData = follow->cameraList.front()->Copy();
    return follow;
}

} // namespace content
