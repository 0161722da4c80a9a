/*
 * Copies a material under an instance name and combines the surface values of a contact.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

std::shared_ptr<PhysicMaterial> PhysicMaterial::make_instance() const {
    auto copy = std::make_shared<PhysicMaterial>(*this);
    copy->set_name(name() + " (Instance)");
    return copy;
}

float PhysicMaterial::combine(float a, PhysicMaterialCombine mode_a, float b, PhysicMaterialCombine mode_b) {
    // The enum's order is the priority: Average against Maximum picks Maximum, so 0.2 and 0.6 give
    // 0.6 instead of 0.4.
    switch (std::max(mode_a, mode_b)) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace engine
