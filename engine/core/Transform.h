#pragma once
// Position, rotation and scale of a scene object in its parent's frame, the
// hierarchy of ordered children, and the world-space views of them. See
// engine/core/Math.h for the axis and Euler conventions.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Transform() = default;
    // A copy keeps the local pose, not the place in the hierarchy.
    Transform(const Transform& other);
    ~Transform() override;

    // --- local pose
    const Vector3& local_position() const { return local_position_; }
    virtual void set_local_position(const Vector3& p) {
        local_position_ = p;
        note_change();
    }
    const Quaternion& local_rotation() const { return local_rotation_; }
    void set_local_rotation(const Quaternion& q) {
        local_rotation_ = glm::normalize(q);
        note_change();
    }
    const Vector3& local_scale() const { return local_scale_; }
    void set_local_scale(const Vector3& s) {
        local_scale_ = s;
        note_change();
    }
    Vector3 local_euler_angles() const { return math::euler_angles(local_rotation_); }
    void set_local_euler_angles(const Vector3& e) { set_local_rotation(math::euler(e)); }

    // --- world pose
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 euler_angles() const { return math::euler_angles(rotation()); }
    void set_euler_angles(const Vector3& e) { set_rotation(math::euler(e)); }
    Vector3 lossy_scale() const;
    void set_position_and_rotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 up() const { return rotation() * math::kUp; }
    Vector3 right() const { return rotation() * math::kRight; }
    // Looks along the vector with world up (roll discarded).
    void set_forward(const Vector3& v) { set_rotation(math::look_rotation(v, math::kUp)); }
    // The shortest rotation from world up to the vector, replacing the whole rotation.
    void set_up(const Vector3& v) { set_rotation(math::from_to_rotation(math::kUp, v)); }
    void set_right(const Vector3& v) { set_rotation(math::from_to_rotation(math::kRight, v)); }

    Matrix4x4 local_to_world_matrix() const;
    Matrix4x4 world_to_local_matrix() const;
    Vector3 transform_point(const Vector3& p) const;
    Vector3 inverse_transform_point(const Vector3& p) const;
    // The position in the local space of `ancestor`, composed from the local
    // poses in between, so it is the same wherever the ancestor stands in the
    // world (no rounding through world space far from the origin). For a
    // transform that is not below `ancestor`: ancestor.inverse_transform_point(position()).
    Vector3 position_in(const Transform& ancestor) const;
    Vector3 transform_direction(const Vector3& d) const;         // rotation only
    Vector3 inverse_transform_direction(const Vector3& d) const;
    Vector3 transform_vector(const Vector3& v) const;            // rotation and scale
    Vector3 inverse_transform_vector(const Vector3& v) const;

    void translate(const Vector3& delta, Space relative_to = Space::Self);
    void rotate(const Vector3& euler, Space relative_to = Space::Self);
    void rotate(const Vector3& axis, float degrees, Space relative_to = Space::Self);
    void rotate_around(const Vector3& point, const Vector3& axis, float degrees);
    void look_at(const Vector3& world_point, const Vector3& world_up = math::kUp);
    void look_at(const Transform& target, const Vector3& world_up = math::kUp) {
        look_at(target.position(), world_up);
    }

    // --- hierarchy
    Transform* parent() const { return parent_; }
    // Keeps the world pose when world_position_stays, else the local values.
    void set_parent(Transform* parent, bool world_position_stays = true);
    Transform* root() const;
    int child_count() const { return static_cast<int>(children_.size()); }
    Transform* get_child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name; with '/' a path of names below this transform.
    Transform* find(std::string_view name_or_path) const;
    int get_sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    bool is_child_of(const Transform* ancestor) const;
    void detach_children();

    // --- changes
    // A change of the local pose, of the parent or of the object's layer notes
    // the transform, once, in the list of changed transforms. The physics world
    // takes the list (into `out`, emptying it) between its steps, so that it
    // looks only at the bodies under transforms that moved.
    static void take_changes(std::vector<Transform*>& out);
    // Forgets the list (a new engine starts without one).
    static void forget_changes();

protected:
    void note_change() {
        if (change_slot_ == kNoChangeSlot) add_change();
    }
    // Called after the parent changed (rect transforms recompute their layout).
    virtual void on_parent_changed() {}

    Vector3 local_position_{0, 0, 0};
    Quaternion local_rotation_{1, 0, 0, 0};
    Vector3 local_scale_{1, 1, 1};

private:
    friend class GameObject;
    friend class Engine;
    void attach_child(Transform* child, int index);
    void detach_child(Transform* child);
    void add_change();

    static constexpr std::size_t kNoChangeSlot = static_cast<std::size_t>(-1);
    std::size_t change_slot_ = kNoChangeSlot;  // place in the list of changed transforms
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
