#pragma once
// Marks one of the level's tasks as done, then completes.

#include <cstdint>

#include "missions/nodes/MissionNode.h"

class CompleteOneMission : public MissionNode {
    ENGINE_COMPONENT(CompleteOneMission)
public:
    CompleteOneMission() = default;

    std::int32_t missionIndex = 2;

    // The base entries, then missionIndex.
    void GetExData() override;
    void MissionStart() override;
};
