/*
 * Filters pointer hits by the object's rectangle, which needs no graphic; while the component is
 * inactive every point passes. The rect transform is ensured on waking and again at each lookup.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_CLASS(RectMask2D, Behaviour, "RectMask2D") {}

RectTransform* RectMask2D::rect_transform() const { return RectTransform::ensure(*game_object()); }

bool RectMask2D::is_raycast_location_valid(Vector2 screen_point) const {
    if (!is_active_and_enabled()) return true;
    return RectTransformUtility::rectangle_contains_screen_point(*rect_transform(), screen_point);
}

void RectMask2D::awake() { RectTransform::ensure(*game_object()); }

} // namespace engine
