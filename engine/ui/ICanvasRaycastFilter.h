#pragma once
// A component that can stop a pointer ray from reaching the graphics on its
// object and below it (canvas groups that do not block, masks outside their
// rectangle).

#include "engine/core/Math.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool is_raycast_location_valid(Vector2 screen_point) const = 0;
};

} // namespace engine
