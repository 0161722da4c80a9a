#pragma once
// The level step that plays the school cut-scene: it switches driving off and
// the UI tween "UIControl" on, fades to black (1 s of black, 0.5 s fades), has
// the scene's FinishSchool start the cut-scene at the black and its camera
// flight once the black clears, and completes when the cut-scene ends:
// driving back on, "UIControl" off, the engine button as it was, the level
// timer running again. A level whose scene has no FinishSchool (or one
// without school points) is not held: the step completes at the black.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "missions/nodes/MissionNode.h"

class InitLevelDataNode : public MissionNode {
    ENGINE_COMPONENT(InitLevelDataNode)
public:
    InitLevelDataNode() = default;

    std::int32_t SchoolAnimationIndex = 0;
    std::vector<engine::Vector3> upPosition;
    bool enginButtonState = false;

    // The base entries, then SchoolAnimationIndex.
    void GetExData() override;
    void MissionStart() override;
    void PlaySchoolAnim();
    // The cut-scene is over: the level goes on.
    void FinishEvent();
    // Authoring aids: the positions of every object below the node, and
    // random places around it until there are num.
    void GetPos();
    std::vector<engine::Vector3> GetRandomVector(int num);

private:
    bool finished_ = false;
};
