#pragma once
// A named surface: friction and bounciness, and how two surfaces in contact
// combine them. Colliders share one (their shared material) or own a copy
// made on first use, named after the original with " (Instance)" appended.

#include <memory>
#include <string>

#include "engine/resources/Asset.h"

namespace engine {

// How the values of the two surfaces in contact combine. When the two ask
// for different modes the one listed later wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial : public Asset {
public:
    explicit PhysicMaterial(std::string name = "New Physic Material") : Asset(std::move(name)) {}

    float dynamic_friction = 0.6f;
    float static_friction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine friction_combine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounce_combine = PhysicMaterialCombine::Average;

    // A copy named "<name> (Instance)".
    std::shared_ptr<PhysicMaterial> make_instance() const;

    // The combined value of a contact between two surfaces.
    static float combine(float a, PhysicMaterialCombine mode_a, float b, PhysicMaterialCombine mode_b);
};

} // namespace engine
