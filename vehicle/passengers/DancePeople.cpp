/*
 * Walks one passenger along a list of points, keeping to the ground and playing the matching
 * animations and sounds. WalkToTarget stores the points, the kind of walk and a delay; update runs
 * the delay down, then turns and steps toward the current point until the last one is reached.
 * FinishWalk then settles the final pose and sets walkingState back to None, the state in which
 * BusSeatManager may ease the passenger into its seat. preWalkingState remembers the walk just
 * ended.
 */
#include "vehicle/passengers/DancePeople.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/time/TimeState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "vehicle/passengers/PathInfo.h"
#include "vehicle/passengers/SetGroundPosition.h"

ENGINE_CLASS(DancePeople, engine::Behaviour, "DancePeople") {
    c.field("doorIndex", &DancePeople::doorIndex);
    c.field("nowPoint", &DancePeople::nowPoint);
    c.field("delayTime", &DancePeople::delayTime);
    c.field("walktime", &DancePeople::walktime);
    c.field("walkForwardSpeed", &DancePeople::walkForwardSpeed);
    c.field("thresholdValue", &DancePeople::thresholdValue);
    c.field("inBusSpace", &DancePeople::inBusSpace);
    c.field("idleStateName", &DancePeople::idleStateName);
    c.field("seatIdleStateName", &DancePeople::seatIdleStateName);
    c.field("playAudioRate", &DancePeople::playAudioRate);
    c.method("HandUp", &DancePeople::HandUp);
    c.method("SkipWalk", &DancePeople::SkipWalk);
    c.method("FreshName", &DancePeople::FreshName);
}

using engine::Vector3;

namespace {
constexpr float kTurnRate = 300.0f;  // degrees per second

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}
} // namespace

// Only the animator gets the random 5 percent either way; _speedScale keeps the exact value. A
// scale of 1.2 plays at 1.14 to 1.26, drawn anew on each call. Negative values become 0.
void DancePeople::set_SpeedScale(float value) {
    _speedScale = std::max(value, 0.0f);
    if (engine::Animator* a = danceAnimator())
        a->speed = _speedScale * engine::Engine::current().random().range(0.95f, 1.05f);
}

// Looked up again when the cached animator is gone or sits on another object.
engine::Animator* DancePeople::danceAnimator() {
    if (!_animator || _animator->game_object() != game_object()) _animator = get_component<engine::Animator>();
    return _animator.get();
}

void DancePeople::start() {
    PlayAnimation(idleStateName, 0);
    set_SpeedScale(_speedScale);
}

// An empty state name does nothing, so the current animation goes on.
void DancePeople::PlayAnimation(const std::string& state, float crossFadeTime) {
    engine::Animator* a = danceAnimator();
    if (!a || state.empty()) return;
    if (crossFadeTime <= 0) a->play(state);
    else a->cross_fade(state, crossFadeTime);
}

void DancePeople::PlayIdle(float crossFadeTime) { PlayAnimation(idleStateName, crossFadeTime); }
void DancePeople::PlaySeated(float crossFadeTime) { PlayAnimation(seatIdleStateName, crossFadeTime); }
void DancePeople::PlayVechileHit(float crossFadeTime) { PlayAnimation(idleVehicleHitStateName, crossFadeTime); }
void DancePeople::PlayWalk() { PlayAnimation("IdleWalk", 0.1f); }

// Uses the first layer that has the state. The random start offset keeps passengers who start
// together out of step.
void DancePeople::PlayDance() {
    engine::Animator* a = danceAnimator();
    if (!a) return;
    for (int layer = 0; layer < a->layer_count(); ++layer)
        if (a->has_state(layer, "dance")) {
            a->play("dance", layer, engine::Engine::current().random().range(0.0f, 0.9f));
            return;
        }
}

void DancePeople::HandUp() {
    PlayAnimation("HandUp", 0.1f);
    PlayOneOf(helloAudio);
}

// The points are taken by value, so update can pass walkPoints itself when the delay has run out.
// That second call has the same state, and the check below then keeps preWalkingState from being
// overwritten.
void DancePeople::WalkToTarget(std::vector<engine::Ref<engine::Transform>> points, WalkingState targetWalk,
                               float targetDelayTime, int skipPointCount) {
    if (targetWalk != walkingState) {
        preWalkingState = walkingState;
        walkingState = targetWalk;
    }
    delayTime = targetDelayTime;
    nowPoint = 0;
    if (skipPointCount >= 0 && !points.empty()) {
        const int last = static_cast<int>(points.size()) - 1;
        // The passenger is put on point k, which stays in the list as first target, and the points
        // before it are dropped: 5 points with a skip of 3 start at the third and keep 3. Skips of
        // 0 and 1 both start at the first point; a negative one leaves the passenger where it
        // stands.
        const int k = std::clamp(skipPointCount - 1, 0, last);
        if (engine::Transform* p = points[static_cast<std::size_t>(k)].get())
            transform()->set_position_and_rotation(p->position(), p->rotation());
        points.erase(points.begin(), points.begin() + k);
    }
    walkPoints = std::move(points);
    // With a delay, the walk animation waits until update calls again with 0.
    if (targetDelayTime <= 0) {
        walkToTarget = true;
        PlayWalk();
    }
}

// Needs no points and has no end of its own: it goes on until another call changes the state.
// preWalkingState is left as it was.
void DancePeople::WalkToForward() {
    walkingState = WalkingState::WalkForward;
    PlayWalk();
}

void DancePeople::RecoverWalkFinishAnimaition() {
    walkingState = WalkingState::None;
    PlayAnimation(idleStateName, 0);
}

// Erasing moves the next point into place, so nowPoint stays put. False means no point is left to
// walk to.
bool DancePeople::SkipDeadPoints() {
    while (nowPoint < static_cast<int>(walkPoints.size()) && !walkPoints[static_cast<std::size_t>(nowPoint)])
        walkPoints.erase(walkPoints.begin() + nowPoint);
    return nowPoint < static_cast<int>(walkPoints.size());
}

void DancePeople::update() {
    CheckRandomPlayAudio();
    if (walkingState == WalkingState::None) return;
    const float dt = engine::Time::delta_time();
    if (delayTime > 0) {
        // The delay runs at the passenger's speed scale: 2 s at 1.25 pass in 1.6 s. At scale 0 it
        // does not run down.
        delayTime -= dt * SpeedScale();
        if (delayTime > 0) return;
        WalkToTarget(walkPoints, walkingState, 0, -1);
    }
    engine::Transform* t = transform();
    if (walkingState == WalkingState::WalkForward) {
        const Vector3 pos = t->position();
        const Vector3 next = pos + t->forward() * (walkForwardSpeed * SpeedScale() * dt);
        const Vector3 g = GetGroundPosition(next);
        float y = g.y;
        // Within a small band around the ground the height snaps to it; outside, it moves toward
        // it at four times walkUpSpeed, so a kerb is not taken in one jump.
        if (pos.y > g.y + walkUpSpeed * 0.05f) y = pos.y - 4 * walkUpSpeed * dt;
        else if (pos.y < g.y - walkUpSpeed * 0.05f) y = pos.y + 4 * walkUpSpeed * dt;
        t->set_position({g.x, y, g.z});
        return;
    }
    if (!SkipDeadPoints()) {
        FinishWalk(0);
        return;
    }
    engine::Transform* target = walkPoints[static_cast<std::size_t>(nowPoint)].get();

    // Turn toward the point, then walk forward.
    const Vector3 heading = Flat(target->position() - t->position());
    // Too close to the point there is no usable direction, so the rotation is kept. The limit is
    // on the squared distance, 0.0001 units.
    if (engine::math::sqr_magnitude(heading) > 1e-8f)
        t->set_rotation(engine::math::rotate_towards(t->rotation(), engine::math::look_rotation(heading), kTurnRate * dt));
    // The step follows the passenger's own facing, not the straight line to the point, so corners
    // are rounded: at kTurnRate a 90 degree turn takes 0.3 s.
    Vector3 pos = t->position() + t->forward() * (walkForwardSpeed * SpeedScale() * dt);

    // Follow the ground, looking a little ahead.
    if (passengers::XZDistance(pos, target->position()) > walkForwardSpeed * detectAdvanceTime) {
        newTargetPosition = GetGroundPosition(pos);
        forwardTargetPoisiton = GetGroundPosition(pos + t->forward() * (walkForwardSpeed * detectAdvanceTime));
        if (forwardTargetPoisiton.y > newTargetPosition.y) newTargetPosition.y = forwardTargetPoisiton.y;
    } else {
        newTargetPosition = GetGroundPosition(target->position());
    }
    const float climb = 2 * walkUpSpeed * dt;
    pos.y += std::clamp(newTargetPosition.y - pos.y, -climb, climb);
    t->set_position(pos);

    currentDistanceVector = Flat(pos - target->position());
    // Arrival is judged on the ground plane, so a height still being evened out does not hold it
    // up. At most one point is passed per frame.
    if (engine::math::magnitude(currentDistanceVector) < thresholdValue) {
        if (walkingState == WalkingState::GetOn) CheckUpHillWalkState(target);
        ++nowPoint;
        if (nowPoint >= static_cast<int>(walkPoints.size()))
            FinishWalk(walkingState == WalkingState::GetOn ? finishGetOnTweenTime : finishGetOffTweenTime);
    }
}

// Ends the walk by its kind; a tweenTime of 0 puts the passenger at the last point at once. With a
// longer one, alighters are tweened there, while boarders are not moved here, as
// BusSeatManager::update eases them to the seat. A boarder without a seated animation is hidden.
// When no walk is running, only the point list is tidied.
void DancePeople::FinishWalk(float tweenTime) {
    walkToTarget = false;
    walkPoints = passengers::LivePoints(walkPoints);
    // Marks all points as passed, which GetDistanceOffset relies on to give negative distances
    // after the walk.
    nowPoint = static_cast<int>(walkPoints.size());
    engine::Transform* last = walkPoints.empty() ? nullptr : walkPoints.back().get();
    engine::Transform* t = transform();
    if (walkingState != WalkingState::None) {
        preWalkingState = walkingState;
        if (walkingState == WalkingState::GetOff) {
            if (last) {
                newTargetPosition = GetGroundPosition(last->position());
                if (tweenTime <= 0) {
                    t->set_position_and_rotation(newTargetPosition, last->rotation());
                } else {
                    engine::tween::rotate(t, engine::math::euler_angles(last->rotation()), tweenTime).set_target(t);
                    engine::tween::move(t, newTargetPosition, tweenTime).set_target(t);
                }
            }
            PlayAnimation(idleStateName, tweenTime);
        } else if (walkingState == WalkingState::GetOn) {
            if (seatIdleStateName.empty()) game_object()->set_active(false);
            else PlayAnimation(seatIdleStateName, tweenTime);
            if (tweenTime <= 0 && last) t->set_position_and_rotation(GetGroundPosition(last->position()), last->rotation());
        }
    }
    if (last) currentDistanceVector = Flat(t->position() - last->position());
    walkingState = WalkingState::None;
}

// The delay has to be cleared too: WalkToForward does not set it, and a leftover would hold that
// walk back.
void DancePeople::SkipWalk() {
    delayTime = -1;
    FinishWalk(0);
}

// The way from start to the first point is measured on the ground plane, the rest with height. The
// speed scale is not applied: 12 units at a walkForwardSpeed of 1.5 give 8 s. A speed of 0 or less
// gives 0.
float DancePeople::CaculateWalkTime(const std::vector<engine::Ref<engine::Transform>>& points,
                                    const engine::Transform* start) const {
    const auto live = passengers::LivePoints(points);
    float length = 0;
    if (start && !live.empty()) length += passengers::XZDistance(start->position(), live.front()->position());
    for (std::size_t i = 1; i < live.size(); ++i)
        length += engine::math::magnitude(live[i]->position() - live[i - 1]->position());
    return walkForwardSpeed > 0 ? length / walkForwardSpeed : 0.0f;
}

// Distance along the path to a point, positive while it lies ahead and negative once passed. With
// points at 0, 4 and 10 and the passenger at 6 heading for the last, that one gives 4 and the
// first gives -6. A null target or one not on the path gives 0, and a dead point counts as being
// where the passenger is.
float DancePeople::GetDistanceOffset(const engine::Transform* target) {
    targetIndex = -1;
    for (std::size_t i = 0; i < walkPoints.size(); ++i)
        if (walkPoints[i].get() == target && target) {
            targetIndex = static_cast<int>(i);
            break;
        }
    if (targetIndex < 0) {
        targetDistance = 0;
        return 0;
    }
    const int n = static_cast<int>(walkPoints.size());
    auto at = [&](int i) { return walkPoints[static_cast<std::size_t>(i)] ? walkPoints[static_cast<std::size_t>(i)]->position() : transform()->position(); };
    const Vector3 me = transform()->position();
    float d = 0;
    if (targetIndex >= nowPoint && nowPoint < n) {
        d = passengers::XZDistance(me, at(nowPoint));
        for (int i = nowPoint; i < targetIndex; ++i) d += passengers::XZDistance(at(i), at(i + 1));
    } else {
        const int upto = std::min(nowPoint, n);
        for (int i = targetIndex; i < upto - 1; ++i) d += passengers::XZDistance(at(i), at(i + 1));
        if (upto > 0) d += passengers::XZDistance(at(upto - 1), me);
        d = -d;
    }
    targetDistance = d;
    return d;
}

// The next state counts as well, so an animation still fading in is not started a second time.
bool DancePeople::CheckAnimatorState(const std::string& state) {
    engine::Animator* a = danceAnimator();
    if (!a) return false;
    return a->current_state_info(0).is_name(state) || a->next_state_info(0).is_name(state);
}

// The same string names both the animation and the path points at which a climb begins. The
// climbing animation lasts until a point with another name is reached.
void DancePeople::CheckUpHillWalkState(const engine::Transform* point) {
    if (!point) return;
    const bool uphill = CheckAnimatorState(uphillWalkStateName);
    if (point->game_object()->name() == uphillWalkStateName) {
        if (!uphill) PlayAnimation(uphillWalkStateName, 0.5f);
    } else if (uphill) {
        PlayWalk();
    }
}

Vector3 DancePeople::GetGroundPosition(const Vector3& position) const {
    return SetGroundPosition::GetGroundPosition(groundLayer, position, static_cast<float>(groundDetectOffset));
}

void DancePeople::PlayOneOf(const std::vector<std::string>& groups) {
    if (groups.empty()) return;
    // Every entry can be picked.
    const int i = engine::Engine::current().random().range(0, static_cast<int>(groups.size()));
    engine::AudioManager::play_sound(groups[static_cast<std::size_t>(i)]);
}

// A playAudioRate of 0.3 lets about 3 in 10 calls play a sound.
void DancePeople::PlayHelloWithRandom() {
    if (engine::Engine::current().random().value() < playAudioRate) PlayOneOf(helloAudio);
}

void DancePeople::PlayByeAudio() {
    if (engine::Engine::current().random().value() < playAudioRate) PlayOneOf(byeAudio);
}

// preInBusState flips with the sound, so each crossing triggers at most one attempt, even if the
// random draw then stays silent. A goodbye needs the flag set and a greeting needs it clear.
void DancePeople::CheckRandomPlayAudio() {
    if (walkingState == WalkingState::GetOff && !inBusSpace && preInBusState) {
        preInBusState = false;
        PlayByeAudio();
    } else if (walkingState == WalkingState::GetOn && !preInBusState && inBusSpace) {
        preInBusState = true;
        PlayHelloWithRandom();
    }
}

void DancePeople::FreshName() { name = game_object()->name(); }
