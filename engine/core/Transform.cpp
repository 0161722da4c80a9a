/*
 * Keeps a tree of local poses and derives world values by walking the parent links on each call.
 * World setters convert back into the parent's space and end in the local setters. Changed
 * transforms are gathered in one process-wide list, each remembering its slot there, until
 * take_changes hands the list over. Reparenting touches all of this: set_parent moves the object
 * between child lists and the scene's roots, restores the world pose if asked, and then informs
 * the engine.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ENGINE_CLASS(Transform, Component, "Transform") {}

Transform::Transform(const Transform& other)
    : Component(other),
      local_position_(other.local_position_),
      local_rotation_(other.local_rotation_),
      local_scale_(other.local_scale_) {}

namespace {
std::vector<Transform*>& changed_transforms() {
    static std::vector<Transform*> list;
    return list;
}
StaticReset reset_changed_transforms([] { Transform::forget_changes(); });
} // namespace

Transform::~Transform() {
    auto& list = changed_transforms();
    // The entry is nulled rather than erased because later transforms hold their index into this
    // list. The comparison guards against a slot that is unset or no longer belongs to this
    // transform.
    if (change_slot_ < list.size() && list[change_slot_] == this) list[change_slot_] = nullptr;
}

void Transform::add_change() {
    auto& list = changed_transforms();
    change_slot_ = list.size();
    list.push_back(this);
}

void Transform::take_changes(std::vector<Transform*>& out) {
    auto& list = changed_transforms();
    out.clear();
    // The caller's old buffer is reused for the next round. The result may hold nulls for
    // destroyed transforms; once taken out, entries are no longer nulled by the destructor, so use
    // them before destroying transforms.
    out.swap(list);
    for (Transform* t : out)
        if (t) t->change_slot_ = kNoChangeSlot;
}

void Transform::forget_changes() {
    auto& list = changed_transforms();
    for (Transform* t : list)
        if (t) t->change_slot_ = kNoChangeSlot;
    list.clear();
}

Matrix4x4 Transform::local_to_world_matrix() const {
    // Reads right to left: scale, rotation, translation, then the parent's matrix. transform_point
    // applies the same order without a matrix, so change both together.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                      glm::scale(Matrix4x4(1.0f), local_scale_);
    return parent_ ? parent_->local_to_world_matrix() * local : local;
}

Matrix4x4 Transform::world_to_local_matrix() const { return glm::inverse(local_to_world_matrix()); }

Vector3 Transform::position() const {
    if (!parent_) return local_position_;
    return parent_->transform_point(local_position_);
}

void Transform::set_position(const Vector3& p) {
    set_local_position(parent_ ? parent_->inverse_transform_point(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * local_rotation_) : local_rotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::set_position_and_rotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}

Vector3 Transform::lossy_scale() const {
    // Multiplies per axis and ignores rotations in between, so it is an approximation when a
    // rotated child sits under an unevenly scaled parent.
    return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_;
}

Vector3 Transform::transform_point(const Vector3& p) const {
    Vector3 local = local_rotation_ * (local_scale_ * p) + local_position_;
    return parent_ ? parent_->transform_point(local) : local;
}

Vector3 Transform::inverse_transform_point(const Vector3& p) const {
    // Undoes the outermost parent first, then this level's translation, rotation and scale. An
    // axis scaled to zero cannot be undone and yields 0 instead of a division by zero.
    Vector3 in_parent = parent_ ? parent_->inverse_transform_point(p) : p;
    Vector3 v = glm::inverse(local_rotation_) * (in_parent - local_position_);
    auto safe_div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safe_div(v.x, local_scale_.x), safe_div(v.y, local_scale_.y), safe_div(v.z, local_scale_.z)};
}

Vector3 Transform::position_in(const Transform& ancestor) const {
    if (this == &ancestor) return {0, 0, 0};
    // local_position_ is already in the parent's space, so each turn of the loop lifts p one level
    // and stops before applying the ancestor's own pose. For x = 1 under an unrotated parent at x
    // = 5 with scale 2, p becomes 5 + 2 * 1 = 7.
    Vector3 p = local_position_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return p;
        p = t->local_rotation_ * (t->local_scale_ * p) + t->local_position_;
    }
    return ancestor.inverse_transform_point(position());
}

Vector3 Transform::transform_direction(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::inverse_transform_direction(const Vector3& d) const { return glm::inverse(rotation()) * d; }

Vector3 Transform::transform_vector(const Vector3& v) const {
    Vector3 local = local_rotation_ * (local_scale_ * v);
    return parent_ ? parent_->transform_vector(local) : local;
}

Vector3 Transform::inverse_transform_vector(const Vector3& v) const {
    Vector3 in_parent = parent_ ? parent_->inverse_transform_vector(v) : v;
    Vector3 r = glm::inverse(local_rotation_) * in_parent;
    auto safe_div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safe_div(r.x, local_scale_.x), safe_div(r.y, local_scale_.y), safe_div(r.z, local_scale_.z)};
}

void Transform::translate(const Vector3& delta, Space relative_to) {
    if (relative_to == Space::World) set_position(position() + delta);
    else set_position(position() + transform_direction(delta));
}

void Transform::rotate(const Vector3& euler, Space relative_to) {
    Quaternion q = math::euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relative_to == Space::Self) set_local_rotation(local_rotation_ * q);
    else set_rotation(q * rotation());
}

void Transform::rotate(const Vector3& axis, float degrees, Space relative_to) {
    if (relative_to == Space::Self) set_local_rotation(local_rotation_ * math::angle_axis(degrees, axis));
    else set_rotation(math::angle_axis(degrees, axis) * rotation());
}

void Transform::rotate_around(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = math::angle_axis(degrees, axis);
    // Swings the offset from the point, then turns the object equally: from x = 3 about x = 1, 180
    // degrees around y lead to x = -1.
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::look_at(const Vector3& world_point, const Vector3& world_up) {
    Vector3 d = world_point - position();
    if (math::sqr_magnitude(d) < 1e-12f) return;
    set_rotation(math::look_rotation(d, world_up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::get_child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->game_object()->name() != first) continue;
        if (slash == std::string_view::npos) return c;
        // A failed deeper search goes on to the next sibling of the same name, so of two children
        // "A" the one that holds "B" answers "A/B".
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

int Transform::get_sibling_index() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* s = game_object()->scene()) return s->root_index(game_object());
    return 0;
}

void Transform::set_sibling_index(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        // The index counts positions after removal: moving a in [a, b, c] to 1 gives [b, a, c].
        // Larger values end up last, which set_as_last_sibling relies on.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else if (Scene* s = game_object()->scene()) {
        s->move_root(game_object(), index);
    }
}

void Transform::set_as_last_sibling() { set_sibling_index(1 << 30); }

bool Transform::is_child_of(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::attach_child(Transform* child, int index) {
    child->parent_ = this;
    child->note_change();
    if (index < 0 || index > child_count()) children_.push_back(child);
    else children_.insert(children_.begin() + index, child);
}

void Transform::detach_child(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    child->parent_ = nullptr;
    child->note_change();
}

void Transform::set_parent(Transform* parent, bool world_position_stays) {
    if (parent == parent_) return;
    // is_child_of counts a transform as its own child, so this refuses the object itself as well
    // as its descendants; either would make the parent walks endless.
    if (parent && parent->is_child_of(this)) {
        log_error("An object cannot become a child of its own descendant", this);
        return;
    }
    GameObject* go = game_object();
    Scene* old_scene = go->scene();
    bool was_active = go->active_in_hierarchy();
    // The world pose depends on the old parent, so it has to be read before detaching.
    Vector3 world_pos = position();
    Quaternion world_rot = rotation();
    Vector3 world_scale = lossy_scale();
    if (parent_) parent_->detach_child(this);
    else if (old_scene) old_scene->remove_root(go);
    if (parent) {
        parent->attach_child(this, -1);
        // An object moved under a parent has its own scene pointer cleared; a new root gets back
        // the scene read above.
        go->scene_ = nullptr;
    } else {
        go->scene_ = old_scene;
        if (old_scene) old_scene->add_root(go);
    }
    if (world_position_stays) {
        set_local_position(parent ? parent->inverse_transform_point(world_pos) : world_pos);
        set_local_rotation(parent ? glm::inverse(parent->rotation()) * world_rot : world_rot);
        Vector3 ps = parent ? parent->lossy_scale() : Vector3(1);
        // Divides per axis: world scale 2 under parent scale 4 becomes local 0.5. A zero parent
        // scale keeps the world value.
        auto safe_div = [](float a, float b) { return b != 0 ? a / b : a; };
        local_scale_ = {safe_div(world_scale.x, ps.x), safe_div(world_scale.y, ps.y), safe_div(world_scale.z, ps.z)};
        note_change();
    }
    on_parent_changed();
    if (!go->is_template())
        if (Engine* e = Engine::current_or_null()) e->on_reparented(go, old_scene, was_active);
}

void Transform::detach_children() {
    // set_parent removes each child from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy) c->set_parent(nullptr, true);
}

} // namespace engine
