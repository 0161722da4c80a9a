#pragma once
// What a contact callback receives (Component::on_collision_enter/stay/exit).
// Contacts are reported per pair of bodies (a body with all its colliders, or
// a static collider on its own): an impact of a compound vehicle on a wall
// is one collision however many of its boxes touch. The pointers are valid
// during the callback; keep a Ref to hold on to an object.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    // Unit normal pointing from the other collider towards this one.
    Vector3 normal{0, 0, 0};
    Collider* this_collider = nullptr;
    Collider* other_collider = nullptr;
    // Negative while the colliders overlap.
    float separation = 0.0f;
};

struct Collision {
    // The other side: its collider (of the first contact), its body (none for
    // static geometry) and its object (the body's object, else the collider's).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* game_object = nullptr;
    // The other side's velocity minus this side's, as they were before the
    // step in which the contact was found (m/s).
    Vector3 relative_velocity{0, 0, 0};
    // The total impulse the contacts applied in the step (N·s), on this side.
    Vector3 impulse{0, 0, 0};
    std::vector<ContactPoint> contacts;

    int contact_count() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& get_contact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
    Transform* transform() const;
};

} // namespace engine
