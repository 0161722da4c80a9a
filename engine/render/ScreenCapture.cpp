#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::capture_screenshot_as_texture() {
    const Screen& s = Engine::current().screen();
    auto texture = std::make_shared<Texture2D>("Screenshot", s.width(), s.height(), TextureFormat::RGB24);
    Color c = Color::black();
    if (Camera* cam = Camera::main()) c = cam->background_color;
    c.a = 1.0f;
    texture->fill(c);
    return texture;
}

} // namespace engine
