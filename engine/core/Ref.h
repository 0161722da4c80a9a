#pragma once
// engine::Ref<T>: a reference to a scene object or component that tests false
// once its target has been destroyed ("a destroyed component counts as none").
//
// Refs held in a component's fields are re-pointed by instantiate: while a
// hierarchy is being copied, every Ref constructed (by copying the component's
// fields, lists of Refs, or lambdas capturing Refs by value) registers itself
// with the running copy, which afterwards points the Refs that name an object
// of the copied hierarchy at its copy.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefBase;

namespace detail {
// The set of Refs constructed during a hierarchy copy (see instantiate).
struct RefCollector {
    std::vector<RefBase*> refs;
    static RefCollector*& active();
};
} // namespace detail

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* target) { assign(target); }
    RefBase(const RefBase& other) : life_(other.life_), target_(other.target_) { track(); }
    RefBase(RefBase&& other) noexcept : life_(std::move(other.life_)), target_(other.target_) {
        other.target_ = nullptr;
        track();
    }
    RefBase& operator=(const RefBase& other) {
        life_ = other.life_;
        target_ = other.target_;
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        life_ = std::move(other.life_);
        target_ = other.target_;
        other.target_ = nullptr;
        return *this;
    }
    ~RefBase() { untrack(); }

    // True while the target exists and has not been destroyed.
    bool alive() const { return target_ != nullptr && life_ && life_->alive; }
    explicit operator bool() const { return alive(); }

    // The target if alive, else nullptr.
    Object* object() const { return alive() ? target_ : nullptr; }
    // The target's id, even once it is destroyed (0 for none). Ids are never
    // reused, so a new object at a destroyed one's address is never mistaken for it.
    ObjectId identity() const { return life_ ? life_->id : 0; }
    // Whether this names the object (alive or destroyed); false for none.
    bool refers_to(const Object* object) const { return object && life_ && life_->id == object->instance_id(); }

    void reset() {
        life_.reset();
        target_ = nullptr;
    }
    // Used by instantiate to re-point a Ref at the copy of its target.
    void repoint(Object* target) { assign(target); }

protected:
    void assign(Object* target) {
        target_ = target;
        if (target) life_ = target->life();
        else life_.reset();
    }

private:
    void track() {
        if (auto* c = detail::RefCollector::active()) c->refs.push_back(this);
    }
    void untrack() {
        if (auto* c = detail::RefCollector::active()) {
            auto it = std::find(c->refs.rbegin(), c->refs.rend(), this);
            if (it != c->refs.rend()) *it = nullptr;
        }
    }

    std::shared_ptr<Life> life_;
    Object* target_ = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(upcast(target)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    Ref& operator=(T* target) {
        assign(upcast(target));
        return *this;
    }

    T* get() const {
        Object* o = object();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // Identity comparisons: a destroyed target still compares equal to itself.
    friend bool operator==(const Ref& a, const Ref& b) { return a.identity() == b.identity(); }
    friend bool operator==(const Ref& a, const T* b) { return a.alive() ? a.get() == b : b == nullptr; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

private:
    static Object* upcast(T* t) { return t ? static_cast<Object*>(t) : nullptr; }
};

// Drops every destroyed entry of a list of references.
template <class T>
void remove_dead(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<engine::ObjectId>()(r.identity());
    }
};
