#pragma once
// A waypoint link of a road tile: two chain ends that touch merge (the open
// end takes the other's next point), and the links remove themselves when
// play starts.

#include "engine/core/Behaviour.h"

class RoadPoint : public engine::Behaviour {
    ENGINE_COMPONENT(RoadPoint)
public:
    RoadPoint() = default;

    engine::Ref<RoadPoint> next;

    void start() override;
    void on_trigger_enter(engine::Collider* other) override;
};
