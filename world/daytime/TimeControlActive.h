#pragma once
// A blinking group (warning lights, signs): lit for lightingTime seconds, dark
// for unLightingTime, alternately, by switching the group on and off or by
// scaling it to nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class TimeControlActive : public engine::Behaviour {
    ENGINE_COMPONENT(TimeControlActive)
public:
    TimeControlActive() = default;

    bool isPlayTime = false;
    bool isAuto = true;
    float lightingTime = 2;
    float unLightingTime = 2;
    float timer = 0;
    bool isLighting = false;
    bool useActive = false;
    bool useVector3 = false;
    engine::Ref<engine::GameObject> controlGroup;

    void start() override;
    void update() override;

private:
    void Light(bool lit);
};
