#pragma once
// The engine: owns every scene object, runs the frame loop and holds the
// platform facilities (clocks, scenes, preferences, resources, notifications,
// input, application, log). One engine is current per process; tests make a
// fresh one per test, and dropping it resets every process-wide registry.
//
// The frame, in order (Engine::step is the one place that runs it):
//   1. BeginFrame hooks            input takes this frame's key, pointer and axis changes
//   2. pending starts              components that became enabled since the last start pass
//   3. fixed steps, as many as the scaled time asks (none at time scale 0), each:
//        fixed_update of started components, FixedStep hooks (physics simulates,
//        then trigger and contact callbacks), routines waiting for the fixed step
//   4. Input hooks                 UI event system: pointer, click and drag events
//   5. pending starts              (components created by the steps above)
//   6. update
//   7. routines (next frame, timed, conditions, async operations), then delayed
//      calls by name, in due order
//   8. Tween hooks                 tweens and the tween library's delayed calls
//   9. late_update
//  10. Render hooks                layout passes, cameras
//  11. on_gui and Gui hooks        immediate-mode GUI, recorded headless
//  12. routines waiting for the end of the frame, then EndOfFrame hooks
//  13. deferred destroys take effect
//  14. scene loads: asynchronous progress, activations, pending single loads
//  15. EndFrame hooks              input clears this frame's down/up edges

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/TimeState.h"
#include "engine/time/WallClock.h"

namespace engine {

class Behaviour;
class SceneManager;
class Scene;
class Resources;
class Prefs;
class PrefsStore;
class NotificationCenter;
class Input;
class Application;
class Screen;

enum class Phase { BeginFrame, FixedStep, Input, Tween, Render, Gui, EndOfFrame, EndFrame };

// A platform facility added by an engine module (tweens, UI, audio, physics,
// web requests, SDK stand-ins). Created on first use through Engine::service.
class Service {
public:
    virtual ~Service() = default;
    // Called before the engine destroys the remaining objects at shutdown.
    virtual void shutdown() {}
};

struct EngineOptions {
    bool echo_log = false;       // also write log lines to standard error
    bool echo_report = false;    // also write report lines to standard output
    std::unique_ptr<PrefsStore> prefs;  // default: an in-memory store
    std::string content_dir;    // default: the game's content folder
    std::string data_dir;       // default: none (no files written)
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;

    static Engine& current();
    static Engine* current_or_null();

    // --- driving the frame loop
    void step(double unscaled_dt);
    // A frame of unscaled_dt game time that took real_dt of wall time (a window's frame).
    void step(double unscaled_dt, double real_dt);
    void run_for(double seconds, double frame_dt = 1.0 / 60.0);
    void run_frames(int frames, double frame_dt = 1.0 / 60.0);
    // Runs frames until the predicate holds (checked after each frame), at most max_seconds.
    bool run_until(const std::function<bool()>& done, double max_seconds, double frame_dt = 1.0 / 60.0);
    bool in_frame() const { return in_frame_; }
    Phase phase() const { return phase_; }

    // --- facilities
    TimeState& time() { return time_; }
    WallClock& clock() { return clock_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Report& report() { return report_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    Prefs& prefs() { return *prefs_; }
    NotificationCenter& notifications() { return *notifications_; }
    Input& input() { return *input_; }
    Application& application() { return *application_; }
    Screen& screen() { return *screen_; }
    RoutineScheduler& routines() { return routines_; }

    template <class S>
    S& service() {
        auto it = services_.find(std::type_index(typeid(S)));
        if (it != services_.end()) return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        services_.emplace(std::type_index(typeid(S)), std::move(owned));
        service_order_.push_back(&ref);
        return ref;
    }
    template <class S>
    S* find_service() {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    // Registers a callback run at a point of the frame (see the order above).
    void add_phase_hook(Phase phase, std::function<void()> hook);
    // Registers a callback run as each component joins a live object, before
    // it wakes (the modules that keep their own lists of components).
    void add_attach_hook(std::function<void(Component*)> hook) { attach_hooks_.push_back(std::move(hook)); }

    // --- objects
    GameObject* create_object(std::string name, Transform* parent = nullptr);
    // A deep copy: every component with its field values; Refs into the copied
    // hierarchy point at the copies. The root copy is named "<name>(Clone)".
    GameObject* instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool world_position_stays = false);
    GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Deferred to the end of the frame (or after `delay` scaled seconds); a second call is harmless.
    void destroy(Object* object, float delay = 0.0f);
    void destroy_immediate(Object* object);
    bool is_pending_destroy(const Object* object) const;
    // Keeps the object's root hierarchy across single scene loads.
    void dont_destroy_on_load(GameObject* object);

    // Every live component in creation order (template objects excluded).
    const std::vector<Component*>& all_components() const { return components_; }
    // Live components of a type (subclasses included) in creation order.
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) {
        std::vector<T*> out;
        for_each_of_type(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                         [&](Component* c) {
                             if (include_inactive || c->game_object()->active_in_hierarchy())
                                 out.push_back(static_cast<T*>(dynamic_cast<T*>(c)));
                             return true;
                         });
        return out;
    }
    template <class T>
    T* find_object_of_type(bool include_inactive = false) {
        T* found = nullptr;
        for_each_of_type(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                         [&](Component* c) {
                             if (include_inactive || c->game_object()->active_in_hierarchy()) {
                                 found = dynamic_cast<T*>(c);
                                 return false;
                             }
                             return true;
                         });
        return found;
    }
    // Components whose class (or a base) has that name, in creation order.
    std::vector<Component*> find_objects_of_type_name(std::string_view type_name, bool include_inactive = false);
    // Live components whose class answers a method by name (inactive objects'
    // included), in creation order; costs a walk over those components only.
    std::vector<Component*> find_receivers(std::string_view method);

    // --- broadcasts of the application's state
    void send_application_pause(bool paused);
    void send_application_focus(bool focused);
    void send_application_quit();

    // --- used by the modules of engine/
    // Where new objects go: a scene (its lifecycle runs as usual, or waits until
    // the scene activates) or the template store (never runs).
    struct CreationTarget {
        Scene* scene = nullptr;
        bool templates = false;
    };
    void push_creation_target(CreationTarget target);
    void pop_creation_target();
    CreationTarget creation_target() const;
    // Runs awake and on_enable for the objects of an active hierarchy that wait for them.
    void activate_hierarchy(GameObject* root);
    // Hold back awake/on_enable of new objects while a scene is being assembled.
    void suspend_lifecycle() { ++lifecycle_suspended_; }
    void resume_lifecycle() { --lifecycle_suspended_; }
    bool lifecycle_suspended() const { return lifecycle_suspended_ > 0; }
    // Destroys every object of a scene (at once; used by scene unloads).
    void destroy_scene_objects(Scene* scene);
    // Called by Transform when an object changes parent.
    void on_reparented(GameObject* object, Scene* old_scene, bool was_active);
    // Called by GameObject::set_active and Component::set_enabled.
    void refresh_active(GameObject* object);
    void refresh_enabled(Component* component);
    void attach_component(GameObject* object, Component* component);
    void invoke_on(Component* target, std::string_view method, const std::any& arg);

    // --- delayed calls by method name (scaled time)
    void invoke(Component* target, std::string method, float delay, float repeat_rate = -1.0f);
    void cancel_invoke(Component* target);
    void cancel_invoke(Component* target, std::string_view method);
    bool is_invoking(const Component* target) const;
    bool is_invoking(const Component* target, std::string_view method) const;

private:
    struct TypeBucket;
    struct PendingDestroy {
        RefBase target;
        double due_time;  // scaled time; <0 means end of this frame
    };
    struct InvokeEntry {
        Ref<Component> target;
        std::string method;
        double due;
        float repeat;
        std::int64_t order;
        std::int64_t frame;  // registered in this frame's invoke pass: waits a frame
        bool cancelled = false;
    };

    void run_hooks(Phase phase);
    void run_pending_starts();
    // The frame's four step lists (fixed, each-frame, late, gui), in joining
    // order: a component leaves one once its class turns out to leave that
    // step as is, so a frame walks only the components that take it.
    enum StepList { kFixedList, kUpdateList, kLateList, kGuiList, kStepLists };
    // Calls one frame step on the components of a step list (defined in Engine.cpp).
    template <class Call>
    void dispatch(Call call, unsigned char idle_bit, StepList list);
    void dispatch_fixed_update();
    void dispatch_update();
    void dispatch_late_update();
    void dispatch_gui();
    void run_invokes();
    void process_destroys();
    void compact_registries();
    void set_active_recursive(GameObject* object, bool parent_active);
    void wake_component(Component* c);
    void wake_and_enable(GameObject* object);
    // Sets an object's active-in-hierarchy flag and its components' step flags.
    static void set_active_in_hierarchy(GameObject* object, bool active);
    void send_enable(Component* c);
    void send_disable(Component* c);
    void queue_start(Component* c);
    void destroy_object_now(GameObject* object);
    void destroy_component_now(Component* c);
    void unregister_component(Component* c);
    GameObject* clone_hierarchy(const GameObject& source, Transform* parent, Scene* scene, bool as_template,
                                std::unordered_map<ObjectId, Object*>& map);
    void for_each_of_type(const std::type_info& type, bool (*matches)(Component*),
                          const std::function<bool(Component*)>& visit);
    void shutdown();

    EngineOptions options_;
    TimeState time_;
    WallClock clock_;
    Random random_;
    Log log_;
    Report report_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Screen> screen_;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> service_order_;
    std::vector<std::pair<Phase, std::function<void()>>> hooks_;
    std::vector<std::function<void(Component*)>> attach_hooks_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Component*> components_;
    std::vector<Component*> step_lists_[kStepLists];
    std::unordered_map<std::type_index, std::unique_ptr<TypeBucket>> buckets_;
    std::unordered_map<std::type_index, std::vector<TypeBucket*>> query_cache_;
    std::unordered_map<std::string, std::vector<TypeBucket*>> receiver_cache_;
    std::vector<Ref<Component>> pending_starts_;
    std::vector<PendingDestroy> pending_destroys_;
    std::vector<InvokeEntry> invokes_;
    std::vector<CreationTarget> creation_targets_;
    std::int64_t invoke_order_ = 0;
    int lifecycle_suspended_ = 0;
    bool components_dirty_ = false;
    bool in_frame_ = false;
    bool in_invoke_pass_ = false;
    bool shutting_down_ = false;
    Phase phase_ = Phase::EndFrame;
};

// Short forms of the engine's object operations.
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr, bool world_position_stays = false);
GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void destroy(Object* object, float delay = 0.0f);
void destroy_immediate(Object* object);
void dont_destroy_on_load(GameObject* object);
template <class T>
T* find_object_of_type(bool include_inactive = false) {
    return Engine::current().find_object_of_type<T>(include_inactive);
}
template <class T>
std::vector<T*> find_objects_of_type(bool include_inactive = false) {
    return Engine::current().find_objects_of_type<T>(include_inactive);
}

} // namespace engine
