/*
 * Keeps a pivot on the target and a child anchor, with the camera beneath it, at the current
 * view's distance and offset. GetCameraValue makes a copy of a view current, and UpdateCamera then
 * runs in the engine callback chosen by updateType, easing wantAngle for the pivot and
 * wantPosition for the anchor. A wall check at the end of the step may shorten the view's
 * distance, while oldDistance remembers the unshortened one. Snapping steps bypass the easing.
 */
#include "vehicle/camera/SmoothFollow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/TimeState.h"
#include "engine/tween/TransformTweens.h"
#include "frame/scenes/FadeEffect.h"

ENGINE_CLASS(SmoothFollow, engine::Behaviour, "SmoothFollow") {
    // ChangeCameraByNameWithFade refers to this method and the next by these strings, so the
    // spellings must stay in step.
    c.method("FadeChange", &SmoothFollow::FadeChange);
    c.method("ChangeToSavedCamera", &SmoothFollow::ChangeToSavedCamera);
    c.method("ShakeOver", &SmoothFollow::ShakeOver);
    c.enum_field("updateType", &SmoothFollow::updateType, "SmoothFollowUpdateType",
                 {"EveryFrame", "AfterFrame", "PhysicsStep"});
    c.field("jumpangleOffset", &SmoothFollow::jumpangleOffset);
    c.field("oldDistance", &SmoothFollow::oldDistance);
    c.field("isShaking", &SmoothFollow::isShaking);
}

namespace {
constexpr const char* kAnchorName = "AnchorPoint";
// Rate at which an axis without damping turns to its fixed world angle.
constexpr float kFixedAxisRate = 3.0f;
// Rate at which the jump pitch follows its goal.
constexpr float kJumpRate = 5.0f;
// Height above the target's origin that the camera keeps in sight, and how far
// in front of a wall a pulled-in camera stays (clear of its near plane).
constexpr float kFocusHeight = 1.5f;
constexpr float kWallMargin = 0.3f;

float delta_time() { return engine::Time::delta_time(); }

// The anchor's local goal for a view.
engine::Vector3 anchor_goal(const SmoothFollowData& v) {
    // A distance of 6 with an offset of (0, 2, 0) gives (0, 2, -6), behind and above the pivot.
    return engine::Vector3(0, 0, -v.distance) + v.positionOffset;
}

std::shared_ptr<SmoothFollowData> copy_of(const std::shared_ptr<SmoothFollowData>& data) {
    return data ? data->Copy() : nullptr;
}
} // namespace

SmoothFollow::SmoothFollow(const SmoothFollow& other)
    : engine::Behaviour(other),
      updateType(other.updateType),
      target(other.target),
      nowFollowData(nullptr),
      wantAngle(other.wantAngle),
      wantPosition(other.wantPosition),
      jumpangleOffset(other.jumpangleOffset),
      AnchorPoint(other.AnchorPoint),
      sfdsave(copy_of(other.sfdsave)),
      oldSpeed(other.oldSpeed),
      targetSpeed(other.targetSpeed),
      nextTarget(other.nextTarget),
      oldDistance(other.oldDistance),
      OnChangeTarget(other.OnChangeTarget),
      OnChangeCamera(other.OnChangeCamera),
      isShaking(false) {
    cameraList.reserve(other.cameraList.size());
    for (const auto& view : other.cameraList) {
        cameraList.push_back(copy_of(view));
        // After OverrideCamera the current view can be the list entry itself; the copy then shares
        // its own entry in the same way. Otherwise it gets a separate copy below, or a default
        // view if the source had none.
        if (view && view == other.nowFollowData) nowFollowData = cameraList.back();
    }
    if (!nowFollowData) nowFollowData = other.nowFollowData ? other.nowFollowData->Copy()
                                                            : std::make_shared<SmoothFollowData>();
}

// --- per-frame driving

void SmoothFollow::start() { GetCameraValue(nowFollowData, false); }

void SmoothFollow::update() {
    if (updateType == SmoothFollowUpdateType::EveryFrame) UpdateCamera(false);
    float dt = delta_time();
    // A frame with no elapsed time is skipped, since the division below needs a non-zero dt.
    if (target && dt != 0) {
        engine::Vector3 position = target->transform()->position();
        // oldSpeed holds the target's last position, not a speed. A rise of 0.5 in 0.02 s gives a
        // targetSpeed.y of 25.
        targetSpeed = (position - oldSpeed) / dt;
        oldSpeed = position;
    }
}

void SmoothFollow::late_update() {
    if (updateType == SmoothFollowUpdateType::AfterFrame) UpdateCamera(false);
}

void SmoothFollow::fixed_update() {
    if (updateType == SmoothFollowUpdateType::PhysicsStep) UpdateCamera(false);
}

// --- the camera step

engine::Transform* SmoothFollow::FindAnchor() const {
    // The lookup by name covers the time before UpdateCamera has stored AnchorPoint.
    return AnchorPoint ? AnchorPoint->transform() : transform()->find(kAnchorName);
}

engine::Camera* SmoothFollow::RenderCamera() const {
    engine::Transform* anchor = FindAnchor();
    return anchor ? anchor->game_object()->get_component_in_children<engine::Camera>() : nullptr;
}

void SmoothFollow::UpdateCamera(bool ignoreTimedeltaTime) {
    if (!target || !nowFollowData) return;
    const bool snapping = ignoreTimedeltaTime;
    // Held for the whole step: nothing below replaces the current view.
    std::shared_ptr<SmoothFollowData> view = nowFollowData;
    SmoothFollowData& v = *view;
    const float dt = delta_time();
    engine::Transform* pivot = transform();
    engine::Transform* followed = target->transform();
    const engine::Vector3 targetAngles = followed->euler_angles();

    if (v.motionType == CameraMotionType::Axle3LerpMode) {
        for (int a = 0; a < 3; ++a) {
            // An axis with damping follows the target's angle plus the offset: damping 4 at dt
            // 0.02 closes 8% of the gap per step. An axis with damping 0 ignores the target's
            // angle and takes the offset as its goal.
            if (v.rotationVec3Damping[a] != 0)
                wantAngle[a] = engine::math::lerp_angle(wantAngle[a], targetAngles[a] + v.angleOffset[a],
                                                        v.rotationVec3Damping[a] * dt);
            else
                wantAngle[a] = engine::math::lerp_angle(wantAngle[a], v.angleOffset[a], kFixedAxisRate * dt);
        }
    }

    // With the effect off the goal stays 0, so a pitch left from an earlier view eases out. With
    // it on, a jumpRotateValue of 2 and a vertical speed of -3 ask for -6, which a jumpMinAngle of
    // -5 limits to -5.
    float jumpGoal = 0;
    if (v.useJumpRoateEffect)
        jumpGoal = engine::math::clamp(v.jumpRotateValue * targetSpeed.y, v.jumpMinAngle, v.jumpMaxAngle);
    jumpangleOffset = engine::math::lerp(jumpangleOffset, jumpGoal, kJumpRate * dt);

    if (v.motionType == CameraMotionType::AxleSingleLerpMode) {
        // Here one damping turns the whole rotation, and the offset is applied in the target's own
        // frame instead of being added axis by axis.
        engine::Quaternion goal = engine::math::euler(targetAngles) * engine::math::euler(v.angleOffset);
        wantAngle = engine::math::euler_angles(
            engine::math::lerp(engine::math::euler(wantAngle), goal, v.singleRotationDamping * dt));
    }

    // v.distance may have been shortened by the wall check in the previous step, so the goal then
    // lies at the shortened distance.
    const engine::Vector3 goalPosition = anchor_goal(v);
    wantPosition = engine::math::lerp(wantPosition, goalPosition, v.distanceDamping * dt);

    if (AnchorPoint) {
        AnchorPoint->transform()->set_local_position(snapping ? goalPosition : wantPosition);
    } else if (engine::Transform* found = transform()->find(kAnchorName)) {
        // The anchor is only remembered here and gets its position from the next step on, which is
        // why callers that snap do so several times.
        AnchorPoint = found->game_object();
    }

    // The steady turning and moving belong to timed steps only; repeated snaps must not push the
    // view along.
    if (!snapping) {
        if (v.useLineRotate) v.angleOffset += v.rotateSpeed * dt;
        if (v.useLineMove) v.positionOffset += v.lineMoveSpeed * dt;
    }

    if (snapping) {
        pivot->set_rotation(engine::math::euler(targetAngles + v.angleOffset));
        pivot->set_position(followed->position());
    } else {
        // The jump pitch goes into the shown rotation only. Added to wantAngle, it would build up
        // from step to step.
        pivot->set_rotation(engine::math::euler(wantAngle + engine::Vector3(jumpangleOffset, 0, 0)));
        FixPosition(followed->position());
    }

    // Comes last because the check measures from the pivot's new position and rotation.
    if (v.isDetectWall && AnchorPoint) KeepTargetInSight(v);
}

// Pulls the camera in front of the nearest solid thing between the target and
// the view's free place. The check always looks along the free place (the
// switched distance), never along the pulled-in one, so a wall cannot make the
// camera swing in and out from frame to frame; the camera snaps in at once and
// eases back out with the view's damping when the way is clear.
void SmoothFollow::KeepTargetInSight(SmoothFollowData& v) {
    engine::Transform* pivot = transform();
    engine::Transform* anchor = AnchorPoint->transform();
    engine::Transform* followedRoot = target ? target->transform()->root() : nullptr;
    const engine::Vector3 focus = pivot->position() + engine::Vector3(0, kFocusHeight, 0);
    const engine::Vector3 freeLocal = engine::Vector3(0, 0, -oldDistance) + v.positionOffset;
    const engine::Vector3 freePlace = pivot->transform_point(freeLocal);
    const engine::Vector3 way = freePlace - focus;
    const float length = engine::math::magnitude(way);
    float open = length;
    // Too short a way has no usable direction for the ray, and the place then counts as open.
    if (length > 1e-4f) {
        for (const engine::RaycastHit& hit :
             engine::Physics::raycast_all(focus, way, length, static_cast<int>(v.cullLayer),
                                          engine::QueryTriggerInteraction::Ignore)) {
            if (!hit.collider) continue;
            engine::Transform* owner = hit.collider->transform();
            // The target itself and whatever moves about (cars, people) never count as walls.
            if (followedRoot && owner && (owner == followedRoot || owner->is_child_of(followedRoot))) continue;
            if (engine::Rigidbody* body = hit.collider->attached_rigidbody(); body && !body->is_kinematic()) continue;
            // A wall 4 units away leaves 3.7 open, and one closer than the margin leaves 0. The
            // break lets the first hit that counts decide, so the loop depends on hits arriving
            // nearest first.
            open = std::max(0.0f, hit.distance - kWallMargin);
            break;
        }
    }
    if (open >= length) {
        // With the way clear the full distance becomes the goal again, and the easing of the next
        // steps moves the camera back out.
        v.distance = oldDistance;
        return;
    }
    // The division is sound because open is below length here, so length is above 0. With 3.7 open
    // out of 6 the camera sits about 62% of the way along.
    const engine::Vector3 pulled = focus + way * (open / length);
    const engine::Vector3 local = pivot->inverse_transform_point(pulled);
    // Only ever closer than where the camera already is.
    if (engine::math::distance(pivot->transform_point(anchor->local_position()), focus) > open) {
        anchor->set_local_position(local);
        // The eased position must move as well, or the next step would put the anchor back behind
        // the wall.
        wantPosition = local;
    }
    // This is anchor_goal solved for the distance: with an offset z of 0 and a local z of -3.5 it
    // gives 3.5. The floor of 0 keeps the distance from turning negative.
    v.distance = std::max(0.0f, v.positionOffset.z - local.z);
}

void SmoothFollow::FixPosition(const engine::Vector3& position) {
    engine::Transform* pivot = transform();
    if (!nowFollowData || !nowFollowData->usePositionDamping || !target) {
        pivot->set_position(position);
        return;
    }
    const SmoothFollowData& v = *nowFollowData;
    engine::Transform* followed = target->transform();
    const float dt = delta_time();
    // The lag is held in the target's frame, so each of its axes can trail by a different amount.
    // Damping 5 at dt 0.02 shrinks a lag of 2 to 1.8, while damping 0 locks that axis to the
    // target.
    engine::Vector3 local = followed->inverse_transform_point(pivot->position());
    for (int a = 0; a < 3; ++a)
        local[a] = v.positionDamping[a] == 0 ? 0.0f : engine::math::lerp(local[a], 0.0f, v.positionDamping[a] * dt);
    pivot->set_position(followed->transform_point(local));
}

// --- views

std::shared_ptr<SmoothFollowData> SmoothFollow::ReturnCamera(const std::string& getCameraName) {
    // The first match wins, and the result is the list's own entry, not a copy.
    for (const auto& view : cameraList)
        if (view && view->name == getCameraName) return view;
    return nullptr;
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName, bool smooth) {
    GetCameraValue(ReturnCamera(getCameraName), smooth);
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime) {
    // The view is looked up now but applied only after ftime. A further call before then replaces
    // sfdsave, and the pending change uses the newer view. An unknown name stores null, which
    // GetCameraValue answers with a warning.
    sfdsave = ReturnCamera(getCameraName);
    FadeEffect::DoFade(ftime, game_object(), "FadeChange", keeptime);
    invoke("ChangeToSavedCamera", ftime);
}

void SmoothFollow::ChangeToSavedCamera() { GetCameraValue(sfdsave, false); }

void SmoothFollow::GetCameraValue(const std::shared_ptr<SmoothFollowData>& data, bool smooth) {
    if (!data) {
        engine::log_warning("没有这个名字的摄像头.", this);
        return;
    }
    // Kept for the comparison below, so that choosing the same view again is not reported.
    const std::string before = nowFollowData ? nowFollowData->name : std::string();
    // The running view is altered as it plays, its distance by the wall check and its offsets by
    // the steady motion, so the list's entry must not be used directly.
    nowFollowData = data->Copy();
    oldDistance = nowFollowData->distance;
    if (!smooth) {
        // The first snap may only find the anchor; the later ones place it.
        for (int i = 0; i < 3; ++i) UpdateCamera(true);
        // The eased values restart from the snapped pose, otherwise the next step would swing back
        // towards the old view. A smooth change skips this and eases on from where the camera is.
        wantAngle = transform()->euler_angles();
        if (engine::Transform* anchor = FindAnchor()) wantPosition = anchor->local_position();
    }
    // A target stored by ChangeTargetAtNext is taken over once and then cleared, so later view
    // changes keep the target they find.
    if (nextTarget) {
        target = nextTarget;
        nextTarget = nullptr;
    }
    engine::log_info("changeto" + nowFollowData->name, this);
    // The report names the driver's view as a player reads it; the view keeps its stored name.
    if (nowFollowData->name != before)
        engine::report_event("camera " + (nowFollowData->name == "FristCamera" ? std::string("FirstCamera")
                                                                                 : nowFollowData->name));
    OnChangeCamera.invoke(target.get(), nowFollowData);
}

void SmoothFollow::OverrideCamera(const std::shared_ptr<SmoothFollowData>& cdata) {
    if (!cdata) return;
    for (auto& view : cameraList) {
        if (!view || view->name != cdata->name) continue;
        view = cdata->Copy();
        // From here on the current view and the list entry are one object.
        if (nowFollowData && nowFollowData->name == cdata->name) nowFollowData = view;
        engine::log_info("Override:" + cdata->name, this);
        return;
    }
}

void SmoothFollow::FreashCameraData(const std::string& getCameraName,
                                    const std::shared_ptr<SmoothFollowData>& newData) {
    // Every view of that name is replaced, and the entries share newData with the caller. The
    // current view is left alone until the next change of view.
    if (!newData) return;
    for (auto& view : cameraList)
        if (view && view->name == getCameraName) view = newData;
}

// --- target

void SmoothFollow::ChangeTargetNow(engine::GameObject* newTarget) {
    // There is no snap here; the following steps carry the camera over with the view's damping.
    target = newTarget;
    OnChangeTarget.invoke(newTarget, nowFollowData);
}

void SmoothFollow::ChangeTargetAtNext(engine::GameObject* newTarget) { nextTarget = newTarget; }

// --- shake

void SmoothFollow::ShakeCamera(float duration, float strength, int vibrato, float randmness, bool snapping) {
    if (isShaking || !nowFollowData || !nowFollowData->useShake) return;
    // The shake moves the camera's own transform, not the anchor, whose position UpdateCamera
    // writes in each step.
    engine::Camera* camera = RenderCamera();
    if (!camera) {
        engine::log_error("SmoothFollow: no camera under \"AnchorPoint\" to shake", this);
        return;
    }
    engine::Ref<SmoothFollow> self(this);
    engine::tween::shake_position(camera->transform(), duration, strength, vibrato, randmness, snapping)
        .on_complete([self] {
            if (self) self->ShakeOver();
        })
        .on_kill([self] {
            // A shake killed before its end (tweens of the camera killed by
            // others) leaves the camera ready for the next one.
            if (self && self->isShaking) self->ShakeOver();
        });
    isShaking = true;
    engine::log_info("Shake", this);
}

void SmoothFollow::ShakeOver() {
    // The camera rests at the anchor's origin, so zeroing removes any displacement left by the
    // shake.
    if (engine::Camera* camera = RenderCamera()) camera->transform()->set_local_position({0, 0, 0});
    isShaking = false;
}
