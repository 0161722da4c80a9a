/*
 * Puts a scene activation allowed at the end of a frame off to a later frame.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/core/Engine.h"

namespace engine {

void AsyncOperation::set_allow_scene_activation(bool allow) {
    if (allow && allow_activation_) return;  // allowed already: it keeps its frame
    allow_activation_ = allow;
    allowed_late_in_frame_ = -1;
    if (!allow) return;
    Engine* e = Engine::current_or_null();
    if (e && e->in_frame() && e->phase() == Phase::EndOfFrame) allowed_late_in_frame_ = e->time().frame_count();
}

// Allowed at the end of frame 12, this is false for 12 and true for 13.
bool AsyncOperation::activation_due(std::int64_t frame) const {
    return allow_activation_ && allowed_late_in_frame_ != frame;
}

} // namespace engine
