#pragma once
// The city's day and night and its small scenery: street-lamp heads that
// glow at night with light pools on the pavement, the blocks on the minimap,
// pulsing shop signs, a flashing shop door, and trash and bins that vary.

namespace engine {
class GameObject;
}

namespace content {

// Builds them under `root` from the city grid (after BuildCityLayout).
void BuildCityDayNight(engine::GameObject& root);

} // namespace content
