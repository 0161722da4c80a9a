/*
 * Filters entering colliders through TriggerCondition, then shows the effect, plays the sound,
 * posts the message and disables itself. The enabled state is the only record of having fired, so
 * enabling the component again arms it again.
 */
#include "missions/nodes/MessageTrigger.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Collider.h"

ENGINE_CLASS(MessageTrigger, engine::Behaviour, "MessageTrigger") {
    c.field("eatSound", &MessageTrigger::eatSound);
    c.field("targetLayerName", &MessageTrigger::targetLayerName);
    c.field("message", &MessageTrigger::message);
}

bool MessageTrigger::TriggerCondition(engine::Collider* other) const {
    if (!enabled() || !other || other->is_trigger()) return false;
    engine::Transform* root = other->transform()->root();
    // The tag is read from the root, so a solid collider anywhere below the vehicle counts,
    // whatever its own tag.
    return root && root->game_object()->compare_tag("Player");
}

void MessageTrigger::on_trigger_enter(engine::Collider* other) {
    if (message.empty() || !TriggerCondition(other)) return;
    if (eatEffect) engine::instantiate(*eatEffect, transform()->position(), transform()->rotation());
    if (!eatSound.empty()) engine::AudioManager::play_sound(eatSound);
    engine::notifications().post(message, this);
    set_enabled(false);
}
