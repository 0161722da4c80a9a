#pragma once
// The developer tools of a run started with --dev: the console (Return opens
// and closes it) on an object kept across scene loads, with the development
// commands registered in its tables:
//   AddCoins <n>     adds n coins to the wallet
//   OpenTestScene <i> opens test scene i of TestScenes() (0 = the first)
//   TestScenes       lists the test scenes as hints
// Test scenes are in the build list but no menu of the player's leads there.

#include <string>
#include <vector>

namespace tools {

class DeveloperTools {
public:
    // The test scenes by name, in the order OpenTestScene numbers them.
    static const std::vector<std::string>& TestScenes();
    // Idempotent within an engine.
    static void Enable();
    // The frame-rate readout in the screen's top left corner, above every
    // canvas and kept across scene loads (a window run with --dev).
    static void ShowFrameRate();
    static bool Enabled();
};

} // namespace tools
