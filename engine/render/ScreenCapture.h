#pragma once
// A picture of the current screen. Where the game renders (a window, or a
// renderer made for screenshots) it is the rendered frame; headless nothing
// is drawn, so the picture is the screen's size filled with the main camera's
// background colour (opaque), or black without a main camera.

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class ScreenCapture {
public:
    static std::shared_ptr<Texture2D> capture_screenshot_as_texture();
};

} // namespace engine
