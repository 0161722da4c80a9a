/*
 * isStatic selects one of two behaviours. A standing pedestrian is driven by the StateChange
 * routine, which alternates its poses, while update only turns it to the camera. A walker is
 * driven by update, which turns it, moves it and then tests for arrival; at a path end
 * DetechTarget chooses the way on and may begin a rest, which the StarWalking routine ends.
 * SetDynamicState keeps npcState, the three flags and the animator bools in step for a walker.
 */
#include "world/pedestrians/NpcPerson.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/TimeState.h"
#include "world/pedestrians/TrafficPointInfo.h"

ENGINE_CLASS(NpcPerson, engine::Behaviour, "NpcPerson") {
    c.field("isStatic", &NpcPerson::isStatic);
    c.field("normalTime", &NpcPerson::normalTime);
    c.field("specialTIme", &NpcPerson::specialTIme);
    c.field("personSpeed", &NpcPerson::personSpeed);
    c.field("restChance", &NpcPerson::restChance);
    c.field("resetTime", &NpcPerson::resetTime);
    c.field("useOneSpline", &NpcPerson::useOneSpline);
    c.method("SetNpcStartPosition", &NpcPerson::SetNpcStartPosition);
}

using engine::Vector3;

engine::Animator* NpcPerson::AnimatorNpc() {
    if (!animatorNpc) animatorNpc = get_component<engine::Animator>();
    return animatorNpc.get();
}

engine::Camera* NpcPerson::MainCameraFace() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

void NpcPerson::SetBoolValue(const std::string& name, bool value) {
    if (name.empty()) return;
    if (engine::Animator* a = AnimatorNpc()) a->set_bool(name, value);
}

void NpcPerson::SetDynamicState(PersonState personState) {
    npcState = personState;
    isWalking = personState == PersonState::walking;
    isNormal = personState == PersonState::stop;
    isSpecial = personState == PersonState::rest;
    // A key is drawn only on entering a rest. It stays in nowStateKey, so leaving the rest clears
    // the same bool that was raised.
    if (personState == PersonState::rest && isUseRandom && !keys.empty())
        nowStateKey = keys[static_cast<std::size_t>(engine::Engine::current().random().range(0, static_cast<int>(keys.size())))];
    SetBoolValue(walkingKey, isWalking);
    SetBoolValue(normalStateKey, isNormal);
    SetBoolValue(nowStateKey, isSpecial);
}

void NpcPerson::StartPoseCycle() {
    // Both on_enable and start come here. A cycle still running is left alone, because a second
    // one would switch the same pose bools against it.
    if (poseCycle_ && !poseCycle_.done()) return;
    poseCycle_ = start_routine(StateChange());
}

void NpcPerson::on_enable() {
    if (isStatic) {
        if (game_object()->active_in_hierarchy()) StartPoseCycle();
        return;
    }
    if (npcState == PersonState::walking) SetDynamicState(PersonState::walking);
    // Hidden while resting: the rest goes on where it was left.
    if (npcState == PersonState::rest && (!rest_ || rest_.done()) && has_started()) rest_ = start_routine(StarWalking());
}

void NpcPerson::start() {
    if (isStatic) StartPoseCycle();
    else if (npcState == PersonState::walking) SetDynamicState(PersonState::walking);
}

// isNormal tells which pose is showing; each turn of the loop switches to the other pose and then
// waits. With the defaults the first showing goes straight to the special pose for 2.5 seconds,
// then to the normal one for 10.
engine::Routine NpcPerson::StateChange() {
    if (shownBefore_) {
        // Shown again: the pose it went with stays for its time first.
        co_await engine::WaitForSeconds{isNormal ? normalTime : specialTIme};
    }
    shownBefore_ = true;
    while (enabled()) {
        if (isNormal) {
            if (isUseRandom && !keys.empty())
                nowStateKey = keys[static_cast<std::size_t>(
                    engine::Engine::current().random().range(0, static_cast<int>(keys.size())))];
            if (useStateSound)
                engine::AudioManager::play_sound(soundname, 1.0f);
            SetBoolValue(normalStateKey, false);
            SetBoolValue(nowStateKey, true);
            isNormal = false;
            co_await engine::WaitForSeconds{specialTIme};
        } else {
            SetBoolValue(normalStateKey, true);
            SetBoolValue(nowStateKey, false);
            isNormal = true;
            co_await engine::WaitForSeconds{normalTime};
        }
    }
}

// Ends a rest. The walker sets off for the point DetechTarget stored in targetSpline before the
// rest began.
engine::Routine NpcPerson::StarWalking() {
    co_await engine::WaitForSeconds{resetTime};
    SetDynamicState(PersonState::walking);
    engine::log_info("change state", this);
}

void NpcPerson::update() {
    if (isStatic) {
        if (isFaceToCamera)
            if (engine::Camera* camera = MainCameraFace()) {
                const Vector3 to = camera->transform()->position() - transform()->position();
                // Only x and z are copied, so a camera higher or lower than the pedestrian does
                // not tilt it. With the camera straight overhead there is no direction left, and
                // the test below keeps the old facing.
                faceVector3.x = to.x;
                faceVector3.z = to.z;
                if (engine::math::sqr_magnitude(faceVector3) > 1e-8f) transform()->set_forward(faceVector3);
            }
        return;
    }
    // The three steps below use targetSpline unchecked and rely on this test. Arrival comes last,
    // so it is measured from the position after the move.
    if (npcState != PersonState::walking || !targetSpline) return;
    if (useForward) LookForwardHor();
    if (useMoving) Moving();
    if (useDetechTarget) DetechTarget();
}

void NpcPerson::LookForwardHor() {
    forwardDirHor = targetSpline->world_position() - transform()->position();
    forwardDirHor.y = 0;
    // Directly above or below the target there is no horizontal direction to turn to.
    if (engine::math::sqr_magnitude(forwardDirHor) < 1e-8f) return;
    forwardDir = engine::math::normalized(forwardDirHor);
    // At the default rotateSpeed of 2, a frame of 0.02 seconds blends 4% of the way towards the
    // target direction. Opposite directions can cancel out to nearly zero, and then the turn is
    // skipped for this frame.
    const Vector3 blended =
        engine::math::lerp(transform()->forward(), forwardDir, engine::Time::delta_time() * rotateSpeed);
    if (engine::math::sqr_magnitude(blended) > 1e-8f) transform()->set_forward(blended);
}

void NpcPerson::Moving() {
    engine::Transform* self = transform();
    Vector3 p = self->position();
    // The ray starts above the feet so that rising ground is found as well: by default it runs
    // from 2 above to 3 below. Without a hit the walker keeps its height.
    if (useRayCast && engine::Physics::raycast(p + offsetY, {0, -1, 0}, &hitInfo, rayDistance, ground,
                                               engine::QueryTriggerInteraction::Ignore)) {
        targetGroudPosition = {p.x, hitInfo.point.y, p.z};
        p = targetGroudPosition;
        hitInfo.collider = nullptr;  // valid only during this frame
    }
    const Vector3 to = targetSpline->world_position() - p;
    if (engine::math::sqr_magnitude(to) < 1e-10f) {
        self->set_position(p);
        return;
    }
    // The goal lies one unit ahead, so a frame covers personSpeed times its duration, but at most
    // 1: at speed 2, a frame of 0.02 seconds gives 0.04. The direction is not flattened, so part
    // of the step can be vertical.
    self->set_position(engine::math::move_towards(p, p + engine::math::normalized(to),
                                                  engine::Time::delta_time() * personSpeed));
}

engine::SplineControlPoint* NpcPerson::LinkOf(engine::SplineControlPoint* point) const {
    auto* link = point->get_component<TrafficPointInfo>();
    return link ? link->GetNextTarget() : nullptr;
}

engine::SplineControlPoint* NpcPerson::NextOf(engine::SplineControlPoint* point) const {
    engine::Spline* path = point->spline();
    // A point that belongs to no path is treated like a path end.
    if (!path || point->is_last()) return LinkOf(point);
    return path->control_point(point->index() + 1);
}

engine::SplineControlPoint* NpcPerson::PreviousOf(engine::SplineControlPoint* point) const {
    engine::Spline* path = point->spline();
    if (!path || point->is_first()) return LinkOf(point);
    return path->control_point(point->index() - 1);
}

// Arrival means being closer than 1 unit. Between the ends the target just moves to the neighbour
// and the method returns, so the rest draw happens only at path ends. With useOneSpline, a path of
// four points gives the targets 0, 1, 2, 3, 2, 1, 0, 0, 1.
void NpcPerson::DetechTarget() {
    engine::SplineControlPoint* target = targetSpline.get();
    if (engine::math::distance(transform()->position(), target->world_position()) >= 1.0f) return;
    engine::Spline* path = target->spline();
    engine::SplineControlPoint* next = nullptr;
    if (flyForwardStart) {
        if (path && !target->is_last()) {
            targetSpline = path->control_point(target->index() + 1);
            return;
        }
        if (useOneSpline && path) {
            flyForwardStart = false;
            next = path->control_point(target->index() - 1);
        } else {
            next = LinkOf(target);
        }
    } else {
        if (path && !target->is_first()) {
            targetSpline = path->control_point(target->index() - 1);
            return;
        }
        if (useOneSpline && path) {
            flyForwardStart = true;
            // The first point stays the target once more. While the walker is still in range of
            // it, the next arrival test takes the forward branch and moves on to point 1.
            next = target;
        } else {
            next = LinkOf(target);
        }
    }
    if (!next) {
        // No way on: it stands at the end of its path.
        if (!reportedNoWay_) engine::log_error(kNoWayOn, this);
        reportedNoWay_ = true;
        // The target is kept, but update ignores a walker that is not walking, so no further link
        // is looked up while it stands.
        SetDynamicState(PersonState::stop);
        return;
    }
    targetSpline = next;
    // The comparison is strict, so the default restChance of 0 gives no rest even on a draw of 0.
    if (restChance > engine::Engine::current().random().value()) {
        SetDynamicState(PersonState::rest);
        rest_ = start_routine(StarWalking());
    } else {
        SetDynamicState(PersonState::walking);
    }
}

// Steps along the path whatever the distance or the walking direction. At an end without a link
// the target becomes null, and update then leaves the walker where it is.
void NpcPerson::GetNextPoint() {
    if (targetSpline) targetSpline = NextOf(targetSpline.get());
}

void NpcPerson::GetPrePoint() {
    if (targetSpline) targetSpline = PreviousOf(targetSpline.get());
}

// Also overwrites forwardDirHor, which LookForwardHor uses as well. A vector too short to
// normalise is returned as it is.
Vector3 NpcPerson::CalculateForwardDirHor(const Vector3& oldVector3, bool resetY) {
    forwardDirHor = oldVector3;
    if (resetY) forwardDirHor.y = 0;
    return engine::math::sqr_magnitude(forwardDirHor) > 1e-12f ? engine::math::normalized(forwardDirHor) : forwardDirHor;
}

void NpcPerson::SetNpcStartPosition() {
    if (targetSpline) transform()->set_position(targetSpline->world_position());
}
