#pragma once
// A pass-through step: it completes as soon as it starts.

#include "missions/nodes/MissionNode.h"

class NoUseNode : public MissionNode {
    ENGINE_COMPONENT(NoUseNode)
public:
    NoUseNode() = default;

    void MissionStart() override;
};
