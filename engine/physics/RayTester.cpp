/*
 * Finds what a world-space segment enters. cast has the broadphase gather candidate objects, then
 * runs test_shape on each shape or compound child that passes the filter, and hands each hit to
 * the caller's sink. test_shape carries the segment into the shape's own frame without normalising
 * it, so the ray parameter is 0 at `from`, 1 at `to`, and serves directly as the hit fraction. The
 * sink's answer becomes the limit for the next test, which is how a nearest search narrows.
 * Nothing is kept between calls.
 */
#include "engine/physics/RayTester.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::physics_detail {

namespace {

// The smallest t in [0, tmax] at which |o + t d| = r, entering from outside.
bool ray_sphere(const btVector3& o, const btVector3& d, btScalar r, btScalar tmax, btScalar& t) {
    // Solves a t² + 2 b t + c = 0. With o = (-5,0,0), d = (10,0,0) and r = 1: a = 100, b = -50, c
    // = 24, disc = 100, so hit = (50 - 10) / 100 = 0.4, the point x = -1.
    btScalar a = d.length2();
    if (a <= 0) return false;
    btScalar b = o.dot(d);
    btScalar c = o.length2() - r * r;
    if (c <= 0) return false;  // starts inside
    btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    // The smaller root is the entry; a negative one means the sphere lies behind the start.
    btScalar hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0 || hit > tmax) return false;
    t = hit;
    return true;
}

// Cuts the ray with the three pairs of faces: near_t is the latest entry and far_t the earliest
// exit, and the ray misses once they cross. With half = (1,1,1), o = (-3,0,0) and d = (4,0,0), x
// gives 0.5 and 1, so t = 0.5 and the normal is (-1,0,0).
bool ray_box(const btVector3& o, const btVector3& d, const btVector3& half, btScalar tmax, btScalar& t,
             btVector3& normal) {
    btScalar near_t = -BT_LARGE_FLOAT, far_t = BT_LARGE_FLOAT;
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(o[i]) > half[i]) inside = false;
        // A ray parallel to a pair of faces would divide by almost zero; it either runs outside
        // them for its whole length or is not limited by them.
        if (std::abs(d[i]) < btScalar(1e-12)) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i];
        btScalar t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > near_t) {
            near_t = t1;
            axis = i;
        }
        far_t = std::min(far_t, t2);
        if (near_t > far_t) return false;
    }
    // A start exactly on a face, within the other two extents, still counts as inside. A negative
    // near_t means the box is behind the start.
    if (inside || axis < 0 || near_t < 0 || near_t > tmax) return false;
    t = near_t;
    normal.setZero();
    normal[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
    return true;
}

// The start is known to be outside, so the earliest entry into the side or either end sphere is
// the entry into the capsule; `best` carries that minimum through the three tests.
bool ray_capsule(const btVector3& o, const btVector3& d, btScalar r, btScalar half_height, int axis,
                 btScalar tmax, btScalar& t, btVector3& normal) {
    // Inside: nearer than r to the core segment.
    btVector3 core = btVector3(0, 0, 0);
    core[axis] = std::clamp(o[axis], -half_height, half_height);
    if ((o - core).length2() <= r * r) return false;
    bool found = false;
    btScalar best = tmax;
    // The side: an infinite cylinder, cut to the segment.
    btVector3 o2 = o, d2 = d;
    o2[axis] = 0;
    d2[axis] = 0;
    btScalar a = d2.length2();
    // Zero when the ray runs along the capsule's axis; then only the end spheres can be hit.
    if (a > 0) {
        btScalar b = o2.dot(d2);
        btScalar c = o2.length2() - r * r;
        btScalar disc = b * b - a * c;
        if (disc >= 0) {
            btScalar hit = (-b - std::sqrt(disc)) / a;
            // Position of the hit along the axis. Beyond half_height the cylinder is not part of
            // the capsule, and the end spheres decide.
            btScalar along = o[axis] + hit * d[axis];
            if (hit >= 0 && hit <= best && std::abs(along) <= half_height) {
                best = hit;
                normal = (o2 + d2 * hit) / r;
                found = true;
            }
        }
    }
    // The two ends.
    for (btScalar end : {-half_height, half_height}) {
        btVector3 c(0, 0, 0);
        c[axis] = end;
        btScalar hit;
        if (ray_sphere(o - c, d, r, best, hit)) {
            best = hit;
            normal = (o + d * hit - c) / r;
            found = true;
        }
    }
    if (found) t = best;
    return found;
}

// Keeps the nearest triangle. Bullet stores what reportHit returns as the new m_hitFraction, so
// farther triangles drop out. The separate flag is needed because m_hitFraction starts at the
// caller's limit and cannot by itself tell a hit from a miss.
struct TriangleRay : btTriangleRaycastCallback {
    btVector3 normal{0, 0, 1};
    bool hit = false;
    TriangleRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to) {}
    btScalar reportHit(const btVector3& n, btScalar fraction, int, int) override {
        if (fraction < m_hitFraction) {
            normal = n;
            hit = true;
            return fraction;
        }
        return m_hitFraction;
    }
};

// Only collects, so the filter and sink run after the broadphase has finished its walk.
struct Candidates : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

} // namespace

bool RayTester::test_shape(const btCollisionShape* shape, const btTransform& pose, const btVector3& from,
                           const btVector3& to, btScalar max_fraction, btScalar& fraction, btVector3& normal) {
    btTransform inv = pose.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * (to - from);
    btScalar t = 0;
    btVector3 n(0, 0, 1);
    bool hit = false;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // Bullet keeps a box's extents reduced by the collision margin; this getter adds it back
        // to give the full box.
        hit = ray_box(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), max_fraction, t, n);
        break;
    case SPHERE_SHAPE_PROXYTYPE: {
        btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
        hit = ray_sphere(o, d, r, max_fraction, t);
        if (hit) n = (o + d * t) / r;
        break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* c = static_cast<const btCapsuleShape*>(shape);
        hit = ray_capsule(o, d, c->getRadius(), c->getHalfHeight(), c->getUpAxis(), max_fraction, t, n);
        break;
    }
    case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
        auto* mesh = static_cast<const btBvhTriangleMeshShape*>(shape);
        TriangleRay cb(o, o + d);
        cb.m_hitFraction = max_fraction;
        const_cast<btBvhTriangleMeshShape*>(mesh)->performRaycast(&cb, o, o + d);
        hit = cb.hit;
        t = cb.m_hitFraction;
        n = cb.normal.normalized();
        break;
    }
    default: {
        // Any other shape: Bullet's general test.
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
        probe.setWorldTransform(pose);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_closestHitFraction = max_fraction;
        // Selects the GJK convex cast instead of Bullet's default one. This branch works in world
        // space throughout, so it returns without the rotation done at the end.
        cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(a, b, &probe, shape, pose, cb);
        if (cb.hasHit()) {
            fraction = cb.m_closestHitFraction;
            normal = cb.m_hitNormalWorld.normalized();
            return true;
        }
        return false;
    }
    }
    if (!hit) return false;
    fraction = t;
    // A normal is a direction, so only the rotation of the pose applies.
    normal = (pose.getBasis() * n).normalized();
    return true;
}

void RayTester::cast(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                     const ObjectFilter& filter, const HitSink& sink) {
    Candidates cb;
    btVector3 dir = to - from;
    btScalar length = dir.length();
    if (length <= 0) return;
    dir /= length;
    for (int i = 0; i < 3; ++i) {
        // The broadphase reads these fields from the callback, so they must be filled before
        // rayTest. A zero component gets a huge inverse instead of a division by zero.
        cb.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0;
    }
    // The direction has unit length here, so this limit is a distance, not a fraction.
    cb.m_lambda_max = length;
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, cb);
    // If the sink answers 0.3, later shapes are searched only up to 0.3; a sink that always
    // answers 1 receives a hit from every shape entered.
    btScalar limit = 1;
    for (const btCollisionObject* obj : cb.objects) {
        if (!filter(obj)) continue;
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& pose = obj->getWorldTransform();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int c = 0; c < compound->getNumChildShapes(); ++c) {
                RayHit h;
                // Child transforms are relative to the compound, so the object's pose goes on the
                // left.
                if (!test_shape(compound->getChildShape(c), pose * compound->getChildTransform(c), from, to, limit,
                                h.fraction, h.normal))
                    continue;
                h.object = obj;
                h.child = c;
                limit = sink(h);
            }
        } else {
            RayHit h;
            if (!test_shape(shape, pose, from, to, limit, h.fraction, h.normal)) continue;
            h.object = obj;
            limit = sink(h);
        }
    }
}

} // namespace engine::physics_detail
