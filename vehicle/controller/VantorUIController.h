#pragma once
// One on-screen pedal or arrow button of the vehicle's own mobile controls.
// Pressing it sets `pressing`, lifting the finger clears it; each frame
// `input` moves towards 1 while pressed and towards 0 otherwise at
// `sensitivity` per second, so a pedal reaches full travel 0.2 s after it is
// touched.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

class VantorUIController : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(VantorUIController)
public:
    float input = 0.0f;
    float sensitivity = 5.0f;
    bool pressing = false;

    void on_pointer_down(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
    void update() override;
};
