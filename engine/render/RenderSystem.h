#pragma once
// The render pass headless: once a frame (the engine's Render phase) it
// decides which renderers the enabled cameras see (see Renderer).
//
// Only the verdicts someone can observe are worked out in the pass: those of
// renderers whose objects answer the visibility messages, and of renderers
// whose is_visible() has been read. Any other renderer's verdict is worked
// out when it is first read, against the cameras' views of the latest pass,
// and from then on by every pass. Nothing else reads them: the GL renderer
// culls on its own.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Renderer;

class RenderSystem : public Service {
public:
    explicit RenderSystem(Engine& engine);
    static RenderSystem& current();

    // Runs the visibility pass now (the frame's Render phase runs it as well).
    void update_visibility();

    // The number of passes run so far (0: none yet; nothing is seen before the first).
    std::uint64_t passes() const { return passes_; }
    // Whether the latest pass's cameras see the renderer as it stands now.
    bool seen_now(const Renderer& renderer) const;
    // A renderer whose verdict was read: every pass works it out from now on.
    void watch(Renderer& renderer);
    // How many renderers the latest pass looked at (for the benchmarks and tests).
    std::size_t last_pass_size() const { return last_pass_size_; }

private:
    // Whether a component's class hears the visibility messages.
    bool hears(const Component& c);
    // A renderer not judged by the latest pass takes the verdict it would have given.
    void catch_up(Renderer& r);

    Engine& engine_;
    std::unordered_map<const ClassInfo*, bool> hears_;
    std::vector<Camera::ViewVolume> views_;
    std::vector<Ref<Renderer>> watched_;
    std::uint64_t passes_ = 0;
    std::size_t last_pass_size_ = 0;
};

} // namespace engine
