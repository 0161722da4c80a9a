/*
 * Starts like a plain step, then completes itself in the same call.
 */
#include "missions/nodes/NoUseNode.h"

ENGINE_CLASS(NoUseNode, MissionNode, "NoUseNode") {}

void NoUseNode::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}
