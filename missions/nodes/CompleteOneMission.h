#pragma once
// Reports one of the level's tasks as done to the level rule (its message
// shows in the message bar), then completes.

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
