#pragma once
// The level's gameplay camera. A small rig of scene objects:
//  - the pivot, which carries this component, is placed at the target's
//    position each update and turned to the view's angle;
//  - its child "AnchorPoint", whose local position is the view's offset
//    behind the pivot;
//  - the rendering camera, the first Camera on "AnchorPoint" or below it; it
//    sits at the anchor's origin and only the shake moves it.
// The views are named SmoothFollowData templates in cameraList; switching to
// one copies it into nowFollowData, so drifts, the wall check and edits by
// other components last only until the next switch.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "vehicle/camera/SmoothFollowData.h"

namespace engine {
class Camera;
}

// When the camera update runs.
enum class SmoothFollowUpdateType : int {
    EveryFrame = 0,   // in the ordinary per-frame step
    AfterFrame = 1,   // once per frame, after all ordinary per-frame work
    PhysicsStep = 2,  // once per physics step
};

// Called with the followed object and the current view.
using SmoothFollowEvent = std::function<void(engine::GameObject*, std::shared_ptr<SmoothFollowData>)>;

class SmoothFollow : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollow)
public:
    SmoothFollow() = default;
    // The copy owns copies of the views (the current one stays the list entry
    // it was, when it was one).
    SmoothFollow(const SmoothFollow& other);

    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::EveryFrame;
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<SmoothFollowData> nowFollowData = std::make_shared<SmoothFollowData>();
    std::vector<std::shared_ptr<SmoothFollowData>> cameraList;
    engine::Vector3 wantAngle{0, 0, 0};
    engine::Vector3 wantPosition{0, 0, 0};
    float jumpangleOffset = 0;
    engine::Ref<engine::GameObject> AnchorPoint;
    std::shared_ptr<SmoothFollowData> sfdsave;
    engine::Vector3 oldSpeed{0, 0, 0};
    engine::Vector3 targetSpeed{0, 0, 0};
    engine::Ref<engine::GameObject> nextTarget;
    float oldDistance = 0;
    engine::Event<engine::GameObject*, std::shared_ptr<SmoothFollowData>> OnChangeTarget;
    engine::Event<engine::GameObject*, std::shared_ptr<SmoothFollowData>> OnChangeCamera;
    bool isShaking = false;

    void ChangeCameraByName(const std::string& getCameraName, bool smooth);
    // Fades the screen out and in; `ftime` seconds later (scaled time), while
    // the screen is black, switches to the view without smoothing.
    void ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime);
    // The first listed view of that name, or none.
    std::shared_ptr<SmoothFollowData> ReturnCamera(const std::string& getCameraName);
    // The switch: the view becomes current (as a copy); without `smooth` the
    // camera lands on it at once and smoothing continues from there.
    void GetCameraValue(const std::shared_ptr<SmoothFollowData>& data, bool smooth);
    // Replaces the first listed view of cdata's name by a copy of cdata; when
    // that view is current, the stored copy itself becomes the current view.
    void OverrideCamera(const std::shared_ptr<SmoothFollowData>& cdata);
    // Replaces every listed view of that name by newData itself; the current view stays.
    void FreashCameraData(const std::string& getCameraName, const std::shared_ptr<SmoothFollowData>& newData);
    void ChangeTargetNow(engine::GameObject* newTarget);
    // The target to follow from the next successful switch on.
    void ChangeTargetAtNext(engine::GameObject* newTarget);
    // Shakes the rendering camera, when no shake runs and the view allows it.
    void ShakeCamera(float duration, float strength, int vibrato, float randmness, bool snapping);
    void ShakeOver();
    // One camera step; with ignoreTimedeltaTime the camera snaps onto the view.
    void UpdateCamera(bool ignoreTimedeltaTime);
    // Places the pivot at `position`, trailing it per axis in the target's
    // frame when the view uses position damping.
    void FixPosition(const engine::Vector3& position);

    // Receiver of the fade's message; the switch itself is timed separately.
    void FadeChange() {}
    // The delayed half of ChangeCameraByNameWithFade.
    void ChangeToSavedCamera();

    void start() override;
    void update() override;
    void late_update() override;
    void fixed_update() override;

private:
    // The anchor object (AnchorPoint, else the child of that name) and the
    // rendering camera on it or below it.
    engine::Transform* FindAnchor() const;
    engine::Camera* RenderCamera() const;
    // Keeps the target in sight of a view with the wall check (see the .cpp).
    void KeepTargetInSight(SmoothFollowData& v);
};
