#pragma once
// What route drawing needs of a minimap: the rectangle that holds the map's
// marker images, the map's scale and the conversions of world positions and
// headings onto the map. The minimap implements it.

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}

class RouteMap {
public:
    virtual ~RouteMap() = default;
    virtual engine::RectTransform* map() const = 0;
    virtual float scale() const = 0;
    virtual engine::Vector3 WorldToMapPosition(const engine::Vector3& position) const = 0;
    // Turns a map image so that its up axis shows a world direction.
    virtual void WorldForwardToMapUp(engine::Transform* target, const engine::Vector3& worldforward) const = 0;
};
