#pragma once
// Screen points and rect transforms. A screen point is in pixels from the
// lower-left corner of the screen; on a screen-space canvas world x/y are
// screen pixels, so the point is carried along the z axis onto the
// rectangle's plane (which may be turned or scaled).

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point on the rectangle's plane under the screen point, in world space.
    // False when the plane is edge-on to the screen.
    static bool screen_point_to_world_point_in_rectangle(const RectTransform& rect, Vector2 screen_point,
                                                         Vector3& world_point);
    // The same point in the rect transform's own space.
    static bool screen_point_to_local_point_in_rectangle(const RectTransform& rect, Vector2 screen_point,
                                                         Vector2& local_point);
    // Whether the screen point lies on the rectangle (edges included).
    static bool rectangle_contains_screen_point(const RectTransform& rect, Vector2 screen_point);
    // A world position's screen point (screen-space canvases).
    static Vector2 world_to_screen_point(const Vector3& world_point) { return {world_point.x, world_point.y}; }
};

} // namespace engine
