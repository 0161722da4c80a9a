#pragma once
// Draws attention to the more-games button while the list is ready: every
// `timeDuration` seconds a frame animation plays once, then a shake tween.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "ui/animation/UiAnimation.h"

namespace Quenvo {

class MoreGameAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(MoreGameAnimation)
public:
    engine::Ref<engine::GameObject> hasObject;
    engine::Ref<engine::GameObject> noObject;
    float timeDuration = 3;
    engine::Ref<UiAnimation> yoAnimation;
    float timer = 0;
    bool isPlaying = false;
    std::string uitweenname = "BimoShake";
    int shakes = 0;  // shake tweens started so far

    void EndPlayAnimation();
    void start() override { timer = timeDuration; }
    void update() override;
};

} // namespace Quenvo
