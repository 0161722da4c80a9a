#pragma once
// The game's picture bank: every baked picture as a sprite, registered as a
// named asset under its own name ("Icon/Car/car1", "UI/Star", ...). The PNGs
// are decoded once a process; every engine shares the same sprites, which
// nothing changes after they are made.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
class Sprite;
} // namespace engine

class PictureBank {
public:
    // Registers every picture with the engine's resources.
    static void register_all(engine::Resources& resources);
    // The sprite of the picture with this name; none (and a logged error) when
    // the bank has no such picture.
    static std::shared_ptr<engine::Sprite> sprite(std::string_view name);
    // Whether the bank holds a picture of this name.
    static bool has(std::string_view name);
    // Every picture's name, in the bank's order.
    static std::vector<std::string> names();
};
