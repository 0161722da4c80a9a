#pragma once
// The level's start node: it starts itself, which is where a level's graph
// begins, and 0.1 s of game time later places the player's vehicle 3 units
// above it with its angles, completes, and has the level rule switch the
// vehicle's controller on 0.5 s of real time later.

#include "engine/core/GameObject.h"
#include "missions/nodes/MissionNode.h"

class SetCarPositionNode : public MissionNode {
    ENGINE_COMPONENT(SetCarPositionNode)
public:
    SetCarPositionNode() = default;

    // Marker shown while authoring; hidden when the level runs.
    engine::Ref<engine::GameObject> view;

    void start() override;
    void MissionInit() override;
    void MissionStart() override;
    // Delayed step: places the vehicle and completes the node.
    void SetCarPosition();
};
