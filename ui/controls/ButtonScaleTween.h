#pragma once
// Scales a button up while it is pressed: pointer down tweens the local scale
// to scaleTarget, pointer up and pointer exit back to oldScale, on unscaled time.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventInterfaces.h"

class ButtonScaleTween : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
    ENGINE_COMPONENT(ButtonScaleTween)
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    float tweenTime = 0.3f;
    engine::tween::Ease ease = engine::tween::Ease::OutExpo;
    engine::Vector3 oldScale{1, 1, 1};

    void on_pointer_down(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
    void on_pointer_exit(engine::PointerEventData& data) override;

private:
    void scale_to(const engine::Vector3& value);
};
