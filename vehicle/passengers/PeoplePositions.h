#pragma once
// The stand positions of a bus stop: where waiting passengers stand (get-in)
// and where alighting passengers walk to (get-off). A position is taken once
// and never given back. The markers are switched off when the stop starts;
// only their place and rotation count.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PeoplePositions : public engine::Behaviour {
    ENGINE_COMPONENT(PeoplePositions)
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    PeoplePositions() = default;

    Points emptyGetInPosition;
    Points usedGetInPositionList;
    Points emptyGetOffPosition;
    Points usedGetOffPositionList;

    void start() override;

    // A random free position, now taken; none when all are taken.
    engine::Transform* RandomGetInPosition();
    engine::Transform* RandomGetOffPosition();
    static int RandomEmptyIndex(const Points& list);
    static engine::Transform* UsePosiiton(engine::Transform* point, Points& empty, Points& used);
};
