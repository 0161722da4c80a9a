/*
 * Queues scene loads and unloads and carries them out in process_loads, so a request never swaps
 * scenes under the code that makes it. Each request carries the frame it was made in, and all but
 * synchronous loads carry an operation that reports completion. activate builds a scene from its
 * build list entry and unload takes one away, both raising events as they go. Loaded scenes are
 * owned by loaded_, active_ only points at a scene, and the kept scene stands apart so that Single
 * loads leave it alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad", Scene::kKeptSceneIndex);
    kept_->set_loaded(true);
    // Until the first load, objects go to an empty scene of their own.
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    loaded_.back()->set_loaded(true);
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

int SceneManager::add_to_build_list(std::string name, Builder builder) {
    build_list_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(build_list_.size()) - 1;
}

std::string SceneManager::scene_name_at(int build_index) const {
    return valid_index(build_index) ? build_list_[static_cast<std::size_t>(build_index)].name : std::string();
}

int SceneManager::build_index_of(std::string_view name) const {
    for (std::size_t i = 0; i < build_list_.size(); ++i)
        if (build_list_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::valid_index(int i) const { return i >= 0 && i < static_cast<int>(build_list_.size()); }

void SceneManager::fail_unknown(std::string_view what) const {
    log_error("Scene '" + std::string(what) + "' cannot be loaded: it is not in the build list");
}

bool SceneManager::load_scene(std::string_view name, LoadSceneMode mode) {
    int i = build_index_of(name);
    if (i < 0) {
        fail_unknown(name);
        return false;
    }
    return load_scene(i, mode);
}

bool SceneManager::load_scene(int build_index, LoadSceneMode mode) {
    if (!valid_index(build_index)) {
        fail_unknown(std::to_string(build_index));
        return false;
    }
    // A null operation marks the load as synchronous for process_loads.
    pending_.push_back(Pending{build_index, mode, nullptr, engine_.time().frame_count(), false, {}});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::load_scene_async(std::string_view name, LoadSceneMode mode) {
    int i = build_index_of(name);
    if (i < 0) {
        fail_unknown(name);
        return nullptr;
    }
    return load_scene_async(i, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::load_scene_async(int build_index, LoadSceneMode mode) {
    if (!valid_index(build_index)) {
        fail_unknown(std::to_string(build_index));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{build_index, mode, op, engine_.time().frame_count(), false, {}});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unload_scene_async(std::string_view name) {
    Scene* s = get_scene_by_name(name);
    if (!s) {
        log_error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The scene is remembered by name, not by pointer, because it may be gone when the request is
    // carried out.
    pending_.push_back(Pending{-1, LoadSceneMode::Additive, op, engine_.time().frame_count(), true, std::string(name)});
    return op;
}

bool SceneManager::set_active_scene(Scene* scene) {
    if (!scene || !scene->is_loaded() || scene->is_kept_scene()) return false;
    Scene* old = active_;
    active_ = scene;
    if (old != scene) active_scene_changed.invoke(old, scene);
    return true;
}

Scene* SceneManager::get_scene_by_name(std::string_view name) const {
    for (const auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loaded_scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : loaded_) out.push_back(s.get());
    return out;
}

std::vector<Scene*> SceneManager::loaded_scenes_and_kept() const {
    auto out = loaded_scenes();
    out.push_back(kept_.get());
    return out;
}

// Takes requests from the front until none is left, including ones that builders and event
// handlers add meanwhile. A synchronous load or an unload overtakes asynchronous loads that are
// still waiting.
void SceneManager::process_loads() {
    std::int64_t frame = engine_.time().frame_count();
    // Synchronous loads and unloads go in request order; asynchronous ones one at a time.
    std::deque<Pending> still;
    // Set while an unfinished asynchronous load holds the turn; later ones wait in still without
    // progress.
    bool async_busy = false;
    while (!pending_.empty()) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        if (p.unload) {
            if (Scene* s = get_scene_by_name(p.unload_name)) unload(s);
            // Completes even when the scene has gone already, so that nobody waits for it forever.
            p.op->complete();
            continue;
        }
        if (!p.op) {
            activate(p.build_index, p.mode);
            continue;
        }
        if (async_busy) {
            still.push_back(std::move(p));
            continue;
        }
        async_busy = true;
        // With async_frames_ at 3, a load requested in frame 10 reaches about 0.3, 0.6 and 0.9 in
        // frames 11, 12 and 13, and may activate in 13.
        if (frame > p.requested_frame) {
            float step = 0.9f / static_cast<float>(async_frames_);
            p.op->set_progress(std::min(0.9f, p.op->progress() + step));
        }
        // The small tolerance accepts a sum of steps that rounding left just under 0.9.
        if (p.op->progress() >= 0.9f - 1e-6f && p.op->activation_due(frame) && frame > p.requested_frame) {
            activate(p.build_index, p.mode);
            p.op->complete();
            async_busy = false;
        } else {
            still.push_back(std::move(p));
        }
    }
    // pending_ is empty here, so the assignment loses no request.
    pending_ = std::move(still);
}

void SceneManager::activate(int build_index, LoadSceneMode mode) {
    const Entry& entry = build_list_[static_cast<std::size_t>(build_index)];
    if (mode == LoadSceneMode::Single) {
        // Moved out first, so that handlers looking at the loaded scenes no longer find the old
        // ones; old keeps the Scene objects alive until the last scene_unloaded call has returned.
        auto old = std::move(loaded_);
        loaded_.clear();
        for (auto& s : old) {
            engine_.destroy_scene_objects(s.get());
            s->set_loaded(false);
            scene_unloaded.invoke(s.get());
        }
        active_ = nullptr;
    }
    loaded_.push_back(std::make_unique<Scene>(entry.name, build_index));
    Scene* scene = loaded_.back().get();
    scene->set_loaded(true);
    // Null by now for a Single load, as the old active scene has been destroyed; an Additive load
    // leaves active_ alone.
    Scene* previous_active = active_;
    if (mode == LoadSceneMode::Single) active_ = scene;

    engine_.push_creation_target({scene, false});
    // Lifecycle stays suspended while the builder runs, and the roots are activated below, once
    // the scene is complete.
    engine_.suspend_lifecycle();
    if (entry.builder) entry.builder(*scene);
    engine_.resume_lifecycle();
    engine_.pop_creation_target();

    last_loaded_ = entry.name;
    if (mode == LoadSceneMode::Single) active_scene_changed.invoke(previous_active, scene);
    // Activation can add, move or destroy roots, so the loop walks a copy, and a Ref that has lost
    // its object is skipped.
    auto roots = scene->root_objects();
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* go = r.get()) engine_.activate_hierarchy(go);
    report_event("scene " + entry.name);
    scene_loaded.invoke(scene, mode);
}

void SceneManager::unload(Scene* scene) {
    engine_.destroy_scene_objects(scene);
    scene->set_loaded(false);
    scene_unloaded.invoke(scene);
    // Searched for only after the handlers have run, since they may change loaded_. owned keeps
    // the Scene until the function ends.
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> owned;
    if (it != loaded_.end()) {
        owned = std::move(*it);
        loaded_.erase(it);
    }
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::shutdown() {
    pending_.clear();
    for (auto& s : loaded_) engine_.destroy_scene_objects(s.get());
    // The kept scene goes last, after the objects of the loaded scenes.
    engine_.destroy_scene_objects(kept_.get());
}

} // namespace engine
