#pragma once
// The busgame executable: reads the command line, builds the engine on the
// preferences database of the data folder, registers the game's content and
// runs the frame loop from build index 0 on the deterministic clock (60 frames
// a second), headless, printing report lines on standard output.
//
//   busgame [--seconds S | --frames N] [--data-dir DIR] [--script FILE] [--list] [--log]
//           [--window [WxH]] [--screenshot FILE]
//
// Without a bound the run lasts until the script ends, or 30 seconds. --list
// prints the objects a player could press when the run ends. --window plays
// in a window (keyboard and mouse) on the wall clock (see FramePacer) until
// the window closes or its script ends, and closes with the frames drawn;
// --screenshot saves the last frame as a PNG file.

#include <string>
#include <vector>

namespace busgame {

struct AppOptions {
    double seconds = -1;
    long frames = -1;
    std::string data_dir;
    std::string script;
    bool echo_log = false;
    bool list = false;
    bool window = false;
    int window_width = 1280, window_height = 720;
    std::string screenshot;
    // The 3D scene's share of the window's resolution (1: full); below 0 the
    // game picks it (see GameApp::scene_scale).
    double render_scale = -1;
    bool dev = false;        // the developer console and its commands
    std::string test_scene;  // start in this test scene (implies dev)
};

class GameApp {
public:
    static int main(int argc, char** argv);
    // Parses the arguments; false with a message for a bad command line.
    static bool parse(const std::vector<std::string>& args, AppOptions& options, std::string& error);
    static std::string default_data_dir();
    // The 3D scene's scale for a window of that height: its rows capped at 720
    // (540 on a machine of fewer than 8 hardware threads), which the software
    // rasteriser draws at 60 frames a second; the canvases keep the window's size.
    static float scene_scale(int window_height, unsigned hardware_threads);
    // Runs the game; returns the process exit code.
    static int run(const AppOptions& options);
};

} // namespace busgame
