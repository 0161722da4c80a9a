#pragma once
// The base of the joints: it ties the rigid body on its own object to a
// connected body, or, with no connected body, to the world at the place the
// joint has when it is connected. The anchor and the axis are in the object's
// local space; the connected anchor (in the connected body's local space) is
// worked out from the anchor at the moment of connecting unless
// auto_configure_connected_anchor is off. The connected body may be changed
// (or cleared) at any time; the joint then reconnects from the current poses.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld;

enum class JointKind { Fixed, Hinge, Character };

// Angle limits in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

class Joint : public Component {
    ENGINE_ABSTRACT_COMPONENT(Joint)
public:
    ~Joint() override;

    Rigidbody* connected_body() const { return connected_body_.get(); }
    void set_connected_body(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void set_anchor(const Vector3& a);
    const Vector3& axis() const { return axis_; }
    void set_axis(const Vector3& a);
    bool auto_configure_connected_anchor() const { return auto_configure_; }
    void set_auto_configure_connected_anchor(bool on);
    // In the connected body's local space (or world space without one).
    const Vector3& connected_anchor() const { return connected_anchor_; }
    void set_connected_anchor(const Vector3& a);
    // Whether the two joined bodies still collide with each other (default no).
    bool enable_collision() const { return enable_collision_; }
    void set_enable_collision(bool on);

    virtual JointKind kind() const = 0;
    // The secondary axis of the joint's frame (character joints; default local y).
    virtual Vector3 secondary_axis() const { return math::kUp; }

    void on_enable() override;
    void on_disable() override;

protected:
    Joint() = default;
    Joint(const Joint& other);
    void changed();

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connected_body_;
    Vector3 anchor_{0, 0, 0};
    Vector3 axis_{1, 0, 0};
    bool auto_configure_ = true;
    Vector3 connected_anchor_{0, 0, 0};
    bool enable_collision_ = false;
    // Runtime state (never copied).
    PhysicsWorld* world_ = nullptr;
    bool registered_ = false;
    bool reconnect_ = true;  // work out the connected frame again at the next build
};

} // namespace engine
