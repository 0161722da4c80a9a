#pragma once
// The level's NPC traffic: one per scene (`single` is the live one). It links
// the waypoint chains connectPointDelay seconds after it is created (a chain
// whose out-point lies within 0.8 of another chain's waypoint continues into
// it), spawns cars at spawn waypoints that the player's traffic sphere
// reaches (while canUse, at most maxNpc alive, 89 attempts in 100), and keeps
// the vehicle's reset pose: the last waypoint pose its contact box passed.
//
// The level rule switches spawning off while a level starts and reads the
// reset pose to put the vehicle back on the road and to resume a free ride.
//
// Two spawn waypoints at one place (two lanes merging into one) spawn one car:
// a spawn is refused while a listed car is closer than kSpawnClearance.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SphereCollider;
}

class NpcCar;
class TrafficInfoPoint;

class EasyTrafficSystem : public engine::Behaviour {
    ENGINE_COMPONENT(EasyTrafficSystem)
public:
    EasyTrafficSystem() = default;

    static engine::Ref<EasyTrafficSystem> single;
    static constexpr float kLinkDistance = 0.8f;
    static constexpr float kSpawnClearance = 4.0f;

    // Car templates, each carrying an NpcCar.
    std::vector<engine::Ref<engine::GameObject>> cars;
    float creatPointDistance = 10.0f;
    float ignoreTimeInStart = 1.0f;
    std::vector<engine::Ref<NpcCar>> npcList;
    std::int32_t maxNpc = 10;
    bool canUse = false;
    engine::Vector3 oldCarPosition{0, 0, 0};
    engine::Vector3 oldCarAngle{0, 0, 0};
    float connectPointDelay = 2.0f;

    void awake() override;
    void on_destroy() override;

    void SetCanUse() { canUse = true; }
    // Links every out-point to the in-point within kLinkDistance (the last one found wins).
    void CreatPoints();
    // One spawn attempt at creatPoint for the vehicle's traffic sphere.
    void CreatCar(TrafficInfoPoint* creatPoint, engine::SphereCollider* carMainTrigger);
    void FreashPoint(const engine::Vector3& targetPosition, const engine::Vector3& targetAngle);
    void ClearCars();

    // The live cars listed (those still existing).
    int AliveCars() const;

    // The pose on the nearest waypoint to `position` with a next waypoint,
    // facing along its lane; of the two senses of the lane the one nearer
    // `angles` (Euler degrees). False when the scene has no such waypoint.
    bool NearestLanePose(const engine::Vector3& position, const engine::Vector3& angles, engine::Vector3& lanePosition,
                         engine::Vector3& laneAngles) const;

private:
    // Drops the cars gone or out of range, with the walk the list has always had.
    void PruneCars();
    bool erroredNoTemplates_ = false;
};
