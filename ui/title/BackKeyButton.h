#pragma once
// The phone's back key (Escape) in a scene: one press steps back once.
//   1. The dialog or panel on top closes through its way back (the dialog's
//      back buttons); one without a way back takes the key and waits for an
//      answer.
//   2. Else an open widget is popped (or the cached widgets come back).
//   3. Else the first of `steps` that steps back (a screen state of the scene,
//      as a customisation tab going back to the overview).
//   4. Else the first of `buttons` that a player could press now (shown, on
//      the screen, not covered) is pressed, so the key does what that button
//      does, with its own delay and double-press guard.
// Nothing happens during the loading scene. The title's exit dialog opens
// only when none of these stepped back (HandledThisFrame). A press that one
// of `takers` answers true for is theirs: it steps nothing back.

#include <functional>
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

    std::vector<std::function<bool()>> steps;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<std::function<bool()>> takers;

    // One back step; false when nothing could step back.
    bool OnBackKey();
    // Whether a back watcher took this frame's back key.
    static bool HandledThisFrame();
    // Marks this frame's back key as taken (by a tip that it closed).
    static void MarkHandled();

    void update() override;
};
