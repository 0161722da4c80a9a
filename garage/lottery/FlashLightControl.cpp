/*
 * Animates the lamp ring on a countdown of unscaled time. GetItems collects the lamps from under
 * lightsParent, update runs the countdown, and ChangeState advances nowIndex and has Refresh set
 * the lamps. Until lightItems is filled, the steps change nothing.
 */
#include "garage/lottery/FlashLightControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "garage/lottery/FlashLight.h"

ENGINE_CLASS(FlashLightControl, engine::Behaviour, "FlashLightControl") {
    c.field("nowIndex", &FlashLightControl::nowIndex);
    c.field("horseLampCount", &FlashLightControl::horseLampCount);
    c.field("stateInterval", &FlashLightControl::stateInterval);
    c.method("GetItems", &FlashLightControl::GetItems);
    c.method("ToggleAllLight", &FlashLightControl::ToggleAllLight);
}

void FlashLightControl::GetItems() {
    lightItems.clear();
    if (!lightsParent) return;
    for (FlashLight* light : lightsParent->game_object()->get_components_in_children<FlashLight>(true))
        lightItems.emplace_back(light);
}

void FlashLightControl::ToggleAllLight(bool flag) {
    for (const auto& light : lightItems)
        if (light) light->SetLightState(flag);
}

void FlashLightControl::update() {
    if (stateTimeLeft <= 0) ChangeState();
    else stateTimeLeft -= engine::Time::unscaled_delta_time();
}

void FlashLightControl::ChangeState() {
    // The timer restarts even with no lamps, so update does not come back here each frame.
    stateTimeLeft = stateInterval;
    if (lightItems.empty()) return;
    nowIndex = (nowIndex + 1) % static_cast<int>(lightItems.size());
    Refresh();
}

void FlashLightControl::Refresh() {
    const int count = static_cast<int>(lightItems.size());
    if (count == 0) return;
    // Keeps at least one lamp dark when there are two or more. The inner max keeps the upper bound
    // from dropping below 1, which std::clamp requires.
    if (lightState == LightState::RuningHorseLamp) horseLampCount = std::clamp(horseLampCount, 1, std::max(1, count - 1));
    for (int i = 0; i < count; ++i) {
        bool on = false;
        switch (lightState) {
        case LightState::Normal: on = (i % 2) == (nowIndex % 2); break;
        case LightState::Random: on = engine::Engine::current().random().value() <= 0.5f; break;
        case LightState::RuningHorseLamp:
            // The second half carries the run past the end: with 8 lamps, a run of 3 and nowIndex
            // 6, lamps 6 and 7 match first, then lamp 0 because 0 + 8 < 9.
            on = (nowIndex <= i && i < nowIndex + horseLampCount) || (i < nowIndex && i + count < nowIndex + horseLampCount);
            break;
        }
        if (lightItems[static_cast<std::size_t>(i)]) lightItems[static_cast<std::size_t>(i)]->SetLightState(on);
    }
}
