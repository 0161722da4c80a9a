#pragma once
// The trigger and contact pairs of a physics world and their callbacks: after
// each step it reads the contacts Bullet found, compares them with the pairs
// of the last step and sends enter, stay and exit (see PhysicsWorld.h for the
// rules). Pairs are kept in the order of the colliders' registration, so the
// callbacks come in the same order every run.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class PhysicsWorld;
class Rigidbody;

namespace physics_detail {

struct BodyRecord;
struct ColliderRecord;
struct ReceiverCache;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

    // After a step: what touches now, and the callbacks.
    void process();
    // A collider leaves the world: the other sides of its pairs get their exit now.
    void collider_removed(ColliderRecord& r);
    // A collider is destroyed: its kept pairs go.
    void collider_forgotten(std::uint64_t serial);
    // A body leaves the world: the other sides of its contact pairs get their exit now.
    void body_removed(BodyRecord& b);
    void clear();

    std::size_t trigger_pairs() const { return triggers_.size(); }
    std::size_t contact_pairs() const { return contacts_.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    enum class Kind { Enter, Stay, Exit };

    struct TriggerSide {
        Ref<Collider> collider;
        bool entered = false;
    };
    struct TriggerPair {
        TriggerSide side[2];
        bool overlapping = false;
    };

    // A side of a contact pair: a body, or a static collider on its own.
    struct Actor {
        std::uint64_t serial = 0;
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        bool entered = false;
        Ref<Collider> last_collider;  // its collider of the last contact
    };
    struct RawContact {
        ColliderRecord* self[2];
        Vector3 point;
        Vector3 normal_on_0;  // from side 1 towards side 0
        float separation;
        float impulse;        // along normal_on_0, on side 0
    };
    struct ContactPair {
        Actor actor[2];
        bool touching = false;
        std::vector<RawContact> now;
        Vector3 velocity[2];
    };
    struct Event {
        bool trigger;
        Kind kind;
        Key key;
        int side;
    };

    void deliver(const std::vector<Event>& events);
    void send_trigger(Collider* self, Collider* other, Kind kind);
    void send_contact(ContactPair& pair, int side, Kind kind);
    std::vector<GameObject*> trigger_receivers(Collider* self);
    GameObject* actor_object(const Actor& a) const;
    bool has_receivers(GameObject* go, ReceiverCache& cache) const;

    PhysicsWorld& world_;
    std::map<Key, TriggerPair> triggers_;
    std::map<Key, ContactPair> contacts_;
};

} // namespace physics_detail
} // namespace engine
