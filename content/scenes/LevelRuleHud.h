#pragma once
// The level scene's controls for the level rules: a cut-scene hides the
// HUD but its skip button; in a free ride the pause
// panel offers "End ride" (Canvas/Pause/EndRide), which ends the ride and
// pays its check points on the result panel.

namespace engine {
class GameObject;
}
class CarParkGameRule;

namespace content {

// After the HUD is built, before the rule wakes (it switches the free-ride items).
void build_level_rule_hud(engine::GameObject& canvas, CarParkGameRule& rule);

} // namespace content
