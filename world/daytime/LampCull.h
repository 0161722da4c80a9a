#pragma once
// A street lamp's light pool on the road, switched on only while the lamp's
// renderer is seen by some camera.

#include "engine/core/Behaviour.h"
#include "engine/render/Projector.h"

class LampCull : public engine::Behaviour {
    ENGINE_COMPONENT(LampCull)
public:
    LampCull() = default;

    engine::Ref<engine::Projector> light;

    void start() override;
    void OnBecameVisible();
    void OnBecameInvisible();
};
