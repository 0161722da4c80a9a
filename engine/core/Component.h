#pragma once
// A component on a scene object, with the lifecycle the engine drives:
//   awake       once, when the component first exists on an active object
//               (inside add_component / instantiate, or at the first activation)
//   on_enable   each time it becomes enabled on an active object (after awake)
//   start       once, before its first fixed or each-frame step, while enabled
//   fixed_update, update, late_update, on_gui   while enabled and started
//   on_disable  each time it stops being enabled-and-active
//   on_destroy  once, when destroyed (if it had woken)
//   on_application_pause / focus / quit         broadcast to every live component
// Contacts and triggers are delivered to the components of the objects involved.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    static const ClassInfo& static_class();
    virtual const ClassInfo& class_info() const { return static_class(); }
    // A copy of this component with its field values (used by instantiate).
    virtual std::unique_ptr<Component> clone() const = 0;

    GameObject* game_object() const { return owner_; }
    Transform* transform() const;
    const std::string& object_name() const override;
    const std::string& name() const { return object_name(); }
    const std::string& tag() const;
    bool compare_tag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool is_active_and_enabled() const;

    template <class T> T* get_component() const;
    template <class T> T* get_component_in_children(bool include_inactive = false) const;
    template <class T> T* get_component_in_parent(bool include_inactive = false) const;

    // Lifecycle hooks, overridden by game components.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    // The frame hooks' defaults mark themselves idle when they first run, so
    // the frame loop stops calling a hook the component's class leaves as is.
    virtual void fixed_update() { idle_hooks_ |= kIdleFixedUpdate; }
    virtual void update() { idle_hooks_ |= kIdleUpdate; }
    virtual void late_update() { idle_hooks_ |= kIdleLateUpdate; }
    virtual void on_gui() { idle_hooks_ |= kIdleGui; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool paused) {}
    virtual void on_application_focus(bool focused) {}
    virtual void on_application_quit() {}
    virtual void on_collision_enter(const Collision& collision) {}
    virtual void on_collision_stay(const Collision& collision) {}
    virtual void on_collision_exit(const Collision& collision) {}
    virtual void on_trigger_enter(Collider* other) {}
    virtual void on_trigger_stay(Collider* other) {}
    virtual void on_trigger_exit(Collider* other) {}

    bool has_started() const { return started_; }
    bool has_awoken() const { return awoken_; }

protected:
    Component();
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Engine;

    // Whether the frame steps run on it: started, enabled, not being destroyed
    // and on an object active in the hierarchy. Kept up to date by every
    // change of those, so the frame walk reads this one flag.
    void refresh_runs_steps();

    GameObject* owner_ = nullptr;
    bool runs_steps_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_sent_ = false;     // on_enable ran and on_disable has not
    bool start_queued_ = false;
    bool destroying_ = false;
    static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4, kIdleGui = 8;
    unsigned char idle_hooks_ = 0;
    std::size_t registry_index_ = static_cast<std::size_t>(-1);
};

} // namespace engine
