#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {
    ENGINE_COMPONENT(FixedJoint)
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;
    JointKind kind() const override { return JointKind::Fixed; }
};

} // namespace engine
