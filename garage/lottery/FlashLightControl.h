#pragma once
// The light ring round the lottery: every stateInterval seconds of real time
// the lit pattern steps on by one lamp: every other lamp (Normal), lamps at
// random (Random), or a run of horseLampCount lamps chasing round the ring
// (RuningHorseLamp).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class FlashLight;

class FlashLightControl : public engine::Behaviour {
    ENGINE_COMPONENT(FlashLightControl)
public:
    enum class LightState : int { Normal = 0, Random = 1, RuningHorseLamp = 2 };

    LightState lightState = LightState::Normal;
    engine::Ref<engine::Transform> lightsParent;
    std::vector<engine::Ref<FlashLight>> lightItems;
    int nowIndex = 0;
    int horseLampCount = 1;
    float stateInterval = 2;
    float stateTimeLeft = 0;

    void GetItems();
    void ToggleAllLight(bool flag);
    void ChangeState();
    void Refresh();

    void start() override { ChangeState(); }
    void update() override;
};
