#pragma once
// One named view of the follow camera: how far behind the target the camera
// sits, how it is offset and tilted, how quickly it catches up with the
// target's rotation and position, and which extras (jump tilt, shake, drifts,
// wall check) it uses. The camera keeps its views as templates and works on
// a private copy of the current one.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

// How the view angle follows the target's rotation.
enum class CameraMotionType : int {
    Axle3LerpMode = 0,       // three independent Euler-angle follows
    AxleSingleLerpMode = 1,  // one whole-rotation follow
};

class SmoothFollowData {
public:
    std::string name = "Camera";
    CameraMotionType motionType = CameraMotionType::Axle3LerpMode;
    // Distance of the anchor behind the pivot (local -z).
    float distance = 10;
    // Rate at which the anchor approaches its goal (per second, times the frame time).
    float distanceDamping = 5;
    // Per-axis rate of the angle follow in Axle3LerpMode; 0 on an axis keeps
    // that axis at the fixed world angle angleOffset.
    engine::Vector3 rotationVec3Damping{1, 1, 1};
    float singleRotationDamping = 1;
    bool usePositionDamping = false;
    // Per-axis lag rate in the target's frame; 0 pins that axis to the target.
    engine::Vector3 positionDamping{0, 0, 0};
    bool useJumpRoateEffect = false;
    bool useShake = false;
    bool useLineRotate = false;
    bool useLineMove = false;
    engine::Vector3 rotateSpeed{0, 0, 0};    // degrees per second added to angleOffset
    engine::Vector3 lineMoveSpeed{0, 0, 0};  // units per second added to positionOffset
    float jumpRotateValue = 1;               // degrees of pitch per unit of vertical speed
    float jumpMaxAngle = 20;
    float jumpMinAngle = -20;
    engine::Vector3 angleOffset{0, 0, 0};
    engine::Vector3 positionOffset{0, 0, 0};
    bool isDetectWall = false;
    std::uint32_t cullLayer = 0;  // physics layers that count as walls

    // A new view with every field of this one.
    std::shared_ptr<SmoothFollowData> Copy() const;
};
