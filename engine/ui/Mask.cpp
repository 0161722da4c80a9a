/*
 * Limits pointer hits to the mask's rectangle and tells whether clipping is on, which also needs
 * an enabled graphic on the same object. Graphic and rect transform are looked up at each call,
 * not cached.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_CLASS(Mask, Behaviour, "Mask") {}

Graphic* Mask::graphic() const { return get_component<Graphic>(); }

RectTransform* Mask::rect_transform() const { return RectTransform::ensure(*game_object()); }

bool Mask::mask_enabled() const {
    Graphic* g = graphic();
    return is_active_and_enabled() && g && g->enabled();
}

bool Mask::is_raycast_location_valid(Vector2 screen_point) const {
    // A disabled mask filters nothing.
    if (!is_active_and_enabled()) return true;
    return RectTransformUtility::rectangle_contains_screen_point(*rect_transform(), screen_point);
}

void Mask::awake() { RectTransform::ensure(*game_object()); }

} // namespace engine
