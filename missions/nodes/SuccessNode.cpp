/*
 * Ends a level by notification, so this node needs no pointer to the rule.
 */
#include "missions/nodes/SuccessNode.h"

#include "engine/notify/NotificationCenter.h"

ENGINE_CLASS(SuccessNode, MissionNode, "SuccessNode") {}

void SuccessNode::MissionStart() {
    MissionNode::MissionStart();
    engine::notifications().post("MissionComplete", this);
}
