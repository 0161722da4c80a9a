#pragma once
// Plays or cross-fades the states of an animator by name, to preview them.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

class AnimatorStatePreview : public engine::Behaviour {
    ENGINE_COMPONENT(AnimatorStatePreview)
public:
    AnimatorStatePreview() = default;

    std::vector<std::string> stateList;
    std::vector<std::string> animationClips;  // clip names
    engine::Ref<engine::Animator> targetAnimator;
    float crossfadeTime = 0.5f;

    void PlayState(const std::string& stateName);
    void CrossState(const std::string& stateName, float transitionDuration);
    template <typename T>
    static std::vector<T*> GetSelectedTypeObject() { return {}; }
    static std::string GetFileName(const std::string& source);
};
