/*
 * Raises the gesture's bool at once and leaves a delayed call to lower it.
 */
#include "world/pedestrians/NpcParent.h"

#include "engine/core/ClassInfo.h"
#include "engine/tween/Tween.h"

ENGINE_CLASS(NpcParent, engine::Behaviour, "NpcParent") {
    c.field("playTime", &NpcParent::playTime);
    c.field("animatorKey", &NpcParent::animatorKey);
    c.method("ToggleGeusture", &NpcParent::ToggleGeusture);
}

void NpcParent::ToggleGeusture() {
    if (!parentAnimator) return;
    parentAnimator->set_bool(animatorKey, true);
    // The callback owns copies of the reference and the key, so it clears the bool that was raised
    // even if the fields change meanwhile.
    engine::Ref<engine::Animator> animator = parentAnimator;
    const std::string key = animatorKey;
    engine::tween::delayed_call(
        playTime, [animator, key] { if (animator) animator->set_bool(key, false); }, true)
        .set_target(this);
}
