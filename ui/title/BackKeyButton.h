#pragma once
// The phone's back key (Escape) on a screen that has a way back: a press of
// the key presses the first of `buttons` that a player could press now (shown,
// on the screen, not covered), so the key does what that button does, with
// its own delay and double-press guard. Nothing happens during the loading
// scene or when none of them can be pressed.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class BackKeyButton : public engine::Behaviour {
    ENGINE_COMPONENT(BackKeyButton)
public:
    BackKeyButton() = default;

    std::vector<engine::Ref<engine::Button>> buttons;

    // Presses the first button that can be pressed; false when none could.
    bool OnBackKey();

    void update() override;
};
