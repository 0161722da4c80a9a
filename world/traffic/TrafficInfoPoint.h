#pragma once
// A waypoint of an NPC traffic lane. Waypoints form chains through
// nextTrafficPoint; a chain's last waypoint (isIn false, an out-point) is
// linked by the traffic system to the first waypoint of the lane it runs
// into, and may list branch targets (connnetPoints) at a crossing. An
// out-point with canCreat is a spawn waypoint: it gets a small trigger sphere
// when it starts, and spawns a car when the player vehicle's wide sphere
// "CarMainTrigger" reaches it while no NPC car stands on it. The vehicle's
// contact box "ParkCube" passing a waypoint with a trigger records the
// waypoint's pose, turned to face the way the vehicle drove, as the reset pose.
//
// Waypoints live on layer "CarCreatTrigger"; cars inside a waypoint's
// trigger are listed in occupyCars.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/route/RoadWaypoint.h"

namespace engine {
class Collider;
}

class TrafficInfoPoint : public engine::Behaviour, public RoadWaypoint {
    ENGINE_COMPONENT(TrafficInfoPoint)
public:
    TrafficInfoPoint() = default;

    // The template AddNextTrafficPoint copies.
    static inline const char* kTemplatePath = "TrafficInfoPoint";

    engine::Ref<TrafficInfoPoint> nextTrafficPoint;
    std::vector<engine::Ref<TrafficInfoPoint>> connnetPoints;
    bool isIn = true;
    bool canCreat = true;
    std::int32_t index = 0;
    std::vector<engine::Ref<engine::GameObject>> occupyCars;

    // An out-point that may spawn cars.
    bool IsSpawnPoint() const { return !isIn && canCreat; }

    // As the road builder walks the chains.
    bool WaypointIsIn() const override { return isIn; }
    RoadWaypoint* WaypointNext() const override { return nextTrafficPoint.get(); }
    std::vector<RoadWaypoint*> WaypointBranches() const override {
        std::vector<RoadWaypoint*> list;
        for (const auto& p : connnetPoints)
            if (p) list.push_back(p.get());
        return list;
    }
    engine::Vector3 WaypointPosition() const override;

    void start() override;
    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;

    // Drops the listed cars whose objects are gone.
    void ClearEmpty();
    // Appends a waypoint at this one's pose under the same parent: the new one
    // becomes the chain's out-point and this one's next. Returns it (none when
    // the template is missing, which is logged).
    TrafficInfoPoint* AddNextTrafficPoint();
};
