#pragma once
// Clips its children to its rectangle, without a graphic of its own (scroll
// view viewports). Pointer rays outside the rectangle do not reach the
// graphics below it.

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(RectMask2D)
public:
    RectTransform* rect_transform() const;
    bool is_raycast_location_valid(Vector2 screen_point) const override;
    void awake() override;
};

} // namespace engine
