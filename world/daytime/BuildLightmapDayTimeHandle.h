#pragma once
// The buildings' baked light between day and night: on each switch the
// materials' "_LightValue" becomes 0 (day) or 1 (night). It starts as day and
// leaves the materials alone until the first switch.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

class BuildLightmapDayTimeHandle : public engine::Behaviour {
    ENGINE_COMPONENT(BuildLightmapDayTimeHandle)
public:
    BuildLightmapDayTimeHandle() = default;

    std::vector<std::shared_ptr<engine::Material>> buildMaterials;
    float dayTimeStart = 9;
    float dayTimeEnd = 18;
    float currentLightValue = 0;
    bool isDay = true;

    void update() override { Freash(); }
    void Freash();
    void ChangeToDay();
    void ChangeToNight();
    void SetLightValue(float value);
    void SetLightValue();
};
