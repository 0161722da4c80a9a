/*
 * Moves one traffic car by writing its transform directly. While state is run, each frame steers
 * towards target, settles the car on the ground, drives it forward, chooses the next waypoint and
 * last sets nowSpeed, which takes effect on the next frame's move. A collision switches state to
 * hit, which suspends that step until the delayed ChangeToRun. CheckInRange measures against the
 * trigger sphere stored through SetCreateInfo and reports false while there is none.
 */
#include "world/traffic/NpcCar.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/TimeState.h"
#include "world/traffic/TrafficInfoPoint.h"

ENGINE_CLASS(NpcCar, engine::Behaviour, "NpcCar") {
    c.field("rayDistance", &NpcCar::rayDistance);
    c.field("speed", &NpcCar::speed);
    c.field("hitSleepTime", &NpcCar::hitSleepTime);
    c.field("nowSpeed", &NpcCar::nowSpeed);
    // on_collision_enter schedules the method by this string, so the two must stay the same.
    c.method("ChangeToRun", &NpcCar::ChangeToRun);
    c.method("DestroySelf", &NpcCar::DestroySelf);
}

using engine::Vector3;

void NpcCar::start() { nowSpeed = speed; }

void NpcCar::update() {
    if (state == NpcCarState::run) Run();
}

void NpcCar::Run() {
    const float dt = engine::Time::delta_time();
    engine::Transform* self = transform();
    if (auto* body = get_component<engine::Rigidbody>()) body->sleep();

    if (target) {
        Vector3 to_target = target->transform()->position() - self->position();
        // A car standing exactly on its target has no direction to normalise, so it keeps its
        // heading.
        if (engine::math::sqr_magnitude(to_target) > 1e-8f) {
            const Vector3 blended =
                engine::math::lerp(self->forward(), engine::math::normalized(to_target), 2.0f * dt);
            // Blending towards a target straight behind can cancel out to almost zero, which is no
            // usable forward direction.
            if (engine::math::sqr_magnitude(blended) > 1e-8f) self->set_forward(blended);
        }
    }

    engine::RaycastHit hit;
    // The ray starts 3 above the car and is 20 long, so it finds ground down to 17 below. Without
    // a hit the car keeps its height and tilt and still drives on.
    if (engine::Physics::raycast(self->position() + self->up() * 3.0f, -self->up(), &hit, 20.0f, groundLayer,
                                 engine::QueryTriggerInteraction::Ignore)) {
        // The heading is read before set_up changes the rotation, then turned back in about the
        // new up axis. Position snaps to the ground at once, while the tilt closes only 5 * dt of
        // the gap: a tenth per frame at dt 0.02.
        const float heading = self->euler_angles().y;
        const engine::Quaternion noted = self->rotation();
        self->set_up(hit.normal);
        self->set_position(hit.point);
        self->rotate(engine::math::kUp, heading, engine::Space::Self);
        const engine::Quaternion ground = self->rotation();
        self->set_rotation(engine::math::lerp(noted, ground, 5.0f * dt));
    }

    self->translate(Vector3(0, 0, nowSpeed * dt), engine::Space::Self);

    // Worked out afresh each step, so a stopped car drives again once it has a target with
    // somewhere to go.
    deadEnd_ = !target;
    if (target && DetectReachTarget()) {
        if (target->nextTrafficPoint) {
            target = target->nextTrafficPoint;
        } else {
            // Missing branches are filtered out first, so the random index always lands on an
            // existing waypoint.
            std::vector<TrafficInfoPoint*> branches;
            for (const auto& p : target->connnetPoints)
                if (p) branches.push_back(p.get());
            if (!branches.empty())
                target = branches[static_cast<std::size_t>(
                    engine::Engine::current().random().range(0, static_cast<int>(branches.size())))];
            else
                deadEnd_ = true;
        }
    }

    // With the default speed of 5, braking takes 5 / 30 = 0.17 s and about 0.42 m, just inside the
    // default rayDistance of 0.5. Raising speed calls for a longer ray.
    const bool brake = deadEnd_ || DetectBarrier();
    nowSpeed = engine::math::move_towards(nowSpeed, brake ? 0.0f : speed, (brake ? 30.0f : 3.0f) * dt);

    for (const auto& wheel : wheels)
        if (wheel) wheel->rotate(engine::math::kRight, nowSpeed * dt * 100.0f, engine::Space::Self);
}

bool NpcCar::DetectBarrier() const {
    if (!ray) return false;
    return engine::Physics::raycast(ray->position(), ray->forward(), nullptr, rayDistance, barrierLayer,
                                    engine::QueryTriggerInteraction::Ignore);
}

bool NpcCar::DetectReachTarget() {
    if (!target) return false;
    point1 = transform()->position();
    // Height is ignored, so a waypoint floating above the road still counts: an offset of (3, 10,
    // 4) measures 5 and is reached.
    point1.y = 0;
    point2 = target->transform()->position();
    point2.y = 0;
    return engine::math::distance(point1, point2) < kReachDistance;
}

void NpcCar::SetCreateInfo(TrafficInfoPoint* creatPoint, engine::SphereCollider* carMainTrigger) {
    npcCreatPoint = creatPoint;
    npcCarMainTrigger = carMainTrigger;
}

bool NpcCar::CheckInRange() const {
    engine::SphereCollider* sphere = npcCarMainTrigger.get();
    if (!sphere) return false;
    engine::Transform* t = sphere->transform();
    const Vector3 scale = t->lossy_scale();
    // The largest axis scale sets the world radius: radius 10 under scale (1, 2, 1) gives 20, so
    // the car is in range up to 30.
    const float radius = sphere->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return engine::math::distance(transform()->position(), t->transform_point(sphere->center())) <= 1.5f * radius;
}

void NpcCar::DestroySelf() { engine::destroy(game_object()); }

void NpcCar::on_collision_enter(const engine::Collision& collision) {
    // Colliders without a rigid body, such as static scenery, don't stop the car. The state test
    // keeps further hits during the pause from scheduling another ChangeToRun.
    if (state != NpcCarState::run || !collision.rigidbody || !collision.game_object) return;
    if (engine::LayerMask::layer_to_name(collision.game_object->layer()) == "NpcCar") return;
    state = NpcCarState::hit;
    nowSpeed = 0.0f;
    invoke("ChangeToRun", engine::Engine::current().random().range(2.0f, hitSleepTime));
}

void NpcCar::on_trigger_exit(engine::Collider* other) {
    if (other && other->game_object()->name() == "CarMainTrigger") DestroySelf();
}
