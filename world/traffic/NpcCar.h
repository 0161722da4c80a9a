#pragma once
// An NPC car: a kinematic car moved along its waypoints each frame with its
// rigid body held asleep. It turns towards its target waypoint, sits on the
// ground found by a ray from above, drives forward at nowSpeed, takes the next
// waypoint (or a random branch) once within 6 of the target, brakes hard
// (30 m/s²) while its short front ray meets a barrier and picks up speed again
// at 3 m/s². A hit by a body that is not another NPC car stops it for 2 to
// hitSleepTime seconds. It removes itself when it leaves the player's traffic
// sphere "CarMainTrigger".
//
// A car whose target has no next waypoint and no branch (a dead end), or
// whose target is gone, slows to a stop there instead of circling it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class SphereCollider;
struct Collision;
} // namespace engine

class TrafficInfoPoint;

class NpcCar : public engine::Behaviour {
    ENGINE_COMPONENT(NpcCar)
public:
    NpcCar() = default;

    enum class NpcCarState { run = 0, hit = 1, pause = 2 };

    static constexpr float kReachDistance = 6.0f;

    engine::Ref<TrafficInfoPoint> target;
    // Origin and direction of the obstacle ray (at the car's front, facing forward).
    engine::Ref<engine::Transform> ray;
    float rayDistance = 0.5f;
    float speed = 5.0f;
    float hitSleepTime = 5.0f;
    int groundLayer = 0;
    int barrierLayer = 0;
    NpcCarState state = NpcCarState::run;
    float nowSpeed = 0.0f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Vector3 point1{0, 0, 0};
    engine::Vector3 point2{0, 0, 0};
    engine::Ref<TrafficInfoPoint> npcCreatPoint;
    engine::Ref<engine::SphereCollider> npcCarMainTrigger;

    void start() override;
    void update() override;
    void on_collision_enter(const engine::Collision& collision) override;
    void on_trigger_exit(engine::Collider* other) override;

    // One driving step.
    void Run();
    bool DetectBarrier() const;
    bool DetectReachTarget();
    void SetCreateInfo(TrafficInfoPoint* creatPoint, engine::SphereCollider* carMainTrigger);
    // False when the spawning trigger is gone or the car is farther than 1.5 of its radii from its centre.
    bool CheckInRange() const;
    void DestroySelf();
    void ChangeToRun() { state = NpcCarState::run; }

private:
    // At a dead end (or with the target gone) the car stops there.
    bool deadEnd_ = false;
};
