#pragma once
// The cab of a player's bus.

namespace engine {
class GameObject;
}

namespace content {

// Adds the cab ("Cab": dashboard, steering wheel, needles, wipers, radio
// display with its equaliser bars, tell-tales, the seated driver), the bus's
// own driver's-seat eye (OverrideTavoCamera) and the lamps the
// cockpit switches (indicators, reversing, brake, dipped and full beam) to a
// bus of that size, and the cockpit layer CarMachineCtrl wired to them. The
// body (`chassis`) is hidden in the driver's-seat view, the dashboard shown only there.
void add_bus_cab(engine::GameObject& root, engine::GameObject& chassis, float width, float length, float height);

} // namespace content
