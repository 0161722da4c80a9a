#pragma once
// The base of every collider: its trigger flag, its physics material and the
// rigid body it moves with. A collider takes part in the physics world while
// it is enabled on an active object; it moves with the nearest rigid body on
// its own object or up its parents (then it is part of that body's compound
// shape), or stays static where its transform puts it.
//
// Sizes follow the object's scale (the lossy world scale of its transform).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicMaterial;
class PhysicsWorld;
class Rigidbody;

namespace physics_detail {
struct ColliderRecord;
}

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Heightfield };

// A grid of heights for a terrain collider: columns along X, rows along Z,
// heights in local units row by row (row z, column x at z * columns + x),
// spanning size.x by size.z from the local origin.
struct CollisionHeightfield {
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;
    Vector3 size{0, 0, 0};
};

// The triangles of a mesh collider (indices, three per triangle), shared by copies.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

class Collider : public Component {
    ENGINE_ABSTRACT_COMPONENT(Collider)
public:
    // The geometry a subclass describes.
    struct ShapeParams {
        ColliderShape kind = ColliderShape::Box;
        Vector3 center{0, 0, 0};
        Vector3 size{1, 1, 1};      // box
        float radius = 0.5f;        // sphere, capsule
        float height = 2.0f;        // capsule, end to end
        int direction = 1;          // capsule axis: 0 x, 1 y, 2 z
        std::shared_ptr<const CollisionMesh> mesh;
        std::shared_ptr<const CollisionHeightfield> heightfield;
    };

    ~Collider() override;

    // A trigger reports what enters and leaves it and never pushes anything.
    bool is_trigger() const { return is_trigger_; }
    void set_is_trigger(bool value);

    // The body this collider moves with (own object or nearest parent), or none.
    Rigidbody* attached_rigidbody() const;

    // The material as assigned (none: the default surface, friction 0.6).
    const std::shared_ptr<PhysicMaterial>& shared_material() const { return shared_material_; }
    void set_shared_material(std::shared_ptr<PhysicMaterial> material);
    // This collider's own copy of its material, made on first use and named
    // "<shared name> (Instance)" ("Default (Instance)" without a shared one).
    const std::shared_ptr<PhysicMaterial>& material();
    void set_material(std::shared_ptr<PhysicMaterial> material);
    // The material contacts use: the instance if one was made, else the shared one (may be none).
    const PhysicMaterial* effective_material() const;

    virtual ShapeParams shape_params() const = 0;
    // Character controllers move themselves (see CharacterController).
    virtual bool is_character() const { return false; }
    // Bumped whenever the geometry changes.
    int shape_revision() const { return shape_revision_; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

protected:
    Collider() = default;
    Collider(const Collider& other);
    void shape_changed();

private:
    friend class PhysicsWorld;

    bool is_trigger_ = false;
    std::shared_ptr<PhysicMaterial> shared_material_;
    std::shared_ptr<PhysicMaterial> instance_material_;
    int shape_revision_ = 0;
    // Runtime state (never copied).
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderRecord* record_ = nullptr;
    std::uint64_t serial_ = 0;
};

} // namespace engine
