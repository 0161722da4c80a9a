#pragma once
// One seat of the bus, a child of the aisle point it is reached from. Its
// door, aisle and row, and the walks to it and from it, are worked out when
// the bus is built (BusSeatManager::CaculateSeatInfo) and kept with the seat.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DancePeople;

class BusSeatPosition : public engine::Behaviour {
    ENGINE_COMPONENT(BusSeatPosition)
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    BusSeatPosition() = default;

    std::int32_t rowIndex = 0;
    engine::Ref<engine::Transform> targetWalkPoint;
    std::int32_t getOnDoorIndex = 0;
    std::int32_t getOnPathIndex = 0;
    Points getOnPath;
    float _getOnPathLength = -1.0f;
    std::int32_t getOffDoorIndex = 0;
    std::int32_t getOffPathIndex = 0;
    Points getOffPath;
    float _getOffPathLength = -1.0f;
    engine::Ref<engine::Transform> seatedStatePotiion;
    engine::Ref<DancePeople> people;

    // Cached path lengths, worked out again while the cache is 0 or less.
    float getOnPathLength();
    float getOffPathLength();

    // Sum of the ground-plane distances between consecutive points.
    static float CaculatePathLength(const Points& path);
    void SetSeatPath(const Points& path, bool getOnFlag);
    void GetSeatedStatePosition();
};
