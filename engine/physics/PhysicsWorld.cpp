/*
 * Runs rigid bodies, colliders, wheels and joints on Bullet and keeps them in step with the
 * transforms. Components get records here; most changes to them just set dirty marks, and
 * prepare() later attaches colliders to bodies and builds shapes, bodies and joints in that order,
 * since each stage uses the one before. simulate() takes over written transforms, steps Bullet,
 * writes the new poses back and then lets the contact tracker send callbacks. Queries run
 * prepare(), sync_poses() and prepare() first, so they see bodies moved since the last step.
 * Bullet poses carry no scale, so scale is built into shapes and offsets.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RayTester.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelVehicle.h"

namespace engine {

using namespace physics_detail;

namespace {

constexpr float kDefaultFriction = 0.6f;
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// The user pointer leads from a Bullet object back to the tag in its record. An object without
// one, such as the probe of overlap_sphere(), gives null, and the callers leave it out.
ObjectTag* tag_of(const btCollisionObject* o) { return o ? static_cast<ObjectTag*>(o->getUserPointer()) : nullptr; }

// Only a collider's own object has a collider in its tag. Solid children are reached through their
// body's tag, so a body never counts as a trigger here.
bool is_trigger_tag(const ObjectTag* t) { return t && t->collider && t->collider->trigger; }

// The Bullet world, with a hook between finding contacts and solving them.
class BulletWorld : public btDiscreteDynamicsWorld {
public:
    BulletWorld(PhysicsWorld& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}
    void solveConstraints(btContactSolverInfo& info) override {
        // Must come before the solver: contact points removed or given new friction by the hook,
        // and the wheels' impulses, have to be in place when the constraints are solved.
        owner_.before_solve(info.m_timeStep);
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

private:
    PhysicsWorld& owner_;
};

// Decides which found pairs get contacts: our meeting rules, and triggers
// even when both sides are static, kinematic or asleep.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(PhysicsWorld& owner, btCollisionConfiguration* c) : btCollisionDispatcher(c), owner_(owner) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!owner_.objects_meet(a, b)) return false;
        if (is_trigger_tag(tag_of(a)) || is_trigger_tag(tag_of(b))) return true;
        // Two objects the solver cannot push have nothing to resolve, and two sleeping ones have
        // not moved. Triggers have returned above because they need their contacts even then.
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        if (!a->isActive() && !b->isActive()) return false;
        // Asked from both sides, since each object keeps its own exceptions; this is where Bullet
        // leaves out two joined bodies that must not collide.
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    }

private:
    PhysicsWorld& owner_;
};

// Filters pairs when Bullet finds two overlapping boxes. A refused pair is not stored, so a later
// change of the layer rules does not bring it back by itself; ignore_layer_collision() therefore
// adds the objects again.
class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(PhysicsWorld& owner) : owner_(owner) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return owner_.objects_meet(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                   static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    PhysicsWorld& owner_;
};

// Places one link in the frame above it: scale first, then rotation, then the parent's position.
// With a parent at x = 1, scale 2 and no rotation, a local x of 3 gives 1 + 2 * 3 = 7. Scales
// multiply axis by axis, so shear from turned children under uneven scale is not represented. The
// rotation is normalized at each link to keep rounding from building up.
Pose combine(const Pose& parent, const ChainLink& l) {
    Pose out;
    out.p = parent.p + parent.q * (parent.s * l.lp);
    out.q = glm::normalize(parent.q * l.lr);
    out.s = parent.s * l.ls;
    return out;
}

// The pose of links[0] relative to the frame above links[count - 1].
Pose accumulate(const std::vector<ChainLink>& links, std::size_t count) {
    Pose p;
    // Chains run from the object upwards, so the loop starts at the top link and works down. A
    // caller passing size - 1 leaves out the last link, which is the body, and gets a pose
    // relative to it; a count of 0 returns the starting pose.
    for (std::size_t i = count; i-- > 0;) p = combine(p, links[i]);
    return p;
}

// Copies the local values of each transform from t up to and including stop_after, or up to the
// root when that is null. The copies are what check_chain() compares with later, so a chain must
// be read again after each change that has been taken over.
void read_chain(Transform* t, Transform* stop_after, std::vector<ChainLink>& out) {
    out.clear();
    for (; t; t = t->parent()) {
        out.push_back({t, t->local_position(), t->local_rotation(), t->local_scale()});
        if (t == stop_after) break;
    }
}

enum class ChainState { Same, Moved, Restructured };

// Compares a cached chain with the transforms now; `first_changed` is the
// index of the lowest link whose local values changed. A chain read up to the
// root must still end there.
ChainState check_chain(const std::vector<ChainLink>& chain, Transform* start, bool to_root,
                       std::size_t* first_changed) {
    Transform* t = start;
    ChainState state = ChainState::Same;
    std::size_t first = chain.size();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Another transform at this place means the hierarchy changed. A chain that became shorter
        // also ends here, because a null t differs from the stored link, so t is not null below.
        if (t != chain[i].t) return ChainState::Restructured;
        // Exact comparison works since the link holds a copy of the value: an unwritten transform
        // compares equal. The loop goes on after a difference, as a link further up may still turn
        // out to be restructured.
        if (t->local_position() != chain[i].lp || t->local_rotation() != chain[i].lr ||
            t->local_scale() != chain[i].ls) {
            if (first == chain.size()) first = i;
            state = ChainState::Moved;
        }
        t = t->parent();
    }
    // An object that was a root when the chain was read and has since been given a parent matches
    // every link and is caught only here.
    if (to_root && t != nullptr) return ChainState::Restructured;
    if (first_changed) *first_changed = first;
    return state;
}

// Gives the weight by which build_body() shares a body's mass among its colliders, with the same
// scale rules as build_shape(). Meshes and heightfields count as 0 and so take no share beside
// solid shapes. A capsule of radius 0.5 and height 2 has a cylinder of length 1 and comes to about
// 0.785 + 0.524 = 1.309.
float shape_volume(const Collider::ShapeParams& p, const Vector3& scale) {
    Vector3 s = glm::abs(scale);
    switch (p.kind) {
    case ColliderShape::Box: {
        Vector3 d = glm::abs(p.size) * s;
        return d.x * d.y * d.z;
    }
    case ColliderShape::Sphere: {
        float r = std::abs(p.radius) * std::max(s.x, std::max(s.y, s.z));
        return 4.0f / 3.0f * math::kPi * r * r * r;
    }
    case ColliderShape::Capsule: {
        // The direction is an axis index. For 1 (y) the length scales by y and the radius by the
        // larger of the other two, (1 + 1) % 3 = z and (1 + 2) % 3 = x.
        int a = p.direction;
        float axis_scale = s[a];
        float radial = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
        float r = std::abs(p.radius) * radial;
        float cyl = std::max(std::abs(p.height) * axis_scale - 2.0f * r, 0.0f);
        return math::kPi * r * r * cyl + 4.0f / 3.0f * math::kPi * r * r * r;
    }
    case ColliderShape::Mesh: return 0.0f;
    case ColliderShape::Heightfield: return 0.0f;
    }
    return 0.0f;
}

btMatrix3x3 outer(const btVector3& a, const btVector3& b) {
    return btMatrix3x3(a.x() * b.x(), a.x() * b.y(), a.x() * b.z(), a.y() * b.x(), a.y() * b.y(), a.y() * b.z(),
                       a.z() * b.x(), a.z() * b.y(), a.z() * b.z());
}

btMatrix3x3 scaled(const btMatrix3x3& m, btScalar k) {
    return btMatrix3x3(m[0][0] * k, m[0][1] * k, m[0][2] * k, m[1][0] * k, m[1][1] * k, m[1][2] * k, m[2][0] * k,
                       m[2][1] * k, m[2][2] * k);
}

btMatrix3x3 added(const btMatrix3x3& a, const btMatrix3x3& b) {
    return btMatrix3x3(a[0][0] + b[0][0], a[0][1] + b[0][1], a[0][2] + b[0][2], a[1][0] + b[1][0],
                       a[1][1] + b[1][1], a[1][2] + b[1][2], a[2][0] + b[2][0], a[2][1] + b[2][1],
                       a[2][2] + b[2][2]);
}

bool wants_triggers(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

// A ray query over our colliders: layer mask, triggers, the nearest hit or all.
struct QueryRay {
    const PhysicsWorld& world;
    int mask;
    bool triggers;
    bool all;
    struct Found {
        ColliderRecord* rec;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Found> found;

    // Filters twice. The first callback drops whole objects by their tag, but a body's tag joins
    // the layers of its children, so the second looks up the child that was hit and tests that
    // collider's own layer and trigger flag.
    void run(btDiscreteDynamicsWorld& bullet, const btVector3& from, const btVector3& to) {
        RayTester::cast(
            bullet, from, to,
            [&](const btCollisionObject* o) {
                auto* t = tag_of(o);
                if (!t || (static_cast<std::uint32_t>(mask) & t->layers) == 0) return false;
                return triggers || !is_trigger_tag(t);
            },
            [&](const RayHit& h) -> btScalar {
                ColliderRecord* rec = world.record_at(h.object, h.child);
                // The fraction up to which hits still matter: the whole ray when collecting all or
                // while nothing is found, otherwise the nearest hit so far. A rejected hit returns
                // it unchanged and so does not shorten the search.
                btScalar keep = all || found.empty() ? btScalar(1) : found.front().fraction;
                if (!rec || !rec->collider || (mask & (1 << rec->layer)) == 0 || (!triggers && rec->trigger))
                    return keep;
                if (all) {
                    found.push_back({rec, h.fraction, h.normal});
                    return 1;
                }
                // In nearest mode the list holds at most one entry, replaced only by a strictly
                // nearer hit; of two equal fractions the first stays.
                if (found.empty() || h.fraction < found.front().fraction) found.assign(1, {rec, h.fraction, h.normal});
                return found.front().fraction;
            });
    }
};

// Turns a fraction into world values: 0.25 of a ray 100 long is a distance of 25. The length must
// be the one that from and to were made with.
RaycastHit make_hit(const QueryRay::Found& f, const btVector3& from, const btVector3& to, float length) {
    RaycastHit h;
    btVector3 p;
    p.setInterpolate3(from, to, f.fraction);
    h.point = to_vec(p);
    h.normal = math::normalized(to_vec(f.normal));
    h.distance = f.fraction * length;
    h.collider = f.rec->collider;
    return h;
}

} // namespace

// --- construction --------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // The Bullet parts are made in order of need, as the later ones keep raw pointers to the
    // earlier ones; for the same reason they have to outlive the world made from them.
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(*this, config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<BulletWorld>(*this, dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the boxes of active objects only. Code here that moves an object by
    // hand therefore calls updateSingleAabb() itself, or a sleeping or static one would be found
    // at its old place.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<OverlapFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    tracker_ = std::make_unique<ContactTracker>(*this);
    // One row of 32 bits per layer, with every bit set: all layers meet until a pair is switched
    // off.
    for (auto& row : layer_matrix_) row = 0xffffffffu;
    engine.add_phase_hook(Phase::FixedStep, [this] { simulate(engine_.time().fixed_delta_time()); });
}

// Takes the constraints out first, since they refer to bodies, and then the bodies and own objects
// while their shapes still exist. The components may outlive the world, so the record and world
// pointers they hold are cleared before the records are freed.
PhysicsWorld::~PhysicsWorld() {
    muted_ = true;
    for (auto& j : joints_) destroy_joint_constraint(*j);
    for (auto& b : bodies_) {
        if (b->in_world) world_->removeRigidBody(b->bt.get());
        b->rb->record_ = nullptr;
    }
    for (auto& c : colliders_) {
        remove_own_object(*c);
        c->collider->record_ = nullptr;
    }
    // The known sets also hold disabled colliders and bodies, which have no record and were not
    // reached by the loops above.
    for (Collider* c : known_colliders_) c->world_ = nullptr;
    for (Rigidbody* rb : known_bodies_) rb->world_ = nullptr;
    for (WheelCollider* w : wheels_) {
        w->world_ = nullptr;
        w->registered_ = false;
    }
    for (auto& j : joints_) j->joint->world_ = nullptr;
    joints_.clear();
    tracker_.reset();
    colliders_.clear();
    bodies_.clear();
    world_.reset();
}

void PhysicsWorld::shutdown() {
    // From here on simulate() returns at once, so no step runs and no contacts are processed.
    muted_ = true;
    tracker_->clear();
}

// --- settings ------------------------------------------------------------------------

Vector3 PhysicsWorld::gravity() const { return to_vec(world_->getGravity()); }

void PhysicsWorld::set_gravity(const Vector3& g) {
    world_->setGravity(to_bt(g));
    for (auto& b : bodies_)
        if (b->bt && b->in_world && b->rb->use_gravity() && !b->kinematic) b->bt->activate();
}

void PhysicsWorld::ignore_layer_collision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log_error("Layers must be between 0 and 31: " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    std::uint32_t bit_a = 1u << a, bit_b = 1u << b;
    if (ignore) {
        // The table is kept symmetric, so either layer can be looked up first. Switching off 4 and
        // 8 clears bit 8 in row 4 and bit 4 in row 8; with a equal to b both lines clear the same
        // bit.
        layer_matrix_[a] &= ~bit_b;
        layer_matrix_[b] &= ~bit_a;
    } else {
        layer_matrix_[a] |= bit_b;
        layer_matrix_[b] |= bit_a;
    }
    // Pairs already found were filtered with the old table: whatever moves on
    // these layers joins the broadphase again (static geometry meets only
    // moving things, so those find their pairs anew).
    std::uint32_t bits = bit_a | bit_b;
    for (auto& c : colliders_)
        if (c->object && c->object->getBroadphaseHandle() && (c->body || c->character) && (c->tag.layers & bits)) {
            world_->removeCollisionObject(c->object.get());
            world_->addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter,
                                       btBroadphaseProxy::AllFilter);
        }
    // A body's tag joins the layers of its solid children, so one child on a changed layer is
    // enough to add the whole body again.
    for (auto& body : bodies_)
        if (body->in_world && (body->tag.layers & bits)) {
            world_->removeRigidBody(body->bt.get());
            world_->addRigidBody(body->bt.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
}

bool PhysicsWorld::get_ignore_layer_collision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layer_matrix_[a] & (1u << b)) == 0;
}

// Not simply the opposite of get_ignore_layer_collision(): for an index outside 0 to 31 both
// answer false.
bool PhysicsWorld::layers_collide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layer_matrix_[a] & (1u << b)) != 0;
}

// --- meeting rules ---------------------------------------------------------------------

bool PhysicsWorld::objects_meet(const btCollisionObject* a, const btCollisionObject* b) const {
    // The coarse test, made per Bullet object. A body passes when any one of its children is on a
    // suitable layer; before_solve() later drops the contact points of the children that should
    // not meet.
    const ObjectTag* ta = tag_of(a);
    const ObjectTag* tb = tag_of(b);
    if (!ta || !tb) return false;
    // A trigger on a body carries that body in its tag, so it does not meet the body's own solid
    // colliders or other triggers.
    if (ta->body && ta->body == tb->body) return false;
    bool moving = ta->body || tb->body || (ta->collider && ta->collider->character) ||
                  (tb->collider && tb->collider->character);
    // Two objects with neither a body nor a character cannot move into each other, so static
    // geometry forms no pairs among itself.
    if (!moving) return false;
    // bits &= bits - 1 clears the lowest set bit, so each layer is visited once: 20 (binary 10100)
    // gives layers 2 and 4.
    for (std::uint32_t bits = ta->layers; bits; bits &= bits - 1) {
        int la = __builtin_ctz(bits);
        if (layer_matrix_[la] & tb->layers) return true;
    }
    return false;
}

// The exact form of objects_meet() for two single colliders, needed where a body's joined layers
// are too coarse.
bool PhysicsWorld::records_meet(const ColliderRecord* a, const ColliderRecord* b) const {
    if (!a || !b || a == b) return false;
    if (a->body && a->body == b->body) return false;
    if (!(a->body || b->body || a->character || b->character)) return false;
    return layers_collide(a->layer, b->layer);
}

// Finds the collider behind a Bullet hit. An own object names it directly; for a body the child
// index picks from solids, which works because build_body() keeps that list in the order of the
// compound's children. Null means the hit belongs to no known collider, and callers must be ready
// for it.
ColliderRecord* PhysicsWorld::record_at(const btCollisionObject* object, int child_index) const {
    ObjectTag* t = tag_of(object);
    if (!t) return nullptr;
    if (t->collider) return t->collider;
    if (!t->body) return nullptr;
    // A body made of one shape has no compound: its points name no child.
    if (object->getCollisionShape() != t->body->compound.get()) return t->body->solids.empty() ? nullptr : t->body->solids[0];
    if (child_index >= 0 && child_index < static_cast<int>(t->body->solids.size()))
        return t->body->solids[static_cast<std::size_t>(child_index)];
    return nullptr;
}

// Finds the nearest solid surface a wheel of this body can stand on. The wheel's layer decides
// what it meets, first against the object's joined layers and then against the layer of the
// collider hit. On a miss, fraction stays 1 and hit is null, while normal is left as the caller
// passed it.
bool PhysicsWorld::wheel_ray(const BodyRecord& body, int layer, const btVector3& from, const btVector3& to,
                             btScalar& fraction, btVector3& normal, ColliderRecord*& hit) const {
    hit = nullptr;
    fraction = 1;
    RayTester::cast(
        *world_, from, to,
        [&](const btCollisionObject* o) {
            auto* t = tag_of(o);
            // Skipping the wheel's own body keeps the ray from finding the vehicle's colliders as
            // ground.
            if (!t || t->body == &body || is_trigger_tag(t)) return false;
            return (layer_matrix_[layer] & t->layers) != 0;
        },
        [&](const RayHit& h) -> btScalar {
            ColliderRecord* rec = record_at(h.object, h.child);
            if (!rec || rec->trigger || !layers_collide(layer, rec->layer) || h.fraction >= fraction) return fraction;
            hit = rec;
            fraction = h.fraction;
            normal = h.normal;
            return fraction;
        });
    return hit != nullptr;
}

// Gives each contact point its own friction and bounce, since two children of one body may have
// different materials, and removes points between colliders that must not meet. It then lets the
// vehicles act, so the solver handles everything in one pass.
void PhysicsWorld::before_solve(float dt) {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        ObjectTag* t0 = tag_of(o0);
        ObjectTag* t1 = tag_of(o1);
        if (!t0 || !t1) continue;
        // Two own objects were matched exactly by objects_meet(), as each stands for one collider.
        // Once a body is involved, the children behind each point have to be checked too.
        bool compound = !t0->collider || !t1->collider;
        // Counts down because Bullet fills a removed slot with the last point; going up would skip
        // the one moved there.
        for (int k = m->getNumContacts(); k-- > 0;) {
            btManifoldPoint& pt = m->getContactPoint(k);
            ColliderRecord* r0 = record_at(o0, pt.m_index0);
            ColliderRecord* r1 = record_at(o1, pt.m_index1);
            if (compound && (!r0 || !r1 || !records_meet(r0, r1))) {
                m->removeContactPoint(k);
                continue;
            }
            const PhysicMaterial* m0 = r0 && r0->collider ? r0->collider->effective_material() : nullptr;
            const PhysicMaterial* m1 = r1 && r1->collider ? r1->collider->effective_material() : nullptr;
            // Bullet takes one friction value per point, for which the dynamic friction is used. A
            // collider without a material counts as 0.6 and no bounce, both averaged.
            float f0 = m0 ? m0->dynamic_friction : kDefaultFriction;
            float f1 = m1 ? m1->dynamic_friction : kDefaultFriction;
            float b0 = m0 ? m0->bounciness : 0.0f;
            float b1 = m1 ? m1->bounciness : 0.0f;
            auto fc0 = m0 ? m0->friction_combine : PhysicMaterialCombine::Average;
            auto fc1 = m1 ? m1->friction_combine : PhysicMaterialCombine::Average;
            auto bc0 = m0 ? m0->bounce_combine : PhysicMaterialCombine::Average;
            auto bc1 = m1 ? m1->bounce_combine : PhysicMaterialCombine::Average;
            // For example, the default 0.6 (Average) against 0.2 set to Minimum uses Minimum and
            // gives 0.2.
            pt.m_combinedFriction = PhysicMaterial::combine(f0, fc0, f1, fc1);
            pt.m_combinedRestitution = PhysicMaterial::combine(b0, bc0, b1, bc1);
        }
    }
    // The wheels act on the pose the step starts from; the solver then takes
    // their impulses together with gravity, contacts and joints.
    for (BodyRecord* b : body_order_)
        if (b->vehicle && b->in_world) b->vehicle->updateAction(world_.get(), dt);
}

// --- registration ----------------------------------------------------------------------

void PhysicsWorld::add_collider(Collider* c) {
    if (c->record_) return;
    // The number is given once and kept while the collider is disabled, so on return it takes its
    // old place wherever records are sorted by serial.
    if (!c->serial_) c->serial_ = next_serial_++;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = c;
    rec->transform = c->transform();
    rec->serial = c->serial_;
    rec->tag.collider = rec.get();
    c->record_ = rec.get();
    c->world_ = this;
    known_colliders_.insert(c);
    colliders_.push_back(std::move(rec));
    // Nothing is built yet: the body, the shape and the Bullet object follow at the next
    // prepare(). The index is stale because the new record is not in it.
    structure_dirty_ = true;
    index_stale_ = true;
}

// The exits are sent first, while the record is still whole. Then the collider leaves its body and
// Bullet, and last the record is freed. After this the collider can be added again;
// forget_collider() is the final step.
void PhysicsWorld::remove_collider(Collider* c) {
    ColliderRecord* r = c->record_;
    if (!r) return;
    tracker_->collider_removed(*r);
    r = c->record_;  // the callbacks may have removed it already
    if (!r) return;
    BodyRecord* body = r->body;
    // Has to be read before detach(), which clears the body pointer.
    bool solid_child = body && !r->trigger;
    detach(*r);
    remove_own_object(*r);
    c->record_ = nullptr;
    auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](const auto& p) { return p.get() == r; });
    // The body must drop the child shape before the record (and its shape) goes.
    if (solid_child && body->in_world) build_body(*body);
    if (it != colliders_.end()) colliders_.erase(it);
    structure_dirty_ = true;
    index_stale_ = true;
}

// For a collider that is going for good: besides the record it drops the pairs kept under its
// serial and its place in the known set, so the world holds no pointer to it afterwards.
void PhysicsWorld::forget_collider(Collider* c) {
    if (c->record_) remove_collider(c);
    if (tracker_) tracker_->collider_forgotten(c->serial_);
    known_colliders_.erase(c);
    c->world_ = nullptr;
}

void PhysicsWorld::collider_changed(Collider* c) {
    if (!c->record_) return;
    // The attachment is redone along with the shape, because attach() is what reads the trigger
    // flag and the layer and decides between solid child and own object.
    c->record_->needs_attach = true;
    c->record_->needs_shape = true;
    structure_dirty_ = true;
}

Rigidbody* PhysicsWorld::attached_body(const Collider* c) {
    // A collider registered a moment ago has no body until it is attached. One without a record,
    // such as a disabled one, is answered from the hierarchy instead.
    prepare();
    if (!c->record_) return c->get_component_in_parent<Rigidbody>();
    return c->record_->body ? c->record_->body->rb : nullptr;
}

// Registers the body with its current pose, which child shapes need for their scale before the
// Bullet body is built at the next prepare().
void PhysicsWorld::add_body(Rigidbody* rb) {
    if (rb->record_) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->rb = rb;
    rec->serial = next_serial_++;
    rec->tag.body = rec.get();
    read_chain(rb->transform(), nullptr, rec->chain);
    rec->world = accumulate(rec->chain, rec->chain.size());
    rb->record_ = rec.get();
    rb->world_ = this;
    known_bodies_.insert(rb);
    bodies_.push_back(std::move(rec));
    // Colliders at or below this object may belong to a body further up or be static; each has to
    // look for its nearest body again.
    mark_subtree_for_attach(rb->transform());
    structure_dirty_ = true;
    order_dirty_ = true;
    index_stale_ = true;
}

// The exits go first, as for a collider. After them the body is taken apart from the outside in:
// joints, vehicle, Bullet body, colliders and finally the record.
void PhysicsWorld::remove_body(Rigidbody* rb) {
    BodyRecord* b = rb->record_;
    if (!b) return;
    tracker_->body_removed(*b);
    // The callbacks may have removed the body already, so the pointer is read again.
    b = rb->record_;
    if (!b) return;
    // Motion and sleep go into the component, since the Bullet body is about to be freed;
    // build_body() puts them back when the body returns to the world.
    if (b->bt) {
        rb->velocity_ = to_vec(b->bt->getLinearVelocity());
        rb->angular_velocity_ = to_vec(b->bt->getAngularVelocity());
        rb->asleep_ = b->in_world && b->bt->getActivationState() == ISLAND_SLEEPING;
    }
    // A constraint refers to the Bullet body and must go before it. The joint's record stays,
    // marked dirty, so prepare() can build it again once both bodies are there.
    for (auto& j : joints_)
        if (j->body == b || j->connected == b) {
            destroy_joint_constraint(*j);
            if (j->body == b) j->body = nullptr;
            if (j->connected == b) j->connected = nullptr;
            j->dirty = true;
        }
    b->vehicle.reset();
    for (WheelCollider* w : b->wheels) w->lose_ground();
    if (b->in_world) world_->removeRigidBody(b->bt.get());
    b->in_world = false;
    // The colliders stay registered without a body; at the next prepare() they find another body
    // above them or become static.
    for (ColliderRecord* r : b->solids) {
        r->body = nullptr;
        r->child_index = -1;
        r->needs_attach = true;
        r->needs_shape = true;
    }
    for (ColliderRecord* r : b->followers) {
        r->body = nullptr;
        r->tag.body = nullptr;
        r->needs_attach = true;
        r->needs_shape = true;
    }
    b->wheels.clear();
    rb->record_ = nullptr;
    // The list holds raw pointers, so it is emptied at once; sort_bodies() fills it again because
    // order_dirty_ is set below.
    body_order_.clear();
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == b; });
    if (it != bodies_.end()) bodies_.erase(it);
    structure_dirty_ = true;
    order_dirty_ = true;
    index_stale_ = true;
}

void PhysicsWorld::forget_body(Rigidbody* rb) {
    if (rb->record_) remove_body(rb);
    known_bodies_.erase(rb);
    rb->world_ = nullptr;
}

void PhysicsWorld::body_changed(Rigidbody* rb) {
    if (!rb->record_) return;
    rb->record_->dirty = true;
    // A separate mark from structure_dirty_: prepare() can then rebuild the body without going
    // through the colliders and wheels.
    bodies_dirty_ = true;
}

// Gives null while the body is not registered or not in the Bullet world. The pointer should not
// be kept, as removing the component frees the body.
btRigidBody* PhysicsWorld::bullet_body(const Rigidbody* rb) {
    if (!rb->record_) return nullptr;
    prepare();
    return rb->record_ && rb->record_->in_world ? rb->record_->bt.get() : nullptr;
}

BodyRecord* PhysicsWorld::record_of(const Rigidbody* rb) {
    prepare();
    return rb->record_;
}

void PhysicsWorld::add_wheel(WheelCollider* w) {
    if (w->registered_) return;
    w->registered_ = true;
    w->world_ = this;
    wheels_.push_back(w);
    structure_dirty_ = true;
}

void PhysicsWorld::remove_wheel(WheelCollider* w) {
    if (!w->registered_) return;
    w->registered_ = false;
    wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), w), wheels_.end());
    // The wheel is taken out of its body's vehicle now instead of at the next prepare(), so no
    // vehicle goes on with a wheel that is no longer registered.
    for (auto& b : bodies_) {
        auto it = std::find(b->wheels.begin(), b->wheels.end(), w);
        if (it != b->wheels.end()) {
            b->wheels.erase(it);
            rebuild_vehicle(*b);
        }
    }
    structure_dirty_ = true;
}

Rigidbody* PhysicsWorld::wheel_body(const WheelCollider* w) {
    prepare();
    for (auto& b : bodies_)
        if (std::find(b->wheels.begin(), b->wheels.end(), w) != b->wheels.end()) return b->rb;
    return nullptr;
}

void PhysicsWorld::add_joint(Joint* j) {
    if (j->registered_) return;
    j->registered_ = true;
    j->world_ = this;
    auto rec = std::make_unique<JointRecord>();
    rec->joint = j;
    // No constraint is made here, since the bodies may not be built yet; prepare() makes it after
    // them.
    joints_.push_back(std::move(rec));
    structure_dirty_ = true;
}

// Also works for a joint that was not added, in which case just the flag is cleared.
void PhysicsWorld::remove_joint(Joint* j) {
    auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& r) { return r->joint == j; });
    if (it != joints_.end()) {
        destroy_joint_constraint(**it);
        joints_.erase(it);
    }
    j->registered_ = false;
}

void PhysicsWorld::joint_changed(Joint* j) {
    for (auto& r : joints_)
        if (r->joint == j) r->dirty = true;
    structure_dirty_ = true;
}

void PhysicsWorld::mark_subtree_for_attach(Transform* root) {
    for (auto& r : colliders_) {
        Transform* t = r->collider->transform();
        if (t == root || t->is_child_of(root)) {
            r->needs_attach = true;
            structure_dirty_ = true;
        }
    }
}

// Starts at the object itself and takes the nearest registered body. One without a record, for
// example a disabled one, is passed over and the search goes on upwards.
BodyRecord* PhysicsWorld::find_body_for(Transform* t) const {
    for (; t; t = t->parent())
        for (Rigidbody* rb : t->game_object()->get_components<Rigidbody>())
            if (rb->record_) return rb->record_;
    return nullptr;
}

// --- structure -------------------------------------------------------------------------

void PhysicsWorld::prepare() {
    // Cheap when nothing is marked, so queries and getters can call it freely.
    if (!structure_dirty_ && !bodies_dirty_) return;
    const bool structure = structure_dirty_;
    // Cleared before the work, not after: detach() and build_body() may set structure_dirty_
    // again, and that mark has to survive for the next call.
    structure_dirty_ = bodies_dirty_ = false;
    if (structure) {
        // All attachments come before the first shape, because a shape's scale and offset depend
        // on the body it belongs to.
        for (auto& r : colliders_)
            if (r->needs_attach) attach(*r);
        for (auto& r : colliders_)
            if (r->needs_shape || r->shape_revision != r->collider->shape_revision()) build_shape(*r);
    }
    // Bodies follow the shapes, as their mass, centre and compound are made from them.
    // build_shape() marks the body of each solid collider it handled.
    for (auto& b : bodies_)
        if (b->dirty) build_body(*b);
    if (structure) group_wheels();
    if (order_dirty_) sort_bodies();
    // A joint's frames are given relative to the centres of mass, so it is rebuilt when either
    // body's revision went up. One without a constraint is tried again at each run, which is how a
    // joint waiting for its connected body gets built.
    for (auto& j : joints_) {
        bool stale = j->dirty || (j->body && j->body_revision != j->body->revision) ||
                     (j->connected && j->connected_revision != j->connected->revision) || !j->constraint;
        if (stale) build_joint(*j);
    }
}

void PhysicsWorld::group_wheels() {
    // Wheels go with the nearest body up their parents.
    std::map<BodyRecord*, std::vector<WheelCollider*>> groups;
    for (WheelCollider* w : wheels_) {
        if (BodyRecord* b = find_body_for(w->transform())) groups[b].push_back(w);
        else w->lose_ground();
    }
    for (auto& b : bodies_) {
        auto it = groups.find(b.get());
        std::vector<WheelCollider*> mine = it != groups.end() ? std::move(it->second) : std::vector<WheelCollider*>{};
        // Comparing the lists keeps an unchanged vehicle as it is. A body whose wheels have all
        // gone has no group and gets an empty list, which removes its vehicle.
        if (mine != b->wheels) {
            b->wheels = std::move(mine);
            rebuild_vehicle(*b);
        }
    }
}

// Puts parents before children: moving a parent's transform carries its children along, so a child
// body has to be handled after it to keep its own pose. A body on a root object has depth 0, one
// level down 1; equal depths stay in order of registration. The index stores positions in this
// list and so becomes stale.
void PhysicsWorld::sort_bodies() {
    order_dirty_ = false;
    index_stale_ = true;
    body_order_.clear();
    for (auto& b : bodies_) {
        int depth = 0;
        for (Transform* t = b->rb->transform()->parent(); t; t = t->parent()) ++depth;
        b->depth = depth;
        body_order_.push_back(b.get());
    }
    std::stable_sort(body_order_.begin(), body_order_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
}

void PhysicsWorld::attach(ColliderRecord& r) {
    r.needs_attach = false;
    Collider* c = r.collider;
    // A character moves by its own sweeps, so it belongs to no body even when one sits above it.
    BodyRecord* nb = c->is_character() ? nullptr : find_body_for(c->transform());
    // Has to run before r.trigger and r.body are overwritten, since it takes the record out of its
    // old body.
    detach(r);
    r.trigger = c->is_trigger();
    r.character = c->is_character();
    r.layer = c->game_object()->layer();
    r.tag.layers = 1u << r.layer;
    r.body = nb;
    r.tag.body = nb;
    // With a body the chain ends at the body's transform, so it describes the relative pose;
    // otherwise it goes up to the root and gives the world pose.
    read_chain(c->transform(), nb ? nb->rb->transform() : nullptr, r.chain);
    if (nb) {
        // A solid collider becomes part of the body's compound. A trigger keeps an object of its
        // own that follows the body, so it adds no mass and pushes nothing.
        if (r.trigger) nb->followers.push_back(&r);
        else nb->solids.push_back(&r);
        // Sorting by serial makes the order of the children independent of the order in which they
        // were attached.
        auto by_serial = [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; };
        std::sort(nb->followers.begin(), nb->followers.end(), by_serial);
        std::sort(nb->solids.begin(), nb->solids.end(), by_serial);
        nb->dirty = true;
    }
    r.needs_shape = true;
}

void PhysicsWorld::detach(ColliderRecord& r) {
    BodyRecord* b = r.body;
    if (!b) return;
    b->solids.erase(std::remove(b->solids.begin(), b->solids.end(), &r), b->solids.end());
    b->followers.erase(std::remove(b->followers.begin(), b->followers.end(), &r), b->followers.end());
    // The old body still has this collider in its compound and its mass until build_body() runs
    // again.
    b->dirty = true;
    structure_dirty_ = true;
    r.body = nullptr;
    r.tag.body = nullptr;
    r.child_index = -1;
}

// Makes the Bullet shape at its final scale and decides whether the collider takes part. A solid
// child then waits for build_body() to place it in the compound; a trigger, character or static
// collider gets its own object right away.
void PhysicsWorld::build_shape(ColliderRecord& r) {
    r.needs_shape = false;
    Collider* c = r.collider;
    r.shape_revision = c->shape_revision();
    r.params = c->shape_params();
    // The pose and scale the shape sits at.
    if (r.body) {
        // The last link is the body itself, so it is left out. Its world scale is still applied,
        // as Bullet's pose cannot carry it: with a body scale of 2, a child at local x = 1 sits at
        // 2.
        std::size_t below = r.chain.empty() ? 0 : r.chain.size() - 1;
        Pose acc = accumulate(r.chain, below);
        const Vector3& bs = r.body->world.s;
        r.rel.p = bs * acc.p;
        r.rel.q = acc.q;
        r.rel.s = bs * acc.s;
        r.scale = r.rel.s;
    } else {
        r.world = accumulate(r.chain, r.chain.size());
        r.scale = r.world.s;
    }
    Vector3 s = glm::abs(r.scale);
    const auto& p = r.params;
    std::unique_ptr<btCollisionShape> shape;
    switch (p.kind) {
    case ColliderShape::Box: {
        // Bullet takes half sizes: size 1 at scale 3 gives 1.5. The lower bound keeps a flat box
        // from having no thickness at all.
        Vector3 half = glm::abs(p.size) * s * 0.5f;
        shape = std::make_unique<btBoxShape>(to_bt(glm::max(half, Vector3(1e-4f))));
        break;
    }
    case ColliderShape::Sphere: {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
        // becomes 1.
        float radius = std::abs(p.radius) * std::max(s.x, std::max(s.y, s.z));
        shape = std::make_unique<btSphereShape>(std::max(radius, 1e-4f));
        break;
    }
    case ColliderShape::Capsule: {
        int a = p.direction;
        float radial = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
        float radius = std::max(std::abs(p.radius) * radial, 1e-4f);
        // Bullet measures a capsule without its caps: height 2 and radius 0.5 leave a cylinder of
        // 1. When the height is less than the diameter the length is 0 and the shape is a sphere.
        float cyl = std::max(std::abs(p.height) * s[a] - 2.0f * radius, 0.0f);
        if (a == 0) shape = std::make_unique<btCapsuleShapeX>(radius, cyl);
        else if (a == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, cyl);
        else shape = std::make_unique<btCapsuleShape>(radius, cyl);
        break;
    }
    case ColliderShape::Mesh: {
        r.mesh_array.reset();
        r.mesh_vertices.clear();
        r.mesh_indices.clear();
        if (p.mesh && p.mesh->indices.size() >= 3 && !p.mesh->vertices.empty()) {
            // The scaled vertices are kept in the record because Bullet's mesh shape reads them in
            // place; they must stay unchanged for as long as the shape is used.
            for (const Vector3& v : p.mesh->vertices) {
                Vector3 sv = v * r.scale;
                r.mesh_vertices.insert(r.mesh_vertices.end(), {sv.x, sv.y, sv.z});
            }
            int nv = static_cast<int>(p.mesh->vertices.size());
            // Works in whole triples, so 7 indices give 2 triangles and the last one is ignored. A
            // triangle that names a vertex outside the list is dropped alone, without losing the
            // rest.
            for (std::size_t i = 0; i + 2 < p.mesh->indices.size(); i += 3) {
                int a = p.mesh->indices[i], b = p.mesh->indices[i + 1], cc = p.mesh->indices[i + 2];
                if (a < 0 || b < 0 || cc < 0 || a >= nv || b >= nv || cc >= nv) continue;
                r.mesh_indices.insert(r.mesh_indices.end(), {a, b, cc});
            }
        }
        // Covers both a missing mesh and one without a single valid triangle; with no shape the
        // collider is left out below.
        if (r.mesh_indices.empty()) {
            shape.reset();
            break;
        }
        r.mesh_array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(r.mesh_indices.size() / 3), r.mesh_indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(r.mesh_vertices.size() / 3), r.mesh_vertices.data(),
            static_cast<int>(3 * sizeof(btScalar)));
        shape = std::make_unique<btBvhTriangleMeshShape>(r.mesh_array.get(), true);
        break;
    }
    case ColliderShape::Heightfield: {
        // Bullet centres a heightfield on its box: the collider's centre puts it back on the grid.
        r.mesh_array.reset();
        r.mesh_vertices.clear();
        r.mesh_indices.clear();
        const CollisionHeightfield* h = p.heightfield.get();
        // A grid needs two points each way to span a cell, and the heights must fill it exactly,
        // because Bullet reads columns * rows values without checking. Otherwise there is no
        // shape.
        if (!h || h->columns < 2 || h->rows < 2 ||
            h->heights.size() != static_cast<std::size_t>(h->columns) * static_cast<std::size_t>(h->rows))
            break;
        // Bullet keeps a pointer to the heights, so they are copied into the record, where they
        // live as long as the shape does.
        r.mesh_vertices.assign(h->heights.begin(), h->heights.end());
        auto [lo, hi] = std::minmax_element(h->heights.begin(), h->heights.end());
        auto hf = std::make_unique<btHeightfieldTerrainShape>(h->columns, h->rows, r.mesh_vertices.data(), btScalar(1),
                                                              btScalar(*lo), btScalar(*hi), 1, PHY_FLOAT, false);
        // The grid is made with a spacing of 1 and stretched to size. The divisor is one less than
        // the number of points: 3 columns over a width of 100 lie 50 apart.
        hf->setLocalScaling(btVector3(h->size.x / static_cast<float>(h->columns - 1) * r.scale.x, r.scale.y,
                                      h->size.z / static_cast<float>(h->rows - 1) * r.scale.z));
        shape = std::move(hf);
        break;
    }
    }
    r.volume = shape_volume(p, r.scale);
    // The centre is in local space and scales along: (0, 1, 0) at scale 2 becomes (0, 2, 0). Each
    // pose given to Bullet is multiplied by this offset, and move_character() takes it out again.
    r.shape_offset = btTransform(btQuaternion::getIdentity(), to_bt(p.center * r.scale));
    // A mesh has no volume to weigh: it can only stand still or be carried kinematically.
    bool moving_mesh = (p.kind == ColliderShape::Mesh || p.kind == ColliderShape::Heightfield) && r.body && !r.trigger && !r.body->rb->is_kinematic();
    // An excluded collider stays registered and attached but has no child or object in Bullet, so
    // it neither touches anything nor adds mass.
    r.excluded = !shape || moving_mesh;
    if (moving_mesh && !r.excluded_logged) {
        // One flag serves all three messages, so a collider that is rebuilt often logs at most one
        // of them while its record lasts.
        r.excluded_logged = true;
        log_error("A mesh collider cannot move with a non-kinematic rigid body; it is left out", c);
    }
    if (!shape && p.kind == ColliderShape::Heightfield && !r.excluded_logged) {
        r.excluded_logged = true;
        log_warning("A terrain collider without a height grid takes no part in physics", c);
    }
    if (!shape && p.kind == ColliderShape::Mesh && !r.excluded_logged) {
        r.excluded_logged = true;
        log_warning("A mesh collider without triangles takes no part in physics", c);
    }
    // Replace the shape; an own object is taken out of the world while its shape changes.
    bool own = !r.excluded && (!r.body || r.trigger);
    // Done whether or not an object is added again: a collider that turned from a trigger into a
    // solid child must lose the object it had.
    remove_own_object(r);
    r.shape = std::move(shape);
    if (r.body && !r.trigger) r.body->dirty = true;
    if (own) add_own_object(r);
}

void PhysicsWorld::add_own_object(ColliderRecord& r) {
    if (!r.shape) return;
    if (!r.object) r.object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = r.object.get();
    o->setCollisionShape(r.shape.get());
    o->setUserPointer(&r.tag);
    int flags = 0;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // An object that follows a body or character is kinematic: it is placed from here and the
    // solver does not push it. Everything else stands still.
    if (r.body || r.character) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else flags |= btCollisionObject::CF_STATIC_OBJECT;
    o->setCollisionFlags(flags);
    // Moving ones are kept awake, so their contacts go on being checked; static ones start asleep
    // and do not keep a pair awake by themselves.
    o->forceActivationState(r.body || r.character ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const PhysicMaterial* m = r.collider->effective_material();
    o->setFriction(m ? m->dynamic_friction : kDefaultFriction);
    o->setRestitution(m ? m->bounciness : 0.0f);
    if (r.body) {
        // The trigger's world pose comes from the body's stored pose, not from the transform, so
        // both stay at the same moment of the simulation.
        const Pose& bw = r.body->world;
        r.world.p = bw.p + bw.q * r.rel.p;
        r.world.q = glm::normalize(bw.q * r.rel.q);
        r.world.s = r.rel.s;
    }
    btTransform t = to_bt(r.world.p, r.world.q) * r.shape_offset;
    o->setWorldTransform(t);
    o->setInterpolationWorldTransform(t);
    world_->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::remove_own_object(ColliderRecord& r) {
    // A broadphase handle is the sign that the object is in the world. Without this test, removing
    // it twice would reach Bullet.
    if (r.object && r.object->getBroadphaseHandle()) world_->removeCollisionObject(r.object.get());
}

void PhysicsWorld::place_own_object(ColliderRecord& r) {
    if (!r.object || !r.object->getBroadphaseHandle()) return;
    btTransform t = to_bt(r.world.p, r.world.q) * r.shape_offset;
    r.object->setWorldTransform(t);
    r.object->setInterpolationWorldTransform(t);
    // Needed because Bullet does not refresh the boxes of static or sleeping objects by itself
    // here; the ray and pair searches would look in the old place.
    world_->updateSingleAabb(r.object.get());
}

// Builds the Bullet body from the component and its solid colliders, in this order: relative
// poses, mass shares, centre of mass, inertia, compound, then the body's own settings. An existing
// body is changed in place, so its velocity is kept unless it is kinematic.
void PhysicsWorld::build_body(BodyRecord& b) {
    b.dirty = false;
    Rigidbody* rb = b.rb;
    b.kinematic = rb->is_kinematic();
    read_chain(rb->transform(), nullptr, b.chain);
    b.world = accumulate(b.chain, b.chain.size());

    // Relative poses of the solid children and their share of the mass.
    std::vector<ColliderRecord*> parts;
    float total_volume = 0.0f;
    for (ColliderRecord* r : b.solids) {
        // A shape that is out of date is only marked here; the body goes on with the present one
        // until the next prepare() builds the new shape and marks the body again.
        if (r->needs_shape || r->shape_revision != r->collider->shape_revision()) {
            r->needs_shape = true;
            structure_dirty_ = true;
        }
        std::size_t below = r->chain.empty() ? 0 : r->chain.size() - 1;
        Pose acc = accumulate(r->chain, below);
        r->rel.p = b.world.s * acc.p;
        r->rel.q = acc.q;
        r->rel.s = b.world.s * acc.s;
        // Left out before the masses are shared, so the remaining parts carry the full mass.
        if (!r->shape || r->excluded) {
            r->child_index = -1;
            continue;
        }
        parts.push_back(r);
        total_volume += r->volume;
    }
    float mass = rb->mass();
    std::vector<float> masses(parts.size(), 0.0f);
    // Shares by volume: a mass of 10 over volumes 1 and 3 gives 2.5 and 7.5. Where no part has a
    // volume, as with meshes on a kinematic body, each gets an equal share.
    for (std::size_t i = 0; i < parts.size(); ++i)
        masses[i] = total_volume > 0 ? mass * parts[i]->volume / total_volume
                                     : mass / static_cast<float>(parts.size());

    btVector3 com(0, 0, 0);
    // A centre set by hand is in local space and is scaled like the colliders. Otherwise it is the
    // average of the parts' centres weighted by their masses; with neither it stays at the body's
    // origin.
    if (rb->explicit_com_) {
        com = to_bt(b.world.s * *rb->explicit_com_);
    } else if (!parts.empty()) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            btTransform pose = to_bt(parts[i]->rel.p, parts[i]->rel.q) * parts[i]->shape_offset;
            com += pose.getOrigin() * masses[i];
        }
        com /= mass;
    }
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    // A body without colliders still has to turn under torque, so it gets the same moment about
    // each axis: mass 5 gives 0.5. That equals a solid sphere of radius 0.5, for which 2/5 * m * r
    // * r is 0.1 * m.
    if (parts.empty()) {
        float k = 0.1f * mass;
        tensor = btMatrix3x3(k, 0, 0, 0, k, 0, 0, 0, k);
    } else {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            btTransform pose = to_bt(parts[i]->rel.p, parts[i]->rel.q) * parts[i]->shape_offset;
            btVector3 local;
            parts[i]->shape->calculateLocalInertia(masses[i], local);
            const btMatrix3x3& R = pose.getBasis();
            btMatrix3x3 d(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
            // Turns the part's own moments into the body's axes, so that parts with different
            // rotations can be added up.
            btMatrix3x3 rot = R * d * R.transpose();
            btVector3 o = pose.getOrigin() - com;
            // The parallel axis rule: mass times (|o|^2 on the diagonal minus o times o) adds the
            // resistance of a part away from the centre. For mass 3 at o = (2, 0, 0) this is (0,
            // 12, 12): nothing about x, where the part lies on the axis.
            btMatrix3x3 shift = added(btMatrix3x3(o.length2(), 0, 0, 0, o.length2(), 0, 0, 0, o.length2()),
                                      scaled(outer(o, o), -1));
            tensor = added(tensor, added(rot, scaled(shift, masses[i])));
        }
    }
    btMatrix3x3 principal;
    btMatrix3x3 diag = tensor;
    // Bullet stores inertia as three moments, so the tensor is turned to the axes in which it is
    // diagonal; principal holds that rotation.
    diag.diagonalize(principal, btScalar(1e-6), 32);
    // The lower bound keeps a moment from being 0, which Bullet would read as an axis that cannot
    // be turned.
    btVector3 moments(std::max(diag[0][0], btScalar(1e-6)), std::max(diag[1][1], btScalar(1e-6)),
                      std::max(diag[2][2], btScalar(1e-6)));
    // A basis with a negative determinant is mirrored and cannot be used as a rotation. Flipping
    // the first axis repairs that and leaves the moments as they are.
    if (principal.determinant() < 0) principal.setValue(-principal[0][0], principal[0][1], principal[0][2],
                                                        -principal[1][0], principal[1][1], principal[1][2],
                                                        -principal[2][0], principal[2][1], principal[2][2]);
    // Bullet's body sits at the centre of mass, along the principal axes, not at the transform.
    // The two are linked by bullet pose = transform pose * b.com; write_back() goes the other way
    // with the inverse.
    btTransform com_frame(principal, com);
    bool frame_changed = !(com_frame == b.com);
    b.com = com_frame;
    b.inertia = to_vec(moments);

    if (!b.compound) b.compound = std::make_unique<btCompoundShape>(false);
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    btTransform inv = com_frame.inverse();
    std::vector<ColliderRecord*> indexed;
    // Cleared for all first, since a collider left out this time may still hold the index of an
    // earlier build.
    for (ColliderRecord* r : b.solids) r->child_index = -1;
    for (ColliderRecord* r : parts) {
        btTransform pose = to_bt(r->rel.p, r->rel.q) * r->shape_offset;
        r->child_index = b.compound->getNumChildShapes();
        // Children are placed relative to the centre of mass, so their poses change whenever it
        // moves, even if the colliders did not.
        b.compound->addChildShape(inv * pose, r->shape.get());
        indexed.push_back(r);
    }
    // Contacts and rays name children by index: keep the list in that order.
    std::vector<ColliderRecord*> rest;
    for (ColliderRecord* r : b.solids)
        if (r->child_index < 0) rest.push_back(r);
    b.solids = indexed;
    // The colliders without a child go to the end, so solids[i] matches child i and solids[0] is
    // the single shape when there is just one.
    b.solids.insert(b.solids.end(), rest.begin(), rest.end());
    // The joined layers of the children that take part; objects_meet() and the ray filters test a
    // body by this mask.
    b.tag.layers = 0;
    for (ColliderRecord* r : parts) b.tag.layers |= 1u << r->layer;

    btTransform world_pose = to_bt(b.world.p, b.world.q) * com_frame;
    bool fresh = !b.bt;
    if (fresh) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), to_bt(b.inertia));
        b.bt = std::make_unique<btRigidBody>(info);
        b.bt->setUserPointer(&b.tag);
        b.bt->setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    // One shape at the centre of mass needs no compound around it.
    btCollisionShape* shape = b.compound.get();
    // Using the child directly spares Bullet the compound, but is right only when the shape has no
    // offset or turn. record_at() tells the two cases apart by comparing the shape with the
    // compound.
    if (parts.size() == 1) {
        btTransform child = b.compound->getChildTransform(0);
        if (child.getOrigin().length2() < btScalar(1e-12) &&
            child.getRotation().angleShortestPath(btQuaternion::getIdentity()) < btScalar(1e-6))
            shape = parts[0]->shape.get();
    }
    btRigidBody* bt = b.bt.get();
    bt->setCollisionShape(shape);
    bt->setDamping(0, 0);
    int flags = bt->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bt->setCollisionFlags(flags);
    // Mass 0 means infinite mass to Bullet, so contacts and joints cannot push a kinematic body.
    if (b.kinematic) bt->setMassProps(0, btVector3(0, 0, 0));
    else bt->setMassProps(mass, to_bt(b.inertia));
    int c = rb->constraints();
    // A factor of 0 blocks motion along that axis: with just FreezePositionY set the linear factor
    // is (1, 0, 1).
    bt->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
    bt->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
    if (rb->use_gravity() && !b.kinematic) {
        bt->setFlags(bt->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bt->setGravity(world_->getGravity());
    } else {
        // The flag is needed besides the zero gravity, because Bullet would otherwise hand the
        // world's gravity to the body when it is added or when gravity is changed.
        bt->setFlags(bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bt->setGravity(btVector3(0, 0, 0));
    }
    // The transform is where the body is: it may have been written since the last step.
    if (fresh || !b.in_world || !b.kinematic) bt->setCenterOfMassTransform(world_pose);
    else bt->setWorldTransform(world_pose);
    // The inertia in world axes depends on both the rotation and the moments, which have just been
    // set.
    bt->updateInertiaTensor();
    if (!b.in_world) {
        world_->addRigidBody(bt, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        b.in_world = true;
        if (!b.kinematic) {
            // The velocity the component kept while the body was outside the world. A body that
            // stayed in the world still has its own and is not touched.
            bt->setLinearVelocity(to_bt(rb->velocity_));
            bt->setAngularVelocity(to_bt(rb->angular_velocity_));
        }
    } else {
        // The cached contacts and collision algorithms of its pairs were made for the old shape
        // and must not be used with the new one. Bullet makes new ones at the next step.
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(bt->getBroadphaseHandle(), dispatcher_.get());
        world_->updateSingleAabb(bt);
    }
    if (b.kinematic) {
        bt->forceActivationState(DISABLE_DEACTIVATION);
        bt->setLinearVelocity(btVector3(0, 0, 0));
        bt->setAngularVelocity(btVector3(0, 0, 0));
    } else if (rb->asleep_) {
        bt->forceActivationState(ISLAND_SLEEPING);
    } else {
        // A body with wheels is kept from falling asleep, and activate() below does not override
        // that state.
        bt->forceActivationState(b.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        bt->activate(true);
    }
    // The pose write_back() compares with: if the solver leaves the body exactly here, its
    // transform is not written.
    b.written = bt->getWorldTransform();
    // Tells prepare() that joints on this body hold frames relative to an old centre of mass.
    if (frame_changed || fresh) ++b.revision;
    // The triggers are not part of the compound, so they are moved to the new body pose one by
    // one. One without an object yet is passed over by place_own_object() and placed when its
    // shape is built.
    for (ColliderRecord* r : b.followers) {
        std::size_t below = r->chain.empty() ? 0 : r->chain.size() - 1;
        Pose acc = accumulate(r->chain, below);
        r->rel.p = b.world.s * acc.p;
        r->rel.q = acc.q;
        r->rel.s = b.world.s * acc.s;
        r->world.p = b.world.p + b.world.q * r->rel.p;
        r->world.q = glm::normalize(b.world.q * r->rel.q);
        place_own_object(*r);
    }
}

void PhysicsWorld::rebuild_vehicle(BodyRecord& b) {
    b.vehicle.reset();
    if (b.wheels.empty()) {
        // The last wheel is gone, so the body may fall asleep again like any other. Kinematic
        // bodies are left out, as they stay awake in any case.
        if (b.bt && b.in_world && !b.kinematic && b.bt->getActivationState() == DISABLE_DEACTIVATION)
            b.bt->forceActivationState(ACTIVE_TAG);
        return;
    }
    b.vehicle = std::make_unique<WheelVehicle>(*this, b);
    // A sleeping body is not woken by getting wheels; simulate() restores this state once
    // something else wakes it.
    if (b.bt && b.in_world && !b.kinematic && b.bt->getActivationState() != ISLAND_SLEEPING)
        b.bt->forceActivationState(DISABLE_DEACTIVATION);
}

// --- joints ----------------------------------------------------------------------------

void PhysicsWorld::destroy_joint_constraint(JointRecord& j) {
    if (j.constraint) {
        // The world holds a raw pointer, so the constraint leaves it before it is freed.
        world_->removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
}

namespace {
// A frame whose first column is `primary` and second as close to `secondary` as possible.
btMatrix3x3 frame_basis(Vector3 primary, Vector3 secondary) {
    primary = math::normalized(primary);
    // An axis of length 0 gives no direction, so the x axis stands in for it.
    if (math::sqr_magnitude(primary) < 1e-12f) primary = math::kRight;
    // Removes the part of the secondary axis that runs along the primary one, which leaves a right
    // angle between them.
    Vector3 s = secondary - primary * glm::dot(primary, secondary);
    // Almost nothing is left when the two axes are parallel. Then up is used, or forward if the
    // primary axis itself points nearly up or down: for (0, 1, 0) with secondary up, s becomes
    // forward.
    if (math::sqr_magnitude(s) < 1e-10f) {
        s = std::abs(primary.y) < 0.9f ? math::kUp : math::kForward;
        s = s - primary * glm::dot(primary, s);
    }
    s = math::normalized(s);
    Vector3 t = glm::cross(primary, s);
    // Bullet's constructor takes rows, so listing the x parts first puts primary, s and t in the
    // columns.
    return btMatrix3x3(primary.x, s.x, t.x, primary.y, s.y, t.y, primary.z, s.z, t.z);
}
} // namespace

// Makes the constraint anew from the joint's settings. An early return leaves it without one, and
// prepare() tries again on a later run. The frames are first worked out in the transforms' space
// and then converted to Bullet's body frames at the centres of mass.
void PhysicsWorld::build_joint(JointRecord& j) {
    destroy_joint_constraint(j);
    j.dirty = false;
    Joint* joint = j.joint;
    Rigidbody* own = joint->get_component<Rigidbody>();
    j.body = own ? own->record_ : nullptr;
    if (!j.body || !j.body->in_world) {
        // Only a missing component is an error, logged once per record. A body that exists but is
        // not simulated is simply waited for.
        if (!own && !j.missing_logged) {
            j.missing_logged = true;
            log_error("A joint needs a rigid body on its own object", joint);
        }
        return;
    }
    Rigidbody* other = joint->connected_body();
    j.connected = other ? other->record_ : nullptr;
    if (other && (!j.connected || !j.connected->in_world)) return;  // waits until the connected body is simulated

    // The joint's frame in its body's (unscaled) transform frame.
    BodyRecord& a = *j.body;
    Vector3 primary = joint->axis();
    Vector3 secondary = joint->secondary_axis();
    btMatrix3x3 basis;
    if (joint->kind() == JointKind::Hinge) {
        // The hinge turns about the frame's third axis.
        btMatrix3x3 f = frame_basis(primary, secondary);
        // Moves the columns round by one, so they become s, t, primary. Such a cyclic change keeps
        // the basis right-handed, while swapping two columns would mirror it.
        basis = btMatrix3x3(f[0][1], f[0][2], f[0][0], f[1][1], f[1][2], f[1][0], f[2][1], f[2][2], f[2][0]);
    } else {
        basis = frame_basis(primary, secondary);
    }
    // Poses from the transforms now: either may have been written since the last step.
    auto pose_now = [](BodyRecord& b) {
        std::vector<ChainLink> chain;
        read_chain(b.rb->transform(), nullptr, chain);
        return accumulate(chain, chain.size());
    };
    Pose a_now = pose_now(a);
    // The anchor is in local space, so it is scaled here; the pose it is multiplied with carries
    // no scale.
    btTransform own_frame(basis, to_bt(a_now.s * joint->anchor()));
    btTransform body_pose = to_bt(a_now.p, a_now.q);
    btTransform world_frame = body_pose * own_frame;

    // Serves just to notice that the joint is now tied to another body, or to none.
    const void* identity = j.connected ? static_cast<const void*>(j.connected->rb) : nullptr;
    // The frame on the connected side is taken from the current poses only when the joint
    // connects. A rebuild for another reason, such as a new centre of mass, keeps it; taking it
    // again would turn whatever drift the bodies have at that moment into the new rest pose.
    if (joint->reconnect_ || !j.has_connected_frame || identity != j.connected_identity) {
        joint->reconnect_ = false;
        j.has_connected_frame = true;
        j.connected_identity = identity;
        if (j.connected) {
            Pose c_now = pose_now(*j.connected);
            btTransform conn_pose = to_bt(c_now.p, c_now.q);
            btTransform rel = conn_pose.inverse() * world_frame;
            if (joint->auto_configure_connected_anchor()) {
                Vector3 s = c_now.s;
                Vector3 o = to_vec(rel.getOrigin());
                // Back into the connected body's local units: an offset of 3 at scale 1.5 is
                // stored as 2. An axis with scale 0 cannot be divided and gives 0.
                joint->connected_anchor_ = Vector3(s.x != 0 ? o.x / s.x : 0, s.y != 0 ? o.y / s.y : 0,
                                                   s.z != 0 ? o.z / s.z : 0);
            } else {
                // A connected anchor set by hand replaces just the position; the relative rotation
                // still comes from the current poses.
                rel.setOrigin(to_bt(c_now.s * joint->connected_anchor()));
            }
            j.connected_frame = rel;
        } else {
            // Without a connected body the frame is a fixed place in the world, so the anchor is
            // stored in world space.
            j.connected_frame = world_frame;
            if (joint->auto_configure_connected_anchor()) joint->connected_anchor_ = to_vec(world_frame.getOrigin());
            else j.connected_frame.setOrigin(to_bt(joint->connected_anchor()));
        }
    }
    // Changes from the transform's frame to Bullet's body frame. Since b.com enters here, the
    // frames are valid for one revision of each body, which is noted below.
    btTransform frame_a = a.com.inverse() * own_frame;
    btRigidBody& body_b = j.connected ? *j.connected->bt : btTypedConstraint::getFixedBody();
    btTransform frame_b = j.connected ? j.connected->com.inverse() * j.connected_frame : j.connected_frame;

    std::unique_ptr<btTypedConstraint> c;
    switch (joint->kind()) {
    case JointKind::Fixed: c = std::make_unique<btFixedConstraint>(*a.bt, body_b, frame_a, frame_b); break;
    case JointKind::Hinge: {
        auto hinge = std::make_unique<btHingeConstraint>(*a.bt, body_b, frame_a, frame_b, false);
        auto* h = static_cast<const HingeJoint*>(joint);
        // Bullet expects radians. Without limits the hinge is left free to turn all the way round.
        if (h->use_limits()) hinge->setLimit(h->limits().min * math::kDeg2Rad, h->limits().max * math::kDeg2Rad);
        c = std::move(hinge);
        break;
    }
    case JointKind::Character: {
        auto six = std::make_unique<btGeneric6DofSpring2Constraint>(*a.bt, body_b, frame_a, frame_b, RO_XYZ);
        auto* cj = static_cast<const CharacterJoint*>(joint);
        // Equal lower and upper limits of 0 lock the two anchors together; just the angles are
        // left to move.
        six->setLinearLowerLimit(btVector3(0, 0, 0));
        six->setLinearUpperLimit(btVector3(0, 0, 0));
        // Sorted because Bullet treats a lower limit above the upper one as a free axis. The twist
        // is about x, which is the joint's primary axis.
        float lo = std::min(cj->low_twist_limit(), cj->high_twist_limit());
        float hi = std::max(cj->low_twist_limit(), cj->high_twist_limit());
        // The second angle of an XYZ rotation is unique only within 90 degrees either way, so this
        // limit stays just below: a setting of 120 acts as 89.
        float s1 = std::min(std::abs(cj->swing1_limit()), 89.0f);
        float s2 = std::abs(cj->swing2_limit());
        six->setAngularLowerLimit(btVector3(lo * math::kDeg2Rad, -s1 * math::kDeg2Rad, -s2 * math::kDeg2Rad));
        six->setAngularUpperLimit(btVector3(hi * math::kDeg2Rad, s1 * math::kDeg2Rad, s2 * math::kDeg2Rad));
        c = std::move(six);
        break;
    }
    }
    // Bullet's flag asks whether to switch collisions off, the opposite of the joint's setting.
    world_->addConstraint(c.get(), !joint->enable_collision());
    j.constraint = std::move(c);
    j.body_revision = a.revision;
    j.connected_revision = j.connected ? j.connected->revision : -1;
    // A sleeping body would not react to the new constraint, so both sides are woken.
    if (!a.kinematic) a.bt->activate(true);
    if (j.connected && !j.connected->kinematic) j.connected->bt->activate(true);
}

// --- the step --------------------------------------------------------------------------

void PhysicsWorld::sync_poses(bool stepping) {
    // Collects the transforms written since the last call and chooses between a short pass over
    // what they touch and a full pass over all records.
    Transform::take_changes(changed_);
    // A step after many changes (a crowd of vehicles, each with its wheels and
    // parts) checks every record instead: cheaper than walking under them all.
    const bool crowded = stepping && changed_.size() * 4 > colliders_.size();
    if (!index_stale_ && !(stepping && full_step_sync_owed_) && !crowded) {
        sync_moved(stepping);
        return;
    }
    // Everything is looked at here: the changes noted so far are done with.
    // With the index stale the records that waited may be gone: remaking the index clears their marks.
    if (!index_stale_)
        for (ColliderRecord* r : waiting_for_step_) r->waits_for_step = false;
    waiting_for_step_.clear();
    if (index_stale_) index_records();
    // A full pass between steps skips the static colliders, yet the notes of what changed are used
    // up. The next step therefore owes them a full pass, which then clears the debt.
    full_step_sync_owed_ = !stepping;
    // Bodies, parents first: a transform written since the last step is taken over.
    for (BodyRecord* b : body_order_) sync_body(*b);
    // Colliders: their own objects follow their transforms or their bodies.
    for (auto& rp : colliders_) sync_collider(*rp, stepping);
}

void PhysicsWorld::index_records() {
    // Files each record under its transform, so sync_moved() can go from a changed transform
    // straight to what depends on it. Several bodies and colliders may share one transform. The
    // map holds raw pointers, which is why removing a record marks it stale.
    index_stale_ = false;
    watchers_.clear();
    for (std::size_t i = 0; i < body_order_.size(); ++i) {
        BodyRecord* b = body_order_[i];
        // The position in the full pass; sync_moved() sorts by it, so both ways handle records in
        // the same order.
        b->sync_order = i;
        watchers_[b->rb->transform()].bodies.push_back(b);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord* r = colliders_[i].get();
        r->sync_order = i;
        r->waits_for_step = false;
        watchers_[r->transform].colliders.push_back(r);
    }
}

// Handles only records at or below a changed transform, plus the triggers of bodies that moved. At
// a step it also takes the static colliders put aside since the last one.
void PhysicsWorld::sync_moved(bool stepping) {
    if (changed_.empty() && (!stepping || waiting_for_step_.empty())) return;
    // A new number for each pass: a record is collected when its mark differs, which keeps it from
    // being taken twice without resetting marks afterwards.
    ++sync_serial_;
    moved_bodies_.clear();
    moved_colliders_.clear();
    // A change moves everything below the transform too.
    walk_.clear();
    for (Transform* t : changed_)
        if (t) walk_.push_back(t);
    while (!walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        auto it = watchers_.find(t);
        if (it != watchers_.end()) {
            for (BodyRecord* b : it->second.bodies)
                if (b->sync_mark != sync_serial_) {
                    b->sync_mark = sync_serial_;
                    moved_bodies_.push_back(b);
                }
            for (ColliderRecord* r : it->second.colliders)
                if (r->sync_mark != sync_serial_) {
                    r->sync_mark = sync_serial_;
                    moved_colliders_.push_back(r);
                }
        }
        // A transform may be walked more than once when its parent changed too; the marks above
        // make that harmless.
        for (Transform* child : t->children()) walk_.push_back(child);
    }
    std::sort(moved_bodies_.begin(), moved_bodies_.end(),
              [](const BodyRecord* a, const BodyRecord* b) { return a->sync_order < b->sync_order; });
    for (BodyRecord* b : moved_bodies_) {
        // A body whose pose did not change, or was refused, leaves its triggers where they are.
        if (!sync_body(*b)) continue;
        // Triggers that move with a body that moved follow it.
        for (ColliderRecord* r : b->followers)
            if (r->sync_mark != sync_serial_) {
                r->sync_mark = sync_serial_;
                moved_colliders_.push_back(r);
            }
    }
    if (stepping) {
        for (ColliderRecord* r : waiting_for_step_) {
            r->waits_for_step = false;
            if (r->sync_mark != sync_serial_) {
                r->sync_mark = sync_serial_;
                moved_colliders_.push_back(r);
            }
        }
        waiting_for_step_.clear();
    }
    std::sort(moved_colliders_.begin(), moved_colliders_.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->sync_order < b->sync_order; });
    for (ColliderRecord* r : moved_colliders_) {
        // Static colliders are not moved between steps. They are remembered once each, and the
        // next step brings them up to date.
        if (!stepping && !r->body && !r->character) {
            if (!r->waits_for_step) {
                r->waits_for_step = true;
                waiting_for_step_.push_back(r);
            }
            continue;
        }
        sync_collider(*r, stepping);
    }
}

// Takes over a pose written to the transform from outside. True means the body was really moved,
// which tells sync_moved() to take its triggers along.
bool PhysicsWorld::sync_body(BodyRecord& b) {
    if (!b.in_world) return false;
    std::size_t first = 0;
    ChainState st = check_chain(b.chain, b.rb->transform(), true, &first);
    if (st == ChainState::Same) return false;
    Vector3 old_scale = b.world.s;
    Pose before = b.world;
    read_chain(b.rb->transform(), nullptr, b.chain);
    b.world = accumulate(b.chain, b.chain.size());
    if (!math::is_finite(b.world.p) || !std::isfinite(b.world.q.x + b.world.q.y + b.world.q.z + b.world.q.w)) {
        // A pose that is not finite is refused: the body stays where it was
        // and its transform is put back there.
        log_error("A rigid body's transform was given a pose that is not finite; it was put back", b.rb);
        b.world = before;
        // Putting the transform back is itself a write, so the chain is read again below;
        // otherwise the next pass would find the same difference.
        b.rb->transform()->set_position(before.p);
        b.rb->transform()->set_rotation(before.q);
        read_chain(b.rb->transform(), nullptr, b.chain);
        return false;
    }
    // A new parent can change the body's depth and so its place in the order.
    if (st == ChainState::Restructured) {
        order_dirty_ = true;
        structure_dirty_ = true;
    }
    // Scale is part of the shapes and of the children's offsets, so a new one means new shapes and
    // a new body, not just a move.
    if (b.world.s != old_scale) {
        for (ColliderRecord* r : b.solids) r->needs_shape = true;
        for (ColliderRecord* r : b.followers) r->needs_shape = true;
        b.dirty = true;
        structure_dirty_ = true;
    }
    btTransform pose = to_bt(b.world.p, b.world.q) * b.com;
    btRigidBody* bt = b.bt.get();
    if (b.kinematic) {
        // Bullet works out the kinematic velocity from the move at the step.
        bt->setWorldTransform(pose);
    } else {
        bt->setWorldTransform(pose);
        // Both poses jump together for a dynamic body, so the old place is not left behind as a
        // starting point for interpolation.
        bt->setInterpolationWorldTransform(pose);
    }
    // Marks this pose as known, so write_back() does not take the move for the solver's work.
    b.written = pose;
    world_->updateSingleAabb(bt);
    return true;
}

// Brings one collider in line with its transforms or its body. The bodies must have been synced
// before, since the body's stored pose is used here.
void PhysicsWorld::sync_collider(ColliderRecord& r, bool stepping) {
    // A record waiting to be attached has an outdated chain; attach() reads it anew.
    if (r.needs_attach) return;
    // Between steps only what moves with bodies (and characters) is brought up to date.
    if (!stepping && !r.body && !r.character) return;
    Transform* t = r.transform;
    std::size_t first = 0;
    ChainState st = check_chain(r.chain, t, r.body == nullptr, &first);
    // A new parent can mean another body and a new layer other meeting rules, so the collider is
    // attached afresh. This is one reason why callers run prepare() again after sync_poses().
    if (st == ChainState::Restructured || r.collider->game_object()->layer() != r.layer) {
        r.needs_attach = true;
        structure_dirty_ = true;
        return;
    }
    if (r.body) {
        // The last link is the body. In a chain of three, a change at index 0 or 1 shifts the
        // collider against its body; one at index 2 alone moves both together and leaves the
        // relative pose as it was.
        bool below_changed = st == ChainState::Moved && first + 1 < r.chain.size();
        if (below_changed) {
            read_chain(t, r.body->rb->transform(), r.chain);
            if (r.trigger) {
                std::size_t below = r.chain.size() - 1;
                Pose acc = accumulate(r.chain, below);
                const Vector3& bs = r.body->world.s;
                Vector3 old = r.rel.s;
                r.rel.p = bs * acc.p;
                r.rel.q = acc.q;
                r.rel.s = bs * acc.s;
                // The offset can be changed in place, but a new scale needs a new shape at the
                // next prepare().
                if (r.rel.s != old) {
                    r.needs_shape = true;
                    structure_dirty_ = true;
                }
            } else {
                // A shifted solid child changes the centre of mass and the inertia, so the whole
                // body is rebuilt.
                r.body->dirty = true;
                structure_dirty_ = true;
            }
        } else if (st == ChainState::Moved) {
            // Only the body's own link changed: the copy is refreshed so the same move is not
            // reported again.
            read_chain(t, r.body->rb->transform(), r.chain);
        }
        if (r.trigger && r.object) {
            const Pose& bw = r.body->world;
            r.world.p = bw.p + bw.q * r.rel.p;
            r.world.q = glm::normalize(bw.q * r.rel.q);
            place_own_object(r);
        }
    } else if (st == ChainState::Moved) {
        read_chain(t, nullptr, r.chain);
        Vector3 old = r.world.s;
        r.world = accumulate(r.chain, r.chain.size());
        // With a new scale the object is not placed here, since build_shape() takes the pose and
        // adds it again.
        if (r.world.s != old) {
            r.needs_shape = true;
            structure_dirty_ = true;
        } else {
            place_own_object(r);
        }
    }
}

// Carries the solver's poses over to the transforms and moves the triggers along. It goes through
// the bodies parents first, so a child's pose is written after its parent has moved it.
void PhysicsWorld::write_back() {
    for (BodyRecord* b : body_order_) {
        if (!b->in_world) continue;
        btRigidBody* bt = b->bt.get();
        if (b->kinematic) {
            // Bullet derives a kinematic body's velocity from its move during the step, so it is
            // read now. Dynamic bodies had theirs noted before the step, while it was still free
            // of contact effects.
            b->pre_velocity = to_vec(bt->getLinearVelocity());
            continue;
        }
        float max_w = b->rb->max_angular_velocity();
        btVector3 w = bt->getAngularVelocity();
        // Shortens the vector but keeps the axis: with a limit of 7, a speed of 14 is halved. A
        // negative limit switches this off.
        if (max_w >= 0 && w.length2() > max_w * max_w) bt->setAngularVelocity(w * (max_w / w.length()));
        const btTransform& wt = bt->getWorldTransform();
        // A body that did not move keeps its transform unwritten, so resting bodies do not show up
        // as changes in the next sync.
        if (wt == b->written) continue;
        b->written = wt;
        btTransform t = wt * b->com.inverse();
        Vector3 p = to_vec(t.getOrigin());
        Quaternion q = glm::normalize(to_quat(t.getRotation()));
        Transform* tr = b->rb->transform();
        tr->set_position(p);
        tr->set_rotation(q);
        // Reads back what was just written, so sync_body() does not mistake it for a change from
        // outside.
        read_chain(tr, nullptr, b->chain);
        b->world.p = p;
        b->world.q = q;
        for (ColliderRecord* r : b->followers) {
            if (!r->object) continue;
            r->world.p = p + q * r->rel.p;
            r->world.q = glm::normalize(q * r->rel.q);
            place_own_object(*r);
        }
    }
}

void PhysicsWorld::simulate(float dt) {
    // A step of no length would give Bullet nothing to integrate, and after shutdown no step may
    // run.
    if (muted_ || dt <= 0) return;
    stepping_ = true;
    // Runs on both sides of the sync: the first makes sure bodies and chains exist to compare
    // with, the second builds what the sync marked, such as a new scale or parent.
    prepare();
    sync_poses(true);
    prepare();
    for (BodyRecord* b : body_order_) {
        if (!b->in_world) continue;
        btRigidBody* bt = b->bt.get();
        if (b->vehicle) b->vehicle->prepare_step();
        if (b->kinematic) continue;
        // Waking a body leaves it in the normal active state, in which Bullet could let it fall
        // asleep again; one with a vehicle is put back to staying awake.
        if (b->vehicle && bt->getActivationState() == ACTIVE_TAG) bt->forceActivationState(DISABLE_DEACTIVATION);
        if (bt->isActive()) {
            // Drag is applied here because Bullet's own damping is set to 0. A drag of 0.5 at a
            // step of 0.02 keeps 0.99 of the speed; the lower bound stops the body when drag * dt
            // exceeds 1, where the factor would otherwise reverse it.
            float ld = std::max(0.0f, 1.0f - b->rb->drag() * dt);
            float ad = std::max(0.0f, 1.0f - b->rb->angular_drag() * dt);
            bt->setLinearVelocity(bt->getLinearVelocity() * ld);
            bt->setAngularVelocity(bt->getAngularVelocity() * ad);
        }
        b->pre_velocity = to_vec(bt->getLinearVelocity());
    }
    // With 0 substeps Bullet advances exactly once by dt and does not save up time of its own; the
    // engine's fixed step already sets the pace.
    world_->stepSimulation(dt, 0, dt);
    ++steps_;
    write_back();
    for (BodyRecord* b : body_order_)
        if (b->in_world && !b->kinematic) b->rb->asleep_ = !b->bt->isActive();
    stepping_ = false;
    // Comes last, once the transforms are written and the step is over, so callbacks see the new
    // poses and may add or remove objects.
    tracker_->process();
}

// --- queries ---------------------------------------------------------------------------

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float max_distance, int layer_mask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    // Cleared first, so each way of missing leaves the caller an empty hit.
    if (hit) *hit = RaycastHit{};
    Vector3 dir = math::normalized(direction);
    // Written as a negated comparison so that a distance that is not a number is refused as well.
    if (math::sqr_magnitude(dir) == 0.0f || !(max_distance > 0)) return false;
    prepare();
    sync_poses(false);
    prepare();
    // An end point at infinity cannot be interpolated, so an unlimited ray is a million units
    // long.
    float length = std::isfinite(max_distance) ? max_distance : 1e6f;
    btVector3 from = to_bt(origin), to = to_bt(origin + dir * length);
    QueryRay cb{*this, layer_mask, wants_triggers(triggers, queries_hit_triggers_), false, {}};
    cb.run(*world_, from, to);
    if (cb.found.empty()) return false;
    if (hit) *hit = make_hit(cb.found.front(), from, to, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Vector3& origin, const Vector3& direction,
                                                  float max_distance, int layer_mask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vector3 dir = math::normalized(direction);
    if (math::sqr_magnitude(dir) == 0.0f || !(max_distance > 0)) return out;
    prepare();
    sync_poses(false);
    prepare();
    float length = std::isfinite(max_distance) ? max_distance : 1e6f;
    btVector3 from = to_bt(origin), to = to_bt(origin + dir * length);
    QueryRay cb{*this, layer_mask, wants_triggers(triggers, queries_hit_triggers_), true, {}};
    cb.run(*world_, from, to);
    // One hit per collider (its nearest), nearest first; ties in joining order.
    std::sort(cb.found.begin(), cb.found.end(), [](const QueryRay::Found& a, const QueryRay::Found& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.rec->serial < b.rec->serial;
    });
    std::vector<const ColliderRecord*> seen;
    // A mesh can be hit on several triangles. As the list is sorted, the first entry of a record
    // is its nearest, and the later ones are dropped.
    for (const auto& f : cb.found) {
        if (std::find(seen.begin(), seen.end(), f.rec) != seen.end()) continue;
        seen.push_back(f.rec);
        out.push_back(make_hit(f, from, to, length));
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(const Vector3& center, float radius, int layer_mask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // A negative radius, or one that is not a number, finds nothing. Radius 0 is allowed and is
    // tested as a tiny sphere around the point.
    if (!(radius >= 0)) return out;
    prepare();
    sync_poses(false);
    prepare();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    struct Probe : btCollisionWorld::ContactResultCallback {
        PhysicsWorld* world;
        const btCollisionObject* self;
        int mask;
        bool triggers;
        std::vector<ColliderRecord*> found;
        // Replaces Bullet's own filter, so what counts is the query's mask and trigger choice, not
        // the rules by which objects meet.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* t = tag_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!t) return false;
            if ((static_cast<std::uint32_t>(mask) & t->layers) == 0) return false;
            return triggers || !is_trigger_tag(t);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            // A positive distance is a gap between the surfaces; just touching or overlapping
            // shapes count.
            if (cp.getDistance() > 0) return 0;
            // Bullet may report the probe as either of the two objects, and the child index has to
            // be taken from the other one.
            bool first_is_probe = w0->getCollisionObject() == self;
            const btCollisionObject* other = first_is_probe ? w1->getCollisionObject() : w0->getCollisionObject();
            ColliderRecord* rec = world->record_at(other, first_is_probe ? i1 : i0);
            if (!rec || (mask & (1 << rec->layer)) == 0 || (!triggers && rec->trigger)) return 0;
            // Several contact points can lead to the same collider, which is listed once.
            if (std::find(found.begin(), found.end(), rec) == found.end()) found.push_back(rec);
            return 0;
        }
    } cb;
    cb.world = this;
    cb.self = &probe;
    cb.mask = layer_mask;
    cb.triggers = wants_triggers(triggers, queries_hit_triggers_);
    world_->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    for (ColliderRecord* r : cb.found) out.push_back(r->collider);
    return out;
}

// --- character controller --------------------------------------------------------------

int PhysicsWorld::move_character(CharacterController* cc, const Vector3& motion) {
    Transform* t = cc->transform();
    prepare();
    sync_poses(false);
    prepare();
    ColliderRecord* r = cc->record_;
    // Without a shape in the world, as for a disabled controller, the motion is applied in full
    // with no collisions.
    if (!r || !r->shape || !r->object) {
        t->set_position(t->position() + motion);
        return CollisionFlagsNone;
    }
    auto* capsule = static_cast<btConvexShape*>(r->shape.get());
    const btCollisionObject* self = r->object.get();
    float skin = cc->skin_width();
    // A surface can be walked on if its normal points up far enough: with a slope limit of 45
    // degrees its y must be at least about 0.707.
    float walkable = std::cos(cc->slope_limit() * math::kDeg2Rad);
    int layer = r->layer;

    // Finds the nearest solid thing in the way of the capsule. The character itself and triggers
    // are left out, and so is whatever its layer does not meet.
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        PhysicsWorld* world;
        const btCollisionObject* self;
        int layer;
        btVector3 dir;
        Sweep(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o == self) return false;
            auto* t = tag_of(o);
            if (!t || is_trigger_tag(t)) return false;
            for (std::uint32_t bits = t->layers; bits; bits &= bits - 1)
                if (world->layers_collide(layer, __builtin_ctz(bits))) return true;
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res, bool normal_in_world) override {
            btVector3 n = normal_in_world ? res.m_hitNormalLocal
                                          : res.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                res.m_hitNormalLocal;
            // A surface the capsule moves along or away from must not stop it, or a character
            // touching a wall could not slide on or step back.
            if (n.dot(dir) > -1e-4f) return m_closestHitFraction;  // moving away from it
            // For a compound Bullet passes the child's number in this field, which record_at()
            // needs to find the collider.
            int child = res.m_localShapeInfo ? res.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRecord* rec = world->record_at(res.m_hitCollisionObject, child);
            if (!rec || rec->trigger || !world->layers_collide(layer, rec->layer)) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(res, true);
        }
    };

    // The object's pose is that of the capsule's centre, with the shape offset already in it; the
    // sweeps work there and the offset is taken out at the end.
    btTransform start = r->object->getWorldTransform();
    btVector3 pos = start.getOrigin();
    btQuaternion rot = start.getRotation();
    int flags = CollisionFlagsNone;
    auto sweep = [&](const btVector3& delta, btVector3& normal, btScalar& fraction) {
        btVector3 to = pos + delta;
        Sweep cb(pos, to);
        cb.world = this;
        cb.self = self;
        cb.layer = layer;
        // Callers pass a motion that is not zero, as it could not be normalized otherwise.
        cb.dir = delta.normalized();
        world_->convexSweepTest(capsule, btTransform(rot, pos), btTransform(rot, to), cb);
        if (!cb.hasHit()) return false;
        normal = cb.m_hitNormalWorld.normalized();
        fraction = cb.m_closestHitFraction;
        return true;
    };
    auto classify = [&](const btVector3& n) {
        // With walkable at 0.707, a normal with y = 0.8 is ground, 0.3 is a side, and below -0.7
        // it is a ceiling. A slope too steep to walk counts as a side.
        if (n.y() >= walkable) flags |= CollidedBelow;
        else if (n.y() < -0.7f) flags |= CollidedAbove;
        else flags |= CollidedSides;
    };
    btVector3 remaining = to_bt(motion);
    // Each round goes up to one surface and keeps the rest of the motion along it. After four
    // surfaces, as in a tight corner, what is left is dropped.
    for (int iter = 0; iter < 4 && remaining.length2() > 1e-12f; ++iter) {
        btVector3 n;
        btScalar f;
        if (!sweep(remaining, n, f)) {
            pos += remaining;
            remaining.setZero();
            break;
        }
        // Up to the touch, then the skin's width off the surface.
        pos += remaining * f + n * skin;
        classify(n);
        // Keeps the part not yet travelled and takes away what points into the surface. A rest of
        // (1, -1, 0) stopped halfway by flat ground becomes (0.5, -0.5, 0) and then (0.5, 0, 0), a
        // slide along the floor.
        remaining *= (1 - f);
        remaining -= n * remaining.dot(n);
        // Do not slide up slopes too steep to walk.
        if (n.y() < walkable && n.y() > 0 && remaining.y() > 0) remaining.setY(0);
    }
    // Keep the character on the ground it walks over (small steps down).
    if (motion.y <= 0 && !(flags & CollidedBelow) && cc->step_offset() > 0 && (cc->collision_flags() & CollidedBelow)) {
        btVector3 n;
        btScalar f;
        // Reaches down by one step and the skin. This runs only for a character not moving up that
        // stood on ground at its last move, so jumps are not pulled back.
        btVector3 down(0, -(cc->step_offset() + skin), 0);
        // Without walkable ground within reach the position stays as it is, and the character is
        // in the air at a ledge higher than its step.
        if (sweep(down, n, f) && n.y() >= walkable) {
            pos += down * f + btVector3(0, skin, 0);
            flags |= CollidedBelow;
        }
    }
    btTransform end(rot, pos);
    // From the capsule's centre back to the transform's origin, the reverse of how the object was
    // placed.
    btTransform pose = end * r->shape_offset.inverse();
    Vector3 new_pos = to_vec(pose.getOrigin());
    t->set_position(new_pos);
    // The chain takes in the position just written, so the next sync finds no change and leaves
    // the object where it is placed here.
    read_chain(t, nullptr, r->chain);
    r->world = accumulate(r->chain, r->chain.size());
    place_own_object(*r);
    return flags;
}

} // namespace engine
