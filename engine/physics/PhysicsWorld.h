#pragma once
// The physics world of an engine: the Bullet world and everything the
// physics components put into it. It runs at Phase::FixedStep, once per fixed
// step (Time's fixed_delta_time): it takes over what changed since the last
// step (components enabled or disabled, transforms written, shapes edited),
// simulates one step, writes the moved bodies back to their transforms, then
// sends the trigger and contact callbacks. Same inputs give the same results:
// nothing reads a clock and everything is visited in registration order.
//
// Who meets whom: two colliders meet when their layers collide (see
// ignore_layer_collision), they do not move with the same body, and at least
// one of them moves with a rigid body (or is a character controller). Solid
// contacts also need one side to be a non-kinematic body. Triggers meet
// everything else that meets them, solid or trigger, moving, kinematic or
// asleep (a sleeping body moved through its transform still enters and
// leaves triggers).
//
// Trigger callbacks go to the components of the collider's own object and,
// when it differs, of the object of the body it moves with; `other` names the
// other collider itself (a child box reports itself, not its body). Contact
// callbacks go to the components of the body's object (or of a static
// collider's own object). Callbacks reach every component of an active
// object, enabled or not, so a component can check its own enabled flag.
//
// Every trigger enter is followed by exactly one exit:
//  - a collider that leaves the world while it overlaps another (disabled,
//    deactivated, destroyed, or its body's object deactivated; a deferred
//    destroy leaves at the end of the frame) makes the other side receive its
//    exit at that moment, while the leaving collider still exists to be
//    named; the leaving side itself receives nothing. So a trigger counting
//    what is inside it never keeps counting a collider that has gone;
//  - the side that left keeps its state while it is out: coming back still
//    inside gives it no second enter, coming back outside gives it its exit;
//    if the other collider is destroyed meanwhile, that pair is dropped;
//  - a collider moved out, or whose layers stop colliding, or a pair left
//    without a trigger on either side, gets its exit at the next step on
//    both sides.
// Contact pairs end the same way, without the kept state.
//
// Queries (ray casts, overlaps) see the colliders that are in the world now,
// with the rigid bodies (and what moves with them) at their transforms' poses;
// static colliders moved since the last step are seen where they were then.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

class CharacterController;
class Joint;
class Rigidbody;
class Transform;
class WheelCollider;

namespace physics_detail {

class ContactTracker;
class WheelVehicle;
struct BodyRecord;
struct ColliderRecord;

// One transform of a chain from a collider or body up its parents, as last seen.
struct ChainLink {
    Transform* t = nullptr;
    Vector3 lp{0, 0, 0};
    Quaternion lr{1, 0, 0, 0};
    Vector3 ls{1, 1, 1};
};

// A pose with the scale that goes with it.
struct Pose {
    Vector3 p{0, 0, 0};
    Quaternion q{1, 0, 0, 0};
    Vector3 s{1, 1, 1};
};

// What a Bullet collision object stands for (its user pointer).
struct ObjectTag {
    BodyRecord* body = nullptr;          // the body it is, or follows
    ColliderRecord* collider = nullptr;  // its one collider; none for a body's compound
    std::uint32_t layers = 0;            // a bit per layer of its colliders
};

// Whether an object has components that hear contact callbacks, worked out
// again when its list of components changes.
struct ReceiverCache {
    std::size_t count = static_cast<std::size_t>(-1);
    const void* last = nullptr;
    bool any = false;
};

struct ColliderRecord {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    std::uint64_t serial = 0;
    BodyRecord* body = nullptr;
    bool trigger = false;
    bool character = false;
    int layer = 0;
    std::vector<ChainLink> chain;  // up to the root, or up to and including the body's transform
    Pose world;                    // own objects: the transform's world pose
    Pose rel;                      // solid children of a body: pose in the body's frame
    int shape_revision = -1;
    Vector3 scale{1, 1, 1};        // the scale the shape was made for
    Collider::ShapeParams params;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_array;
    std::vector<btScalar> mesh_vertices;
    std::vector<int> mesh_indices;
    btTransform shape_offset = btTransform::getIdentity();  // the shape's centre in the collider's frame
    float volume = 0.0f;
    ObjectTag tag;
    ReceiverCache receivers;
    std::unique_ptr<btCollisionObject> object;  // own object; none while a solid child of a body
    int child_index = -1;
    bool excluded = false;       // a mesh on a moving body
    bool excluded_logged = false;
    bool needs_attach = true;
    bool needs_shape = true;
    std::size_t sync_order = 0;    // place in the world's list, for syncs of moved records only
    std::uint64_t sync_mark = 0;   // the last such sync that took it
    bool waits_for_step = false;   // moved between steps; a collider of its own, brought up to date by the step
};

struct BodyRecord {
    Rigidbody* rb = nullptr;
    std::uint64_t serial = 0;
    std::vector<ChainLink> chain;
    Pose world;                                  // the transform's world pose
    btTransform com = btTransform::getIdentity(); // centre-of-mass frame in the transform's frame
    Vector3 inertia{0, 0, 0};
    std::unique_ptr<btCompoundShape> compound;  // used unless one shape sits at the centre of mass
    std::unique_ptr<btRigidBody> bt;
    ObjectTag tag;
    ReceiverCache receivers;
    std::vector<ColliderRecord*> solids;     // by child index of the compound
    std::vector<ColliderRecord*> followers;  // triggers that move with the body
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<WheelVehicle> vehicle;
    bool dirty = true;
    bool in_world = false;
    bool kinematic = false;
    int depth = 0;
    int revision = 0;            // bumped when the centre-of-mass frame changes
    Vector3 pre_velocity{0, 0, 0};
    btTransform written = btTransform::getIdentity();
    std::size_t sync_order = 0;    // place in the parents-first order, for syncs of moved records only
    std::uint64_t sync_mark = 0;   // the last such sync that took it
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* body = nullptr;
    BodyRecord* connected = nullptr;
    int body_revision = -1;
    int connected_revision = -1;
    bool dirty = true;
    bool missing_logged = false;
    // The connected side's frame: in the connected body's transform frame, or world.
    btTransform connected_frame = btTransform::getIdentity();
    bool has_connected_frame = false;
    const void* connected_identity = nullptr;
};

} // namespace physics_detail

class PhysicsWorld : public Service {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    void shutdown() override;

    // --- settings
    Vector3 gravity() const;
    void set_gravity(const Vector3& g);
    bool queries_hit_triggers() const { return queries_hit_triggers_; }
    void set_queries_hit_triggers(bool on) { queries_hit_triggers_ = on; }
    void ignore_layer_collision(int a, int b, bool ignore);
    bool get_ignore_layer_collision(int a, int b) const;
    bool layers_collide(int a, int b) const;

    // --- queries (see Physics)
    bool raycast(const Vector3& origin, const Vector3& direction, float max_distance, int layer_mask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> raycast_all(const Vector3& origin, const Vector3& direction, float max_distance,
                                        int layer_mask, QueryTriggerInteraction triggers);
    std::vector<Collider*> overlap_sphere(const Vector3& center, float radius, int layer_mask,
                                          QueryTriggerInteraction triggers);

    // One fixed step: take over changes, simulate, write back, send callbacks.
    void simulate(float dt);
    std::int64_t steps() const { return steps_; }

    // --- used by the physics components
    void add_collider(Collider* c);
    void remove_collider(Collider* c);
    void forget_collider(Collider* c);
    void collider_changed(Collider* c);
    Rigidbody* attached_body(const Collider* c);
    bool is_in_world(const Collider* c) const { return c->record_ != nullptr; }
    physics_detail::ColliderRecord* record_of(const Collider* c) const { return c->record_; }

    void add_body(Rigidbody* rb);
    void remove_body(Rigidbody* rb);
    void forget_body(Rigidbody* rb);
    void body_changed(Rigidbody* rb);
    // Brings the world's structure up to date and answers the body's Bullet body (none if not simulated).
    btRigidBody* bullet_body(const Rigidbody* rb);
    physics_detail::BodyRecord* record_of(const Rigidbody* rb);

    void add_wheel(WheelCollider* w);
    void remove_wheel(WheelCollider* w);
    Rigidbody* wheel_body(const WheelCollider* w);

    void add_joint(Joint* j);
    void remove_joint(Joint* j);
    void joint_changed(Joint* j);

    int move_character(CharacterController* cc, const Vector3& motion);

    // --- used by the world's parts
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // Whether two collision objects may meet at all (layers, bodies, presence).
    bool objects_meet(const btCollisionObject* a, const btCollisionObject* b) const;
    bool records_meet(const physics_detail::ColliderRecord* a, const physics_detail::ColliderRecord* b) const;
    // The collider a point of contact or a ray hit on a collision object belongs to.
    physics_detail::ColliderRecord* record_at(const btCollisionObject* object, int child_index) const;
    // The nearest solid collider a wheel's ray meets (not its own body's, not a trigger).
    bool wheel_ray(const physics_detail::BodyRecord& body, int layer, const btVector3& from, const btVector3& to,
                   btScalar& fraction, btVector3& normal, physics_detail::ColliderRecord*& hit) const;
    // Called between collision detection and solving: per-collider filtering,
    // surfaces, and the wheels of every vehicle.
    void before_solve(float dt);
    Engine& engine() { return engine_; }
    bool muted() const { return muted_; }

private:
    friend class physics_detail::ContactTracker;

    void prepare();
    void attach(physics_detail::ColliderRecord& r);
    void detach(physics_detail::ColliderRecord& r);
    void build_shape(physics_detail::ColliderRecord& r);
    void build_body(physics_detail::BodyRecord& b);
    void place_own_object(physics_detail::ColliderRecord& r);
    void rebuild_vehicle(physics_detail::BodyRecord& b);
    void build_joint(physics_detail::JointRecord& j);
    void destroy_joint_constraint(physics_detail::JointRecord& j);
    void mark_subtree_for_attach(Transform* root);
    void sync_poses(bool stepping);
    // Only the bodies and colliders at or under the transforms that changed
    // since the last sync (taken into changed_ by sync_poses). Between steps colliders without a body wait for
    // the step, which takes them with its own changes.
    void sync_moved(bool stepping);
    // Takes over a body's transform if it changed; true if it did.
    bool sync_body(physics_detail::BodyRecord& b);
    void sync_collider(physics_detail::ColliderRecord& r, bool stepping);
    // Which records sit on which transform, and their places in the world's lists.
    void index_records();
    void write_back();
    void sort_bodies();
    void group_wheels();
    void add_own_object(physics_detail::ColliderRecord& r);
    void remove_own_object(physics_detail::ColliderRecord& r);
    physics_detail::BodyRecord* find_body_for(Transform* t) const;

    Engine& engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<physics_detail::ContactTracker> tracker_;

    std::vector<std::unique_ptr<physics_detail::ColliderRecord>> colliders_;  // registration order
    std::vector<std::unique_ptr<physics_detail::BodyRecord>> bodies_;         // registration order
    std::vector<physics_detail::BodyRecord*> body_order_;                     // parents first
    std::vector<std::unique_ptr<physics_detail::JointRecord>> joints_;
    std::vector<WheelCollider*> wheels_;
    std::unordered_set<Collider*> known_colliders_;
    std::unordered_set<Rigidbody*> known_bodies_;
    std::uint64_t next_serial_ = 1;
    std::uint32_t layer_matrix_[32];
    bool queries_hit_triggers_ = true;
    bool structure_dirty_ = true;
    // Only bodies' own settings changed (mass, centre of mass, ...): those bodies
    // are rebuilt, without going over every collider and wheel of the world.
    bool bodies_dirty_ = false;
    bool order_dirty_ = true;
    bool muted_ = false;
    bool stepping_ = false;
    struct Watchers {
        std::vector<physics_detail::BodyRecord*> bodies;
        std::vector<physics_detail::ColliderRecord*> colliders;
    };
    std::unordered_map<const Transform*, Watchers> watchers_;
    bool index_stale_ = true;  // records came, went or were reordered since the index was made
    std::uint64_t sync_serial_ = 0;
    std::vector<Transform*> changed_;
    std::vector<Transform*> walk_;
    std::vector<physics_detail::BodyRecord*> moved_bodies_;
    std::vector<physics_detail::ColliderRecord*> moved_colliders_;
    std::vector<physics_detail::ColliderRecord*> waiting_for_step_;
    // A sync between steps looked at everything (the index was remade): the
    // next step looks at everything too, for the colliders that waited.
    bool full_step_sync_owed_ = false;
    std::int64_t steps_ = 0;
};

} // namespace engine
