#pragma once
// The cab control panel on the driving controls "MobileCarControl".

namespace engine {
class DPadAxis;
class GameObject;
} // namespace engine

namespace content {

// Adds the panel "TruckUi" (hazard, indicators, wiper, lights, radio, horn,
// engine, the three gauges, speed and direction) under the controls' root and
// its TruckUi component on the root; `throttle` is the drive pedal whose sign
// tells drive from reverse.
void build_truck_panel(engine::GameObject& root, engine::DPadAxis* throttle);

} // namespace content
