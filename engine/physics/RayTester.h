#pragma once
// Exact ray tests against the world's collision objects. Bullet's own ray
// test goes through a general convex cast whose error grows with the size of
// the shape (centimetres on a 400 m ground box, a miss on a 2 km one); here
// the broadphase gives the candidates and boxes, spheres and capsules are
// intersected analytically, triangle meshes with Bullet's exact triangle test.
// A ray that starts inside a solid shape does not hit that shape.

#include <functional>

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

struct RayHit {
    const btCollisionObject* object = nullptr;
    int child = -1;              // the compound child hit, -1 for a single shape
    btScalar fraction = 1;       // along from -> to
    btVector3 normal{0, 0, 1};   // world space, facing the ray
};

class RayTester {
public:
    // Whether an object is tested at all.
    using ObjectFilter = std::function<bool(const btCollisionObject*)>;
    // Receives each hit (nearest-first is not promised); answers the fraction
    // to keep looking within (the hit's own for a nearest search, 1 for all).
    using HitSink = std::function<btScalar(const RayHit&)>;

    static void cast(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                     const ObjectFilter& filter, const HitSink& sink);

    // The nearest entry of a ray into one shape at a pose; false if it misses
    // within `max_fraction` (or starts inside).
    static bool test_shape(const btCollisionShape* shape, const btTransform& pose, const btVector3& from,
                           const btVector3& to, btScalar max_fraction, btScalar& fraction, btVector3& normal);
};

} // namespace engine::physics_detail
