#include "vehicle/camera/SmoothFollowCarBack.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "vehicle/camera/SmoothFollow.h"

namespace {
// Units a second no vehicle reaches.
constexpr float kJumpSpeed = 100.0f;
} // namespace

ENGINE_CLASS(SmoothFollowCarBack, engine::Behaviour, "SmoothFollowCarBack") {
    c.method("ReadTarget", &SmoothFollowCarBack::ReadTarget);
    c.field("cameraName", &SmoothFollowCarBack::cameraName);
    c.field("lastname", &SmoothFollowCarBack::lastname);
}

void SmoothFollowCarBack::awake() {
    smoothFollowCamera = get_component<SmoothFollow>();
    if (smoothFollowCamera) {
        engine::Ref<SmoothFollowCarBack> self(this);
        smoothFollowCamera->OnChangeCamera.add_listener(
            [self](engine::GameObject* t, std::shared_ptr<SmoothFollowData> view) {
                if (self) self->OnCameraChange(t, view);
            });
    }
    invoke("ReadTarget", 0.1f);
}

void SmoothFollowCarBack::ReadTarget() {
    if (smoothFollowCamera) target = smoothFollowCamera->target;
}

void SmoothFollowCarBack::OnCameraChange(engine::GameObject* newTarget, const std::shared_ptr<SmoothFollowData>& view) {
    if (view && view->name != cameraName) lastname = view->name;
    // Only a rear view this component switched to is its own to undo.
    engaged = view && view->name == cameraName && switching;
    target = newTarget;
}

bool SmoothFollowCarBack::IsCanUse() const {
    return std::find(useCameraList.begin(), useCameraList.end(), lastname) != useCameraList.end();
}

void SmoothFollowCarBack::update() {
    SmoothFollow* camera = smoothFollowCamera.get();
    if (!camera) return;
    auto current = [camera] { return camera->nowFollowData ? camera->nowFollowData->name : std::string(); };
    // A frame in which the target was placed somewhere else (spawned, put
    // back on the road) shows a jump, not a speed: it changes no view.
    const bool jumped = engine::math::magnitude(camera->targetSpeed) > kJumpSpeed;
    if (target && !jumped) {
        const engine::Vector3 v = target->transform()->inverse_transform_direction(camera->targetSpeed);
        if (v.z < -2.0f && current() != cameraName && IsCanUse()) {
            switching = true;
            camera->ChangeCameraByName(cameraName, true);
            switching = false;
        }
        if (v.z > 5.0f && current() == cameraName && engaged) camera->ChangeCameraByName(lastname, true);
    }
    if (current() == cameraName && !IsCanUse()) camera->ChangeCameraByName(lastname, true);
}
