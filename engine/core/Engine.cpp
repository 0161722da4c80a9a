/*
 * Owns the scene objects and services, and drives each frame through a fixed order of phases.
 * Objects live in objects_, while components_, step_lists_ and buckets_ hold plain pointers to
 * their components. Destruction therefore marks things dead and parks them in graveyard_, and the
 * end of step drops the stale pointers before freeing the memory. A component goes from attachment
 * or activation through awake and on_enable to a queued start. Hooks may create, disable or
 * destroy things while a loop is running, so the loops here use indexes, copies or Refs.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Behaviour.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// Set by the newest engine's constructor, and cleared when that same engine is destroyed.
Engine* g_current = nullptr;
// Slack for rounding when times are compared: ten steps of 0.1 sum to 0.9999999999999999 and must
// still count as having reached 1.0.
constexpr double kTimeTolerance = 1e-9;
} // namespace

// Components grouped by their exact dynamic type, so a search by type or method is decided once
// per group. Buckets are held by unique_ptr, which keeps their addresses fixed when the map grows;
// the caches store those addresses.
struct Engine::TypeBucket {
    // Not owned; dead entries stay until compact_registries removes them.
    std::vector<Component*> items;
    const ClassInfo* info = nullptr;  // the class of every item
};

// --- construction ----------------------------------------------------------------

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (g_current) std::fprintf(stderr, "engine: a second engine replaces the current one\n");
    // Set before the members below are built, so code they reach can already use Engine::current.
    g_current = this;
    StaticReset::run_all();
    clock_.set_realtime_source(time_.realtime_source());
    clock_.set(2026, 1, 1, 12, 0, 0);
    log_.set_echo(options_.echo_log);
    report_.set_echo(options_.echo_report);
    scenes_ = std::make_unique<SceneManager>(*this);
    // A folder given in the options wins over the search. When neither yields one, the places
    // tried are printed and construction goes on with an empty path.
    std::string content_dir = options_.content_dir.empty() ? ContentFolder::find() : options_.content_dir;
    if (content_dir.empty()) {
        std::string looked;
        for (const std::string& c : ContentFolder::candidates(ContentFolder::executable_dir())) looked += " " + c;
        std::fprintf(stderr, "engine: no content folder found (looked in%s)\n", looked.c_str());
    }
    resources_ = std::make_unique<Resources>(*this, content_dir);
    // Moved out of options_, so options_.prefs must not be used after this.
    prefs_ = std::make_unique<Prefs>(std::move(options_.prefs));
    notifications_ = std::make_unique<NotificationCenter>();
    input_ = std::make_unique<Input>();
    application_ = std::make_unique<Application>(options_.data_dir);
    screen_ = std::make_unique<Screen>();
}

Engine::~Engine() {
    shutdown();
    // A newer engine may have taken over as the current one; its pointer is then left alone.
    if (g_current == this) g_current = nullptr;
}

void Engine::shutdown() {
    shutting_down_ = true;
    // Services are told to shut down from last to first, while the scenes and objects still exist.
    for (auto it = service_order_.rbegin(); it != service_order_.rend(); ++it) (*it)->shutdown();
    scenes_->shutdown();
    // Templates are in no scene's root list, so they are marked dead here.
    for (auto& go : objects_)
        if (go && go->template_ && go->alive()) go->mark_dead();
    routines_.stop_everything();
    invokes_.clear();
    pending_starts_.clear();
    pending_destroys_.clear();
    graveyard_.clear();
    objects_.clear();
    components_.clear();
    for (auto& list : step_lists_) list.clear();
    buckets_.clear();
    query_cache_.clear();
    receiver_cache_.clear();
    hooks_.clear();
    attach_hooks_.clear();
    // Services are destroyed in the same back-to-front order as their shutdown calls. Each is
    // taken off the list first, then found in the map by its pointer, as the list holds no key.
    while (!service_order_.empty()) {
        Service* s = service_order_.back();
        service_order_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second.get() == s) {
                services_.erase(it);
                break;
            }
    }
    StaticReset::run_all();
}

// Aborts rather than returning null. Code that may run without an engine, such as
// Component::set_enabled, uses current_or_null.
Engine& Engine::current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no engine is running\n");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::current_or_null() { return g_current; }

void Engine::add_phase_hook(Phase phase, std::function<void()> hook) { hooks_.emplace_back(phase, std::move(hook)); }

// Hooks of one phase run in the order they were added. The size is read anew on each turn, so a
// hook added for the running phase still runs in the same pass.
void Engine::run_hooks(Phase phase) {
    phase_ = phase;
    // Called through a copy: a hook may add hooks (a module made on first use),
    // which can move the list and the running hook with it.
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].first == phase) {
            auto hook = hooks_[i].second;
            hook();
        }
}

// --- the frame ---------------------------------------------------------------------

void Engine::step(double unscaled_dt) { step(unscaled_dt, -1); }

// Advances one frame. Starts are flushed before the fixed steps and again before update, so a
// component made during update or later gets its start in the next frame, ahead of its first frame
// hook. Input must begin before the first hooks and end after the last loads and destroys.
void Engine::step(double unscaled_dt, double real_dt) {
    in_frame_ = true;
    time_.begin_frame(unscaled_dt, real_dt);
    input_->begin_frame();
    run_hooks(Phase::BeginFrame);
    run_pending_starts();

    // A frame may hold no fixed step or several, and each begin_fixed_step that returns true is
    // closed by end_fixed_step. Flushing starts on every turn lets a component made in one fixed
    // step take part in the next.
    while (time_.begin_fixed_step()) {
        run_pending_starts();
        phase_ = Phase::FixedStep;
        dispatch_fixed_update();
        run_hooks(Phase::FixedStep);
        routines_.run_fixed_step_waits();
        time_.end_fixed_step();
    }

    run_hooks(Phase::Input);
    run_pending_starts();
    dispatch_update();
    // Routines waiting for a frame resume after update and before the delayed calls, so they see
    // what update did in this frame.
    routines_.run_frame_waits();
    run_invokes();
    run_hooks(Phase::Tween);
    dispatch_late_update();
    run_hooks(Phase::Render);
    // Set by hand because the dispatch comes before the run_hooks call that would set it.
    phase_ = Phase::Gui;
    dispatch_gui();
    run_hooks(Phase::Gui);
    phase_ = Phase::EndOfFrame;
    routines_.run_end_of_frame_waits();
    run_hooks(Phase::EndOfFrame);
    // Runs before and after the scene loads: first for objects destroyed during the frame, then
    // for those whose destruction was queued while loading.
    process_destroys();
    scenes_->process_loads();
    process_destroys();
    input_->end_frame();
    run_hooks(Phase::EndFrame);
    // Must come before the graveyard is cleared: it asks dead components whether they are alive,
    // and the graveyard still holds their memory.
    compact_registries();
    graveyard_.clear();
    in_frame_ = false;
}

void Engine::run_for(double seconds, double frame_dt) {
    // Rounds to the nearest whole number of frames: 1 second at 0.3 per frame gives 3.33, so 3
    // frames run.
    int frames = static_cast<int>(seconds / frame_dt + 0.5);
    run_frames(frames, frame_dt);
}

void Engine::run_frames(int frames, double frame_dt) {
    for (int i = 0; i < frames; ++i) step(frame_dt);
}

// Asks done after each frame, and once more when the time is up. With max_seconds at 0 no frame
// runs and done is asked once. The tolerance keeps rounding from adding a frame at the limit.
bool Engine::run_until(const std::function<bool()>& done, double max_seconds, double frame_dt) {
    double start = time_.realtime_since_startup();
    while (time_.realtime_since_startup() - start < max_seconds - kTimeTolerance) {
        step(frame_dt);
        if (done()) return true;
    }
    return done();
}

void Engine::run_pending_starts() {
    // Components created by a start are started in the same pass, after it.
    for (int pass = 0; pass < 64 && !pending_starts_.empty(); ++pass) {
        // The queue is emptied before the hooks run, so a start can queue others without
        // disturbing this loop. Should starts keep creating components, the pass limit ends the
        // chain and the rest wait for the next call.
        auto list = std::move(pending_starts_);
        pending_starts_.clear();
        for (auto& ref : list) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared even when the start is then skipped: a component that is disabled now is
            // queued again by send_enable when it is next enabled.
            c->start_queued_ = false;
            if (c->started_ || !c->is_active_and_enabled()) continue;
            // Set before the call, so the hook sees has_started as true and cannot be run a second
            // time.
            c->started_ = true;
            c->refresh_runs_steps();
            c->start();
        }
    }
}

// Runs one frame hook over its step list, then drops the components whose class leaves that hook
// at its default. The default sets the idle bit on its first call, so such a component costs one
// call. Removal waits until the loop is over, because erasing earlier would shift the indexes.
template <class Call>
void Engine::dispatch(Call call, unsigned char idle_bit, StepList which) {
    std::vector<Component*>& list = step_lists_[which];
    bool went_idle = false;
    // Indexed: a step may add components (they start later) or destroy some.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A component destroyed earlier in the frame may still be listed. Destruction has cleared
        // its runs_steps_ and the graveyard keeps its memory, so it is passed over here.
        Component* c = list[i];
        if (c->runs_steps_) {
            call(c);
            if (c->idle_hooks_ & idle_bit) went_idle = true;
        }
    }
    if (went_idle)
        std::erase_if(list, [idle_bit](Component* c) { return (c->idle_hooks_ & idle_bit) != 0; });
}

void Engine::dispatch_fixed_update() {
    dispatch([](Component* c) { c->fixed_update(); }, Component::kIdleFixedUpdate, kFixedList);
}
void Engine::dispatch_update() {
    dispatch([](Component* c) { c->update(); }, Component::kIdleUpdate, kUpdateList);
}
void Engine::dispatch_late_update() {
    dispatch([](Component* c) { c->late_update(); }, Component::kIdleLateUpdate, kLateList);
}
void Engine::dispatch_gui() {
    dispatch([](Component* c) { c->on_gui(); }, Component::kIdleGui, kGuiList);
}

// --- objects ------------------------------------------------------------------------

void Engine::push_creation_target(CreationTarget target) { creation_targets_.push_back(target); }
void Engine::pop_creation_target() {
    if (!creation_targets_.empty()) creation_targets_.pop_back();
}
// The innermost pushed target decides. Without one, new objects are ordinary objects of the active
// scene.
Engine::CreationTarget Engine::creation_target() const {
    if (!creation_targets_.empty()) return creation_targets_.back();
    return {scenes_->active_scene(), false};
}

// Makes an object with a transform and places it under the parent or in a scene. The returned
// pointer is not an owner; objects_ is.
GameObject* Engine::create_object(std::string name, Transform* parent) {
    CreationTarget target = creation_target();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // A child takes its parent's template flag, whatever the creation target says.
    go->template_ = parent ? parent->game_object()->template_ : target.templates;
    // Must equal the object's position in objects_, since destroy_object_now uses it to remove the
    // object without a search.
    go->store_index_ = objects_.size();
    objects_.push_back(std::move(owned));
    go->attach(std::make_unique<Transform>());
    if (parent) {
        parent->attach_child(go->transform_, -1);
    } else if (!go->template_) {
        // A root goes to the target's scene, else the active scene, else the kept scene.
        Scene* scene = target.scene ? target.scene : scenes_->active_scene();
        if (!scene) scene = scenes_->kept_scene();
        go->scene_ = scene;
        scene->add_root(go);
    }
    // A template is inactive even under an active parent, which keeps lifecycle hooks from running
    // on it.
    go->active_in_hierarchy_ = !go->template_ && (!parent || parent->game_object()->active_in_hierarchy_);
    return go;
}

GameObject* Engine::clone_hierarchy(const GameObject& source, Transform* parent, Scene* scene, bool as_template,
                                    std::unordered_map<ObjectId, Object*>& map) {
    // Copies one object and, by recursion, its children. For each copied object and component, map
    // links the original's id to the copy, which instantiate needs to redirect references.
    auto owned = std::unique_ptr<GameObject>(new GameObject(source.name_));
    GameObject* copy = owned.get();
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->active_self_ = source.active_self_;
    copy->template_ = as_template;
    copy->store_index_ = objects_.size();
    objects_.push_back(std::move(owned));
    map[source.instance_id()] = copy;

    // The transform is copied ahead of the other components, because attaching the copy to its
    // parent goes through it.
    auto transform = source.transform_->clone();
    map[source.transform_->instance_id()] = transform.get();
    copy->attach(std::move(transform));
    if (parent) {
        parent->attach_child(copy->transform_, -1);
    } else if (!as_template) {
        copy->scene_ = scene;
        scene->add_root(copy);
    }
    for (const auto& c : source.components_) {
        // The transform was copied above, and a component being destroyed is not carried over.
        if (c.get() == source.transform_ || c->destroying_) continue;
        auto cc = c->clone();
        map[c->instance_id()] = cc.get();
        copy->attach(std::move(cc));
    }
    for (Transform* child : source.transform_->children_)
        clone_hierarchy(*child->game_object(), copy->transform_, scene, as_template, map);
    return copy;
}

namespace {
void set_active_flags(GameObject* go, bool parent_active, bool is_template,
                      std::vector<GameObject*>& changed_on, std::vector<GameObject*>& changed_off);
} // namespace

// Clones the hierarchy, redirects references inside it, names and places the root, and activates
// the copies last, so that awake finds them complete.
GameObject* Engine::instantiate(const GameObject& original, Transform* parent, bool world_position_stays) {
    CreationTarget target = creation_target();
    bool as_template = parent ? parent->game_object()->template_ : target.templates;
    Scene* scene = target.scene ? target.scene : scenes_->active_scene();
    std::unordered_map<ObjectId, Object*> map;
    detail::RefCollector collector;
    // Saved and put back after cloning, so that nested use leaves the outer collector in place.
    detail::RefCollector* previous = detail::RefCollector::active();
    detail::RefCollector::active() = &collector;
    GameObject* root = clone_hierarchy(original, parent, scene, as_template, map);
    detail::RefCollector::active() = previous;
    // A reference to something inside the original hierarchy is pointed at its copy. A reference
    // to anything outside has no entry in the map and keeps its target.
    for (RefBase* ref : collector.refs) {
        if (!ref) continue;
        auto it = map.find(ref->identity());
        if (it != map.end()) ref->repoint(it->second);
    }
    root->name_ += "(Clone)";
    // The copy has a new parent: rect transforms place themselves in its rectangle.
    if (parent) root->transform_->on_parent_changed();
    // Comes after on_parent_changed, so the original's pose has the last word.
    if (world_position_stays && parent) {
        root->transform_->set_position(original.transform_->position());
        root->transform_->set_rotation(original.transform_->rotation());
    }
    if (!as_template) {
        std::vector<GameObject*> on, off;
        bool parent_active = parent ? parent->game_object()->active_in_hierarchy_ : true;
        set_active_flags(root, parent_active, false, on, off);
        // Active flags are set on the whole copy before the first hook runs. During a suspension
        // only the flags change, and the waking is left for later, as in the overload below.
        for (GameObject* go : on) set_active_in_hierarchy(go, true);
        if (!lifecycle_suspended()) activate_hierarchy(root);
    }
    return root;
}

GameObject* Engine::instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    // Placed before it wakes, so that awake sees the pose.
    suspend_lifecycle();
    GameObject* go = instantiate(original, parent, false);
    go->transform_->set_position(position);
    go->transform_->set_rotation(rotation);
    resume_lifecycle();
    // Suspensions can nest. When an outer one is still in force, the object stays unwoken here.
    if (!go->template_ && !lifecycle_suspended()) activate_hierarchy(go);
    return go;
}

void Engine::attach_component(GameObject* go, Component* c) {
    // Position in components_, renumbered by compact_registries when entries before it are
    // dropped.
    c->registry_index_ = components_.size();
    components_.push_back(c);
    // A transform takes no step: the frame's walks pass it by rather than
    // checking it (every object has one) each frame.
    if (!dynamic_cast<Transform*>(c))
        for (auto& list : step_lists_) list.push_back(c);
    std::type_index type(typeid(*c));
    auto it = buckets_.find(type);
    if (it == buckets_.end()) {
        it = buckets_.emplace(type, std::make_unique<TypeBucket>()).first;
        it->second->info = &c->class_info();
        // A new bucket may match searches that are already cached, so the cached answers are
        // dropped and worked out again on next use.
        query_cache_.clear();
        receiver_cache_.clear();
    }
    it->second->items.push_back(c);
    // These hooks see the component before its awake.
    for (auto& hook : attach_hooks_) hook(c);
    if (!lifecycle_suspended() && go->active_in_hierarchy_) {
        // awake may destroy the component, disable it or deactivate its object, so all three are
        // checked again before on_enable is sent.
        Ref<Component> ref(c);
        wake_component(c);
        if (ref && c->enabled_ && go->active_in_hierarchy_) send_enable(c);
    }
}

void Engine::wake_component(Component* c) {
    if (c->awoken_ || c->destroying_) return;
    // Set before the call, so that an activation from within awake cannot wake the component
    // again.
    c->awoken_ = true;
    c->awake();
}

// Needs a component that has woken. enable_sent_ pairs each on_enable with one on_disable,
// whichever path led here.
void Engine::send_enable(Component* c) {
    if (c->enable_sent_ || !c->awoken_ || c->destroying_) return;
    c->enable_sent_ = true;
    c->on_enable();
    // on_enable may itself disable or destroy the component, and then no start is queued.
    if (c->alive() && c->enable_sent_) queue_start(c);
}

// Does nothing unless on_enable was sent, so callers need not check whether the component was
// enabled.
void Engine::send_disable(Component* c) {
    if (!c->enable_sent_) return;
    c->enable_sent_ = false;
    c->on_disable();
}

void Engine::queue_start(Component* c) {
    // start runs once in a component's life, so enabling it again later queues nothing.
    if (c->started_ || c->start_queued_) return;
    c->start_queued_ = true;
    pending_starts_.emplace_back(c);
}

namespace {
// Lists the objects whose state would change, parents before children, without changing them. When
// a root is switched on above a child that is itself switched off, the child's result stays false,
// so neither it nor the objects below it are listed.
void set_active_flags(GameObject* go, bool parent_active, bool is_template, std::vector<GameObject*>& on,
                      std::vector<GameObject*>& off) {
    bool now = !is_template && parent_active && go->active_self();
    if (now != go->active_in_hierarchy()) (now ? on : off).push_back(go);
    // The flag itself is written by the caller through the friend access below.
    for (Transform* child : go->transform()->children())
        set_active_flags(child->game_object(), now, is_template, on, off);
}
} // namespace

// Works in stages: all flags first, then on_disable for objects switched off, then waking those
// switched on. A hook therefore finds the whole subtree in its new state.
void Engine::set_active_recursive(GameObject* root, bool parent_active) {
    std::vector<GameObject*> on, off;
    set_active_flags(root, parent_active, root->template_, on, off);
    for (GameObject* go : on) set_active_in_hierarchy(go, true);
    for (GameObject* go : off) set_active_in_hierarchy(go, false);
    for (GameObject* go : off) {
        // Copied as Refs, because on_disable may add or destroy components; a destroyed one reads
        // back as null.
        std::vector<Ref<Component>> comps(go->components_.size());
        for (std::size_t i = 0; i < go->components_.size(); ++i) comps[i] = go->components_[i].get();
        for (auto& r : comps)
            if (Component* c = r.get()) {
                send_disable(c);
                // Deactivating an object stops its routines, while disabling a component leaves
                // them running. Delayed calls survive both.
                routines_.stop_all(c);
            }
    }
    // A suspension holds back waking and enabling; the disabling above has already been done.
    if (lifecycle_suspended()) return;
    for (GameObject* go : on)
        if (go->alive()) wake_and_enable(go);
}

// Collects the objects before the first hook runs, since a hook may reparent or destroy parts of
// the tree being walked.
void Engine::activate_hierarchy(GameObject* root) {
    std::vector<Ref<GameObject>> objects;
    root->visit_hierarchy(false, [&](const GameObject& go) {
        objects.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    for (auto& ref : objects)
        if (GameObject* go = ref.get()) wake_and_enable(go);
}

// Awake, then on_enable, for each component of an object that is (still) active:
// a hook may deactivate or destroy the object, or add components to it.
void Engine::wake_and_enable(GameObject* go) {
    if (!go->active_in_hierarchy_) return;
    // Components that a hook adds are not in this copy; attach_component wakes those itself.
    std::vector<Ref<Component>> comps(go->components_.size());
    for (std::size_t i = 0; i < go->components_.size(); ++i) comps[i] = go->components_[i].get();
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || !go->active_in_hierarchy_) continue;
        wake_component(c);
        if (r && c->enabled_ && go->active_in_hierarchy_) send_enable(c);
    }
}

// The step flag of each component depends on this state, so both are updated together and the
// frame loop need not ask the object.
void Engine::set_active_in_hierarchy(GameObject* go, bool active) {
    go->active_in_hierarchy_ = active;
    for (const auto& c : go->components_) c->refresh_runs_steps();
}

void Engine::refresh_active(GameObject* go) {
    if (go->template_) return;
    GameObject* parent = go->parent_object();
    // A root counts as having an active parent, so its own flag alone decides.
    set_active_recursive(go, parent ? parent->active_in_hierarchy_ : true);
}

// Follows a change of the enabled flag. On an inactive object nothing is sent now; wake_and_enable
// does it when the object becomes active.
void Engine::refresh_enabled(Component* c) {
    GameObject* go = c->owner_;
    if (!go || go->template_ || !go->active_in_hierarchy_ || c->destroying_) return;
    if (c->enabled_) {
        if (lifecycle_suspended()) return;
        // Needed for a component whose waking was held back by a suspension; one already awake is
        // left as it is.
        wake_component(c);
        send_enable(c);
    } else {
        send_disable(c);
    }
}

void Engine::on_reparented(GameObject* go, Scene* old_scene, bool was_active) { refresh_active(go); }

void Engine::dont_destroy_on_load(GameObject* object) {
    if (!object || object->template_) return;
    // Only roots are listed in a scene, so the whole tree moves along with the root, even when a
    // child was passed in.
    GameObject* root = object->transform_->root()->game_object();
    Scene* kept = scenes_->kept_scene();
    if (root->scene_ == kept) return;
    if (root->scene_) root->scene_->remove_root(root);
    root->scene_ = kept;
    kept->add_root(root);
}

// --- destruction ---------------------------------------------------------------------

void Engine::destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        log_error("A transform cannot be destroyed; destroy its object instead", t);
        return;
    }
    // A repeated immediate request is dropped. Immediate and delayed requests for one object can
    // stand side by side: the first to come due destroys it, and the other then finds no target.
    if (is_pending_destroy(object) && delay <= 0) return;
    // A negative due time means the next process_destroys, whatever the clock says. A delay of 2
    // asked for at time 5 is due at 7.
    double due = delay > 0 ? time_.time() + delay : -1.0;
    pending_destroys_.push_back({RefBase(object), due});
}

// Counts immediate requests alone; an object with just a delayed request is not yet pending.
bool Engine::is_pending_destroy(const Object* object) const {
    for (const auto& p : pending_destroys_)
        if (p.target.refers_to(object) && p.due_time < 0) return true;
    return false;
}

// Runs the hooks inside this call. An object that is neither a GameObject nor a Component is left
// alone.
void Engine::destroy_immediate(Object* object) {
    if (!object || !object->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) destroy_object_now(go);
    else if (auto* c = dynamic_cast<Component*>(object)) destroy_component_now(c);
}

void Engine::process_destroys() {
    // Destroy hooks may queue more destroys, which later rounds handle in the same call. The bound
    // stops an endless chain, and what is left stays queued for the next call.
    for (int round = 0; round < 16 && !pending_destroys_.empty(); ++round) {
        double now = time_.time();
        std::vector<PendingDestroy> due, later;
        for (auto& p : pending_destroys_)
            (p.due_time < 0 || now + kTimeTolerance >= p.due_time ? due : later).push_back(std::move(p));
        // Stored before any hook runs, so requests made by the hooks join this list. A target that
        // died earlier in the round, for instance along with its parent, resolves to null below.
        pending_destroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& p : due)
            if (Object* o = p.target.object()) destroy_immediate(o);
    }
}

// Destroys an object and everything under it in stages: mark, disable, on_destroy, detach, mark
// dead. Each stage covers the whole subtree before the next begins, so a hook can still reach
// parents, children and siblings.
void Engine::destroy_object_now(GameObject* go) {
    if (!go->alive() || go->destroying_) return;
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        // A branch already being destroyed is left to the call that started on it.
        if (g->destroying_) return;
        subtree.push_back(g);
        for (Transform* child : g->transform_->children_) collect(child->game_object());
    };
    collect(go);
    for (GameObject* g : subtree) g->destroying_ = true;
    // Disable, then destroy hooks, while the hierarchy still stands.
    for (GameObject* g : subtree) {
        set_active_in_hierarchy(g, false);
        // Indexed with the size read each time, because a hook may add components, which are then
        // handled too.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            send_disable(c);
            routines_.stop_all(c);
        }
    }
    for (GameObject* g : subtree)
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // Set before on_destroy, so destroying the component again from within its own hook
            // has no effect.
            c->destroying_ = true;
            c->runs_steps_ = false;
            if (c->awoken_) c->on_destroy();
            routines_.stop_all(c);
            // Delayed calls outlive deactivation, so they are cancelled at this point.
            cancel_invoke(c);
        }
    // Detach the root from its parent or scene.
    Transform* t = go->transform_;
    if (t->parent_) t->parent_->detach_child(t);
    else if (go->scene_) go->scene_->remove_root(go);
    go->scene_ = nullptr;
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            c->mark_dead();
            components_dirty_ = true;
        }
        g->mark_dead();
        std::size_t idx = g->store_index_;
        if (idx < objects_.size() && objects_[idx].get() == g) {
            // Moved rather than freed: the caller may be running inside this object, and the
            // registries still point to its components until they are compacted.
            graveyard_.push_back(std::move(objects_[idx]));
            // The last object fills the gap, so removal takes constant time but does not keep the
            // order. With five objects and index 1, the one at 4 moves to 1 and its store_index_
            // follows.
            if (idx != objects_.size() - 1) {
                objects_[idx] = std::move(objects_.back());
                objects_[idx]->store_index_ = idx;
            }
            objects_.pop_back();
        }
    }
}

// Destroys one component while its object lives on, with the same order of hooks as for a whole
// object.
void Engine::destroy_component_now(Component* c) {
    if (c->destroying_ || !c->alive()) return;
    if (dynamic_cast<Transform*>(c) && c->owner_ && c->owner_->transform_ == c) {
        log_error("A transform cannot be destroyed; destroy its object instead", c);
        return;
    }
    send_disable(c);
    c->destroying_ = true;
    c->runs_steps_ = false;
    if (c->awoken_) c->on_destroy();
    routines_.stop_all(c);
    cancel_invoke(c);
    c->mark_dead();
    components_dirty_ = true;
    GameObject* go = c->owner_;
    if (!go) return;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Kept until the end of the frame: the caller may still be inside it.
            auto holder = std::unique_ptr<GameObject>(new GameObject("destroyed component"));
            // The holder is a mere container for the graveyard and never enters objects_; its
            // flags mark it as no live object.
            holder->mark_dead();
            holder->destroying_ = true;
            holder->components_.push_back(std::move(*it));
            list.erase(it);
            graveyard_.push_back(std::move(holder));
            break;
        }
    }
}

void Engine::destroy_scene_objects(Scene* scene) {
    auto roots = scene->root_objects();
    // Held as Refs, because the hooks of one root may destroy another before its turn.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* go = r.get()) destroy_object_now(go);
}

// Removes dead pointers while keeping the order of the rest, and returns at once when nothing has
// died. In a list of a, a dead entry and b, b moves from index 2 to 1.
void Engine::compact_registries() {
    if (!components_dirty_) return;
    components_dirty_ = false;
    std::size_t w = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->alive()) continue;
        c->registry_index_ = w;
        components_[w++] = c;
    }
    components_.resize(w);
    for (auto& list : step_lists_) std::erase_if(list, [](Component* c) { return !c->alive(); });
    // Emptied buckets stay in the map, since the caches may still point to them.
    for (auto& [type, bucket] : buckets_)
        std::erase_if(bucket->items, [](Component* c) { return !c->alive(); });
}

// --- searches ----------------------------------------------------------------------

void Engine::for_each_of_type(const std::type_info& type, bool (*matches)(Component*),
                              const std::function<bool(Component*)>& visit) {
    // Visits the matching live components until visit returns false. The matching buckets are
    // remembered per type, since one component's class speaks for its whole bucket.
    std::type_index key(type);
    auto cached = query_cache_.find(key);
    if (cached == query_cache_.end()) {
        std::vector<TypeBucket*> hits;
        for (auto& [t, bucket] : buckets_) {
            Component* sample = nullptr;
            for (Component* c : bucket->items)
                if (c->alive()) {
                    sample = c;
                    break;
                }
            if (!sample) sample = bucket->items.empty() ? nullptr : bucket->items.front();
            if (sample && matches(sample)) hits.push_back(bucket.get());
        }
        cached = query_cache_.emplace(key, std::move(hits)).first;
    }
    const auto& hits = cached->second;
    auto live = [](Component* c) { return c->alive() && !c->destroying_ && c->game_object(); };
    if (hits.size() == 1) {
        // Copied because visit may create components of this type, which would grow the list being
        // walked.
        auto items = hits[0]->items;
        for (Component* c : items)
            if (live(c) && !visit(c)) return;
        return;
    }
    // Each bucket is nearly always in creation order already (components are
    // added as they are made), so the buckets are merged rather than sorted:
    // a walk over every renderer of a big scene stays linear in their number.
    auto by_id = [](Component* a, Component* b) { return a->instance_id() < b->instance_id(); };
    std::vector<Component*> all;
    bool in_order = true;
    for (TypeBucket* b : hits) {
        std::size_t from = all.size();
        for (Component* c : b->items)
            if (live(c)) all.push_back(c);
        auto first = all.begin() + static_cast<std::ptrdiff_t>(from);
        if (in_order && !std::is_sorted(first, all.end(), by_id)) in_order = false;
        // Everything before first is sorted already, so a merge keeps the whole list in order: ids
        // 1, 4 and then 2, 3 become 1, 2, 3, 4. After one unsorted bucket the merging stops and
        // the full sort below takes over.
        if (in_order) std::inplace_merge(all.begin(), first, all.end(), by_id);
    }
    if (!in_order) std::sort(all.begin(), all.end(), by_id);
    // The list was filled before the first visit, so each component is checked again in case an
    // earlier visit destroyed it.
    for (Component* c : all)
        if (c->alive() && !visit(c)) return;
}

// Finds the live components whose class has or inherits the method, on active objects and inactive
// ones alike. The class test is made per bucket and cached by method name.
std::vector<Component*> Engine::find_receivers(std::string_view method) {
    auto cached = receiver_cache_.find(std::string(method));
    if (cached == receiver_cache_.end()) {
        std::vector<TypeBucket*> hits;
        for (auto& [t, bucket] : buckets_)
            if (bucket->info && bucket->info->find_method(method))
                hits.push_back(bucket.get());
        cached = receiver_cache_.emplace(std::string(method), std::move(hits)).first;
    }
    std::vector<Component*> out;
    for (TypeBucket* b : cached->second)
        for (Component* c : b->items)
            if (c->alive() && !c->destroying_ && c->game_object()) out.push_back(c);
    // The map of buckets gives no useful order, so the result is sorted by id to make the order of
    // receivers predictable.
    std::sort(out.begin(), out.end(), [](Component* a, Component* b) { return a->instance_id() < b->instance_id(); });
    return out;
}

// Walks all components and compares names up each class chain, without a cache, so it costs more
// than a search by type. A base class name matches its derived classes too.
std::vector<Component*> Engine::find_objects_of_type_name(std::string_view type_name, bool include_inactive) {
    std::vector<Component*> out;
    for (Component* c : components_)
        if (c && c->alive() && !c->destroying_ && c->class_info().is_a(type_name) &&
            (include_inactive || c->game_object()->active_in_hierarchy()))
            out.push_back(c);
    return out;
}

// --- application broadcasts ----------------------------------------------------------

namespace {
// Targets are held as Refs before the first call, since a hook may add components to the list or
// destroy a later target. The enabled flag is not checked, so disabled components hear broadcasts
// as well.
template <class F>
void broadcast(const std::vector<Component*>& all, F&& f) {
    std::vector<Ref<Component>> targets;
    for (Component* c : all)
        if (c && c->alive() && c->has_awoken() && c->game_object()->active_in_hierarchy()) targets.emplace_back(c);
    for (auto& r : targets)
        if (Component* c = r.get()) f(c);
}
} // namespace

void Engine::send_application_pause(bool paused) {
    broadcast(components_, [&](Component* c) { c->on_application_pause(paused); });
}
void Engine::send_application_focus(bool focused) {
    broadcast(components_, [&](Component* c) { c->on_application_focus(focused); });
}
void Engine::send_application_quit() {
    broadcast(components_, [&](Component* c) { c->on_application_quit(); });
}

// --- delayed calls by name -----------------------------------------------------------

void Engine::invoke_on(Component* target, std::string_view method, const std::any& arg) {
    // Inherited methods are found too. A missing method or an unsuitable argument is logged, and
    // the caller simply goes on.
    const MethodInfo* m = target->class_info().find_method(method);
    if (!m) {
        log_error("There is no method " + target->class_info().name() + "." + std::string(method) + " to call",
                  target);
        return;
    }
    if (!m->call(*target, &arg))
        log_error("Method " + target->class_info().name() + "." + std::string(method) +
                      " could not take the argument it was given",
                  target);
}

void Engine::invoke(Component* target, std::string method, float delay, float repeat_rate) {
    if (!target || !target->alive()) return;
    // Checked now, so a misspelled name is reported where it was asked for rather than when the
    // call comes due.
    if (!target->class_info().find_method(method)) {
        log_error("There is no method " + target->class_info().name() + "." + method + " to invoke", target);
        return;
    }
    // A negative delay counts as 0. The growing order number settles which of two calls with the
    // same due time runs first.
    invokes_.push_back({Ref<Component>(target), std::move(method), time_.time() + std::max(0.0f, delay),
                        repeat_rate, ++invoke_order_, time_.frame_count()});
}

// Entries are marked, not erased: this may be called from a delayed call while run_invokes is
// going through the list by index.
void Engine::cancel_invoke(Component* target) {
    for (auto& e : invokes_)
        if (e.target.refers_to(target)) e.cancelled = true;
}

void Engine::cancel_invoke(Component* target, std::string_view method) {
    for (auto& e : invokes_)
        if (e.target.refers_to(target) && e.method == method) e.cancelled = true;
}

bool Engine::is_invoking(const Component* target) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return !e.cancelled && e.target && e.target.refers_to(target); });
}

bool Engine::is_invoking(const Component* target, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.target && e.target.refers_to(target) && e.method == method;
    });
}

// Runs each due call at most once per pass, by due time and then by order of request, and erases
// finished entries at the end.
void Engine::run_invokes() {
    double now = time_.time();
    std::size_t n = invokes_.size();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < n; ++i)
        if (!invokes_[i].cancelled && now + kTimeTolerance >= invokes_[i].due) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
        return invokes_[a].order < invokes_[b].order;
    });
    // Entries are read by index: calls may add new ones (not run in this pass).
    for (std::size_t i : due) {
        // An earlier call in this pass may have cancelled this one.
        if (invokes_[i].cancelled) continue;
        Component* c = invokes_[i].target.get();
        if (!c) {
            invokes_[i].cancelled = true;
            continue;
        }
        // The next time is counted from the due time, not from now, so the rate does not drift:
        // due at 1.0 with a rate of 0.5 and run at 1.02, it is next due at 1.5. A single call is
        // marked finished before it runs, so is_invoking no longer counts it inside its own
        // method.
        if (invokes_[i].repeat > 0) invokes_[i].due += invokes_[i].repeat;
        else invokes_[i].cancelled = true;
        // Copied because the call may add entries, which can move the one holding the name.
        std::string method = invokes_[i].method;
        // The argument is empty, so the method must take no parameter or a pointer, which receives
        // null; arg_cast refuses other types.
        invoke_on(c, method, std::any());
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.target; });
}

// --- short forms -----------------------------------------------------------------------

GameObject* instantiate(const GameObject& original, Transform* parent, bool world_position_stays) {
    // The short forms act on the current engine, and so abort when none is running.
    return Engine::current().instantiate(original, parent, world_position_stays);
}
GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Engine::current().instantiate(original, position, rotation, parent);
}
void destroy(Object* object, float delay) { Engine::current().destroy(object, delay); }
void destroy_immediate(Object* object) { Engine::current().destroy_immediate(object); }
void dont_destroy_on_load(GameObject* object) { Engine::current().dont_destroy_on_load(object); }

} // namespace engine
