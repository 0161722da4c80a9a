#pragma once
// A passenger: walks a list of points handed to it by the bus (after a start
// delay, turning toward the next point at 300 degrees a second, following the
// ground), switches to the uphill state at points named so, and settles at
// the end of the walk: standing (getting off) or seated (getting on). It says
// hello as it crosses into the bus and goodbye as it crosses out (each with a
// chance of playAudioRate), waves on request and flinches when the bus hits
// something. Walking and the end-of-walk settle run on the game's scaled time.
//
// A point destroyed while the passenger walks is passed over: it heads for
// the next live point, and a walk left without live points ends where it is.
//
// Headless, the animator's current and next states and the walk positions are
// what can be read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

class DancePeople : public engine::Behaviour {
    ENGINE_COMPONENT(DancePeople)
public:
    enum class WalkingState { None = 0, GetOn = 1, GetOff = 2, WalkForward = 3 };

    DancePeople() = default;

    std::int32_t doorIndex = 0;
    std::vector<engine::Ref<engine::Transform>> walkPoints;
    std::int32_t nowPoint = 0;
    bool walkToTarget = false;
    std::string name;
    float _speedScale = 1.0f;
    float walkUpSpeed = 0.5f;
    float walkRotationSpeed = 300.0f;
    float delayTime = 0.0f;
    float walktime = 0.0f;
    std::string idleStateName = "IdleStand";
    std::string idleWalkStateName = "IdleWalk";
    std::string idleVehicleHitStateName = "VehicleHit";
    std::string seatIdleStateName = "Seated";
    std::string uphillWalkStateName = "UphillWalk";
    engine::Vector3 newTargetPosition{0, 0, 0};
    engine::Vector3 forwardTargetPoisiton{0, 0, 0};
    float detectAdvanceTime = 0.5f;
    engine::Vector3 currentDistanceVector{0, 0, 0};
    std::int32_t groundLayer = 0;
    std::int32_t groundDetectOffset = 1;
    bool isOver = false;
    float walkForwardSpeed = 1.0f;
    float thresholdValue = 0.5f;
    float finishGetOnTweenTime = 0.3f;
    float finishGetOffTweenTime = 1.0f;
    std::vector<std::string> helloAudio;
    std::vector<std::string> byeAudio;
    float playAudioRate = 0.4f;
    WalkingState preWalkingState = WalkingState::None;
    WalkingState walkingState = WalkingState::None;
    bool inBusSpace = false;
    engine::Ref<engine::Animator> _animator;
    bool preInBusState = false;
    float targetDistance = 0.0f;
    std::int32_t targetIndex = -1;

    float SpeedScale() const { return _speedScale; }
    // Stores max(value, 0); the animation speed becomes the scale times a random 0.95 to 1.05.
    void set_SpeedScale(float value);
    engine::Animator* danceAnimator();

    void start() override;
    void update() override;

    void PlayAnimation(const std::string& state, float crossFadeTime);
    void PlayIdle(float crossFadeTime);
    void PlaySeated(float crossFadeTime);
    void PlayVechileHit(float crossFadeTime);
    void PlayWalk();
    void PlayDance();
    void HandUp();

    // Starts a walk along the points. skipPointCount >= 0 puts the passenger
    // on point clamp(skip - 1, 0, last) and drops the points before it. A
    // positive delay holds the pose until it has run out.
    void WalkToTarget(std::vector<engine::Ref<engine::Transform>> points, WalkingState targetWalk,
                      float targetDelayTime, int skipPointCount);
    void WalkToForward();
    void RecoverWalkFinishAnimaition();
    void FinishWalk(float tweenTime);
    void SkipWalk();

    // Seconds to walk the points (from start, when given, over the ground plane; then point to point).
    float CaculateWalkTime(const std::vector<engine::Ref<engine::Transform>>& points,
                           const engine::Transform* start) const;
    // Path distance still to walk to that point of the walk (negative once passed).
    float GetDistanceOffset(const engine::Transform* target);
    bool InActionState() const { return walkingState != WalkingState::None; }
    bool CheckAnimatorState(const std::string& state);
    void CheckUpHillWalkState(const engine::Transform* point);
    engine::Vector3 GetGroundPosition(const engine::Vector3& position) const;

    void PlayHelloWithRandom();
    void PlayByeAudio();
    void CheckRandomPlayAudio();
    void FreshName();

private:
    void PlayOneOf(const std::vector<std::string>& groups);
    // Drops destroyed points at and after nowPoint; false when none is left.
    bool SkipDeadPoints();
};
