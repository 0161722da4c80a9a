#pragma once
// The city's day and night and its small scenery: street-lamp heads that
// glow at night with light pools on the pavement (the parks' lamps cast theirs
// only while seen), building windows lit at night, the blocks on the minimap,
// pulsing shop signs, a flashing shop door with a colour-running light,
// flashing crossing beacons at the parks, trash and bins that vary, the glass
// towers' street reflection and a reflection zone at the first park.

namespace engine {
class GameObject;
}

namespace content {

// Builds them under `root` from the city grid (after BuildCityLayout).
void BuildCityDayNight(engine::GameObject& root);

} // namespace content
