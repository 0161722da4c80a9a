#pragma once
// A looping animation of the local scale of a UI rectangle: it jumps to startValue and tweens to
// endValue over duration seconds, loopCount passes of loopType (-1 endless),
// on unscaled time, after delay. Starting again, ending, or destroying the
// component kills every tween of the rectangle.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class ScaleAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(ScaleAnimation)
public:
    float delay = 0;
    float duration = 1;
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue{1, 1, 1};
    engine::Vector3 endValue{1, 1, 1};

    engine::tween::Ease easeType = engine::tween::Ease::Linear;
    int loopCount = -1;
    engine::tween::LoopType loopType = engine::tween::LoopType::Restart;

    void StartTween();
    void EndTween();

    void start() override;
    void on_destroy() override;
};
