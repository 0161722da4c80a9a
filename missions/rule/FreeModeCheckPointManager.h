#pragma once
// The check points of a free ride. One marker (a copy of
// freeModeCheckPointTemplate, a child of the manager) stands on the candidate
// point nearest to the vehicle and follows the nearest point as the vehicle
// drives; driving into it ("TriggerCheckPoint", posted by the marker's
// trigger) counts the point, removes the marker and puts a new one on the
// nearest point allowed. The checkConflictCount points reached last are not
// allowed: the marker stays where it is while the nearest point is one of them.
//
// The point counted is the one the marker stands on when it is reached. The
// level rule pays triggerInCount times the check-point reward when the ride
// ends.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Notification;
}

class FreeModeCheckPointManager : public engine::Behaviour {
    ENGINE_COMPONENT(FreeModeCheckPointManager)
public:
    FreeModeCheckPointManager() = default;

    // The manager of the current ride, set when it starts.
    static engine::Ref<FreeModeCheckPointManager> single;

    engine::Ref<engine::GameObject> player;
    std::int32_t triggerInCount = 0;
    engine::Ref<engine::GameObject> freeModeCheckPointTemplate;
    engine::Ref<engine::GameObject> pointPositionParent;
    std::vector<engine::Ref<engine::GameObject>> allPointList;
    engine::Ref<engine::GameObject> currentCheckPoint;
    std::int32_t checkConflictCount = 2;
    std::vector<engine::Ref<engine::GameObject>> conflictPointPosition;
    engine::Ref<engine::GameObject> currentNearstPoint;

    void start() override;
    void update() override;

    void TriggerCheckPoint(const engine::Notification& note);
    // From the player's position: the nearest candidate, and the marker moved onto it.
    void SearchNearstPoint();
    // The nearest candidate to the position (ties keep the earlier point); none for no candidates.
    engine::GameObject* SearchNearstPoint(const engine::Vector3& position) const;
    // Puts the marker on the point (creating it when there is none); nothing for none or an excluded point.
    void CreateNearstCheckPoint(engine::GameObject* point);
    // Excludes the point, dropping the oldest beyond checkConflictCount; false when it was excluded already.
    bool AddToConflict(engine::GameObject* point);
    bool IsConflict(const engine::GameObject* point) const;
    // allPointList := the direct children of pointPositionParent, in order (authoring).
    void GetAllPointPosition();

    // The candidate the marker stands on (none without a marker).
    engine::GameObject* MarkedPoint() const { return currentCheckPoint ? markedPoint_.get() : nullptr; }

private:
    engine::Ref<engine::GameObject> markedPoint_;
};
