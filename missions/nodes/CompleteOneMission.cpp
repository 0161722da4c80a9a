/*
 * Marks one task as complete when this node's turn comes, then ends the node at once.
 */
#include "missions/nodes/CompleteOneMission.h"

#include "missions/rule/CarParkGameRule.h"

ENGINE_CLASS(CompleteOneMission, MissionNode, "CompleteOneMission") {
    c.field("missionIndex", &CompleteOneMission::missionIndex);
}

void CompleteOneMission::GetExData() {
    MissionNode::GetExData();
    RegisterValue(missionIndex, "missionIndex");
}

void CompleteOneMission::MissionStart() {
    MissionNode::MissionStart();
    // Without a level rule the report is skipped, but the node still completes.
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->CompleteInGameMission(missionIndex);
    MissionComplete();
}
