#pragma once
// A trigger that logs a line whenever a collider enters it.

#include "engine/core/Behaviour.h"

class triggrttrrtrt : public engine::Behaviour {
    ENGINE_COMPONENT(triggrttrrtrt)
public:
    void on_trigger_enter(engine::Collider* other) override;
};
