#pragma once
// The breathing and press effect of a rewarded-video button: the button's
// scale swings between 1 and 1 + animteValue, and grows by clickvalue while
// pressed. It runs on game time, so it stands still while the game is paused.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

class WatchAdGetRewardButtonEffect : public engine::Behaviour,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
    ENGINE_COMPONENT(WatchAdGetRewardButtonEffect)
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    float animteValue = 0.1f;
    float clickvalue = 0.1f;
    float nowValue = 1;
    std::int32_t nowDir = 1;
    std::int32_t clickDir = 0;

    void update() override;
    void on_pointer_down(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
};
