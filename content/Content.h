#pragma once
// The game's content: the build list, the object templates and the named
// assets, registered with an engine. Scenes and templates register themselves
// (content/Registry.h); their builders live under content/scenes/ and
// content/templates/, data files under content/resources/.

#include <string>

namespace engine {
class Engine;
}

namespace content {

void register_content(engine::Engine& engine);
// The game's part of the app's state summary (" bus car1(Clone) speed 30.2 km/h
// distance 80.5 m level 2 coins 566"): the bus when one drives, then the
// player's current level and coins.
std::string summary_details();
// What the summary line ends with, after its time: the fuel in the tank.
std::string summary_end();

} // namespace content
