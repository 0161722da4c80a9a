#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Lets the bodies turn about the axis only, optionally within limits (degrees).
class HingeJoint : public Joint {
    ENGINE_COMPONENT(HingeJoint)
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;
    JointKind kind() const override { return JointKind::Hinge; }

    bool use_limits() const { return use_limits_; }
    void set_use_limits(bool on);
    const JointLimits& limits() const { return limits_; }
    void set_limits(const JointLimits& l);

private:
    bool use_limits_ = false;
    JointLimits limits_;
};

} // namespace engine
