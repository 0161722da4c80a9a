#pragma once
// A set of internal roads: a route end inside the area attaches only to the
// area's crossings (the level's crossings nearest its crossing points) and
// the roads joining them.

#include <vector>

#include "engine/spline/Spline.h"
#include "world/route/TrafficNavigationSpecialAreaRange.h"

class TrafficCross;

class TrafficNavigationSpecialRoads : public TrafficNavigationSpecialAreaRange {
    ENGINE_COMPONENT(TrafficNavigationSpecialRoads)
public:
    TrafficNavigationSpecialRoads() = default;

    bool inited = false;
    bool requireEntranceCross = false;
    std::vector<engine::Ref<TrafficCross>> connectCrossList;
    std::vector<engine::Ref<engine::Spline>> connectRoads;
    std::vector<engine::Ref<engine::Transform>> crossPointList;

    void Init(const std::vector<engine::Ref<TrafficCross>>& allCross);
    TrafficCross* GetNearstCross(const engine::Vector3& position) const;
    engine::Spline* GetNearstRoad(const engine::Vector3& position, engine::Vector3& nearstWorldPosition,
                                  float& tf) const;
};
