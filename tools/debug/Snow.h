#pragma once
// A snow-effect switcher for test scenes: starts with all three effects off;
// its on-screen buttons switch one of them on (the others off) or all off.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Snow : public engine::Behaviour {
    ENGINE_COMPONENT(Snow)
public:
    engine::Ref<engine::GameObject> Blizzard;
    engine::Ref<engine::GameObject> FastSnow;
    engine::Ref<engine::GameObject> FluffySnow;

    // Switches one effect on and the other two off; none switches all off.
    void Show(engine::GameObject* effect);

    void start() override { Show(nullptr); }
    void on_gui() override;

private:
    static void SetActiveRecursively(engine::GameObject* object, bool active);
};
