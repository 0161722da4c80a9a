#pragma once
// The 3D arrow above the player's vehicle that points at the current target.
// After all per-frame updates it sits on `target`, turns its heading towards
// `lookTarget` and tilts by `angleOffset`; it is hidden (scale 0) without a
// look target, when that target is nearer than 20 or farther than 5000 units
// on the ground plane, or while `show` is off. The tilt for the next frame
// blends a pitch of `value1` degrees (pointing along the vehicle, ahead or
// behind) into a roll of `value2` degrees (pointing sideways).
//
// The level rule sets lookTarget and colours the arrow through ChangeColor
// (green for main targets, red for other targets). Without `target` the arrow
// has nothing to sit on and stays hidden.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
}

class MissionArrow : public engine::Behaviour {
    ENGINE_COMPONENT(MissionArrow)
public:
    MissionArrow() = default;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> lookTarget;
    engine::Vector3 angleOffset{0, 0, 0};
    float value1 = 15.0f;
    float value2 = 20.0f;
    bool show = true;
    std::shared_ptr<engine::Material> arrowMat;
    engine::Vector3 point{0, 0, 0};
    engine::Vector3 point2{0, 0, 0};

    // The material colour "_Color" of arrowMat (an arrow without a material logs an error).
    void ChangeColor(const engine::Color& color);

    void late_update() override;
};
