#pragma once
// A texture a camera renders into (a camera's target texture: the minimap,
// picture-in-picture views). It is a Texture2D, so UI raw images and
// materials show it as any other texture. Headless it is a plain texture of
// its size; with a renderer, its picture lives on the GPU and the cameras that
// target it draw into it each rendered frame. read_pixels() copies the
// picture into the texture's pixels (bottom row first, RGBA).

#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Texture2D {
public:
    RenderTexture(std::string name, int width, int height)
        : Texture2D(std::move(name), width, height, TextureFormat::RGBA32) {}

    // Copies the rendered picture into pixels(); false without a renderer
    // (the pixels then stay as they are).
    bool read_pixels();
    // Frames rendered into it.
    int render_count() const { return render_count_; }
    void note_render() { ++render_count_; }

private:
    int render_count_ = 0;
};

} // namespace engine
