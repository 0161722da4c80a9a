#include "missions/nodes/CompleteOneMission.h"

ENGINE_CLASS(CompleteOneMission, MissionNode, "CompleteOneMission") {
    c.field("missionIndex", &CompleteOneMission::missionIndex);
}

void CompleteOneMission::GetExData() {
    MissionNode::GetExData();
    RegisterValue(missionIndex, "missionIndex");
}

void CompleteOneMission::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}
