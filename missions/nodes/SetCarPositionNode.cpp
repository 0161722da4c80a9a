/*
 * Moves the player's vehicle to this node and then completes. The step starts itself from start(),
 * and MissionStart just schedules the move, so completion comes 0.1 seconds later.
 */
#include "missions/nodes/SetCarPositionNode.h"

#include "engine/core/Transform.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"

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

void SetCarPositionNode::SetCarPosition() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && rule->userCar) {
        engine::Transform* car = rule->userCar->transform();
        // Three units above the node: a node at height 2 puts the vehicle at 5.
        car->set_position(transform()->position() + engine::Vector3(0, 3, 0));
        car->set_euler_angles(transform()->euler_angles());
    }
    // Runs without a rule or vehicle too, so the chain goes on.
    MissionComplete();
    if (rule) rule->ToggleUserCarEnable(true, 0.5f);
}
