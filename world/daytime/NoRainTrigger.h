#pragma once
// A roof over the road: while the player's vehicle (its box "ParkCube") is
// inside the trigger, the weather's special objects (the rain) are hidden.
// Without a weather chooser set it uses the one of its scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneChanger;

class NoRainTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(NoRainTrigger)
public:
    NoRainTrigger() = default;

    engine::Ref<SceneChanger> sceneChanger;

    void on_trigger_enter(engine::Collider* other) override;
    void on_trigger_exit(engine::Collider* other) override;

private:
    // sceneChanger, or the scene's weather chooser when none was set.
    SceneChanger* Changer();
};
