/*
 * Starts the door tween and completes in the same call, so the next step does not wait for the
 * animation.
 */
#include "missions/nodes/DoorNode.h"

#include "engine/audio/AudioManager.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(DoorNode, MissionNode, "DoorNode") { c.field("isOpen", &DoorNode::isOpen); }

void DoorNode::MissionStart() {
    MissionNode::MissionStart();
    if (isOpen) {
        UITween::ShowTween("Door");
        engine::AudioManager::play_sound("Door_Open");
    } else {
        UITween::HideTween("Door");
    }
    MissionComplete();
}
