/*
 * Ramps a held button into a gradual input value, driven by pointer events and the frame time.
 */
#include "vehicle/controller/VantorUIController.h"

#include "engine/core/Math.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(VantorUIController, engine::Behaviour, "VantorUIController") {
    c.field("input", &VantorUIController::input);
    c.field("sensitivity", &VantorUIController::sensitivity);
    c.field("pressing", &VantorUIController::pressing);
}

void VantorUIController::on_pointer_down(engine::PointerEventData&) { pressing = true; }

void VantorUIController::on_pointer_up(engine::PointerEventData&) { pressing = false; }

void VantorUIController::update() {
    // With sensitivity 5, a 0.02 s frame moves input by 0.1.
    float step = engine::Time::delta_time() * sensitivity;
    input = engine::math::clamp01(pressing ? input + step : input - step);
}
