/*
 * Carries a screen point along the z axis onto a rectangle's plane, turns the hit into local space
 * and tests it against the rectangle. Each function builds on the one before and passes its
 * failure on, so a rectangle without a usable hit contains no point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::screen_point_to_world_point_in_rectangle(const RectTransform& rect, Vector2 screen_point,
                                                                    Vector3& world_point) {
    Vector3 normal = rect.rotation() * math::kForward;
    Vector3 origin(screen_point.x, screen_point.y, 0.0f);
    float along = glm::dot(math::kForward, normal);
    // Keeps the division below from blowing up when the plane is almost parallel to the ray.
    if (std::fabs(along) < 1e-6f) return false;
    // For an unrotated rectangle at z 5 this gives t = 5.
    float t = glm::dot(rect.position() - origin, normal) / along;
    world_point = origin + math::kForward * t;
    return true;
}

bool RectTransformUtility::screen_point_to_local_point_in_rectangle(const RectTransform& rect, Vector2 screen_point,
                                                                    Vector2& local_point) {
    // A rectangle scaled to nothing (hidden by its scale) has no points.
    Vector3 scale = rect.lossy_scale();
    // Checked first because undoing a zero scale would mean dividing by it.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector3 world(0, 0, 0);
    if (!screen_point_to_world_point_in_rectangle(rect, screen_point, world)) return false;
    Vector3 local = rect.inverse_transform_point(world);
    local_point = {local.x, local.y};
    return true;
}

bool RectTransformUtility::rectangle_contains_screen_point(const RectTransform& rect, Vector2 screen_point) {
    Vector2 local(0, 0);
    if (!screen_point_to_local_point_in_rectangle(rect, screen_point, local)) return false;
    return rect.rect().contains(local);
}

} // namespace engine
