#pragma once
// The level scene's time of day and weather: the day-time system with its
// five presets (clear, cloudy, rain, snow, night), the weather chooser, the
// rain and snow that follow the bus, the turning sky, the free ride's "one
// hour on" button and the career levels' shadow button. The system drives
// the city's sun ("Sun") once the city is there.

class CarParkGameRule;

namespace content {

// Builds them in the scene being built; the free ride's button goes under the rule's free-ride HUD.
void build_ingame_day_time(CarParkGameRule& rule);

} // namespace content
