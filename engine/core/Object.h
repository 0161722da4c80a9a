#pragma once
// Base of everything the engine owns and the game refers to: scene objects and
// their components. An Object carries a shared life token, so that references
// (engine::Ref) can tell when their target has been destroyed, and an id that
// no other object of the process ever gets: a new object may take a destroyed
// one's address, never its id.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every reference to it; cleared when the object
// is destroyed (at the end of the frame for a deferred destroy).
using ObjectId = std::int64_t;  // 0 is no object

struct Life {
    bool alive = true;
    ObjectId id = 0;
};

class Object {
public:
    Object();
    // A copy is a new object: new life, new id. Used by instantiate.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Set at creation, never reused (a copy gets a new one).
    ObjectId instance_id() const { return instance_id_; }
    const std::shared_ptr<Life>& life() const { return life_; }
    // False once the object has been destroyed.
    bool alive() const { return life_->alive; }

    // The object's name (a component answers its object's name).
    virtual const std::string& object_name() const = 0;

protected:
    friend class Engine;
    void mark_dead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
    ObjectId instance_id_;
};

} // namespace engine
