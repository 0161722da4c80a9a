/*
 * Shows one lamp as lit or dark by switching two opposite sets of objects and remembering the
 * state.
 */
#include "garage/lottery/FlashLight.h"

#include "garage/UnlockTypePanel.h"

ENGINE_CLASS(FlashLight, engine::Behaviour, "FlashLight") {
    c.method("SetLightState", &FlashLight::SetLightState);
}

void FlashLight::SetLightState(bool on) {
    isOn = on;
    UnlockTypePanel::ToggleOjectActive(onStateFlags, on);
    UnlockTypePanel::ToggleOjectActive(offStateFlags, !on);
}
