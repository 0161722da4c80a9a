#pragma once
// Opens (global tween "Door" shown, sound group "Door_Open") or closes (tween
// "Door" hidden) the bus doors on the screen, then completes. isOpen comes
// from the node's template, not from the level's extra data.

#include "missions/nodes/MissionNode.h"

class DoorNode : public MissionNode {
    ENGINE_COMPONENT(DoorNode)
public:
    DoorNode() = default;

    bool isOpen = true;

    void MissionStart() override;
};
