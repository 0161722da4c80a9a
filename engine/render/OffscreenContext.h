#pragma once
// An OpenGL 3.3 core context without any window or display: EGL on Mesa's
// surfaceless platform (the software rasteriser serves where there is no
// GPU). The renderer draws into its own framebuffers there, for screenshots
// and render tests of headless runs.

namespace engine {

class OffscreenContext {
public:
    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes the context and makes it current; false (with a logged error) where
    // the platform has none.
    bool create();
    bool valid() const { return context_ != nullptr; }
    void make_current();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
