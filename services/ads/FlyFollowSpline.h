#pragma once
// Moves the flying gift along a spline at a speed in world units per second.
// The spline is ready once it has a segment (two control points); the
// position along it, TF, runs from 0 to 1 in proportion to length. A move
// ends at TF 0.99 with overEvents.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Spline;
class Transform;
} // namespace engine

class FlyFollowSpline : public engine::Behaviour {
    ENGINE_COMPONENT(FlyFollowSpline)
public:
    enum class ClampMode { Clamp = 0, Loop = 1, PingPong = 2 };
    enum class UpdateMoment { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

    bool needTransformPointFlag = true;
    engine::Ref<engine::Spline> Spline;
    ClampMode Clamping = ClampMode::Clamp;
    float InitialF = 0;
    float Speed = 1;
    bool Forward = true;
    UpdateMoment UpdateIn = UpdateMoment::Update;
    float mTF = 0;
    bool isMoving = false;
    engine::Ref<engine::Transform> mTransform;
    engine::Vector3 targetPos, targetTan, targetUp;
    engine::Event<> overEvents;

    float TF() const { return mTF; }
    void set_TF(float value) { mTF = value; }
    int Dir() const { return Forward ? 1 : -1; }
    void set_Dir(int value) { Forward = value >= 0; }

    engine::Routine StartMove();
    void ReStart();
    void MoveOver();
    // The spline is ready to be followed.
    static bool IsInitialized(const engine::Spline* spline);
    // The path's point, tangent and up at tf (in world space when needTransformPointFlag).
    void Evaluate(float tf, engine::Vector3& point, engine::Vector3& tangent, engine::Vector3& up) const;

    void start() override;
    void update() override;
    void late_update() override;
    void fixed_update() override;

private:
    void Step(float dt);
};
