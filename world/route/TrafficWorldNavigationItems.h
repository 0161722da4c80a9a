#pragma once
// The world markers of one route request: straight pieces along each
// polyline segment and dots on its points, pooled under a parent.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TrafficWorldNavigationItems {
public:
    TrafficWorldNavigationItems() = default;
    // Unit, parent and templates of a configuration, with empty pools.
    static TrafficWorldNavigationItems CopyOf(const TrafficWorldNavigationItems& configuration);

    float itemUnit = 10;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::GameObject> straightItemTemplate;  // local z runs along the segment
    std::vector<engine::Ref<engine::GameObject>> straightItems;
    engine::Ref<engine::GameObject> dotItemTemplate;
    std::vector<engine::Ref<engine::GameObject>> dotItems;
};
