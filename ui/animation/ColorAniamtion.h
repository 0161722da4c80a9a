#pragma once
// A looping colour animation of a UI graphic: a number runs from startValue
// to endValue (loopCount passes of loopType, -1 endless, on unscaled time)
// and the graphic takes colorGradient's colour at that number on every step.
// The tween carries this component as its id; destroying the component stops
// it with it.

#include "engine/core/Behaviour.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

class ColorAniamtion : public engine::Behaviour {
    ENGINE_COMPONENT(ColorAniamtion)
public:
    float delay = 0;
    float duration = 1;
    engine::Ref<engine::Graphic> item;
    float currentValue = 0;
    float startValue = 0;
    float endValue = 1;
    engine::tween::Ease easeType = engine::tween::Ease::Linear;
    int loopCount = -1;
    engine::tween::LoopType loopType = engine::tween::LoopType::Restart;
    engine::Gradient colorGradient;

    void StartTween();
    void EndTween();
    void FreshColor();

    void start() override;
};
