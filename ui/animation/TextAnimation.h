#pragma once
// A looping typewriter animation of a text element: a number runs from
// startValue to endValue (loopCount passes of loopType, -1 endless, on
// unscaled time) and the text shows that many of tipInfo's first characters,
// never fewer than none nor more than the whole text. The tween carries this
// component as its id and ends with it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class TextAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(TextAnimation)
public:
    float delay = 0;
    engine::Ref<engine::Text> item;
    std::string tipInfo;
    float currentLength = 0;
    float duration = 1;
    float startValue = 0;
    float endValue = 1;
    engine::tween::Ease easeType = engine::tween::Ease::Linear;
    int loopCount = -1;
    engine::tween::LoopType loopType = engine::tween::LoopType::Restart;

    void StartTween();
    void EndTween();
    void FreshText();

    void start() override;
    void on_destroy() override;
};
