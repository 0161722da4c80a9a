#pragma once
// The free-ride mode: open once unlocked ("FreeModeIsUnLock"); playing it
// stores the mode and loads the level scene.

#include "missions/selection/ModeInfo.h"
#include "missions/selection/ModeSelectBaseButton.h"

class ModeSelect_FreeRide : public ModeSelectBaseButton {
    ENGINE_COMPONENT(ModeSelect_FreeRide)
public:
    ModeTypes modeType = ModeTypes::Free;

    bool isUnlock() override { return ModeInfo::GetSington()->FreeModeIsUnlock(); }
    void set_isUnlock(bool value) override { ModeInfo::GetSington()->set_FreeModeIsUnlock(value); }
    bool IsCurrentMode() override { return ModeInfo::GetSington()->nowModeType() == modeType; }
    void PlayMode() override;
    void SaveChangeMode() override;
};
