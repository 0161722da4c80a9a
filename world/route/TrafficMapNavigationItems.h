#pragma once
// The minimap markers of one route request: UI images on the minimap's
// marker rectangle, straight pieces (local up along the segment) and dots.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class RouteMap;

class TrafficMapNavigationItems {
public:
    TrafficMapNavigationItems() = default;
    static TrafficMapNavigationItems CopyOf(const TrafficMapNavigationItems& configuration);

    float itemUnit = 10;
    // The minimap, while the component behind it lives.
    RouteMap* map() const { return mapOwner ? map_ : nullptr; }
    void SetMap(RouteMap* map, engine::Component* owner) {
        map_ = map;
        mapOwner = owner;
    }
    engine::Ref<engine::Image> straightItemTemplate;
    std::vector<engine::Ref<engine::Image>> straightItems;
    engine::Ref<engine::Image> dotItemTemplate;
    std::vector<engine::Ref<engine::Image>> dotItems;

private:
    RouteMap* map_ = nullptr;
    engine::Ref<engine::Component> mapOwner;
};
