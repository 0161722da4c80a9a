#pragma once
// The cab control panel: a holder of the panel's buttons, gauges and texts
// (hazard lights, indicators, wiper, lights, radio, horn, engine, the throttle
// pedal's d-pad, the three needles, the speed and direction texts). Each frame
// the mirror copies of the five mirrored buttons take their main button's state.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/controls/TwoStateButton.h"

namespace engine {
class Button;
class DPadAxis;
class Text;
} // namespace engine

class TruckUi : public engine::Behaviour {
    ENGINE_COMPONENT(TruckUi)
public:
    engine::Ref<TwoStateButton> twoFlashButton;
    std::vector<engine::Ref<TwoStateButton>> twoFlashButtonAdditions;
    engine::Ref<TwoStateButton> leftFlashButton;
    std::vector<engine::Ref<TwoStateButton>> leftFlashButtonAdditions;
    engine::Ref<TwoStateButton> rightFlashButton;
    std::vector<engine::Ref<TwoStateButton>> rightFlashButtonAdditions;
    engine::Ref<TwoStateButton> wiperButton;
    std::vector<engine::Ref<TwoStateButton>> wiperButtonAdditions;
    engine::Ref<TwoStateButton> carLightButton;
    std::vector<engine::Ref<TwoStateButton>> carLightButtonAdditions;
    engine::Ref<TwoStateButton> audioButton;
    engine::Ref<engine::Text> audioMusicText;
    engine::Ref<engine::Button> trumpetButton;
    engine::Ref<TwoStateButton> engineButton;
    // The throttle pedal: its multiplier is 1 driving forward, -1 in reverse.
    engine::Ref<engine::DPadAxis> carRunDir;
    engine::Ref<engine::GameObject> speedArrow;
    engine::Ref<engine::GameObject> rpmArrow;
    engine::Ref<engine::GameObject> waterArrow;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> dirText;

    void update() override;
};
