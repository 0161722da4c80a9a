#pragma once
// The lives bar: one cell per life, moved by at most one cell a frame toward
// the mirrored count "playerLife", and the countdown to the next life
// ("00:00" at the maximum). "OnBuy" opens the refill dialog "PPAddCanvas".

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

class LifeSlider : public engine::Behaviour {
    ENGINE_COMPONENT(LifeSlider)
public:
    std::vector<engine::Ref<engine::Image>> cells;
    engine::Ref<engine::Text> timeText;
    int oldLifeNumber = 0;

    void start() override;
    void update() override;
    void on_destroy() override;

    void OnBuy();
    void SetPesent(int pecent);
    void AddLife(int step);
    static void SetTime(engine::Text* text, float seconds);
};
