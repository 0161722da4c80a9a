#pragma once
// A scene object: name, tag, layer, own and hierarchy active state, a transform
// (always its first component) and further components. Objects are owned by
// the engine; the game holds raw pointers within a frame and Refs across frames.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject final : public Object {
public:
    // A new empty object at the root of the scene objects are being created in
    // (the active scene, or the scene or template being built).
    static GameObject* create(std::string name = "New Game Object");
    // A new object under a parent (keeps the parent's scene).
    static GameObject* create(std::string name, Transform* parent);

    ~GameObject() override;

    const std::string& object_name() const override { return name_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer);

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool value);
    // How many times set_active has been called on this object (tests check
    // that code switching "only when it differs" leaves the engine alone).
    int set_active_calls() const { return set_active_calls_; }

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    // Held in a template (never runs, never found by searches).
    bool is_template() const { return template_; }

    // Components that the class requires (ClassInfo::require) and the object
    // lacks are added first.
    template <class T>
    T* add_component() {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* add_component(std::unique_ptr<Component> component) { return attach(std::move(component)); }

    template <class T>
    T* get_component() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then descendants depth first in child order.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        T* found = nullptr;
        visit_hierarchy(include_inactive, [&](const GameObject& go) {
            found = go.get_component<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        visit_hierarchy(include_inactive, [&](const GameObject& go) {
            for (T* t : go.get_components<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const {
        for (const GameObject* go = this; go; go = go->parent_object()) {
            if (!include_inactive && !go->active_in_hierarchy_ && !go->template_) continue;
            if (T* t = go->get_component<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_parent(bool include_inactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->parent_object()) {
            if (!include_inactive && !go->active_in_hierarchy_ && !go->template_) continue;
            for (T* t : go->get_components<T>()) out.push_back(t);
        }
        return out;
    }
    // The first component whose class (or a base class) has that name.
    Component* get_component(std::string_view type_name) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method of that name on every component of this object that has
    // it (inactive objects receive nothing). With RequireReceiver an error is
    // logged when no component answers. Returns the number of receivers.
    int send_message(std::string_view method, std::any arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // This object and every descendant.
    int broadcast_message(std::string_view method, std::any arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // This object and every ancestor.
    int send_message_upwards(std::string_view method, std::any arg = {},
                             SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // Searches of the loaded scenes (kept objects included), active objects only.
    // A name with '/' is a path from a root object.
    static GameObject* find(std::string_view name_or_path);
    static GameObject* find_with_tag(std::string_view tag);
    static std::vector<GameObject*> find_game_objects_with_tag(std::string_view tag);

    GameObject* parent_object() const;

    // Depth-first over this object and its descendants; the visitor returns false to stop.
    template <class F>
    bool visit_hierarchy(bool include_inactive, F&& visitor) const;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    GameObject(std::string name);
    Component* attach(std::unique_ptr<Component> component);
    // Adds the components a class (and its bases) require that are missing.
    void add_required(const ClassInfo& info);
    void replace_transform(std::unique_ptr<Component> transform);
    int deliver(std::string_view method, const std::any& arg);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;  // set when placed
    bool template_ = false;
    bool destroying_ = false;
    int set_active_calls_ = 0;
    std::size_t store_index_ = 0;
    Scene* scene_ = nullptr;             // for root objects; children ask their root
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::get_component() const { return owner_ ? owner_->get_component<T>() : nullptr; }
template <class T>
T* Component::get_component_in_children(bool include_inactive) const {
    return owner_ ? owner_->get_component_in_children<T>(include_inactive) : nullptr;
}
template <class T>
T* Component::get_component_in_parent(bool include_inactive) const {
    return owner_ ? owner_->get_component_in_parent<T>(include_inactive) : nullptr;
}

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {
template <class F>
bool GameObject::visit_hierarchy(bool include_inactive, F&& visitor) const {
    if (!include_inactive && !active_in_hierarchy_ && !template_) return true;
    if (!visitor(*this)) return false;
    for (Transform* child : transform_->children())
        if (!child->game_object()->visit_hierarchy(include_inactive, visitor)) return false;
    return true;
}
} // namespace engine
