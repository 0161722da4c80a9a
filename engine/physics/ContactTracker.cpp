/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. process() gathers what
 * overlaps or touches, compares it with the pairs remembered in triggers_ and contacts_, queues
 * events, delivers them and then drops finished pairs. Trigger pairs are keyed by two colliders,
 * contact pairs by two actors (a body, or a collider without one), with the smaller serial first
 * as side 0. Each side has its own entered flag, which decides what it hears next. The removal
 * methods send the exits that can't wait for the next process() call.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace physics_detail {

namespace {

ObjectTag* tag_of(const btCollisionObject* o) { return o ? static_cast<ObjectTag*>(o->getUserPointer()) : nullptr; }

// A body's serial stands for all its colliders, so a compound body makes one contact pair with a
// wall. A tag without a body must have a collider.
std::uint64_t actor_serial(const ObjectTag* t) { return t->body ? t->body->serial : t->collider->serial; }

// Every component of an active object hears the callback, enabled or not.
std::vector<Ref<Component>> listeners(GameObject* go) {
    // Collects Refs before any callback runs, because a callback may add or remove components and
    // so change the list being walked.
    std::vector<Ref<Component>> out;
    if (!go || !go->alive() || !go->active_in_hierarchy()) return out;
    out.reserve(go->components().size());
    for (const auto& c : go->components()) out.emplace_back(c.get());
    return out;
}

// Asked again just before each call, since an earlier listener may have destroyed this component
// or deactivated its object.
bool can_hear(Component* c) { return c && c->has_awoken() && c->game_object() && c->game_object()->active_in_hierarchy(); }

} // namespace

// Tells whether an object has a component beyond the physics types and Transform, which is taken
// as a possible listener. The answer is cached and reused while the component count and the last
// component stay the same, sparing the casts for each new pair.
bool ContactTracker::has_receivers(GameObject* go, ReceiverCache& cache) const {
    if (!go) return false;
    const auto& list = go->components();
    const void* last = list.empty() ? nullptr : list.back().get();
    if (cache.count == list.size() && cache.last == last) return cache.any;
    cache.count = list.size();
    cache.last = last;
    cache.any = false;
    for (const auto& c : list) {
        Component* p = c.get();
        if (dynamic_cast<Transform*>(p) || dynamic_cast<Collider*>(p) || dynamic_cast<Rigidbody*>(p) ||
            dynamic_cast<WheelCollider*>(p) || dynamic_cast<Joint*>(p))
            continue;
        cache.any = true;
        break;
    }
    return cache.any;
}

// Null means the actor's body or collider no longer exists; callers use this as their test for a
// vanished side.
GameObject* ContactTracker::actor_object(const Actor& a) const {
    if (Rigidbody* rb = a.body.get()) return rb->game_object();
    if (Collider* c = a.collider.get()) return c->game_object();
    return nullptr;
}

// A trigger event goes to the collider's own object and then to its body's object. When both are
// the same object it is listed once, so no component hears the event twice.
std::vector<GameObject*> ContactTracker::trigger_receivers(Collider* self) {
    std::vector<GameObject*> out{self->game_object()};
    if (ColliderRecord* r = world_.record_of(self))
        if (r->body && r->body->rb->game_object() != self->game_object()) out.push_back(r->body->rb->game_object());
    return out;
}

// Calls the listeners on self's side only; the other side has its own event. While the world is
// muted nothing is called, though deliver() has already updated the entered flag.
void ContactTracker::send_trigger(Collider* self, Collider* other, Kind kind) {
    if (world_.muted()) return;
    for (GameObject* go : trigger_receivers(self)) {
        for (auto& ref : listeners(go)) {
            Component* c = ref.get();
            // The other collider is checked for each listener, as the previous one may have
            // destroyed it.
            if (!can_hear(c) || !other->alive()) continue;
            switch (kind) {
            case Kind::Enter: c->on_trigger_enter(other); break;
            case Kind::Stay: c->on_trigger_stay(other); break;
            case Kind::Exit: c->on_trigger_exit(other); break;
            }
        }
    }
}

// Builds the collision as seen from one side and sends it to that actor's object. Contact data is
// stored relative to side 0, so side 1 receives it mirrored.
void ContactTracker::send_contact(ContactPair& pair, int side, Kind kind) {
    if (world_.muted()) return;
    int other = 1 - side;
    GameObject* self_go = actor_object(pair.actor[side]);
    if (!self_go) return;
    Collision col;
    col.rigidbody = pair.actor[other].body.get();
    col.game_object = actor_object(pair.actor[other]);
    col.relative_velocity = pair.velocity[other] - pair.velocity[side];
    // With a normal of (0, 1, 0) on side 0 and an impulse of 5, side 0 gets (0, 5, 0) and side 1
    // gets (0, -5, 0).
    float sign = side == 0 ? 1.0f : -1.0f;
    if (kind != Kind::Exit) {
        for (const RawContact& raw : pair.now) {
            ContactPoint cp;
            cp.point = raw.point;
            cp.normal = raw.normal_on_0 * sign;
            cp.this_collider = raw.self[side] ? raw.self[side]->collider : nullptr;
            cp.other_collider = raw.self[other] ? raw.self[other]->collider : nullptr;
            cp.separation = raw.separation;
            col.impulse += raw.normal_on_0 * (raw.impulse * sign);
            col.contacts.push_back(cp);
        }
    }
    // An exit carries no contacts, so the collider remembered from the last touching step is named
    // instead.
    col.collider = !col.contacts.empty() ? col.contacts.front().other_collider : pair.actor[other].last_collider.get();
    auto refs = listeners(self_go);
    for (auto& ref : refs) {
        Component* c = ref.get();
        if (!can_hear(c)) continue;
        switch (kind) {
        case Kind::Enter: c->on_collision_enter(col); break;
        case Kind::Stay: c->on_collision_stay(col); break;
        case Kind::Exit: c->on_collision_exit(col); break;
        }
    }
}

// Reads the manifolds into local maps first, then updates the remembered pairs, and runs callbacks
// only after that, so that no callback can disturb the manifold walk or the comparison.
void ContactTracker::process() {
    btDispatcher* dispatcher = world_.bullet().getDispatcher();
    std::map<Key, std::pair<ColliderRecord*, ColliderRecord*>> overlaps;
    std::map<Key, std::vector<RawContact>> touching;
    std::map<Key, std::pair<const ObjectTag*, const ObjectTag*>> touching_tags;

    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int count = m->getNumContacts();
        // Bullet can keep a manifold for a pair that is merely close; without points there is
        // nothing to report.
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        ObjectTag* t0 = tag_of(o0);
        ObjectTag* t1 = tag_of(o1);
        if (!t0 || !t1 || !world_.objects_meet(o0, o1)) continue;
        bool trigger = (t0->collider && t0->collider->trigger) || (t1->collider && t1->collider->trigger);
        if (trigger) {
            for (int k = 0; k < count; ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                // A trigger needs real penetration: a point at distance 0.01 is ignored, one at
                // -0.01 counts.
                if (pt.getDistance() >= 0) continue;
                ColliderRecord* r0 = world_.record_at(o0, pt.m_index0);
                ColliderRecord* r1 = world_.record_at(o1, pt.m_index1);
                if (!world_.records_meet(r0, r1)) continue;
                // Ordering by serial gives a pair the same key whichever way round Bullet lists
                // it. Further points of the same two colliders find the key taken and add nothing.
                if (r0->serial > r1->serial) std::swap(r0, r1);
                overlaps.emplace(Key{r0->serial, r1->serial}, std::make_pair(r0, r1));
            }
            continue;
        }
        std::uint64_t a0 = actor_serial(t0), a1 = actor_serial(t1);
        // Serials 9 and 4 give key {4, 9} with swapped true, so Bullet's body 1 becomes side 0.
        bool swapped = a0 > a1;
        Key key = swapped ? Key{a1, a0} : Key{a0, a1};
        // A new pair that nobody could hear is skipped before its contacts are copied. A pair
        // already tracked is not tested again, so it can't seem to end just because its listeners
        // have gone.
        if (!contacts_.count(key) && !touching.count(key)) {
            GameObject* g0 = t0->body ? t0->body->rb->game_object() : t0->collider->collider->game_object();
            GameObject* g1 = t1->body ? t1->body->rb->game_object() : t1->collider->collider->game_object();
            ReceiverCache& c0 = t0->body ? t0->body->receivers : t0->collider->receivers;
            ReceiverCache& c1 = t1->body ? t1->body->receivers : t1->collider->receivers;
            if (!has_receivers(g0, c0) && !has_receivers(g1, c1)) continue;
        }
        // Several manifolds may belong to the same two actors, one for each pair of touching
        // shapes; their points gather in one list.
        auto& list = touching[key];
        using TagPair = std::pair<const ObjectTag*, const ObjectTag*>;
        touching_tags[key] = swapped ? TagPair(t1, t0) : TagPair(t0, t1);
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            ColliderRecord* r0 = world_.record_at(o0, pt.m_index0);
            ColliderRecord* r1 = world_.record_at(o1, pt.m_index1);
            RawContact raw;
            // The reported point lies halfway between the two surfaces: heights 0.02 and -0.02
            // give 0.
            btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5);
            raw.point = to_vec(mid);
            raw.separation = pt.getDistance();
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = to_vec(pt.m_normalWorldOnB);
            // The colliders and the normal must be swapped together, or side 0 would get a normal
            // pointing the wrong way.
            if (swapped) {
                raw.self[0] = r1;
                raw.self[1] = r0;
                raw.normal_on_0 = -normal;
            } else {
                raw.self[0] = r0;
                raw.self[1] = r1;
                raw.normal_on_0 = normal;
            }
            raw.impulse = pt.getAppliedImpulse();
            list.push_back(raw);
        }
    }

    std::vector<Event> events;
    // --- triggers
    for (auto& [key, pair] : triggers_) pair.overlapping = false;
    for (auto& [key, recs] : overlaps) {
        // An existing entry is kept with its entered flags, which is what tells a stay from an
        // enter.
        auto [it, fresh] = triggers_.try_emplace(key);
        if (fresh) {
            it->second.side[0].collider = recs.first->collider;
            it->second.side[1].collider = recs.second->collider;
        }
        it->second.overlapping = true;
    }
    for (auto& [key, pair] : triggers_) {
        for (int s = 0; s < 2; ++s) {
            Collider* self = pair.side[s].collider.get();
            if (!self || !world_.is_in_world(self)) continue;  // out of the world: its state is kept
            // Over three steps of overlap, overlap and apart, a side gets Enter, Stay and Exit.
            // The flags change in deliver(), not here.
            if (pair.overlapping) events.push_back({true, pair.side[s].entered ? Kind::Stay : Kind::Enter, key, s});
            else if (pair.side[s].entered) events.push_back({true, Kind::Exit, key, s});
        }
    }
    // --- contacts
    for (auto& [key, pair] : contacts_) {
        pair.touching = false;
        pair.now.clear();
    }
    for (auto& [key, list] : touching) {
        auto [it, fresh] = contacts_.try_emplace(key);
        ContactPair& pair = it->second;
        const auto& tags = touching_tags[key];
        const ObjectTag* ts[2] = {tags.first, tags.second};
        for (int s = 0; s < 2; ++s) {
            Actor& a = pair.actor[s];
            // The actors are recorded once, when the pair begins. Only one of body and collider is
            // set, and collider_removed() relies on that.
            if (fresh) {
                a.serial = s == 0 ? key.first : key.second;
                if (ts[s]->body) a.body = ts[s]->body->rb;
                else a.collider = ts[s]->collider->collider;
            }
            // The velocity from before the step is used because the solver has already changed the
            // current one by now. A side without a body counts as still.
            pair.velocity[s] = ts[s]->body ? ts[s]->body->pre_velocity : Vector3(0, 0, 0);
        }
        pair.touching = true;
        pair.now = std::move(list);
        // Remembered for the exit, when no contact is left to name a collider. With several
        // contacts the last one wins.
        for (const RawContact& raw : pair.now)
            for (int s = 0; s < 2; ++s)
                if (raw.self[s] && raw.self[s]->collider) pair.actor[s].last_collider = raw.self[s]->collider;
    }
    for (auto& [key, pair] : contacts_) {
        for (int s = 0; s < 2; ++s) {
            if (!actor_object(pair.actor[s])) continue;
            if (pair.touching) events.push_back({false, pair.actor[s].entered ? Kind::Stay : Kind::Enter, key, s});
            else if (pair.actor[s].entered) events.push_back({false, Kind::Exit, key, s});
        }
    }

    // Both maps may change during delivery, so events carry keys and sides, not pointers or
    // iterators into the maps.
    deliver(events);

    // Cleanup waits until after delivery, because the exits just sent are what clear the entered
    // flags. A side that is out of the world can still be entered, and that keeps its pair alive.
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        const TriggerPair& p = it->second;
        bool gone = !p.side[0].collider || !p.side[1].collider;
        if (gone || (!p.overlapping && !p.side[0].entered && !p.side[1].entered)) it = triggers_.erase(it);
        else ++it;
    }
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        const ContactPair& p = it->second;
        // A pair still touching stays even if neither side has entered yet.
        if (!p.touching && !p.actor[0].entered && !p.actor[1].entered) it = contacts_.erase(it);
        else ++it;
    }
}

void ContactTracker::deliver(const std::vector<Event>& events) {
    // Each event is checked again when its turn comes: a callback may have
    // disabled, destroyed or moved what a later event names.
    for (const Event& e : events) {
        if (e.trigger) {
            // Looked up afresh, as an earlier callback may have erased the pair.
            auto it = triggers_.find(e.key);
            if (it == triggers_.end()) continue;
            TriggerPair& pair = it->second;
            Collider* self = pair.side[e.side].collider.get();
            Collider* other = pair.side[1 - e.side].collider.get();
            if (!self || !other || !world_.is_in_world(self)) continue;
            bool& entered = pair.side[e.side].entered;
            // Inside this switch, continue drops the event and moves on to the next; only break
            // leads to the send. Enter and Stay need both colliders in the world, while Exit needs
            // only the receiver there.
            switch (e.kind) {
            case Kind::Enter:
                if (entered || !pair.overlapping || !world_.is_in_world(other)) continue;
                // Set before the callback runs: if that callback removes the other collider,
                // collider_removed() already sees this side as entered and sends its exit.
                entered = true;
                break;
            case Kind::Stay:
                if (!entered || !pair.overlapping || !world_.is_in_world(other)) continue;
                break;
            case Kind::Exit:
                if (!entered) continue;
                entered = false;
                break;
            }
            send_trigger(self, other, e.kind);
        } else {
            auto it = contacts_.find(e.key);
            if (it == contacts_.end()) continue;
            ContactPair& pair = it->second;
            if (!actor_object(pair.actor[e.side])) continue;
            bool& entered = pair.actor[e.side].entered;
            switch (e.kind) {
            case Kind::Enter:
                if (entered || !pair.touching) continue;
                entered = true;
                break;
            case Kind::Stay:
                if (!entered || !pair.touching) continue;
                break;
            case Kind::Exit:
                if (!entered) continue;
                entered = false;
                break;
            }
            // The pair is sent a copy: a callback may end the pair and erase it.
            ContactPair copy = pair;
            send_contact(copy, e.side, e.kind);
        }
    }
}

// Ends the pairs of a collider leaving the world. The other side hears its trigger exit at once,
// while the leaving side hears nothing and keeps its entered flag, so that once back it gets a
// stay or an exit.
void ContactTracker::collider_removed(ColliderRecord& r) {
    std::uint64_t serial = r.serial;
    Collider* leaving = r.collider;
    // Keys are copied first, since the callbacks below may change the map during the walk.
    std::vector<Key> keys;
    for (const auto& [key, pair] : triggers_)
        if (key.first == serial || key.second == serial) keys.push_back(key);
    for (const Key& key : keys) {
        auto it = triggers_.find(key);
        if (it == triggers_.end()) continue;
        int self = key.first == serial ? 0 : 1;
        int other = 1 - self;
        // Cleared first so that an enter or stay still queued for this pair is dropped in
        // deliver().
        it->second.overlapping = false;
        Collider* o = it->second.side[other].collider.get();
        if (it->second.side[other].entered && o && world_.is_in_world(o)) {
            it->second.side[other].entered = false;
            send_trigger(o, leaving, Kind::Exit);
        }
        // The iterator may be stale after the callback, so the pair is found again before it is
        // erased.
        it = triggers_.find(key);
        if (it != triggers_.end() && !it->second.side[0].entered && !it->second.side[1].entered) triggers_.erase(it);
    }
    if (r.body) return;  // a body's contacts go on with its other colliders
    std::vector<Key> contact_keys;
    // The serial alone is not enough: the collider itself must be the actor. A body actor leaves
    // that reference unset.
    for (const auto& [key, pair] : contacts_)
        if ((key.first == serial && pair.actor[0].collider.refers_to(leaving)) ||
            (key.second == serial && pair.actor[1].collider.refers_to(leaving)))
            contact_keys.push_back(key);
    for (const Key& key : contact_keys) {
        auto it = contacts_.find(key);
        if (it == contacts_.end()) continue;
        // The pair is erased before its exit is sent, so a callback that removes more objects
        // can't find it and send the exit twice.
        ContactPair copy = it->second;
        contacts_.erase(it);
        int other = key.first == serial ? 1 : 0;
        // The exit reports no contacts and no relative velocity.
        copy.now.clear();
        copy.velocity[0] = copy.velocity[1] = Vector3(0, 0, 0);
        if (copy.actor[other].entered && actor_object(copy.actor[other])) send_contact(copy, other, Kind::Exit);
    }
}

// Ends every contact of a body leaving the world and tells only the other side, if it had entered.
// Unlike a trigger pair, nothing is kept for the leaving side: touching again begins a new pair
// with an enter.
void ContactTracker::body_removed(BodyRecord& b) {
    std::uint64_t serial = b.serial;
    std::vector<Key> keys;
    for (const auto& [key, pair] : contacts_)
        if (key.first == serial || key.second == serial) keys.push_back(key);
    for (const Key& key : keys) {
        auto it = contacts_.find(key);
        if (it == contacts_.end()) continue;
        // Copied and erased before the send, for the same reason as in collider_removed().
        ContactPair copy = it->second;
        contacts_.erase(it);
        int other = key.first == serial ? 1 : 0;
        copy.now.clear();
        copy.velocity[0] = copy.velocity[1] = Vector3(0, 0, 0);
        if (copy.actor[other].entered && actor_object(copy.actor[other])) send_contact(copy, other, Kind::Exit);
    }
}

// Drops a collider's trigger pairs without callbacks, together with the entered state that
// collider_removed() keeps. Serial 0 is a collider's default value and matches no pair here.
void ContactTracker::collider_forgotten(std::uint64_t serial) {
    if (serial == 0) return;
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        if (it->first.first == serial || it->first.second == serial) it = triggers_.erase(it);
        else ++it;
    }
}

// Forgets all pairs silently: sides that had entered get no exit, and anything still touching at
// the next process() starts again with an enter.
void ContactTracker::clear() {
    triggers_.clear();
    contacts_.clear();
}

} // namespace physics_detail
} // namespace engine
