#include "missions/nodes/SetCarPositionNode.h"

ENGINE_CLASS(SetCarPositionNode, MissionNode, "SetCarPositionNode") {
    c.method("SetCarPosition", &SetCarPositionNode::SetCarPosition);
}

void SetCarPositionNode::start() {
    MissionInit();
    MissionStart();
}

void SetCarPositionNode::MissionInit() {
    if (view) view->set_active(false);
    MissionNode::MissionInit();
}

void SetCarPositionNode::MissionStart() {
    MissionNode::MissionStart();
    invoke("SetCarPosition", 0.1f);
}

void SetCarPositionNode::SetCarPosition() { MissionComplete(); }
