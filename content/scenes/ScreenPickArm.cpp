/*
 * Picks a colour off the screen in two steps: Arm readies the pick, and the next press seen by
 * update has the slot read the pixel, then sends the colour to the slot and the status text.
 */
#include "content/scenes/ScreenPickArm.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

ENGINE_CLASS(ScreenPickArm, engine::Behaviour, "ScreenPickArm") { c.method("Arm", &ScreenPickArm::Arm); }

void ScreenPickArm::Arm() {
    armed = true;
    if (status) status->set_text("Press anywhere to pick");
}

void ScreenPickArm::update() {
    // The arming click ends on a pointer release; the pick waits for the next press.
    if (!armed || !slot || !engine::Engine::current().input().get_mouse_button_down(0)) return;
    // Disarmed before the routine starts, so one arming gives one pick.
    armed = false;
    // The colour comes back through a callback, which therefore holds Refs and tests them.
    engine::Ref<ColorSlot> s = slot;
    engine::Ref<engine::Text> t = status;
    slot->start_routine(slot->GetPixelColor([s, t](Color32 c) {
        if (s) s->SetColorValue(c, true, true);
        if (t) t->set_text("Picked " + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b));
    }));
}
