#pragma once
// The minimap as route drawing sees it: sits on the minimap's window next to
// its MiniMap and answers the map rect, the scale and the two conversions
// from that MiniMap. Route requests hold it (with itself as the owner), so
// their map markers stop when the window goes.

#include "engine/core/Component.h"
#include "world/route/RouteMap.h"

class MiniMap;

class MiniMapRouteMap : public engine::Component, public RouteMap {
    ENGINE_COMPONENT(MiniMapRouteMap)
public:
    MiniMapRouteMap() = default;

    // The MiniMap on the same object, null when there is none.
    MiniMap* minimap() const;

    engine::RectTransform* map() const override;
    float scale() const override;
    engine::Vector3 WorldToMapPosition(const engine::Vector3& position) const override;
    void WorldForwardToMapUp(engine::Transform* target, const engine::Vector3& worldforward) const override;
};
