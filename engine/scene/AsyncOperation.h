#pragma once
// An operation that completes over later frames (scene loads, web requests).
// Routines can co_await a std::shared_ptr<AsyncOperation>.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    // While false, a scene load stops at 0.9 and does not activate. Allowed
    // during the end-of-frame pass (or later in that frame), the scene
    // activates in the next frame, so that a routine which allows it and then
    // waits for the end of the frame still runs before its scene goes.
    bool allow_scene_activation() const { return allow_activation_; }
    void set_allow_scene_activation(bool allow);
    // Whether an allowed activation may take place in the scene phase of this frame.
    bool activation_due(std::int64_t frame) const;
    int priority = 0;
    // Raised once when the operation completes.
    Event<AsyncOperation&> completed;

    // --- the owner's side
    void set_progress(float p) { progress_ = p; }
    void complete() {
        if (done_) return;
        progress_ = 1.0f;
        done_ = true;
        completed.invoke(*this);
    }

private:
    float progress_ = 0;
    bool done_ = false;
    bool allow_activation_ = true;
    std::int64_t allowed_late_in_frame_ = -1;  // frame whose end-of-frame pass allowed it
};

} // namespace engine
