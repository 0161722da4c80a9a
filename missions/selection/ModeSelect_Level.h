#pragma once
// The career-level mode: always open; playing it stores the mode and swaps
// the mode panel for the level list.

#include "missions/selection/ModeInfo.h"
#include "missions/selection/ModeSelectBaseButton.h"

class ModeSelect_Level : public ModeSelectBaseButton {
    ENGINE_COMPONENT(ModeSelect_Level)
public:
    ModeTypes modeType = ModeTypes::Mission;

    bool isUnlock() override { return true; }
    bool IsCurrentMode() override { return ModeInfo::GetSington()->nowModeType() == modeType; }
    void PlayMode() override;
    void SaveChangeMode() override;
};
