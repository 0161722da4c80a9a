#pragma once
// The press-scale of the flying reward's button: like ButtonScaleTween, on an
// optional animRoot, and with isRelative the two scales are taken relative to
// the scale the button has the first time it is pressed or released.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Transform;
}

class ButtonScaleTween_FlyReward : public engine::Behaviour,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerExitHandler {
    ENGINE_COMPONENT(ButtonScaleTween_FlyReward)
public:
    bool isRelative = false;
    bool hasCaculateScaleValue = false;
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    float tweenTime = 0.3f;
    engine::tween::Ease ease = engine::tween::Ease::OutExpo;
    engine::Vector3 oldScale{1, 1, 1};
    // Scales instead of the own object when set.
    engine::Ref<engine::Transform> animRoot;

    // Once, with isRelative: both scales become relative to the own object's scale now.
    void CheckScaleValue();
    void DOScale(const engine::Vector3& value);

    void on_pointer_down(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
    void on_pointer_exit(engine::PointerEventData& data) override;
};
