#pragma once
// A crossing of the road graph: its road directions (authored), the
// neighbouring crossings and the roads with an end here (built once by
// InitTrafficCross), and the queries route guidance asks while it searches.
// Roads are splines that run one way, from their first control point to their
// last.

#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "world/route/RoadDirection.h"

class TrafficCross : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficCross)
public:
    TrafficCross() = default;

    std::vector<RoadDirection> directions;
    std::vector<engine::Ref<TrafficCross>> connectCrossList;
    std::vector<engine::Ref<engine::Spline>> roads;
    bool inited = false;

    bool IsPointInConnect(const engine::Spline* road) const;
    bool IsPointOutConnect(const engine::Spline* road) const;
    bool ConnectedCross(const TrafficCross* nextCross) const;
    bool AmbiguousConnectedCross(const TrafficCross* nextCross) const;
    bool ConnectedCross(const TrafficCross* nextCross, const engine::Spline* road) const;
    bool ConnectedRoads(const engine::Spline* targetRoad) const;
    bool ConnectedCross(engine::Spline* road1, engine::Spline* road2) const;
    // The crossing at the road's first control point (pointInFlag) or at its last.
    static TrafficCross* GetTrafficCross(engine::Spline* road, bool pointInFlag);
    // The crossing at the other end of a road of this crossing.
    TrafficCross* ConnectedCross(engine::Spline* road) const;
    TrafficCross* ConnectedCross(engine::Spline* road, bool isCurrentPointIn) const;
    const std::vector<engine::Ref<TrafficCross>>& ConnectedCross() const { return connectCrossList; }
    const std::vector<engine::Ref<engine::Spline>>& ConnectedRoads() const { return roads; }
    // Appends the roads from here to nextCross in one direction; true when more
    // than one was appended. A list holding more than one road comes out
    // sorted by length, shortest first.
    bool ConnectedRoads(const TrafficCross* nextCross, std::vector<engine::Spline*>& connectRoads, bool forward) const;
    std::vector<engine::Spline*> ConnectedRoads(const TrafficCross* nextCross, bool forward, bool& ambiguousFlag) const;
    std::vector<engine::Spline*> ConnectedRoads(const TrafficCross* nextCross, bool forward) const;
    // The shortest road between the same two crossings as `road`, the other
    // way; none (after the graph's error line) when there is no such road.
    engine::Spline* GetInverseConnectedRoad(engine::Spline* road, bool isCurrentPointIn,
                                            bool* ambiguousFlag = nullptr) const;
    engine::Spline* GetInverseConnectedRoad(engine::Spline* road, bool* ambiguousFlag) const;
    engine::Spline* GetInverseConnectedRoad(engine::Spline* road) const;
    void InitTrafficCross();

    static void CheckMinValue(engine::Vector3& v, const engine::Vector3& p);
    static void CheckMaxValue(engine::Vector3& v, const engine::Vector3& p);
    // Centre of the box around the world positions of the entries that exist;
    // the origin for none.
    template <class T>
    static engine::Vector3 GetCenterPosition(const std::vector<engine::Ref<T>>& items) {
        engine::Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        bool any = false;
        for (const auto& item : items) {
            if (!item) continue;
            any = true;
            const engine::Vector3 p = item->transform()->position();
            CheckMinValue(lo, p);
            CheckMaxValue(hi, p);
        }
        return any ? (lo + hi) * 0.5f : engine::Vector3(0, 0, 0);
    }
    // Authoring.
    void SortLanesIndex();
    void SetToCrossCenterPosition();
    void AddConnectedCross(std::vector<engine::Ref<TrafficCross>>& list) const;
};
