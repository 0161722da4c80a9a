#pragma once
// A part linked to the steering: it turns up to 10 degrees each way with the
// axis "Horizontal", at most 50 degrees a second.

#include "engine/core/Behaviour.h"

class TLJHear : public engine::Behaviour {
    ENGINE_COMPONENT(TLJHear)
public:
    float nowangel = 0.0f;

    void update() override;
};
