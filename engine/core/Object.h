#pragma once
// Base of everything the engine owns and the game refers to: scene objects and
// their components. An Object carries a shared life token, so that references
// (engine::Ref) can tell when their target has been destroyed.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every reference to it; cleared when the object
// is destroyed (at the end of the frame for a deferred destroy).
struct Life {
    bool alive = true;
};

class Object {
public:
    Object();
    // A copy is a new object: new life, new id. Used by instantiate.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t instance_id() const { return instance_id_; }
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
    std::int64_t instance_id_;
};

} // namespace engine
