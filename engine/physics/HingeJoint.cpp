/*
 * Stores the hinge's limit settings and has each change rebuild the constraint through changed().
 */
#include "engine/physics/HingeJoint.h"

namespace engine {

ENGINE_CLASS(HingeJoint, Joint, "HingeJoint") {}

void HingeJoint::set_use_limits(bool on) {
    use_limits_ = on;
    changed();
}

void HingeJoint::set_limits(const JointLimits& l) {
    limits_ = l;
    changed();
}

} // namespace engine
