#pragma once
// A loaded scene: its name, its place in the build list and its root objects in order.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}

    const std::string& name() const { return name_; }
    int build_index() const { return build_index_; }
    bool is_loaded() const { return loaded_; }
    // The scene that holds the objects kept across loads.
    bool is_kept_scene() const { return build_index_ == kKeptSceneIndex; }
    const std::vector<GameObject*>& root_objects() const { return roots_; }
    int root_count() const { return static_cast<int>(roots_.size()); }

    // --- used by the engine
    void add_root(GameObject* go) { roots_.push_back(go); }
    void remove_root(GameObject* go);
    int root_index(const GameObject* go) const;
    void move_root(GameObject* go, int index);
    void set_loaded(bool loaded) { loaded_ = loaded; }

    static constexpr int kKeptSceneIndex = -2;

private:
    std::string name_;
    int build_index_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

} // namespace engine
