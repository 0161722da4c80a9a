#pragma once
// The 3D scene drawn at a resolution of its own and stretched onto a bigger
// target (the window), as phone games do: the software rasteriser pays for
// every pixel it shades, and the canvases, drawn afterwards at the target's
// size, stay sharp. Holds the scene's colour and depth buffers (GL objects of
// the renderer's context), remade when the size changes. The renderer's
// offscreen pictures (screenshots, picture tests) draw into one at full size.

namespace engine {

class SceneScaler {
public:
    SceneScaler() = default;
    ~SceneScaler();
    SceneScaler(const SceneScaler&) = delete;
    SceneScaler& operator=(const SceneScaler&) = delete;

    // The scene's size for a target of width x height at that scale (at least 1 x 1).
    static int scaled(int size, float scale);
    // Makes the scene's buffers width x height (kept while the size stays); their framebuffer.
    unsigned prepare(int width, int height);
    // Stretches the scene's picture over the whole target framebuffer.
    void present(unsigned target, int target_width, int target_height) const;
    // Lets the GL objects go (with the renderer's context still current).
    void release();

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace engine
