#pragma once
// Saves the current frame as a PNG file: the `screenshot FILE` script step
// and the `--screenshot FILE` flag. The frame is rendered for the picture
// (in the window's context, or an offscreen one in a headless run), so
// headless runs take real pictures too; a run that never asks for one makes
// no GL call.

#include <string>

namespace engine {
class Engine;
}

namespace busgame {

class FrameCapture {
public:
    // False with the reason when there is no way to render or the file cannot be written.
    static bool save(engine::Engine& engine, const std::string& path, std::string& error);
};

} // namespace busgame
