#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint: twist about the axis between the twist limits, swing about
// the swing axis within +-swing1 and about the third axis within +-swing2
// (degrees).
class CharacterJoint : public Joint {
    ENGINE_COMPONENT(CharacterJoint)
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint&) = default;
    JointKind kind() const override { return JointKind::Character; }
    Vector3 secondary_axis() const override { return swing_axis_; }

    const Vector3& swing_axis() const { return swing_axis_; }
    void set_swing_axis(const Vector3& a);
    float low_twist_limit() const { return low_twist_; }
    float high_twist_limit() const { return high_twist_; }
    void set_twist_limits(float low, float high);
    float swing1_limit() const { return swing1_; }
    float swing2_limit() const { return swing2_; }
    void set_swing_limits(float swing1, float swing2);

private:
    Vector3 swing_axis_{0, 1, 0};
    float low_twist_ = -20.0f;
    float high_twist_ = 70.0f;
    float swing1_ = 40.0f;
    float swing2_ = 40.0f;
};

} // namespace engine
