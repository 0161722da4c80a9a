/*
 * Renders the picture through the renderer's `capture` and writes it as a PNG, leaving the reason
 * in `error` when either step fails.
 */
#include "app/FrameCapture.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageConversion.h"

namespace busgame {

bool FrameCapture::save(engine::Engine& engine, const std::string& path, std::string& error) {
    auto picture = engine.service<engine::GlRenderer>().capture();
    if (!picture) {
        error = "no OpenGL context to render the picture in";
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent to make. `ec` keeps a failure from throwing; the write
    // decides the result.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!engine::ImageConversion::save_png(*picture, path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace busgame
