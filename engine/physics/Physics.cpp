/*
 * Forwards static queries and settings to the PhysicsWorld service of the current engine. No state
 * is kept here, so a call acts on whichever engine is current at that moment, and the world brings
 * its records up to date before it answers a query.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& world() { return Engine::current().service<PhysicsWorld>(); }
} // namespace

// A cleared hit, as a miss leaves it, has no collider, so both helpers answer null for it.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attached_rigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float max_distance,
                      int layer_mask, QueryTriggerInteraction triggers) {
    return world().raycast(origin, direction, max_distance, layer_mask, triggers, hit);
}

std::vector<RaycastHit> Physics::raycast_all(const Vector3& origin, const Vector3& direction, float max_distance,
                                             int layer_mask, QueryTriggerInteraction triggers) {
    return world().raycast_all(origin, direction, max_distance, layer_mask, triggers);
}

bool Physics::linecast(const Vector3& start, const Vector3& end, RaycastHit* hit, int layer_mask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    float len = math::magnitude(d);
    // Equal points give no direction to cast along; the hit is cleared here because the world,
    // which clears it otherwise, is not called.
    if (len <= 0.0f) {
        if (hit) *hit = RaycastHit{};
        return false;
    }
    // The world normalizes d, so len carries the distance: from (0,0,0) to (0,3,4) the ray is 5
    // long.
    return world().raycast(start, d, len, layer_mask, triggers, hit);
}

std::vector<Collider*> Physics::overlap_sphere(const Vector3& center, float radius, int layer_mask,
                                               QueryTriggerInteraction triggers) {
    return world().overlap_sphere(center, radius, layer_mask, triggers);
}

Vector3 Physics::gravity() { return world().gravity(); }
void Physics::set_gravity(const Vector3& g) { world().set_gravity(g); }
bool Physics::queries_hit_triggers() { return world().queries_hit_triggers(); }
void Physics::set_queries_hit_triggers(bool on) { world().set_queries_hit_triggers(on); }
void Physics::ignore_layer_collision(int a, int b, bool ignore) { world().ignore_layer_collision(a, b, ignore); }
bool Physics::get_ignore_layer_collision(int a, int b) { return world().get_ignore_layer_collision(a, b); }

} // namespace engine
