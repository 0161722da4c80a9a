#include "services/ads/FlyFollowSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(FlyFollowSpline, engine::Behaviour, "FlyFollowSpline") {
    c.field("needTransformPointFlag", &FlyFollowSpline::needTransformPointFlag);
    c.field("InitialF", &FlyFollowSpline::InitialF);
    c.field("Speed", &FlyFollowSpline::Speed);
    c.field("Forward", &FlyFollowSpline::Forward);
    c.method("ReStart", &FlyFollowSpline::ReStart);
    c.method("MoveOver", &FlyFollowSpline::MoveOver);
}

bool FlyFollowSpline::IsInitialized(engine::GameObject* path) { return path && path->transform()->child_count() >= 2; }

std::vector<engine::Vector3> FlyFollowSpline::Points() const {
    std::vector<engine::Vector3> points;
    engine::GameObject* path = Spline.get();
    if (!path) return points;
    engine::Transform* t = path->transform();
    for (int i = 0; i < t->child_count(); ++i) points.push_back(t->get_child(i)->local_position());
    return points;
}

void FlyFollowSpline::Evaluate(float tf, engine::Vector3& point, engine::Vector3& tangent,
                               engine::Vector3& up) const {
    std::vector<engine::Vector3> pts = Points();
    point = tangent = up = {};
    if (pts.size() < 2) return;
    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) total += engine::math::magnitude(pts[i] - pts[i - 1]);
    float want = std::clamp(tf, 0.0f, 1.0f) * total;
    std::size_t seg = 1;
    float along = want;
    for (; seg < pts.size(); ++seg) {
        float len = engine::math::magnitude(pts[seg] - pts[seg - 1]);
        if (along <= len || seg + 1 == pts.size()) {
            float f = len > 0 ? std::clamp(along / len, 0.0f, 1.0f) : 0.0f;
            point = pts[seg - 1] + (pts[seg] - pts[seg - 1]) * f;
            tangent = len > 0 ? (pts[seg] - pts[seg - 1]) * (1.0f / len) : engine::Vector3{};
            break;
        }
        along -= len;
    }
    up = {0, 1, 0};
    if (needTransformPointFlag) {
        engine::Transform* t = Spline->transform();
        point = t->transform_point(point);
        tangent = t->transform_direction(tangent);
        up = t->transform_direction(up);
    }
}

void FlyFollowSpline::start() { start_routine(StartMove()); }

engine::Routine FlyFollowSpline::StartMove() {
    mTF = InitialF;
    Speed = std::fabs(Speed);
    mTransform = transform();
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
    std::vector<engine::Vector3> pts = Points();
    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) total += engine::math::magnitude(pts[i] - pts[i - 1]);
    if (total <= 0) return;
    int dir = Dir();
    float tf = mTF + dir * Speed * dt / total;
    switch (Clamping) {
    case ClampMode::Clamp: tf = std::clamp(tf, 0.0f, 1.0f); break;
    case ClampMode::Loop: tf -= std::floor(tf); break;
    case ClampMode::PingPong:
        if (tf > 1) {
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
