/*
 * Changes an object's own state, builds up its component list and delivers named messages to it.
 * Adding a component goes through attach, which either swaps the transform when one is already
 * there or first adds what the class requires by calling itself again; outside templates the
 * engine is then told. Messages gather their targets as Refs before the first call, so handlers
 * may destroy objects or components on the way. Searches walk the loaded scenes root by root, over
 * active objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) { return Engine::current().create_object(std::move(name)); }

GameObject* GameObject::create(std::string name, Transform* parent) {
    return Engine::current().create_object(std::move(name), parent);
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        log_error("A layer must be between 0 and 31: " + std::to_string(layer), this);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    // Whoever follows transform changes sees the new layer with them.
    if (transform_) transform_->note_change();
}

void GameObject::set_active(bool value) {
    ++set_active_calls_;
    if (active_self_ == value) return;
    active_self_ = value;
    // Only the object's own flag is set here; active_in_hierarchy_, which messages and searches
    // test, is left to the engine. Without a current engine the flag alone changes.
    if (Engine* e = Engine::current_or_null()) e->refresh_active(this);
}

Scene* GameObject::scene() const {
    // scene_ counts only on the root, so an object moved under a new parent reports that parent's
    // scene with no update of its own.
    const GameObject* root = this;
    while (root->transform_ && root->transform_->parent()) root = root->transform_->parent()->game_object();
    return root->scene_;
}

GameObject* GameObject::parent_object() const {
    return transform_ && transform_->parent() ? transform_->parent()->game_object() : nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // An object has one transform. The first falls through to the normal path; a later one takes
    // over its role instead of joining the list beside it.
    if (dynamic_cast<Transform*>(raw) && transform_) {
        replace_transform(std::move(component));
        return transform_;
    }
    // Runs before the new component is in the list, so what it requires comes earlier in component
    // order and is there when the engine hears of it.
    add_required(raw->class_info());
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (auto* t = dynamic_cast<Transform*>(raw)) transform_ = t;
    if (!template_)
        if (Engine* e = Engine::current_or_null()) e->attach_component(this, raw);
    return raw;
}

void GameObject::add_required(const ClassInfo& info) {
    // attach normally leads back here, so requirements of requirements are met too. A derived
    // class satisfies a requirement for its base; a component being destroyed does not. Presence
    // is looked up afresh each time, so a component added for one requirement can satisfy the
    // next.
    for (const ClassInfo* cls = &info; cls; cls = cls->base())
        for (const RequiredComponent& required : cls->requirements()) {
            const ClassInfo& needed = required.info();
            bool present = false;
            for (const auto& c : components_)
                if (!c->destroying_ && c->class_info().is_a(needed)) present = true;
            if (!present) attach(required.make());
        }
}

// A rect transform takes the place of the plain transform: the hierarchy and
// the local pose move over to it.
void GameObject::replace_transform(std::unique_ptr<Component> replacement) {
    auto* next = static_cast<Transform*>(replacement.get());
    Transform* old = transform_;
    next->owner_ = this;
    next->local_position_ = old->local_position_;
    next->local_rotation_ = old->local_rotation_;
    next->local_scale_ = old->local_scale_;
    next->parent_ = old->parent_;
    next->children_ = std::move(old->children_);
    old->children_.clear();
    if (next->parent_) {
        // The slot is overwritten in place, which keeps the order among siblings.
        for (auto& c : next->parent_->children_)
            if (c == old) c = next;
    }
    // With both links cut, the old transform no longer refers to the parent or the children when
    // it is destroyed below.
    old->parent_ = nullptr;
    for (Transform* child : next->children_) child->parent_ = next;
    transform_ = next;
    Engine* e = Engine::current_or_null();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() != old) continue;
        // The new transform takes the old one's place before the old one is
        // destroyed (destroying it removes it from the list).
        components_.insert(components_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(replacement));
        // With the old transform at index 0, the new one goes in at 1 and drops to 0 once the old
        // is gone, so it stays the first component. The break that follows matters, because the
        // list has changed under the index.
        if (e && !template_) e->destroy_immediate(old);
        else components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    // A rect transform derives its own values from the pose it took over, and
    // its children place themselves in its rectangle.
    next->set_local_position(next->local_position_);
    for (Transform* child : next->children_) child->on_parent_changed();
    if (e && !template_) e->attach_component(this, next);
}

Component* GameObject::get_component(std::string_view type_name) const {
    for (const auto& c : components_)
        if (!c->destroying_ && c->class_info().is_a(type_name)) return c.get();
    return nullptr;
}

int GameObject::deliver(std::string_view method, const std::any& arg) {
    // Tested once per delivery: a receiver that deactivates the object does not stop the
    // components after it.
    if (!active_in_hierarchy_) return 0;
    int receivers = 0;
    // Components added by a receiver during delivery are not called.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        const MethodInfo* m = c->class_info().find_method(method);
        if (!m) continue;
        // Counted before the call, so a component that has the method but rejects the argument
        // still satisfies RequireReceiver.
        ++receivers;
        if (!m->call(*c, &arg))
            log_error("Message " + std::string(method) + " on " + c->class_info().name() +
                          " could not take the argument it was sent",
                      c);
    }
    return receivers;
}

namespace {
void no_receiver(const GameObject* go, std::string_view method) {
    log_error("No component of '" + go->name() + "' answers the message " + std::string(method), go);
}
} // namespace

int GameObject::send_message(std::string_view method, std::any arg, SendMessageOptions options) {
    int n = deliver(method, arg);
    if (n == 0 && options == SendMessageOptions::RequireReceiver) no_receiver(this, method);
    return n;
}

int GameObject::broadcast_message(std::string_view method, std::any arg, SendMessageOptions options) {
    // The walk finishes before the first delivery, so handlers can reparent or destroy objects
    // without disturbing it. deliver tests activity again, so an object no longer active by its
    // turn receives nothing.
    std::vector<Ref<GameObject>> targets;
    visit_hierarchy(false, [&](const GameObject& go) {
        targets.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    int n = 0;
    for (auto& t : targets)
        if (GameObject* go = t.get()) n += go->deliver(method, arg);
    if (n == 0 && options == SendMessageOptions::RequireReceiver) no_receiver(this, method);
    return n;
}

int GameObject::send_message_upwards(std::string_view method, std::any arg, SendMessageOptions options) {
    std::vector<Ref<GameObject>> targets;
    for (GameObject* go = this; go; go = go->parent_object()) targets.emplace_back(go);
    int n = 0;
    for (auto& t : targets)
        if (GameObject* go = t.get()) n += go->deliver(method, arg);
    if (n == 0 && options == SendMessageOptions::RequireReceiver) no_receiver(this, method);
    return n;
}

namespace {
GameObject* find_path(const std::vector<GameObject*>& roots, std::string_view path) {
    auto slash = path.find('/');
    // For "Menu/Panel/Title" the root must be named Menu, and its transform looks up Panel/Title.
    // With no slash, substr takes the whole path and the root itself is the answer. A failed
    // lookup moves on, since another root may share the name.
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != first || !root->active_in_hierarchy()) continue;
        if (slash == std::string_view::npos) return root;
        Transform* t = root->transform()->find(path.substr(slash + 1));
        if (t && t->game_object()->active_in_hierarchy()) return t->game_object();
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::find(std::string_view name) {
    Engine& e = Engine::current();
    std::string_view path = name;
    // A leading slash restricts the search to roots: "/Menu" matches only a root, while "Menu"
    // matches an object at any depth.
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path.remove_prefix(1);
    for (Scene* scene : e.scenes().loaded_scenes_and_kept()) {
        const auto& roots = scene->root_objects();
        if (path.find('/') != std::string_view::npos || rooted) {
            if (GameObject* go = find_path(roots, path)) return go;
            continue;
        }
        for (GameObject* root : roots) {
            GameObject* found = nullptr;
            root->visit_hierarchy(false, [&](const GameObject& go) {
                if (go.name() == path) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::find_with_tag(std::string_view tag) {
    auto all = find_game_objects_with_tag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::find_game_objects_with_tag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : Engine::current().scenes().loaded_scenes_and_kept())
        for (GameObject* root : scene->root_objects())
            root->visit_hierarchy(false, [&](const GameObject& go) {
                if (go.tag() == tag) out.push_back(const_cast<GameObject*>(&go));
                return true;
            });
    return out;
}

} // namespace engine
