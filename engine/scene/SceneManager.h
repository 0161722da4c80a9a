#pragma once
// The build list (scenes by name and index, each assembled by builder code),
// single and additive loads, asynchronous loads with held activation, unloads,
// the active scene and the scene that holds objects kept across loads.
//
// Loads take effect in the scene phase at the end of the frame. A single load
// destroys every object of every loaded scene except the kept ones, then builds
// the new scene, makes it active, wakes its objects (awake, on_enable) and
// raises scene_loaded; starts follow before their first step. An asynchronous
// load advances over frames (progress 0 .. 0.9), waits at 0.9 while its
// activation is held, and activates in the scene phase of the frame it is
// allowed (never in the frame it started; allowed during the end-of-frame
// pass, it activates in the next frame).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // --- the build list
    int add_to_build_list(std::string name, Builder builder);
    int build_list_count() const { return static_cast<int>(build_list_.size()); }
    // The name at a build index, or "" when there is none.
    std::string scene_name_at(int build_index) const;
    int build_index_of(std::string_view name) const;

    // --- loading (false / none when the scene is not in the build list)
    bool load_scene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool load_scene(int build_index, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> load_scene_async(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> load_scene_async(int build_index, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> unload_scene_async(std::string_view name);
    // Frames an asynchronous load takes to reach 0.9 (default 4).
    void set_async_load_frames(int frames) { async_frames_ = frames < 1 ? 1 : frames; }

    // --- loaded scenes
    Scene* active_scene() const { return active_; }
    bool set_active_scene(Scene* scene);
    Scene* get_scene_by_name(std::string_view name) const;
    std::vector<Scene*> loaded_scenes() const;
    // The loaded scenes and then the scene of kept objects (for searches).
    std::vector<Scene*> loaded_scenes_and_kept() const;
    Scene* kept_scene() const { return kept_.get(); }
    // The scene loaded last, in single or additive mode ("" before any).
    const std::string& last_loaded_scene_name() const { return last_loaded_; }

    Event<Scene*, LoadSceneMode> scene_loaded;
    Event<Scene*> scene_unloaded;
    Event<Scene*, Scene*> active_scene_changed;

    // --- the frame loop's side
    void process_loads();
    void shutdown();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Pending {
        int build_index;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;  // none for synchronous loads
        std::int64_t requested_frame;
        bool unload = false;
        std::string unload_name;
    };
    void activate(int build_index, LoadSceneMode mode);
    void unload(Scene* scene);
    bool valid_index(int build_index) const;
    void fail_unknown(std::string_view what) const;

    Engine& engine_;
    std::vector<Entry> build_list_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::deque<Pending> pending_;
    std::string last_loaded_;
    int async_frames_ = 4;
};

} // namespace engine
