/*
 * Holds the walks to and from one seat with their lengths, which BusSeatManager compares when it
 * closes the seats that are farthest to reach. SetSeatPath stores a path and its length together,
 * so replacing a path through it cannot leave an old length behind.
 */
#include "vehicle/passengers/BusSeatPosition.h"

#include "engine/core/ClassInfo.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PathInfo.h"

ENGINE_CLASS(BusSeatPosition, engine::Behaviour, "BusSeatPosition") {
    c.field("rowIndex", &BusSeatPosition::rowIndex);
    c.field("getOnDoorIndex", &BusSeatPosition::getOnDoorIndex);
    c.field("getOffDoorIndex", &BusSeatPosition::getOffDoorIndex);
}

float BusSeatPosition::CaculatePathLength(const Points& path) {
    const auto live = passengers::LivePoints(path);
    float length = 0;
    for (std::size_t i = 1; i < live.size(); ++i) length += passengers::XZDistance(live[i]->position(), live[i - 1]->position());
    return length;
}

// A path of fewer than two points has length 0 and is simply measured again on each call.
float BusSeatPosition::getOnPathLength() {
    if (_getOnPathLength <= 0) _getOnPathLength = CaculatePathLength(getOnPath);
    return _getOnPathLength;
}

float BusSeatPosition::getOffPathLength() {
    if (_getOffPathLength <= 0) _getOffPathLength = CaculatePathLength(getOffPath);
    return _getOffPathLength;
}

void BusSeatPosition::SetSeatPath(const Points& path, bool getOnFlag) {
    if (getOnFlag) {
        getOnPath = path;
        _getOnPathLength = CaculatePathLength(path);
    } else {
        getOffPath = path;
        _getOffPathLength = CaculatePathLength(path);
    }
}

// A seat without a child gets no pose here; BusSeatManager::update then uses the seat's own
// transform if none is set.
void BusSeatPosition::GetSeatedStatePosition() {
    if (transform()->child_count() > 0) seatedStatePotiion = transform()->get_child(0);
}
