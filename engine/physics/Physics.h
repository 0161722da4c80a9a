#pragma once
// Scene queries and global physics settings of the current engine.
//
// Ray casts and overlaps test the colliders in the world (enabled, on active
// objects): never an inactive object. A layer mask selects the colliders' own
// layers; by default every layer but "Ignore Raycast" (2). Triggers are hit
// when the query says so, or with UseGlobal when queries_hit_triggers is on
// (the default).

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
    Collider* collider = nullptr;  // valid during the frame of the query

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray (direction need not be unit length).
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                        float max_distance = kInfinity, int layer_mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first (one per collider).
    static std::vector<RaycastHit> raycast_all(const Vector3& origin, const Vector3& direction,
                                               float max_distance = kInfinity,
                                               int layer_mask = kDefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit between two points.
    static bool linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                         int layer_mask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside a sphere, in the order they joined the world.
    static std::vector<Collider*> overlap_sphere(const Vector3& center, float radius,
                                                 int layer_mask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void set_gravity(const Vector3& g);
    static bool queries_hit_triggers();
    static void set_queries_hit_triggers(bool on);
    // Switches collisions (and trigger meetings) between two layers off or on again.
    static void ignore_layer_collision(int layer_a, int layer_b, bool ignore = true);
    static bool get_ignore_layer_collision(int layer_a, int layer_b);
};

} // namespace engine
