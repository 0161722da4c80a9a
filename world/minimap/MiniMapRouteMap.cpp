/*
 * Each answer is forwarded to the MiniMap looked up at the time of the call, so nothing is cached
 * here and a missing MiniMap yields neutral values instead of a failure.
 */
#include "world/minimap/MiniMapRouteMap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "world/minimap/MiniMap.h"

ENGINE_CLASS(MiniMapRouteMap, engine::Component, "MiniMapRouteMap") {}

MiniMap* MiniMapRouteMap::minimap() const { return game_object()->get_component<MiniMap>(); }

engine::RectTransform* MiniMapRouteMap::map() const {
    MiniMap* m = minimap();
    return m ? m->map.get() : nullptr;
}

float MiniMapRouteMap::scale() const {
    MiniMap* m = minimap();
    // A scale of 1 leaves lengths multiplied or divided by it unchanged.
    return m ? m->scale : 1;
}

engine::Vector3 MiniMapRouteMap::WorldToMapPosition(const engine::Vector3& position) const {
    MiniMap* m = minimap();
    return m ? m->WorldToMapPosition(position) : engine::Vector3(0);
}

void MiniMapRouteMap::WorldForwardToMapUp(engine::Transform* target, const engine::Vector3& worldforward) const {
    if (MiniMap* m = minimap()) m->WorldForwardToMapUp(target, worldforward);
}
