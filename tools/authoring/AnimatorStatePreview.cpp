/*
 * Forwards a state name to the target animator, to play or cross-fade it, and does nothing without
 * one.
 */
#include "tools/authoring/AnimatorStatePreview.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(AnimatorStatePreview, engine::Behaviour, "AnimatorStatePreview") {}

void AnimatorStatePreview::PlayState(const std::string& stateName) {
    if (targetAnimator) targetAnimator->play(stateName);
}

void AnimatorStatePreview::CrossState(const std::string& stateName, float transitionDuration) {
    if (targetAnimator) targetAnimator->cross_fade(stateName, transitionDuration);
}

std::string AnimatorStatePreview::GetFileName(const std::string& source) {
    // A forward slash wins over a backslash: "a\b/c.anim" gives "c.anim". A name without either
    // comes back whole.
    auto slash = source.rfind('/');
    if (slash != std::string::npos) return source.substr(slash + 1);
    auto back = source.rfind('\\');
    if (back != std::string::npos) return source.substr(back + 1);
    return source;
}
