#pragma once
// Clips its children to its rectangle, using the graphic on the same object
// as the shape (shown unless show_mask_graphic is off). Pointer rays outside
// the rectangle do not reach the graphics below it.

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Graphic;
class RectTransform;

class Mask : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(Mask)
public:
    bool show_mask_graphic() const { return show_mask_graphic_; }
    void set_show_mask_graphic(bool value) { show_mask_graphic_ = value; }
    Graphic* graphic() const;
    RectTransform* rect_transform() const;
    // Clipping takes place: enabled on an active object with a graphic.
    bool mask_enabled() const;

    bool is_raycast_location_valid(Vector2 screen_point) const override;
    void awake() override;

private:
    bool show_mask_graphic_ = true;
};

} // namespace engine
