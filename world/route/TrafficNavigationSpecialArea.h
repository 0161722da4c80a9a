#pragma once
// An enclosed site: a route end inside it is led to the area's navigation
// point, which stands in for the end's own position.

#include "world/route/TrafficNavigationSpecialAreaRange.h"

class TrafficNavigationSpecialArea : public TrafficNavigationSpecialAreaRange {
    ENGINE_COMPONENT(TrafficNavigationSpecialArea)
public:
    TrafficNavigationSpecialArea() = default;

    engine::Ref<engine::Transform> navigationPoint;
};
