/*
 * Stores the swing axis and the twist and swing limits as given, and calls changed() after every
 * set, even when the values are equal.
 */
#include "engine/physics/CharacterJoint.h"

namespace engine {

ENGINE_CLASS(CharacterJoint, Joint, "CharacterJoint") {}

void CharacterJoint::set_swing_axis(const Vector3& a) {
    swing_axis_ = a;
    changed();
}

void CharacterJoint::set_twist_limits(float low, float high) {
    low_twist_ = low;
    high_twist_ = high;
    changed();
}

void CharacterJoint::set_swing_limits(float swing1, float swing2) {
    swing1_ = swing1;
    swing2_ = swing2;
    changed();
}

} // namespace engine
