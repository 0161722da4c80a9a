#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::capture_screenshot_as_texture() {
    Engine& e = Engine::current();
    // With a renderer (the window, an earlier screenshot) the picture is the real one.
    if (GlRenderer* renderer = e.find_service<GlRenderer>())
        if (auto picture = renderer->capture()) return picture;
    const Screen& s = e.screen();
    auto texture = std::make_shared<Texture2D>("Screenshot", s.width(), s.height(), TextureFormat::RGB24);
    Color c = Color::black();
    if (Camera* cam = Camera::main()) c = cam->background_color;
    c.a = 1.0f;
    texture->fill(c);
    return texture;
}

} // namespace engine
