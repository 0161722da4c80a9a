#pragma once
// The colour picker's screen-pick button in its test scene: once armed, the
// next press anywhere takes the screen's colour under the pointer into the
// picker (its strip, square, dot and fields follow) and says which it was.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "tools/debug/ColorSlot.h"

class ScreenPickArm : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenPickArm)
public:
    ScreenPickArm() = default;

    engine::Ref<ColorSlot> slot;
    engine::Ref<engine::Text> status;
    bool armed = false;

    void Arm();
    void update() override;
};
