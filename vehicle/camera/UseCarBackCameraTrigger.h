#pragma once
// On a parking area's trigger volume: the player's contact box "ParkCube"
// entering it turns the rear view to its angled form; leaving it, or the
// trigger being disabled, straightens it again.

#include "engine/core/Behaviour.h"

class UseCarBackCameraTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(UseCarBackCameraTrigger)
public:
    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;
    void on_disable() override;
};
