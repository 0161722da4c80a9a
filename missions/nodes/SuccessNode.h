#pragma once
// The winning step: when it starts it posts "MissionComplete", on which the
// level is won. It completes only when set to complete at once.

#include "missions/nodes/MissionNode.h"

class SuccessNode : public MissionNode {
    ENGINE_COMPONENT(SuccessNode)
public:
    SuccessNode() = default;

    void MissionStart() override;
};
