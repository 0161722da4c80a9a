/*
 * Advances a normalised position along a spline every frame and puts the object there. StartMove
 * prepares the run, waiting over several frames if the spline has no segments yet, and then raises
 * isMoving. One of the update callbacks feeds Step, which moves the position, applies the clamping
 * mode, evaluates the path and ends the run near its far end.
 */
#include "services/ads/FlyFollowSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

ENGINE_CLASS(FlyFollowSpline, engine::Behaviour, "FlyFollowSpline") {
    c.field("needTransformPointFlag", &FlyFollowSpline::needTransformPointFlag);
    c.field("InitialF", &FlyFollowSpline::InitialF);
    c.field("Speed", &FlyFollowSpline::Speed);
    c.field("Forward", &FlyFollowSpline::Forward);
    c.method("ReStart", &FlyFollowSpline::ReStart);
    c.method("MoveOver", &FlyFollowSpline::MoveOver);
}

bool FlyFollowSpline::IsInitialized(const engine::Spline* spline) {
    return spline && spline->segment_count() > 0;
}

void FlyFollowSpline::Evaluate(float tf, engine::Vector3& point, engine::Vector3& tangent,
                               engine::Vector3& up) const {
    // Cleared first, so a spline that is not ready yields zero vectors and not the caller's old
    // values.
    point = tangent = up = {};
    const engine::Spline* spline = Spline.get();
    if (!IsInitialized(spline)) return;
    if (needTransformPointFlag) {
        point = spline->world_position(tf);
        tangent = spline->tangent(tf);
        up = spline->up(tf);
        return;
    }
    point = spline->local_position(tf);
    float f = 0;
    if (const engine::SplineSegment* seg = spline->segment_at(tf, &f)) tangent = seg->tangent(f);
    // The spline's up vector is turned back into its local space here, to match the local point.
    up = spline->transform()->inverse_transform_direction(spline->up(tf));
}

void FlyFollowSpline::start() { start_routine(StartMove()); }

engine::Routine FlyFollowSpline::StartMove() {
    mTF = InitialF;
    // Direction lives in Forward alone; a negative speed would reverse the motion a second time.
    Speed = std::fabs(Speed);
    mTransform = transform();
    // Without a spline there is nothing to wait for; Step still does nothing until one with
    // segments is assigned.
    if (!Spline) {
        isMoving = true;
        co_return;
    }
    while (!IsInitialized(Spline.get())) co_await engine::NextFrame{};
    Evaluate(InitialF, targetPos, targetTan, targetUp);
    transform()->set_position(targetPos);
    isMoving = true;
}

void FlyFollowSpline::ReStart() { start_routine(StartMove()); }

void FlyFollowSpline::MoveOver() {
    overEvents.invoke();
    isMoving = false;
}

// UpdateIn lets just one of the three callbacks step, so the object never moves twice for the same
// time.
void FlyFollowSpline::update() {
    if (UpdateIn == UpdateMoment::Update) Step(static_cast<float>(engine::Engine::current().time().delta_time()));
}
void FlyFollowSpline::late_update() {
    if (UpdateIn == UpdateMoment::LateUpdate) Step(static_cast<float>(engine::Engine::current().time().delta_time()));
}
void FlyFollowSpline::fixed_update() {
    if (UpdateIn == UpdateMoment::FixedUpdate)
        Step(static_cast<float>(engine::Engine::current().time().fixed_delta_time()));
}

void FlyFollowSpline::Step(float dt) {
    if (!isMoving || !IsInitialized(Spline.get())) return;
    const float total = Spline->length();
    if (total <= 0) return;
    int dir = Dir();
    // Dividing by the length turns distance into a share of the path: speed 2 for 0.5 s on a path
    // of length 10 adds 0.1.
    float tf = mTF + dir * Speed * dt / total;
    switch (Clamping) {
    case ClampMode::Clamp: tf = std::clamp(tf, 0.0f, 1.0f); break;
    // Wraps both ways: 1.05 becomes 0.05 and -0.1 becomes 0.9.
    case ClampMode::Loop: tf -= std::floor(tf); break;
    case ClampMode::PingPong:
        if (tf > 1) {
            // Reflects the overshoot and turns round: 1.04 becomes 0.96, now heading back.
            tf = 2 - tf;
            dir = -1;
        } else if (tf < 0) {
            tf = -tf;
            dir = 1;
        }
        break;
    }
    mTF = tf;
    Evaluate(mTF, targetPos, targetTan, targetUp);
    transform()->set_position(targetPos);
    set_Dir(dir);
    if (mTF >= 0.99f) MoveOver();
}
