#pragma once
// The desktop keyboard on the game's virtual axes: the arrow keys and WASD on
// "Horizontal" (left/right) and "Vertical" (up/down), Space on "Jump" (the
// hand brake). Each frame, after the input took the frame's key changes, the
// held keys give each axis -1, 0 or +1 (opposite keys cancel out). The keyboard
// is one source of the axis among the on-screen controls: the larger
// magnitude wins, so a held key and an on-screen pedal never fight. Installed
// by the window mode only; headless runs never read the keyboard this way.

#include <string_view>

namespace engine {

class Engine;
class Input;

class KeyboardControls {
public:
    static constexpr const char* kSource = "keyboard";

    // Adds the per-frame feed to the engine (once).
    static void install(Engine& engine);
    // Writes the axes from the keys held now.
    static void feed(Input& input);
    // The value the held keys give an axis ("Horizontal", "Vertical", "Jump").
    static float axis_value(const Input& input, std::string_view axis);
};

} // namespace engine
