#include "missions/nodes/DoorNode.h"

ENGINE_CLASS(DoorNode, MissionNode, "DoorNode") { c.field("isOpen", &DoorNode::isOpen); }

void DoorNode::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}
